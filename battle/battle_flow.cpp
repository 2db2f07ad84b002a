// The battle flow: setting a battle up, the battle frame, the phases of a
// cycle (heroine, monster, end of cycle, battle over) with their clock
// pacing, and leaving the battle (music, story outcomes, bonuses, grace).
#include <cstring>

#include "core/scene.h"
#include "battle/battle.h"
#include "battle/battle_internal.h"
#include "core/heroine.h"
#include "core/message_lines.h"
#include "core/window_model.h"
#include "core/random.h"
#include "events/outcomes.h"
#include "items/items.h"
#include "lang/lang.h"
#include "media/media.h"

namespace {

// Monsters whose battle ends differently: the witch's spell is undone, the
// final monster's track is put back.

// The clock value at which a phase hands over to the next.
constexpr int kPhaseDone = 1000;

bool IsRunningStep() {
    const int s = MessageSpeedFrames();
    const int c = g.battleClock;
    return c == s || c == 2 * s || c == 3 * s || c == 4 * s || c == 5 * s;
}

// The slot whose defence bonus a battle adds for equipped armour: the one
// after a weapon in slot 0, else slot 0. Read from the items themselves, not
// from the weapon flag, so a loaded save whose flags and slot order disagree
// fights with the armour that stands there.
int BattleArmourSlot() {
    const ItemKind first = KindOf(g.inventory[0].id);
    return first == ItemKind::kWeapon || first == ItemKind::kNone ? 1 : 0;
}

// Adds (sign +1) or takes off (sign -1) the equipment bonuses on a record,
// judged by its own equip flags and the current inventory.
void ApplyEquipmentBonuses(Combatant& c, int sign) {
    if (const int slot = EquippedWeaponSlot(c); slot >= 0) {
        c.attack = static_cast<u8>(c.attack + sign * g.inventory[slot].attackBonus);
    }
    if (c.tail[kTailArmourEquipped]) {
        c.defence = static_cast<u8>(c.defence + sign * g.inventory[BattleArmourSlot()].defenceBonus);
    }
    if (HasItem(kGadoraBracelet)) {
        c.attack = static_cast<u8>(c.attack + sign * 10);
        c.defence = static_cast<u8>(c.defence + sign * 10);
    }
}

bool MonsterIs(const char* name) { return std::strcmp(g.monster.name, name) == 0; }

void HeroineTurn() {
    if (g.battleClock == kPhaseDone) {
        g.battlePhase = g.monster.hp == 0 ? kPhaseOver : kPhaseMonster;
        g.battleClock = 0;
        return;
    }
    if (g.battleClock == 0) {
        ClearMessageLines();
        DoHeroineAction(g.heroineActionCode);
    }
    if (IsRunningStep()) DoHeroineAction(g.heroineActionCode);
    if (g.sceneCode != kSceneBattle) return;  // she fled
    if (g.uiMode == kModeBattleRunning && g.battleClock < kPhaseDone) ++g.battleClock;
}

int ChooseMonsterAction() {
    const i8 sleep = g.monster.effects[kEffSleep];
    if (sleep >= kTurnedOverSleep) return kMonsterTurnedOver;
    if (sleep > 0) return kMonsterAsleep;
    if (IsEquipped(kAngelBikini) && Rand() % 6 == 0) return kMonsterCharmed;
    if (MonsterTrait() >= kForcedActionBase) {
        MonsterTrait() = static_cast<u8>(MonsterTrait() - kForcedActionBase);
        return MonsterTrait();
    }
    return MonsterAction(Rand() % 6);
}

void MonsterTurn() {
    if (g.battleClock == kPhaseDone) {
        ClearMessageLines();
        g.battlePhase = g.heroineInBattle.hp == 0 ? kPhaseOver : kPhaseEndOfCycle;
        g.battleClock = 0;
        return;
    }
    if (g.battleClock == 0) {
        ClearMessageLines();
        g.monsterActionCode = static_cast<u8>(ChooseMonsterAction());
        DoMonsterAction(g.monsterActionCode);
    }
    if (IsRunningStep()) DoMonsterAction(g.monsterActionCode);
    if (g.sceneCode != kSceneBattle) return;  // the monster left the battle
    if (g.uiMode == kModeBattleRunning) ++g.battleClock;
}

void EndOfCycle() {
    if (g.battleClock == kPhaseDone) {
        g.battlePhase = kPhaseHeroine;
        ClearMessageLines();
        if (g.heroineInBattle.effects[kEffSleep] > 0) {
            g.uiMode = kModeBattleRunning;
            g.heroineActionCode = kHeroineAsleep;
            g.battleClock = 0;
        } else {
            g.uiMode = kModeBattleCommands;
            g.battleClock = 999;
            SetLine(0, _("どうする？"));
        }
        return;
    }
    if (g.battleClock == 0) {
        ClearMessageLines();
        CountDownEffects();
    }
    if (g.battleClock == 500) {
        ClearMessageLines();
        CountDownEffects();
    }
    if (g.uiMode == kModeBattleRunning) ++g.battleClock;
}

// The home village's music rule silences the field and dungeon tracks.
void Defeat() {
    LeaveBattle();
    SendHeroineHome(kMotherAfterDefeat);
}

void BattleOver() {
    const int s = MessageSpeedFrames();
    const int clock = g.battleClock;
    const bool won = g.monster.hp == 0;
    const bool alive = g.heroineInBattle.hp != 0;
    if (clock == 0) {
        ClearMessageLines();
        if (won) {
            SetLineFormat(0, _("%sをやっつけた"), MonsterName());
        } else if (!alive) {
            SetLineFormat(0, _("%sは氏んでしまった・・orz"), HeroineName());
        }
    }
    if (clock == s && won && g.monster.exp > 0) GiveRewards();
    if (clock == 3 * s) {
        bool raised = false;
        if (g.monster.exp > 0 && alive) raised = CheckLevelUp();
        if (!raised && alive) {
            LeaveBattle();
            return;
        }
    }
    if (clock == 4 * s && !alive) {
        Defeat();
        return;
    }
    if (clock == 5 * s) {
        g.battleClock = 0;
        ClearMessageLines();
        g.battlePhase = kPhaseGrowth;
    }
    ++g.battleClock;
}

}  // namespace

