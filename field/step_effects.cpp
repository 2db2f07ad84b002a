// What a step onto a new cell does: the repel effects count down, link cells
// lead to other maps, the poison swamp hurts (and may kill), bridges may bring
// the witch's final monster, and encounter terrain rolls for a battle.
#include "battle/battle.h"
#include "core/message_lines.h"
#include "core/random.h"
#include "events/events.h"
#include "events/outcomes.h"
#include "field/field.h"
#include "items/items.h"
#include "lang/lang.h"
#include "world/tiles.h"
#include "world/world.h"

namespace {


void SayExpired(const char* text) {
    g.uiMode = kModeMessage;
    ClearMessageLines();
    SetLine(0, text);
}

// Counts the repel effect down by one step. True when the step was a grace
// step or the effect ran out on it.
bool CountDownRepel() {
    i16& r = g.repelCounter;
    if (r >= 100) {
        r -= 100;
        return true;
    }
    if (r >= 1) {
        if (--r == 0) {
            SayExpired(_("聖水(100%)の効果がきれたようだ"));
            return true;
        }
        return false;
    }
    if (r <= -100) {
        r += 100;
        return true;
    }
    if (r <= -1) {
        if (++r == 0) {
            SayExpired(_("トロペスの効果がきれたようだ"));
            return true;
        }
    }
    return false;
}

}  // namespace

void StepEffects() {
    const TileCode t = g.mapBuffer[g.heroineY * kMapBufferSide + g.heroineX];
    const Tile& tile = TileOf(t);
    // A grace step or the end of the repel effect spares the step, except
    // in the swamp.
    if (tile.countsRepel && CountDownRepel() && t != kTileSwamp) return;

    if (tile.link) {
        FollowMapLink();
    } else if (t == kTileBridge) {
        const MapObject& witch = g.objects[kWitch];
        if (witch.map == kRemovedMap && witch.eventState != kWitchFinalBeaten) RunEvent(kWitch);
        else TryEncounter(tile.encounterRate);
    } else if (t == kTileSwamp) {
        if (!HasItem(kSafetySlippers)) g.heroine.hp -= 5;
        if (g.heroine.hp > 0) TryEncounter(tile.encounterRate);
        else SendHeroineHome(kMotherAfterSwampDeath);
    } else if (tile.encounterRate > 0) {
        TryEncounter(tile.encounterRate);
    }
}

void TryEncounter(int rate) {
    if (g.repelCounter > 0 && Rand() % 2 != 0) return;
    if (g.repelCounter < 0 && Rand() % 3 != 0) return;
    if (Rand() % 100 >= rate) return;
    const int* zone = EncounterZone(g.currentMap, g.heroineX, g.heroineY);
    if (zone == nullptr) return;
    StartBattle(zone[Rand() % 10]);
}
