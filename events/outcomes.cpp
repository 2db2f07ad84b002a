// The story's side of a battle's end: one row per story monster, naming the
// object that keeps its outcome. Waking at home after a defeat or a death on
// the field is also written here, once.
#include "events/outcomes.h"

#include <cstring>

#include "battle/battle.h"
#include "core/scene.h"
#include "events/event_pages.h"
#include "events/events.h"
#include "lang/lang.h"
#include "world/world.h"

namespace {

constexpr i8 kStayWhereItIs = -1;

struct BattleOutcome {
    int monster;          // id in the monster catalogue; the battle knows it by its name
    int object;           // the map object that keeps the outcome
    i8 stateIfWon;
    i8 stateIfLost;
    i8 mapIfLost;         // where the object goes back to after a defeat
};

constexpr BattleOutcome kBattleOutcomes[] = {
    {.monster = kWitchMonster, .object = kWitch, .stateIfWon = kWitchBeaten, .stateIfLost = kWitchWaiting, .mapIfLost = kMapWitchHall},
    {.monster = kFinalMonster, .object = kWitch, .stateIfWon = kWitchFinalBeaten, .stateIfLost = kWitchWaiting, .mapIfLost = kMapWitchHall},
    {.monster = kGodMonster, .object = kGod, .stateIfWon = kGodBeaten, .stateIfLost = kGodOffering, .mapIfLost = kStayWhereItIs},
};

}  // namespace

void StoryAfterBattle(const char* monsterName, bool won) {
    for (const BattleOutcome& row : kBattleOutcomes) {
        if (std::strcmp(monsterName, MonsterName(row.monster)) != 0) continue;
        MapObject& o = g.objects[row.object];
        o.eventState = won ? row.stateIfWon : row.stateIfLost;
        if (!won && row.mapIfLost != kStayWhereItIs) o.map = row.mapIfLost;
        return;
    }
}

void SendHeroineHome(MotherState motherState) {
    g.heroine.hp = 1;
    g.heroine.gold /= 2;
    LoadMap(kMapHomeVillage, 24, 25);
    StartBlackWait(200);
    StateOf(kMother) = motherState;
    RunEvent(kMother);
}