void StartBattle(int monsterId) {
    StopSound(g.media.fieldMusic);
    StopSound(g.media.dungeonMusic);
    PlaySound(g.media.battleMusic, 3, 1);
    SetScene(kSceneBattle);
    LoadMonster(monsterId);

    int w = 0, h = 0;
    GetImageSize(g.monsterPicture, &w, &h);
    g.monsterPictureX = 240 - w / 2;
    g.monsterPictureY = 260 - h;
    if (MonsterIs(MonsterName(kFinalMonster))) g.monsterPictureY += 35;
    if (MonsterTrait() == kTraitHigherPicture) g.monsterPictureY -= 50;
    if (MonsterTrait() == kTraitNoMpAtStart) g.monster.mp = 0;

    g.heroineInBattle = g.heroine;
    ApplyEquipmentBonuses(g.heroineInBattle, +1);
    if (HasItem(kMirteCrown)) {
        for (i8& r : g.monster.resist) {
            if (r > 0) r = static_cast<i8>(r + 2);
        }
    }
    if (HasItem(kKnightRibbon)) {
        static constexpr i8 kRibbonResist[5] = {2, 1, 1, 1, 2};
        std::memcpy(g.heroineInBattle.resist, kRibbonResist, sizeof kRibbonResist);
    }
    if (IsEquipped(kYellowRobe)) {
        i8* r = g.heroineInBattle.resist;
        --r[1];
        --r[2];
        --r[4];
        r[3] = 0;
    }

    g.battlePhase = kPhaseHeroine;
    g.uiMode = kModeBattleCommands;
    ClearMessageLines();
    g.battleClock = 999;
    SetLineFormat(0, _("%sが現れた"), MonsterName());
    SetLine(1, _("どうする？"));
}

void BattleFrame() {
    DrawBattleStatus();
    DrawBattleCommands();
    RunBattlePhase();
    DrawPadCursor();
    DrawMonster();
    CountDownBlink();
    DrawScouter();
    BattleInput();
}

void RunBattlePhase() {
    DrawMessageWindowBackground();
    switch (g.battlePhase) {
        case kPhaseHeroine: HeroineTurn(); break;
        case kPhaseMonster: MonsterTurn(); break;
        case kPhaseEndOfCycle: EndOfCycle(); break;
        case kPhaseOver: BattleOver(); break;
        case kPhaseGrowth: GrowthMessages(); break;
        default: break;
    }
    DrawMessageLines();
}

void LeaveBattle() {
    StopSound(g.media.battleMusic);
    if (g.currentMap == kMapWorld) {
        PlaySound(g.media.fieldMusic, 3, 1);
    } else if (g.currentMap != kMapHomeVillage) {
        PlaySound(g.media.dungeonMusic, 3, 1);
    }
    if (g.monsterPicture != g.media.heroineImage) DeleteImage(g.monsterPicture, 0);

    const bool won = g.heroineInBattle.hp != 0;
    StoryAfterBattle(g.monster.name, won);
    const bool witch = MonsterIs(MonsterName(kWitchMonster));
    if (witch) {
        // Her spell lowers attack and defence for good; they come back here.
        g.heroineInBattle.attack = g.heroine.attack;
        g.heroineInBattle.defence = g.heroine.defence;
    } else if (MonsterIs(MonsterName(kFinalMonster))) {
        if (won) {
            StopSound(g.media.dungeonMusic);
        } else {
            // The story swapped in the final battle's track; bring back ours.
            g.media.battleMusic = LoadSound("oto/teki.mp3", 3);
        }
    }

    g.heroine = g.heroineInBattle;
    ResetResist();
    ClearEffects();
    if (!witch) ApplyEquipmentBonuses(g.heroine, -1);

    if (g.repelCounter >= 0) {
        g.repelCounter = static_cast<i16>(g.repelCounter + 500);
    } else {
        g.repelCounter = static_cast<i16>(g.repelCounter - 800);
    }
    g.monsterBlink = 0;
    g.guardFlag = 0;
    g.uiMode = kModeWalking;
    SetScene(kSceneField);
}
