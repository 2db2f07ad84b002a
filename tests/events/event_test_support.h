// Helpers for the event tests: filling the inventory, answering pages the
// way the field input does, and reading an object's state.
#pragma once

#include "events/events.h"
#include "items/items.h"
#include "support/game_fixture.h"

// Puts these ids into the inventory from slot 0, nothing equipped.
inline void GiveItems(std::initializer_list<int> ids) {
    for (int id : ids) AddItem(id, kAddSilently);
}

inline void FillInventory(int id) {
    for (int k = 0; k < kInventorySize; ++k) AddItem(id, kAddSilently);
}

// Answers the open page with a key letter, as the field input does.
inline void Answer(char key) {
    g.choiceKey = key;
    RunEvent(g.currentEvent);
}

inline int ObjectState(int object) { return g.objects[object].eventState; }

class EventTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        g.sceneCode = kSceneField;
        g.uiMode = kModeWalking;
    }
};
