// Placeholders for world operations not written yet; each is removed from
// here when its real version lands.
#include "world/world.h"
#include "shell/shell.h"

void LoadMap(i8 mapId, i8 x, i8 y) {
    g.currentMap = mapId;
    g.heroineX = x;
    g.heroineY = y;
    g.viewRadius = 5;
    g.transitionWait = 30;
    TransitionStep();
}
void DrawMapView() {}
void FollowMapLink() {}
void StepEffects() {}
void FillMapObjects() {}
int ObjectAt(char) { return 0; }
void ExamineObjects(char) {}
void TryEncounter(int) {}
