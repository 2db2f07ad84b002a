// The rows of the settings and the reading and writing of their values in
// the Settings record, and the values as the settings window steps and
// shows them.
#include "shell/setting_rows.h"

#include <cstddef>
#include <cstdio>

#include "core/key_hints.h"
#include "lang/lang.h"
#include "media/key_bindings.h"

// Gives a row the byte offset of its Settings member, so GetSetting and SetSetting can reach any
// field through the table. They read and write one byte there, so every member must stay one byte
// wide.
#define FIELD(name) offsetof(Settings, name)

namespace {

// The confirm setting by the button it makes confirm: the button bound to
// confirm, with a and b traded when the setting says b (so a rebound
// confirm shows here too).
const char* ConfirmButtonShown(int value) {
    // The value being shown is passed in, not the one in force, so each choice can be labelled
    // before it is picked.
    return ButtonLabel(BoundButton(kBindConfirm, static_cast<PadConfirm>(value)));
}

}  // namespace

// clang-format off
constexpr SettingRow kSettingRows[kSettingCount] = {
    {.id = kSettingMusicVolume, .key = "music_volume", .label = N_("音楽の音量"), .field = FIELD(musicVolume),
     .kind = SettingValues::kSteps, .names = {}, .min = 0, .max = 100, .step = 10, .shownFormat = "%3d", .stopsAtEnds = true},
    {.id = kSettingSoundVolume, .key = "sound_volume", .label = N_("効果音の音量"), .field = FIELD(soundVolume),
     .kind = SettingValues::kSteps, .names = {}, .min = 0, .max = 100, .step = 10, .shownFormat = "%3d", .stopsAtEnds = true},
    {.id = kSettingWindowScale, .key = "window_scale", .label = N_("画面の大きさ"), .field = FIELD(windowScale),
     .kind = SettingValues::kNamed,
     .names = {{"auto", 0, N_("自動")}, {"1", 1}, {"2", 2}, {"3", 3}, {"4", 4}}, .min = 0, .max = 4, .step = 1,
     .shownFormat = N_("%d倍"), .stopsAtEnds = false},
    {.id = kSettingFullscreen, .key = "fullscreen", .label = N_("フルスクリーン"), .field = FIELD(fullscreen),
     .kind = SettingValues::kNamed, .names = {{"false", 0, N_("オフ")}, {"true", 1, N_("オン")}}, .min = 0, .max = 1,
     .step = 1, .shownFormat = nullptr, .stopsAtEnds = false},
    // The language table names the languages (ParseLanguage, LanguageCode,
    // LanguageName: each by its own name, never translated).
    {.id = kSettingLanguage, .key = "lang", .label = N_("言語"), .field = FIELD(lang),
     .kind = SettingValues::kLanguages, .names = {}, .min = 0, .max = 0, .step = 1, .shownFormat = nullptr,
     .stopsAtEnds = false},
    {.id = kSettingConfirm, .key = "confirm_button", .label = N_("決定ボタン"), .field = FIELD(confirm),
     .kind = SettingValues::kNamed, .names = {{"a", 0}, {"b", 1}}, .min = 0, .max = 1, .step = 1,
     .shownFormat = nullptr, .stopsAtEnds = false, .shownBy = ConfirmButtonShown},
    {.id = kSettingFastForwardSpeed, .key = "fast_forward_speed", .label = N_("早送りの速さ"),
     .field = FIELD(fastForwardSpeed), .kind = SettingValues::kNamed,
     .names = {{"2", 2}, {"3", 3}, {"4", 4}, {"6", 6}, {"8", 8}}, .min = 2, .max = 8, .step = 1,
     .shownFormat = N_("%d倍"), .stopsAtEnds = false},
    {.id = kSettingFastForwardMode, .key = "fast_forward_mode", .label = N_("早送りのしかた"),
     .field = FIELD(fastForwardMode), .kind = SettingValues::kNamed,
     .names = {{"hold", 0, N_("押している間")}, {"toggle", 1, N_("切り替え")}}, .min = 0, .max = 1, .step = 1,
     .shownFormat = nullptr, .stopsAtEnds = false},
    {.id = kSettingSpeech, .key = "speech", .label = N_("読み上げ"), .field = FIELD(speech),
     .kind = SettingValues::kNamed, .names = {{"false", 0, N_("オフ")}, {"true", 1, N_("オン")}}, .min = 0, .max = 1,
     .step = 1, .shownFormat = nullptr, .stopsAtEnds = false},
    {.id = kSettingSpeechRate, .key = "speech_rate", .label = N_("読み上げの速さ"), .field = FIELD(speechRate),
     .kind = SettingValues::kSteps, .names = {}, .min = -100, .max = 100, .step = 20, .shownFormat = "%+d",
     .stopsAtEnds = true},
    {.id = kSettingMapSounds, .key = "map_sounds", .label = N_("地図の音"), .field = FIELD(mapSounds),
     .kind = SettingValues::kNamed,
     .names = {{"false", 0, N_("なし")}, {"true", 1, N_("いつも")}, {"with_speech", 2, N_("読み上げ時")}}, .min = 0,
     .max = 2, .step = 1, .shownFormat = nullptr, .stopsAtEnds = false},
};
// clang-format on

