// The battle screen: the heroine's status window, the command window (menu,
// spell list, item list), the message window, the monster picture with its
// blink, and the scouter's monster window.
#include "battle/battle.h"
#include "battle/battle_internal.h"
#include "battle/spells.h"
#include "core/key_hints.h"
#include "core/list_keys.h"
#include "core/message_lines.h"
#include "core/status_window.h"
#include "items/items.h"
#include "lang/lang.h"
#include "media/media.h"

namespace {

struct TextRow {
    int y;
    const char* text;
    int key = 0;  // the key the text names, for the device in use (0: none)
};

// Command menu, UiMode 'A'.
constexpr TextRow kCommandRows[] = {
    {150, N_("＜＜コマンド＞＞")}, {170, N_("Z:戦う"), kKeyZ},     {190, N_("X:魔法"), kKeyX},
    {210, N_("C:道具"), kKeyC},    {230, N_("V:身を守る"), kKeyV}, {250, N_("B:逃げる"), kKeyB},
};

// The heroine's running effects under the menu, each at its own place.
struct EffectRow {
    int effect;
    int y;
    const char* text;
    uint32_t colour;
};
constexpr EffectRow kEffectRows[] = {
    {kEffAttackUp, 350, N_("攻撃力倍増"), kBlue},
    {kEffDefenceUp, 370, N_("防御力UP"), kBlue},
    {kEffDefenceDown, 390, N_("防御力DOWN"), kMagenta},
    {kEffIllusion, 410, N_("まぼろし"), kMagenta},
    {kEffMagicSealed, 430, N_("魔封じ"), kMagenta},
    {kEffSleep, 450, N_("眠り"), kMagenta},
};

void DrawCommandMenu() {
    for (const TextRow& row : kCommandRows) DrawText(490, row.y, row.key ? KeyHint(_(row.text), row.key) : _(row.text), kWhite, 0);
    for (const EffectRow& row : kEffectRows) {
        if (EffectOn(g.heroineInBattle, row.effect)) DrawText(490, row.y, _(row.text), row.colour, 0);
    }
}

void DrawSpellList() {
    DrawText(490, 150, _("＜魔法＞"), kWhite, 0);
    DrawSpellRows(BattleSpellAt, g.heroineInBattle.level);
    DrawText(490, 452, KeyHint(_("(SPACE:戻る)"), kKeySpace), kWhite, 0);
}

void DrawItemList() {
    DrawText(490, 150, _("＜道具＞"), kWhite, 0);
    DrawText(490, 452, KeyHint(_("(SPACE:戻る)"), kKeySpace), kWhite, 0);
    DrawInventoryRows();
}

}  // namespace

void DrawSpellRows(const Spell* (*spellAt)(int position), int level) {
    // A spell shows once her level reaches it.
    for (int k = 0; const Spell* spell = spellAt(k); ++k)
        if (level >= spell->level) DrawTextFormat(490, 170 + 20 * k, kWhite, "%c:%s", ListLabelAt(k), _(spell->name));
}

// The same status window as on the field, showing the battle copy.
void DrawBattleStatus() { DrawHeroineStatus(g.heroineInBattle); }

void DrawBattleCommands() {
    DrawRect(485, 145, 636, 477, kWhite, 0);
    switch (g.uiMode) {
        case kModeBattleCommands: DrawCommandMenu(); break;
        case kModeBattleSpells: DrawSpellList(); break;
        case kModeBattleItems: DrawItemList(); break;
        default: break;
    }
}

void DrawMessageWindowBackground() {
    DrawRect(35, 275, 450, 475, kWhite, 1);
    DrawRect(40, 280, 445, 470, kBlack, 1);
}

void DrawMessageLines() {
    for (int k = 0; k < kMessageLineCount; ++k) DrawText(50, 290 + 30 * k, g.messageLines[k], kWhite, 0);
}

namespace {

// A beaten monster is not drawn once the battle is over.
bool MonsterGone() { return g.monster.hp == 0 && (g.battlePhase == kPhaseOver || g.battlePhase == kPhaseGrowth); }

}  // namespace

void DrawMonster() {
    if (MonsterGone()) return;
    // While it blinks after a hit, every fourth frame leaves it out.
    if (g.monsterBlink > 0 && (g.monsterBlink - 1) % 4 == 0) return;
    DrawImage(g.monsterPictureX, g.monsterPictureY, g.monsterPicture, 1);
}

void CountDownBlink() {
    if (!MonsterGone() && g.monsterBlink > 0) --g.monsterBlink;
}

void DrawScouter() {
    if (!HasItem(kCatScouter)) return;
    const Combatant& m = g.monster;
    DrawRect(3, 10, 150, 85, kWhite, 0);
    DrawTextFormat(6, 20, kWhite, "%s", _(m.name));
    DrawTextFormat(10, 40, kWhite, _("　HP:%3d/%3d"), m.hp, m.maxHp);
    DrawTextFormat(10, 60, kWhite, _("　MP:%3d/%3d"), m.mp, m.maxMp);
}
