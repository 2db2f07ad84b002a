// Shared set-up of the battle tests: a battle against a chosen monster from
// the field, and a way to make the next random draws come out as wanted.
#pragma once

#include <cstring>
#include <utility>
#include <vector>

#include "battle/battle.h"
#include "battle/battle_internal.h"
#include "tests/support/game_fixture.h"

// Puts the generator in a state whose next draws give, in order, the wanted
// remainders: each pair is (modulus, remainder).
inline void ForceDraws(const std::vector<std::pair<int, int>>& draws) {
    for (uint32_t state = 0;; ++state) {
        SetRandomState(state);
        bool match = true;
        for (auto [mod, want] : draws) {
            if (Rand() % mod != want) {
                match = false;
                break;
            }
        }
        if (match) {
            SetRandomState(state);
            return;
        }
    }
}

// Advances a copy of the generator by n draws and returns its state.
inline uint32_t StateAfterDraws(uint32_t state, int n) {
    for (int i = 0; i < n; ++i) state = state * 22695477u + 1u;
    return state;
}

inline void PutItem(int slot, int id, const char* name) {
    InventorySlot& s = g.inventory[slot];
    std::memset(&s, 0, sizeof s);
    std::strcpy(s.name, name);
    s.id = static_cast<i8>(id);
}

class BattleTest : public GameTest {
protected:
    // A battle from the field of the home village against monster id.
    void Begin(int monsterId) {
        g.sceneCode = kSceneField;
        g.uiMode = kModeWalking;
        g.inputDelay = 0;
        StartBattle(monsterId);
    }
    // Runs one step of the current action at step k (clock = k * s).
    static void AtStep(int k) { g.battleClock = static_cast<i16>(k * g.messageSpeed); }
};
