// The one instance of the game state and its reset to process-start values.
#include "core/state.h"

#include "core/window_model.h"
#include "core/speech.h"

#include <cstring>

GameState g;

void ResetGameState() {
    std::memset(&g, 0, sizeof g);
    g.sceneCode = kSceneTitle;
    g.uiMode = kModeWalking;
    g.messageSpeed = 50;
    // Handles start unset: -1 draws and plays nothing.
    int* handles = reinterpret_cast<int*>(&g.media);
    for (size_t i = 0; i < sizeof g.media / sizeof(int); ++i) handles[i] = -1;
    g.monsterPicture = -1;
    g.monsterPictureIndex = -1;
    for (auto& slot : g.inventory) std::memcpy(slot.name, "---", 4);
    ResetPadCursor();
    ResetSpeech();
}
