// The scene switch and the black wait between places. The black wait is the
// one way back to the field from a map change, an inn night or a defeat.
#include "core/scene.h"

void SetScene(char scene) { g.sceneCode = scene; }

void StartBlackWait(int frames) {
    g.transitionWait = static_cast<u8>(frames);
    SetScene('8');
}

void TransitionStep() {
    SetScene('8');
    --g.transitionWait;
    if (g.transitionWait == 0) SetScene('1');
}
