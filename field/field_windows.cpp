// The right-hand column of the field screen: the status window, always
// shown, and below it the window of the current UiMode (command list, magic
// list, item list, status details, config) or the message window.
#include "battle/spells.h"
#include "core/key_hints.h"
#include "core/list_keys.h"
#include "core/window_model.h"
#include "core/play_clock.h"
#include "events/events.h"
#include "field/field.h"
#include "items/items.h"
#include "lang/lang.h"
#include "media/media.h"

namespace {

// A text and where it goes in the window. The text is stored untranslated, marked with N_, because
// the tables are compile-time constants; DrawTexts looks up the translation each time it draws.
struct PlacedText {
    int x;
    int y;
    const char* text;
};

void DrawTexts(const PlacedText* texts, int count) {
    for (int i = 0; i < count; ++i) DrawText(texts[i].x, texts[i].y, _(texts[i].text), kWhite, 0);
}

// The rows of the window of the current mode and its hints, from its options.
void DrawOptionRows() {
    // The callers draw their headings themselves, so a false TextsRead() drops only the option
    // rows.
    if (!TextsRead()) return;
    PadWindow w;
    FieldPadWindow(&w);
    DrawPadWindowOptions(w);
}

void DrawCommandWindow() {
    static constexpr PlacedText kTexts[] = {
        {490, 150, N_("＜＜コマンド＞＞")},
        {505, 320, N_("　＜移動＞")},
        {495, 430, N_("＜ゲーム終了＞")},
    };
    // The count comes from the table's size, so a row can be added without touching this call.
    DrawTexts(kTexts, sizeof kTexts / sizeof kTexts[0]);
    DrawOptionRows();
}

void DrawMagicList() {
    DrawText(490, 150, _("＜魔法＞"), kWhite, 0);
    DrawOptionRows();
}

void DrawItemList() {
    DrawText(490, 150, _("＜道具＞"), kWhite, 0);
    // Items are kept packed from slot 0 and id 0 marks an empty slot, so an empty first slot means
    // an empty inventory.
    if (g.inventory[0].id == 0) DrawText(490, 170, _("何も持っていない"), kWhite, 0);
    DrawOptionRows();
}

void DrawStatusDetails() {
    static constexpr const char* kSingingTitles[5] = {N_("村の合唱部員"), N_("エースシンガー"), N_("国民的歌姫"),
                                                      N_("世界のディーバ"), N_("歌の女神")};
    const Combatant& h = g.heroine;
    // Both slots are indices into g.inventory, negative when nothing is worn, so they must be
    // tested before they are used as an index.
    const int weapon = EquippedWeaponSlot();
    const int armour = EquippedArmourSlot();
    DrawTextFormat(490, 170, kWhite, _("ちから：%3d"), h.attack);
    DrawTextFormat(490, 190, kWhite, _("まもり：%3d"), h.defence);
    if (weapon >= 0) {
        DrawTextFormat(490, 220, kWhite, _("<武器> （＋%d）"), g.inventory[weapon].attackBonus);
        DrawText(490, 240, _(g.inventory[weapon].name), kWhite, 0);
    } else {
        DrawText(490, 220, _("<武器> （＋0）"), kWhite, 0);
        DrawText(490, 240, _("なし"), kWhite, 0);
    }
    if (armour >= 0) {
        const InventorySlot& slot = g.inventory[armour];
        DrawTextFormat(490, 260, kWhite, _("<防具> （＋%d）"), slot.defenceBonus);
        DrawText(490, 280, _(slot.name), kWhite, 0);
    } else {
        DrawText(490, 260, _("<防具> （＋0）"), kWhite, 0);
        DrawText(490, 280, _("なし"), kWhite, 0);
    }
    DrawText(495, 320, _("＜歌唱力＞"), kWhite, 0);
    const u8 rank = HeroineTailByte(kTailSingingRank);
    // LegendaryItem raises the rank without a cap, while the table holds titles for ranks 0 to 4
    // only. From rank 5 on the title row stays blank instead of reading past the table.
    if (rank < 5) DrawText(495, 340, _(kSingingTitles[rank]), kWhite, 0);
    DrawText(495, 380, _("＜プレイ時間＞"), kWhite, 0);
    // This draws its line only in kModeStatus, the mode in which DrawFieldWindows calls this
    // function.
    DrawPlayTime();
    DrawOptionRows();
}

void DrawConfigWindow() {
    static constexpr PlacedText kTexts[] = {
        {490, 150, N_("＜戦闘メッセージ")},
        {490, 170, N_("　　のスピード＞")},
        {485, 350, N_("【現在のスピード】")},
    };
    DrawTexts(kTexts, sizeof kTexts / sizeof kTexts[0]);
    DrawOptionRows();
    // The speed is stored as a frame count, so its name is found by matching that value; if none
    // matches, the row under the heading stays blank.
    for (const MessageSpeed& s : kMessageSpeeds)
        if (g.messageSpeed == s.frames) DrawText(485, 370, _(s.name), kWhite, 0);
}

}  // namespace

void DrawStatusWindow() { DrawHeroineStatus(g.heroine); }

// Draws the column's frame first, then the content for the current mode inside it. A mode without
// a case here leaves the frame empty.
void DrawFieldWindows() {
    DrawRect(485, 145, 636, 477, kWhite, 0);
    switch (g.uiMode) {
        case kModeWalking: DrawCommandWindow(); break;
        case kModeSpellList: DrawMagicList(); break;
        case kModeItemList: DrawItemList(); break;
        case kModeStatus: DrawStatusDetails(); break;
        case kModeConfig: DrawConfigWindow(); break;
        // These pages and questions keep their text in the message lines, so they share the window
        // at the bottom left and the column shows just its frame.
        case kModeMessage:
        case kModeItemPage:
        case kModeWarpQuestion:
        case kModeEventPage:
        case kModeEscapeQuestion:
        case kModeEventQuestion: DrawMessageWindow(); break;
        // The three list modes draw their own content first and then the same option rows as the
        // other lists.
        case kModeSellList:
            DrawSellList();
            DrawOptionRows();
            break;
        case kModeDepositList:
            DrawDepositList();
            DrawOptionRows();
            break;
        case kModeWithdrawList:
            DrawWithdrawList();
            DrawOptionRows();
            break;
        case kModeAround: DrawAroundWindow(); break;
        default: break;
    }
}

void DrawPlayTime() {
    const PlayClock& clock = g.playClock;
    // From 100 hours on the clock stops and shows its last full value.
    PlayTimeParts t = {99, 59, 59};
    // Only totals below the limit are split, which keeps the hours within the two digits of the
    // format.
    if (clock.playTimeTotal < kPlayClockLimit) t = SplitPlayTime(clock.playTimeTotal);
    if (g.uiMode == kModeStatus) DrawTextFormat(490, 400, kWhite, _("%2d時間%2d分%2d秒"), t.hours, t.minutes, t.seconds);
}
