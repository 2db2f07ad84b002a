// The battle keys: the command menu, the spell list and the item list. A
// chosen action starts the heroine's turn; the attack key also decides here
// whether an equipped weapon's special comes instead of the plain attack.
#include "battle/battle.h"
#include "core/pad_cursor.h"
#include "battle/battle_internal.h"
#include "core/message_lines.h"
#include "core/random.h"
#include "core/status_window.h"
#include "items/items.h"
#include "media/media.h"

namespace {

constexpr int kHandledKeyDelay = 14;

// The list keys, positions 0..11.
constexpr int kListKeys[kInventorySize] = {
    kKeyZ, kKeyX, kKeyC, kKeyV, kKeyB, kKeyA, kKeyS, kKeyD, kKeyF, kKeyG, kKeyQ, kKeyW,
};

// Spell list: key, action code, level needed.
struct SpellKey {
    int key;
    int code;
    int level;
};
constexpr SpellKey kSpellKeys[] = {
    {kKeyZ, 11, 1},  {kKeyX, 12, 2},  {kKeyC, 13, 4},  {kKeyV, 14, 5},  {kKeyB, 15, 6},
    {kKeyA, 16, 8},  {kKeyS, 17, 9},  {kKeyD, 18, 10}, {kKeyF, 19, 11}, {kKeyG, 20, 16},
};

bool Held(int key) { return g.keySnapshot[key] != 0; }

void StartAction(int code) {
    g.inputDelay = kHandledKeyDelay;
    g.uiMode = kModeBattleRunning;
    ClearMessageLines();
    g.battleClock = 0;
    g.heroineActionCode = static_cast<u8>(code);
}

void OpenMode(UiMode mode) {
    g.inputDelay = kHandledKeyDelay;
    g.uiMode = mode;
}

// The attack of the Z key: a weapon special when its draw comes up.
int AttackCode() {
    if (IsEquipped(kHeraclesPike)) return Rand() % 6 == 0 ? 101 : kHeroineAttack;
    if (IsEquipped(kMiracleDarts)) return Rand() % 16 == 0 && g.monster.level < 23 ? 102 : kHeroineAttack;
    if (IsEquipped(kZambaSword) && IsEquipped(kBordArmour)) return Rand() % 11 < 2 ? 103 : kHeroineAttack;
    if (IsEquipped(kSapphireSword)) {
        if (Rand() % 2 == 0) return 106;
        if (Rand() % 2 == 0) return 105;
        if (Rand() % 2 == 0) return 104;
    }
    return kHeroineAttack;
}

void CommandKeys() {
    if (Held(kKeyZ)) StartAction(AttackCode());
    else if (Held(kKeyX)) OpenMode(kModeBattleSpells);
    else if (Held(kKeyC)) OpenMode(kModeBattleItems);
    else if (Held(kKeyV)) StartAction(kHeroineGuard);
    else if (Held(kKeyB)) StartAction(kHeroineFlee);
    else if (Held(kKeySpace)) OpenMode(kModeBattleCommands);
}

void SpellKeys() {
    for (const SpellKey& spell : kSpellKeys) {
        if (Held(spell.key) && g.heroineInBattle.level >= spell.level) {
            StartAction(spell.code);
            return;
        }
    }
    if (Held(kKeySpace)) OpenMode(kModeBattleCommands);
}

void ItemKeys() {
    for (int slot = 0; slot < kInventorySize; ++slot) {
        if (Held(kListKeys[slot]) && g.inventory[slot].id > 0) {
            g.selectedSlot = static_cast<i8>(slot);
            StartAction(kItemUseBase + g.inventory[slot].id);
            return;
        }
    }
    if (Held(kKeySpace)) OpenMode(kModeBattleCommands);
}

}  // namespace

void BattleInput() {
    ReadControls(g.keySnapshot);
    if (g.inputDelay > 0) {
        --g.inputDelay;
        return;
    }
    switch (g.uiMode) {
        case kModeBattleCommands: CommandKeys(); break;
        case kModeBattleSpells: SpellKeys(); break;
        case kModeBattleItems: ItemKeys(); break;
        default: break;
    }
}

// The controller cursor's view of the battle windows, from the key tables
// the handlers above test.
void BattlePadWindow(PadWindow* w) {
    const i32 id = (kSceneBattle << 16) | (g.uiMode << 8);
    BeginPadWindow(w, id, kSideWindowShape, kKeySpace);
    switch (g.uiMode) {
        case kModeBattleCommands: {
            static constexpr int kCommandKeys[] = {kKeyZ, kKeyX, kKeyC, kKeyV, kKeyB};
            for (int k = 0; k < 5; ++k) AddPadChoice(w, kCommandKeys[k], k);
            break;
        }
        case kModeBattleSpells: {
            int row = 0;
            for (const SpellKey& spell : kSpellKeys) {
                if (g.heroineInBattle.level >= spell.level) AddPadChoice(w, spell.key, row);
                ++row;
            }
            break;
        }
        case kModeBattleItems:
            for (int slot = 0; slot < kInventorySize && g.inventory[slot].id > 0; ++slot)
                AddPadChoice(w, kListKeys[slot], slot);
            break;
        default: break;
    }
}
