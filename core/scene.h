// Scene primitives: switching the scene and the black wait that every change
// of place (a new map, a night's rest, waking at home) goes through.
#pragma once

#include "core/state.h"

// Switches to scene `scene`; the new scene's handler runs from the next frame.
void SetScene(SceneCode scene);
// Shows `frames` black frames (kSceneBlackWait), then the field.
void StartBlackWait(int frames);
// The black wait's handler: one frame less to wait, and the field once it is over.
void TransitionStep();
