// The scene switch and the black wait between places. The black wait is the
// one way back to the field from a map change, an inn night or a defeat.
#include "core/scene.h"

void SetScene(SceneCode scene) { g.sceneCode = scene; }

void StartBlackWait(int frames) {
    g.transitionWait = static_cast<u8>(frames);
    SetScene(kSceneBlackWait);
}

void TransitionStep() {
    SetScene(kSceneBlackWait);
    --g.transitionWait;
    if (g.transitionWait == 0) SetScene(kSceneField);
}