constexpr bool RowsInIdOrder() {
    // Rows are looked up as kSettingRows[id], so a row out of place would make one setting read
    // and write another's field. Checked at compile time.
    for (int i = 0; i < kSettingCount; ++i)
        if (kSettingRows[i].id != i) return false;
    return true;
}
static_assert(RowsInIdOrder(), "one row per setting, in SettingId order");
// A member added to Settings without a row, or one wider than a byte, stops the build here.
static_assert(sizeof(Settings) == kSettingCount, "every setting is one byte of the record");

namespace {

bool Valid(SettingId id) { return id >= 0 && id < kSettingCount; }

// The highest value a row takes.
int MaxOf(const SettingRow& row) { return row.kind == SettingValues::kLanguages ? LanguageCount() - 1 : row.max; }

// Counts names up to the first entry with no text, so a row must fill them from the front without
// gaps. The bound of 6 ends the scan when none is left empty.
int NamedCount(const SettingRow& row) {
    int n = 0;
    while (n < 6 && row.names[n].text) ++n;
    return n;
}

}  // namespace

int GetSetting(const Settings& s, SettingId id) {
    // An unknown id reads as 0, which a caller can't tell from a setting that really is 0.
    if (!Valid(id)) return 0;
    // Each field is one byte; the volumes and the scale are signed, all others small.
    const auto byte = reinterpret_cast<const signed char*>(&s)[kSettingRows[id].field];
    return byte;
}

// Only the range is enforced, not the step: a volume of 105 becomes 100, but 37 stays 37. An
// unknown id leaves the record untouched.
void SetSetting(Settings* s, SettingId id, int value) {
    if (!Valid(id)) return;
    const SettingRow& row = kSettingRows[id];
    if (value < row.min) value = row.min;
    // The language row's own max is 0, so its upper limit has to come from MaxOf; row.max would
    // turn every language into the first.
    if (value > MaxOf(row)) value = MaxOf(row);
    reinterpret_cast<signed char*>(s)[row.field] = static_cast<signed char>(value);
}

int SettingValueCount(SettingId id) {
    if (!Valid(id)) return 0;
    const SettingRow& row = kSettingRows[id];
    switch (row.kind) {
        case SettingValues::kNamed: return NamedCount(row);
        // The added 1 counts both ends: 0 to 100 by 10 gives 11 values, and so does -100 to 100 by
        // 20.
        case SettingValues::kSteps: return (row.max - row.min) / row.step + 1;
        case SettingValues::kLanguages: {
            // The first language counts without being asked about. Counting stops at the first one
            // not offered, so the positions stay equal to the Language values that SettingValueAt
            // returns.
            int n = 1;
            while (n < LanguageCount() && LanguageOffered(static_cast<Language>(n))) ++n;
            return n;
        }
    }
    return 0;
}

// The index must lie between 0 and SettingValueCount(id) - 1; it is not checked here. Position 3
// of the fast-forward speeds gives 6, and position 3 of the speech rate gives -100 + 3 * 20 = -40.
int SettingValueAt(SettingId id, int i) {
    if (!Valid(id)) return 0;
    const SettingRow& row = kSettingRows[id];
    switch (row.kind) {
        case SettingValues::kNamed: return row.names[i].value;
        case SettingValues::kSteps: return row.min + i * row.step;
        case SettingValues::kLanguages: return i;
    }
    return 0;
}

// Use the returned pointer, not buf: buf is written only when the row's number format is used, and
// must then outlive the result.
const char* SettingShownText(SettingId id, int value, char* buf, int size) {
    if (!Valid(id)) return "";
    const SettingRow& row = kSettingRows[id];
    // Has to come first: the confirm row's names carry no shown words and it has no format, so the
    // steps below would give an empty text.
    if (row.shownBy) return row.shownBy(value);
    if (row.kind == SettingValues::kLanguages) return LanguageName(static_cast<Language>(value));
    // A name without shown words falls through to the format: window scale 0 shows its own word,
    // while 2 is printed as a number with the unit.
    for (const NamedValue& n : row.names)
        if (n.text && n.value == value && n.shown) return _(n.shown);
    if (!row.shownFormat) return "";
    std::snprintf(buf, size, _(row.shownFormat), value);
    return buf;
}
