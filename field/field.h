// Field play: walking and the field commands, what a step and the examine
// key do, the field windows, the field spells and the message window.
#pragma once

#include "core/message_lines.h"
#include "core/state.h"
#include "lang/lang.h"
#include "core/status_window.h"

// The battle message speeds of the config window, by list position (Z
// fastest): the frames between two battle lines, the window's row for it,
// and the name the window shows for the current one.
struct MessageSpeed {
    i8 frames;
    const char* row;
    const char* name;
};
inline constexpr MessageSpeed kMessageSpeeds[] = {
    {20, N_("Z:すごく早い"), N_("　　すごく早い")}, {35, N_("X:早い"), N_("　　　早い")},
    {50, N_("C:普通"), N_("　　　普通")},         {65, N_("V:遅い"), N_("　　　遅い")},
    {80, N_("B:すごく遅い"), N_("　　すごく遅い")},
};
inline constexpr int kMessageSpeedCount = sizeof kMessageSpeeds / sizeof kMessageSpeeds[0];

void FieldInput();

// The walk to a cell the pointer chose (field_walk.cpp). StartWalk aims at
// cell (x, y) of the current map (a cell with an object: beside it, then
// examine it); false, and no walk, when no way leads there.
// With examineThere false she stops beside the object and only faces it.
bool StartWalk(int x, int y, bool examineThere = true);
void StopWalk();
// While walking: a click on a map cell starts a walk there, any other click
// ends one. True when a walk started.
bool WalkTakesPointer();
// With the frame's keys read: presses the key of the walk's next step into
// the snapshot (true), or ends the walk at any key the player holds, at its
// goal, or where no way is left (false).
bool PressWalkKeys(u8* snapshot);
// After the keys pressed by the walk were handled: ends the walk when the
// step did not happen, or took her off the map or into a window or battle.
void AfterWalkKeys();
struct PadWindow;
// The options of the field window of the current UiMode, for the controller
// cursor (none while walking: every command has its own button).
void FieldPadWindow(PadWindow* w);
// Runs the event of every object of the current map on the heroine's
// neighbour cell in direction 'u', 'd', 'l' or 'r'.
void ExamineObjects(char direction);
// Runs the effects of the cell the heroine has just stepped onto.
void StepEffects();
// Rolls for a random encounter at rate percent after the repel tests.
void TryEncounter(int rate);
void DrawStatusWindow();
void DrawFieldWindows();
// In UiMode 't', draws the play time (brought up to date by the field frame).
void DrawPlayTime();
void DrawMessageWindow();

// What is around her (around.cpp): the people, chests, doors, shops, inns
// and ways out of the map within sight, nearest first.
enum class AroundKind : u8 { kPerson, kChest, kDoor, kShop, kInn, kExit, kSpot };
struct AroundEntry {
    AroundKind kind;
    const char* name;  // catalogue key (Japanese): the object's or the map the way leads to
    i16 dx, dy;        // from her cell
    i16 steps;         // a walk there by the step rules: to the way out, or to beside the object
    i16 x, y;          // the cell
    i8 object;         // the object's index, -1 for a way out
};
int AroundList(AroundEntry* list, int max);
// "person", "chest", "door", "shop", "inn", "exit", "spot".
const char* AroundKindName(AroundKind kind);
// Eight directions and here, by the way from her: N_("北東").
const char* DirectionName(int dx, int dy);
// An entry's name in the current language ("お母さん", "世界地図への出口").
void AroundName(const AroundEntry& e, char* out, int size);
// An entry as the window shows it, in the current language ("お母さん　北東へ 3 歩").
void AroundRowText(const AroundEntry& e, char* out, int size);
struct PadWindow;
void AroundPadWindow(PadWindow* w, int id);
void DrawAroundWindow();
// Walks her to entry `position` of the list: beside a thing, onto a way out;
// `key` chose it and does nothing more while it is held.
bool WalkToAround(int position, int key);

// Uses an item (21..43) from the field's item page.
void UseItem(int id);

struct Spell;
// Casts a spell of the magic list (its field operation below).
void CastFieldSpell(const Spell& spell);
// Field spells (first step from the magic list; warp and escape also take a
// second step from UiMode 'n' / 'r' with choiceKey set).
void CastHeal();
void CastBigHeal();
void CastRepel();
void CastWarp();
void CastEscape();
