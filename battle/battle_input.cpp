// The battle keys: the command menu, the spell list and the item list. A
// chosen action starts the heroine's turn; the attack key also decides here
// whether an equipped weapon's special comes instead of the plain attack.
#include "battle/battle.h"
#include "battle/battle_internal.h"
#include "battle/spells.h"
#include "core/key_hints.h"
#include "core/list_keys.h"
#include "core/message_lines.h"
#include "core/window_model.h"
#include "core/random.h"
#include "core/status_window.h"
#include "items/items.h"
#include "lang/lang.h"
#include "media/media.h"

namespace {

constexpr int kHandledKeyDelay = 14;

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
    if (IsEquipped(kHeraclesPike)) return Rand() % 6 == 0 ? kSpearFlip : kHeroineAttack;
    if (IsEquipped(kMiracleDarts))
        return Rand() % 16 == 0 && g.monster.level < kDartLevelLimit ? kDartSureKill : kHeroineAttack;
    if (IsEquipped(kZambaSword) && IsEquipped(kBordArmour)) return Rand() % 11 < 2 ? kCriticalBlow : kHeroineAttack;
    if (IsEquipped(kSapphireSword)) {
        if (Rand() % 2 == 0) return kDoubleStrike;
        if (Rand() % 2 == 0) return kTripleStrike;
        if (Rand() % 2 == 0) return kSwordDance;
    }
    return kHeroineAttack;
}

void Fight() { StartAction(AttackCode()); }
void OpenSpells() { OpenMode(kModeBattleSpells); }
void OpenItems() { OpenMode(kModeBattleItems); }
void Guard() { StartAction(kHeroineGuard); }
void Flee() { StartAction(kHeroineFlee); }

// The command menu, one row per command in screen order: its key, its text
// (which names the key for the device in use) and what it does.
struct Command {
    int key;
    const char* text;
    void (*run)();
};
constexpr Command kCommands[] = {
    {kKeyZ, N_("Z:戦う"), Fight},     {kKeyX, N_("X:魔法"), OpenSpells}, {kKeyC, N_("C:道具"), OpenItems},
    {kKeyV, N_("V:身を守る"), Guard}, {kKeyB, N_("B:逃げる"), Flee},
};

void CommandKeys() {
    for (const Command& c : kCommands)
        if (Held(c.key)) return c.run();
    if (Held(kKeySpace)) OpenMode(kModeBattleCommands);
}

// The list position of the battle window's option whose key is held, or -1.
int HeldListOption() {
    PadWindow w;
    BattlePadWindow(&w);
    const int i = HeldChoice(w, g.keySnapshot);
    return i < 0 ? -1 : ChoicePosition(w.choices[i]);
}

void SpellKeys() {
    if (const int k = HeldListOption(); k >= 0) {
        StartAction(BattleSpellAt(k)->battleCode);
        return;
    }
    if (Held(kKeySpace)) OpenMode(kModeBattleCommands);
}

void ItemKeys() {
    if (const int slot = HeldListOption(); slot >= 0) {
        g.selectedSlot = static_cast<i8>(slot);
        StartAction(kItemUseBase + g.inventory[slot].id);
        return;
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

// The options of the battle windows, from the tables the handlers above
// test: the drawing of their rows, the controller cursor and the pointer
// all read them.
void BattlePadWindow(PadWindow* w) {
    const i32 id = (kSceneBattle << 16) | (g.uiMode << 8);
    BeginPadWindow(w, id, kSideWindowShape, kKeySpace);
    switch (g.uiMode) {
        case kModeBattleCommands: {
            w->shortcuts = 1;  // x magic, y items, start guard, back run, as without the cursor
            int row = 0;
            for (const Command& c : kCommands) AddPadChoice(w, c.key, row++, _(c.text));
            break;
        }
        case kModeBattleSpells:
            for (int k = 0; const Spell* spell = BattleSpellAt(k); ++k)
                if (g.heroineInBattle.level >= spell->level)
                    AddPadChoiceFormat(w, ListKeyAt(k), k, kWhite, "%c:%s", ListLabelAt(k), _(spell->name));
            AddPadHint(w, 490, 452, KeyHint(_("(SPACE:戻る)"), kKeySpace));
            break;
        case kModeBattleItems: {
            const int equipped = EquippedCount();
            for (int slot = 0; slot < kInventorySize && g.inventory[slot].id > 0; ++slot)
                AddPadChoiceFormat(w, ListKeyAt(slot), slot, slot < equipped ? kYellow : kWhite, "%c:%s",
                                   ListLabelAt(slot), _(g.inventory[slot].name));
            AddPadHint(w, 490, 452, KeyHint(_("(SPACE:戻る)"), kKeySpace));
            break;
        }
        default: break;
    }
}
