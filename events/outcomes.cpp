// The story's side of a battle's end: one row per story monster, naming the
// object that keeps its outcome. Waking at home after a defeat or a death on
// the field is also written here, once.
#include "events/outcomes.h"

#include <cstring>

#include "core/scene.h"
#include "events/event_pages.h"
#include "events/events.h"
#include "lang/lang.h"
#include "world/world.h"

namespace {

constexpr i8 kStayWhereItIs = -1;

struct BattleOutcome {
    const char* monster;  // name in the monster catalogue
    int object;           // the map object that keeps the outcome
    i8 stateIfWon;
    i8 stateIfLost;
    i8 mapIfLost;         // where the object goes back to after a defeat
};

constexpr BattleOutcome kBattleOutcomes[] = {
    {.monster = N_("魔女へケティ"), .object = kWitch, .stateIfWon = kWitchBeaten, .stateIfLost = kWitchWaiting, .mapIfLost = kMapWitchHall},
    {.monster = N_("ポルポルポルダ"), .object = kWitch, .stateIfWon = kWitchFinalBeaten, .stateIfLost = kWitchWaiting, .mapIfLost = kMapWitchHall},
    {.monster = N_("神様"), .object = kGod, .stateIfWon = 3, .stateIfLost = 1, .mapIfLost = kStayWhereItIs},
};

}  // namespace

void StoryAfterBattle(const char* monsterName, bool won) {
    for (const BattleOutcome& row : kBattleOutcomes) {
        if (std::strcmp(monsterName, row.monster) != 0) continue;
        MapObject& o = g.objects[row.object];
        o.eventState = won ? row.stateIfWon : row.stateIfLost;
        if (!won && row.mapIfLost != kStayWhereItIs) o.map = row.mapIfLost;
        return;
    }
}

void SendHeroineHome(i8 motherState) {
    g.heroine.hp = 1;
    g.heroine.gold /= 2;
    LoadMap(kMapHomeVillage, 24, 25);
    StartBlackWait(200);
    StateOf(kMother) = motherState;
    RunEvent(kMother);
}
