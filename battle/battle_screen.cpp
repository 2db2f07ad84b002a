// The battle screen: the heroine's status window, the command window (menu,
// spell list, item list), the message window, the monster picture with its
// blink, and the scouter's monster window.
#include "battle/battle.h"
#include "battle/battle_internal.h"
#include "battle/spells.h"
#include "core/key_hints.h"
#include "core/list_keys.h"
#include "core/message_lines.h"
#include "core/window_model.h"
#include "core/status_window.h"
#include "items/items.h"
#include "lang/lang.h"
#include "media/media.h"

namespace {

// The rows of the window of the current mode, from its options.
void DrawOptionRows() {
    if (!TextsRead()) return;
    PadWindow w;
    BattlePadWindow(&w);
    DrawPadWindowOptions(w);
}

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
    DrawText(490, 150, _("＜＜コマンド＞＞"), kWhite, 0);
    DrawOptionRows();
    for (const EffectRow& row : kEffectRows) {
        if (EffectOn(g.heroineInBattle, row.effect)) DrawText(490, row.y, _(row.text), row.colour, 0);
    }
}

void DrawSpellList() {
    DrawText(490, 150, _("＜魔法＞"), kWhite, 0);
    DrawOptionRows();
}

void DrawItemList() {
    DrawText(490, 150, _("＜道具＞"), kWhite, 0);
    if (g.inventory[0].id == 0) DrawText(490, 170, _("何も持っていない"), kWhite, 0);
    DrawOptionRows();
}

}  // namespace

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
