// The ending: 27 lines rolling up the silent screen, then the results page
// with the heroine's counters, a score and a grade. The first results frame
// unlocks the post-ending events and saves the game.
#include <cstdio>
#include <cstring>

#include "core/play_clock.h"
#include "lang/lang.h"
#include "media/media.h"
#include "events/events.h"
#include "save/save.h"
#include "shell/shell.h"

namespace {

constexpr int kEndingLines = 27;

// N_ only marks a line for the catalogue; the text stays Japanese here and DrawEndingLines looks
// up the translation each time it draws.
constexpr const char* kEndingText[kEndingLines] = {
    N_("こうして、勇者ころみんは"),
    N_("魔王へケティとポルポルの神を倒し、"),
    N_("世界がポルポルされちゃうを防いだのでした。"),
    N_("　　　　ＴＨＥ　ＥＮＤ"),
    N_("　　　　〜　スタッフ　〜"),
    N_("企画・脚本　　　ポルポル開発室"),
    N_("プログラム　　　ポルポル開発室"),
    N_("マップ設計　　　ポルポル開発室"),
    N_("モンスター原画　ポルポル開発室"),
    N_("音楽　　　　　　ポルポル開発室"),
    N_("効果音　　　　　ポルポル開発室"),
    N_("テストプレイ　　なすび同好会"),
    N_("歌唱指導　　　　ボウジントウ岬の波"),
    N_("協力　　　　　　クイーフ城のみなさん"),
    N_("　　　　　　　　シーガータウンの漁師さん"),
    N_("　　　　　　　　ガルツの道具屋さん"),
    N_("スペシャルサンクス"),
    N_("　　　　　　　　遊んでくれたあなた"),
    N_("ここまで遊んでくれて"),
    N_("ほんとうにありがとうやよ～！"),
    N_("ころみんの歌は、これからも"),
    N_("世界のどこかで響いています。"),
    N_("また会おうね！"),
    N_("　　　　制作　ポルポル開発室"),
    "",
    N_("　　　　おしまい"),
    N_("　　"),
};

// Starting heights in pixels, one per line of kEndingText. They must keep rising, because
// EndingRoll takes the last line leaving the top to mean that all have left.
constexpr float kStartY[kEndingLines] = {
    480,  530,  580,  730,  930,  980,  1130, 1180, 1230, 1380, 1430, 1480, 1630, 1680,
    1830, 1880, 2130, 2180, 2430, 2480, 2530, 2580, 2680, 2830, 2880, 2930, 2980,
};

}  // namespace

// Reads the counters as they stand, so RecordResults calls it after the save attempt. Setting
// computed at the end keeps ResultsScreen from recording and saving again on the next frame.
void ComputeResults(Results* r) {
    const Combatant& h = g.heroine;
    int opened = 0;
    for (int k = kFirstChest; k <= kLastChest; ++k)
        if (g.objects[k].eventState == kOpened) ++opened;
    r->chestsOpened = static_cast<i8>(opened);
    // Fifty opened chests make 100 percent, so 37 give 74. The result must fit an i8.
    r->chestRate = static_cast<i8>(opened * 100 / 50);
    const u32 t = g.playClock.playTimeTotal;
    const PlayTimeParts parts = SplitPlayTime(t);
    r->seconds = parts.seconds;
    r->minutes = parts.minutes;
    r->hours = parts.hours;
    int escapes = h.tail[kTailEscapeCount];
    int deaths = h.tail[kTailDeathCount];
    int saves = h.tail[kTailSaveCount];
    i32 score = 40000 - static_cast<i32>(t / 1000);
    // An escape costs 60 points, a save 120 and a defeat 360.
    score -= 60 * (escapes + 6 * deaths + 2 * saves);
    if (r->chestRate == 100) score += 200;
    if (escapes == 0) score += 300;
    if (deaths == 0) score += 1200;
    if (saves == 0) score += 500;
    if (r->hours < 2) score += 1000;
    // Adds to the bonus above: a play under one hour gets 2000 in all.
    if (r->hours == 0) score += 1000;
    // One point per 50 gold, rounded down; multiplying first keeps the fraction until the
    // division, so 149 gold gives 2.
    score += h.gold * 60 / 3000;
    score -= 60 * h.level;
    // Chests scale the whole score, from an eighth with none opened to a quarter with 50. A
    // subtotal of 36000 becomes 4500 (grade C) or 9000 (grade S).
    score = score * (opened + 50) / 400;
    char grade;
    if (score >= 10000) grade = 'Z';
    else if (score >= 9000) grade = 'S';
    else if (score >= 8000) grade = 'A';
    else if (score >= 6000) grade = 'B';
    else if (score >= 4000) grade = 'C';
    else if (score >= 915) grade = 'D';
    else {
        grade = 'E';
        // Every E shows 914, however low or negative the sum was.
        score = 914;
    }
    r->score = score;
    r->grade = grade;
    r->computed = 1;
}

