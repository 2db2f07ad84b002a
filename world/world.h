// The world: map catalogue and loading, map view, links between maps, the
// map objects and the encounter zones.
#pragma once

#include "core/state.h"

// Loads map mapId into the MapBuffer, places the heroine at (x, y), sets the
// view radius and music and starts the 30-frame transition wait.
void LoadMap(i8 mapId, i8 x, i8 y);
// The same without touching the music: a new game sets up the village behind
// the silent title, and its music starts only when play starts.
void LoadMapSilently(i8 mapId, i8 x, i8 y);
// Draws the visible cells, the map objects and the heroine.
void DrawMapView();
// Follows the link of the cell the heroine stands on (tile codes 0..6).
void FollowMapLink();
// Sets map, cell and picture of all 109 map objects.
void FillMapObjects();
// What stops a step onto cell (x, y) of the current map: nothing, its tile
// (a wall, water, the buffer's edge), or a map object standing there. The
// arrows' steps and the pointer's walk both ask this.
enum class StepBlock : u8 { kNone, kTile, kObject };
StepBlock StepInto(int x, int y);
// True when a step onto cell (x, y) follows a link.
bool CellIsLink(int x, int y);
// The map cell drawn at point (px, py) of the 640x480 picture; false off
// the cells the map view shows.
bool MapCellAt(int px, int py, int* x, int* y);
// 2 when an object of the current map stands next to the heroine in
// direction 'u', 'd', 'l' or 'r'; otherwise 0.
int ObjectAt(char direction);
// True when object k stands on the current map next to the heroine in
// direction 'u', 'd', 'l' or 'r'.
bool ObjectStandsAt(int k, char direction);
// The ten monster ids of the zone of a map cell, or nullptr where none.
const int* EncounterZone(int mapId, int x, int y);