void EndingRoll() {
    if (!g.endingStarted) {
        g.endingStarted = 1;
        // Stored before the roll begins, since both the save record and ComputeResults read this
        // field.
        g.playClock.playTimeTotal = PlayTimeNow();
        DeleteAllSounds(0);
        DeleteAllImages(0);
        // The images have just been deleted, so the old handle must not be kept.
        g.monsterPicture = -1;
        std::memcpy(g.endingY, kStartY, sizeof kStartY);
    }
    DrawEndingLines();
    ScrollEnding();
    // The last line starts at 2980 and moves half a pixel a call, so the results first appear on
    // call 6001.
    if (g.endingY[kEndingLines - 1] < -20) ResultsScreen();
}

void DrawEndingLines() {
    for (int k = 0; k < kEndingLines; ++k) {
        const float y = g.endingY[k];
        // The cast drops the half pixel: 100.5 and 100 both draw at 100.
        if (y > -20 && y < 480) DrawText(140, static_cast<int>(y), _(kEndingText[k]), kWhite, 0);
    }
}

void ScrollEnding() {
    for (float& y : g.endingY) y -= 0.5f;
}

void ResultsScreen() {
    if (!g.results.computed) RecordResults();
    DrawResults();
}

void RecordResults() {
    // Both events are set before SaveGame so that the record written includes them. They stay set
    // in memory if the save fails.
    g.objects[kGod].eventState = kGodOffering;
    g.objects[kHiddenSpot].eventState = kSpotAfterEnding;
    const bool saved = SaveGame() == kSaved;
    // The failed page's line waits in the message lines, as after the mother's save.
    if (!saved) ShowSaveFailedPage();
    ComputeResults(&g.results);
    g.results.saveFailed = saved ? 0 : 1;
}

int EndingLineCount() { return kEndingLines; }

// Gives the untranslated line, or an empty text when k is out of range.
const char* EndingLine(int k) { return k >= 0 && k < kEndingLines ? kEndingText[k] : ""; }

namespace {

// The results page, one row per line: where it is drawn, its colour, its
// text in the current language.
struct ResultsLine {
    int x, y;
    u32 colour;
    char text[kResultsLineBytes];
};

// Fills ten rows and returns that count; out must have room for them, as nothing here checks it.
// Level, gold and the counters are read afresh on each call, while rate, time, score and grade
// come from the stored results.
int FillResultsLines(ResultsLine* out) {
    const Results& r = g.results;
    const Combatant& h = g.heroine;
    int n = 0;
    // The formats are the catalogue's, checked against the Japanese by the catalogue build.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-security"
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    auto line = [&](int x, int y, u32 colour, const char* format, auto... values) {
        ResultsLine& l = out[n++];
        l.x = x;
        l.y = y;
        l.colour = colour;
        // A translation too long for the row is cut short and still terminated.
        std::snprintf(l.text, sizeof l.text, format, values...);
    };
    // Text without values goes through "%s", so a percent sign in a translation is not taken as a
    // format.
    line(300, 140, kRed, "%s", _("おちまい"));
    line(250, 230, kWhite, _("逃走回数　　：%d回"), h.tail[kTailEscapeCount]);
    line(250, 250, kWhite, _("敗戦回数　　：%d回"), h.tail[kTailDeathCount]);
    line(250, 270, kWhite, _("セーブ回数　：%d回"), h.tail[kTailSaveCount]);
    line(250, 290, kWhite, _("宝箱回収率　：%d％"), r.chestRate);
    line(250, 310, kWhite, _("最終レベル　：%d"), h.level);
    line(250, 330, kWhite, _("余りゴールド：%d"), h.gold);
    line(250, 350, kWhite, _("プレイ時間　：%2d時間%2d分%2d秒"), r.hours, r.minutes, r.seconds);
    line(250, 390, kWhite, _("総合評価　　：%c　(%5dpoint)"), r.grade, r.score);
#pragma GCC diagnostic pop
    // The page says it saved only when it did.
    line(230, 450, kBlue, "%s", r.saveFailed ? _(kSaveFailedLine) : _("（現在の状態をセーブしておきました）"));
    return n;
}

}  // namespace

// Only the returned number of rows is written to lines; any further rows keep what they held.
int ResultsPageLines(char lines[kResultsLines][kResultsLineBytes]) {
    ResultsLine rows[kResultsLines];
    const int n = FillResultsLines(rows);
    for (int i = 0; i < n; ++i) std::memcpy(lines[i], rows[i].text, kResultsLineBytes);
    return n;
}

void DrawResults() {
    ResultsLine rows[kResultsLines];
    const int n = FillResultsLines(rows);
    for (int i = 0; i < n; ++i) DrawText(rows[i].x, rows[i].y, rows[i].text, rows[i].colour, 0);
}
