// The JSON state dump and the path-addressed field writes used by replay
// scripts, tests and outside checks, both driven by one table of dump fields:
// a row names a field once, and `state` prints it and `set` writes it.
#include "tools/state_dump.h"

#include <cerrno>
#include <climits>
#include <cstddef>
#include <cstdlib>
#include <cstring>

#include "core/state.h"
#include "core/list_keys.h"
#include "core/window_model.h"
#include "core/speech.h"
#include "field/field.h"
#include "items/items.h"
#include "lang/lang.h"
#include "media/key_bindings.h"
#include "media/key_map.h"
#include "media/media.h"
#include "media/media_dev.h"
#include "save/suspend_file.h"
#include "shell/shell.h"
#include "shell/fast_forward.h"

namespace {

void JsonString(FILE* out, const char* sjis) {
    char utf8[512];
    SjisToUtf8(sjis, utf8, sizeof utf8);
    std::fputc('"', out);
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(utf8); *p; ++p) {
        if (*p == '"' || *p == '\\')
            std::fprintf(out, "\\%c", *p);
        else if (*p < 0x20)
            std::fprintf(out, "\\u%04x", *p);
        else
            std::fputc(*p, out);
    }
    std::fputc('"', out);
}

void JsonChar(FILE* out, char c) {
    char s[2] = {c, 0};
    if (c == 0) {
        std::fputs("\"\"", out);
        return;
    }
    JsonString(out, s);
}

// ---- The dump fields --------------------------------------------------------

// What a row holds and how it is printed and set.
enum class Kind : u8 {
    I8, U8, I16, I32, U32,  // a number of that width; settable
    Char,                   // one character as a JSON string ("" for none); settable
    Text,                   // Shift-JIS text as a UTF-8 JSON string; read-only
    ItemId,                 // an inventory slot's id; setting copies the catalogue record
    Record,                 // a nested object of its own rows
    Special,                // printed by its own function; read-only
};

struct DumpField {
    const char* name;        // the JSON key and the `set` path part
    Kind kind;
    size_t offset;           // from the start of the enclosing record
    int count = 0;           // 0: one value; n: an array of n, set by "name.i"
    size_t stride = 0;       // bytes between array entries
    const DumpField* rows = nullptr;  // a Record's rows
    int rowCount = 0;
    void (*print)(FILE*) = nullptr;   // a Special's printer
};

template <size_t N>
constexpr int Count(const DumpField (&)[N]) { return static_cast<int>(N); }

void PrintFrame(FILE* out) { std::fprintf(out, "%llu", static_cast<unsigned long long>(PresentedFrames())); }

void PrintMessageLines(FILE* out) {
    std::fputc('[', out);
    for (int i = 0; i < kMessageLineCount; ++i) {
        char line[kMessageLineBytes + 1];
        std::memcpy(line, g.messageLines[i], kMessageLineBytes);
        line[kMessageLineBytes] = '\0';
        if (i) std::fputc(',', out);
        JsonString(out, line);
    }
    std::fputc(']', out);
}

void PrintLanguage(FILE* out) { std::fprintf(out, "\"%s\"", LanguageCode(CurrentLanguage())); }
// Texts drawn with Japanese left in them while another language was played, since start-up.
void PrintUntranslatedDraws(FILE* out) {
    std::fprintf(out, "%llu", static_cast<unsigned long long>(UntranslatedDraws()));
}
// The marked option of the window on screen, -1 while none is shown.
void PrintPadCursor(FILE* out) { std::fprintf(out, "%d", CurrentMark()); }
// The device the player used last, which the hints speak of.
void PrintInputDevice(FILE* out) {
    static constexpr const char* kNames[] = {"keyboard", "pad", "pointer"};
    std::fprintf(out, "\"%s\"", kNames[static_cast<int>(LastInputDevice())]);
}

// The options of the window on screen: each one's key as a replay script
// writes it, its row, its text as drawn (a question's answer is its line of
// the message window), its box on the 640x480 picture, and where its text
// starts and how wide it is.
void PrintWindowOptions(FILE* out) {
    PadWindow w;
    CurrentPadWindow(&w);
    std::fputc('[', out);
    for (int i = 0; i < w.count; ++i) {
        const PadChoice& c = w.choices[i];
        const int position = ListPositionOfKey(c.key);
        const char key[2] = {position >= 0 ? ListLabelAt(position) : '\0', '\0'};
        // As drawn: a question's answer is its line of the message window.
        const char* text = PadChoiceText(w, i);
        const PadWindowShape& s = w.shape;
        std::fprintf(out, "%s{\"key\":\"%s\",\"row\":%d,\"text\":", i ? "," : "",
                     c.key == kKeySpace ? "SPACE" : key, c.row);
        JsonString(out, text);
        std::fprintf(out, ",\"x\":%d,\"y\":%d,\"w\":%d,\"h\":%d", s.left, s.top + c.row * s.rowHeight - 3,
                     s.right - s.left, s.rowHeight);
        // Where its text starts and how wide it is drawn (it must end inside the box).
        std::fprintf(out, ",\"textX\":%d,\"textW\":%d}", s.textX, TextWidth(text));
    }
    std::fputc(']', out);
}
// The hints of the window on screen, as drawn for the device in use: the
// lines that tell how to work it ("(SPACE:戻る)", "↑・←・↓・→").
void PrintWindowHints(FILE* out) {
    PadWindow w;
    CurrentPadWindow(&w);
    std::fputc('[', out);
    for (int i = 0; i < w.hintCount; ++i) {
        if (i) std::fputc(',', out);
        JsonString(out, w.hints[i].text);
    }
    std::fputc(']', out);
}
// Game frames per shown frame: 1 at normal speed.
void PrintFastForward(FILE* out) { std::fprintf(out, "%d", FastForwardSpeed()); }

// The bindings as the settings file's [controls] writes them.
void PrintBindings(FILE* out) {
    const KeyBindings& b = CurrentBindings();
    std::fputc('{', out);
    for (const BindActionRow& r : kBindActions) {
        const KeyMapRow* key = KeyRowOfCode(b.key[r.action]);
        std::fprintf(out, "%s\"%s\":\"%s\"", r.action ? "," : "", r.name, key ? key->name : "none");
    }
    for (int a = 0; a < kBindListedCount; ++a)
        std::fprintf(out, ",\"pad_%s\":\"%s\"", kBindActions[a].name,
                     b.button[a] >= 0 ? kPadLayout[b.button[a]].name : "none");
    std::fputc('}', out);
}

// Whether the game speaks.
void PrintSpeech(FILE* out) { std::fputs(SpeechOn() ? "true" : "false", out); }

// The utterances since the previous dump, as they are said.
uint64_t lastDumpedUtterance = 0;
void PrintSpoken(FILE* out) {
    std::fputc('[', out);
    bool first = true;
    for (uint64_t n = lastDumpedUtterance + 1; n <= LastUtteranceNumber(); ++n) {
        const Utterance* u = UtteranceNumber(n);
        if (!u) continue;  // fell out of the ring before this dump
        std::fputs(first ? "{\"text\":" : ",{\"text\":", out);
        JsonString(out, u->text);
        std::fprintf(out, ",\"interrupt\":%s}", u->interrupt ? "true" : "false");
        first = false;
    }
    lastDumpedUtterance = LastUtteranceNumber();
    std::fputc(']', out);
}

// The sound effects started since the previous dump.
void PrintSounds(FILE* out) {
    std::fputc('[', out);
    for (int i = 0; i < StartedSoundCount(); ++i) std::fprintf(out, "%s\"%s\"", i ? "," : "", StartedSoundName(i));
    ClearStartedSounds();
    std::fputc(']', out);
}

// What the around window would list now, nearest first.
void PrintAround(FILE* out) {
    AroundEntry list[kListKeyCount];
    const int n = AroundList(list, kListKeyCount);
    std::fputc('[', out);
    for (int i = 0; i < n; ++i) {
        const AroundEntry& e = list[i];
        char name[96];
        AroundName(e, name, sizeof name);
        std::fprintf(out, "%s{\"kind\":\"%s\",\"name\":", i ? "," : "", AroundKindName(e.kind));
        JsonString(out, name);
        std::fprintf(out, ",\"dx\":%d,\"dy\":%d,\"steps\":%d}", e.dx, e.dy, e.steps);
    }
    std::fputc(']', out);
}
// Whether a suspend record is stored in the save folder.
void PrintSuspendRecord(FILE* out) { std::fputs(SuspendFileStored() ? "true" : "false", out); }

void PrintResults(FILE* out) {
    const Results& r = g.results;
    std::fprintf(out,
                 "{\"chestsOpened\":%d,\"chestRate\":%d,\"hours\":%d,\"minutes\":%d,\"seconds\":%d,"
                 "\"score\":%d,\"grade\":\"%c\",\"saveFailed\":%d}",
                 r.chestsOpened, r.chestRate, r.hours, r.minutes, r.seconds, r.score, r.grade, r.saveFailed);
}

#define AT(record, field) offsetof(record, field)

// clang-format off
const DumpField kCombatantFields[] = {
    {"name",    Kind::Text, AT(Combatant, name)},
    {"level",   Kind::I8,   AT(Combatant, level)},
    {"maxHp",   Kind::I16,  AT(Combatant, maxHp)},
    {"hp",      Kind::I16,  AT(Combatant, hp)},
    {"maxMp",   Kind::I16,  AT(Combatant, maxMp)},
    {"mp",      Kind::I16,  AT(Combatant, mp)},
    {"attack",  Kind::U8,   AT(Combatant, attack)},
    {"defence", Kind::U8,   AT(Combatant, defence)},
    {"resist",  Kind::I8,   AT(Combatant, resist),  5, sizeof(i8)},
    {"effects", Kind::I8,   AT(Combatant, effects), 6, sizeof(i8)},
    {"exp",     Kind::I32,  AT(Combatant, exp)},
    {"gold",    Kind::I32,  AT(Combatant, gold)},
    {"tail",    Kind::U8,   AT(Combatant, tail),    8, sizeof(u8)},
};

const DumpField kObjectFields[] = {
    {"map",        Kind::I8, AT(MapObject, map)},
    {"x",          Kind::I8, AT(MapObject, x)},
    {"y",          Kind::I8, AT(MapObject, y)},
    {"eventState", Kind::I8, AT(MapObject, eventState)},
};

// The dump in its printed order. Later versions add rows; a row is never
// renamed and never changes what it means.
const DumpField kStateFields[] = {
    {"frame",             Kind::Special, 0, 0, 0, nullptr, 0, PrintFrame},
    {"sceneCode",         Kind::Char, AT(GameState, sceneCode)},
    {"uiMode",            Kind::Char, AT(GameState, uiMode)},
    {"messageSpeed",      Kind::I8,   AT(GameState, messageSpeed)},
    {"transitionWait",    Kind::U8,   AT(GameState, transitionWait)},
    {"inputDelay",        Kind::I8,   AT(GameState, inputDelay)},
    {"loadFailed",        Kind::U8,   AT(GameState, loadFailed)},
    {"currentMap",        Kind::I8,   AT(GameState, currentMap)},
    {"heroineX",          Kind::I8,   AT(GameState, heroineX)},
    {"heroineY",          Kind::I8,   AT(GameState, heroineY)},
    {"viewRadius",        Kind::I8,   AT(GameState, viewRadius)},
    {"repelCounter",      Kind::I16,  AT(GameState, repelCounter)},
    {"currentEvent",      Kind::I8,   AT(GameState, currentEvent)},
    {"choiceKey",         Kind::Char, AT(GameState, choiceKey)},
    {"selectedItemId",    Kind::I8,   AT(GameState, selectedItemId)},
    {"selectedSlot",      Kind::I8,   AT(GameState, selectedSlot)},
    {"heroine",           Kind::Record, AT(GameState, heroine),         0, 0, kCombatantFields, Count(kCombatantFields)},
    {"heroineInBattle",   Kind::Record, AT(GameState, heroineInBattle), 0, 0, kCombatantFields, Count(kCombatantFields)},
    {"monster",           Kind::Record, AT(GameState, monster),         0, 0, kCombatantFields, Count(kCombatantFields)},
    {"inventory",         Kind::ItemId, AT(GameState, inventory) + AT(InventorySlot, id), kInventorySize, sizeof(InventorySlot)},
    {"storage",           Kind::I8,   AT(GameState, storage), kInventorySize, sizeof(i8)},
    {"keptCoins",         Kind::I8,   AT(GameState, keptCoins)},
    {"battlePhase",       Kind::Char, AT(GameState, battlePhase)},
    {"battleClock",       Kind::I16,  AT(GameState, battleClock)},
    {"heroineActionCode", Kind::U8,   AT(GameState, heroineActionCode)},
    {"monsterActionCode", Kind::U8,   AT(GameState, monsterActionCode)},
    {"guardFlag",         Kind::U8,   AT(GameState, guardFlag)},
    {"messageLines",      Kind::Special, 0, 0, 0, nullptr, 0, PrintMessageLines},
    {"objects",           Kind::Record, AT(GameState, objects), kObjectCount, sizeof(MapObject), kObjectFields, Count(kObjectFields)},
    {"playTimeTotal",     Kind::U32,  AT(GameState, playClock) + AT(PlayClock, playTimeTotal)},
    {"language",          Kind::Special, 0, 0, 0, nullptr, 0, PrintLanguage},
    {"untranslatedDraws", Kind::Special, 0, 0, 0, nullptr, 0, PrintUntranslatedDraws},
    {"padCursor",         Kind::Special, 0, 0, 0, nullptr, 0, PrintPadCursor},
    {"inputDevice",       Kind::Special, 0, 0, 0, nullptr, 0, PrintInputDevice},
    {"windowOptions",     Kind::Special, 0, 0, 0, nullptr, 0, PrintWindowOptions},
    {"fastForward",       Kind::Special, 0, 0, 0, nullptr, 0, PrintFastForward},
    {"bindings",          Kind::Special, 0, 0, 0, nullptr, 0, PrintBindings},
    {"speech",            Kind::Special, 0, 0, 0, nullptr, 0, PrintSpeech},
    {"spoken",            Kind::Special, 0, 0, 0, nullptr, 0, PrintSpoken},
    {"sounds",            Kind::Special, 0, 0, 0, nullptr, 0, PrintSounds},
    {"around",            Kind::Special, 0, 0, 0, nullptr, 0, PrintAround},
    {"suspendRecord",     Kind::Special, 0, 0, 0, nullptr, 0, PrintSuspendRecord},
    {"windowHints",       Kind::Special, 0, 0, 0, nullptr, 0, PrintWindowHints},
};
// clang-format on

#undef AT

// ---- Printing ---------------------------------------------------------------

// Prints the rows of a record as "key":value pairs, without the braces.
void PrintFields(FILE* out, const char* base, const DumpField* rows, int rowCount);

void PrintValue(FILE* out, const DumpField& f, const char* p) {
    switch (f.kind) {
        case Kind::I8: std::fprintf(out, "%d", *reinterpret_cast<const i8*>(p)); break;
        case Kind::ItemId: std::fprintf(out, "%d", *reinterpret_cast<const i8*>(p)); break;
        case Kind::U8: std::fprintf(out, "%d", *reinterpret_cast<const u8*>(p)); break;
        case Kind::I16: std::fprintf(out, "%d", *reinterpret_cast<const i16*>(p)); break;
        case Kind::I32: std::fprintf(out, "%d", *reinterpret_cast<const i32*>(p)); break;
        case Kind::U32: std::fprintf(out, "%u", *reinterpret_cast<const u32*>(p)); break;
        case Kind::Char: JsonChar(out, *p); break;
        case Kind::Text: JsonString(out, p); break;
        case Kind::Record:
            std::fputc('{', out);
            PrintFields(out, p, f.rows, f.rowCount);
            std::fputc('}', out);
            break;
        case Kind::Special: f.print(out); break;
    }
}

void PrintFields(FILE* out, const char* base, const DumpField* rows, int rowCount) {
    for (int r = 0; r < rowCount; ++r) {
        const DumpField& f = rows[r];
        std::fprintf(out, "%s\"%s\":", r ? "," : "", f.name);
        const char* p = base + f.offset;
        if (f.count == 0) {
            PrintValue(out, f, p);
            continue;
        }
        std::fputc('[', out);
        for (int i = 0; i < f.count; ++i) {
            if (i) std::fputc(',', out);
            PrintValue(out, f, p + static_cast<size_t>(i) * f.stride);
        }
        std::fputc(']', out);
    }
}

// ---- Setting ----------------------------------------------------------------

bool ParseLong(const char* s, long long* v) {
    if (!s || !*s) return false;
    char* end = nullptr;
    errno = 0;
    long long x = std::strtoll(s, &end, 10);
    if (errno || *end) return false;
    *v = x;
    return true;
}

bool Store(Kind kind, char* p, const char* value) {
    if (kind == Kind::Char) {
        if (std::strlen(value) != 1) return false;
        *p = value[0];
        return true;
    }
    long long v;
    if (!ParseLong(value, &v)) return false;
    switch (kind) {
        case Kind::I8:
            if (v < -128 || v > 127) return false;
            *reinterpret_cast<i8*>(p) = static_cast<i8>(v);
            return true;
        case Kind::U8:
            if (v < 0 || v > 255) return false;
            *reinterpret_cast<u8*>(p) = static_cast<u8>(v);
            return true;
        case Kind::I16:
            if (v < -32768 || v > 32767) return false;
            *reinterpret_cast<i16*>(p) = static_cast<i16>(v);
            return true;
        case Kind::I32:
            if (v < INT_MIN || v > INT_MAX) return false;
            *reinterpret_cast<i32*>(p) = static_cast<i32>(v);
            return true;
        case Kind::U32:
            if (v < 0 || v > static_cast<long long>(UINT32_MAX)) return false;
            *reinterpret_cast<u32*>(p) = static_cast<u32>(v);
            return true;
        case Kind::ItemId: {
            // An inventory slot is a copy of its catalogue record.
            if (v < 0 || v >= kItemCatalogueSize) return false;
            *reinterpret_cast<InventorySlot*>(p - offsetof(InventorySlot, id)) = CatalogueItem(static_cast<int>(v));
            return true;
        }
        default:
            return false;  // text, records and specials are read-only
    }
}

// Splits "a.b.c" into parts (at most 4).
int SplitPath(const char* path, char parts[4][64]) {
    int n = 0;
    const char* p = path;
    while (*p && n < 4) {
        const char* dot = std::strchr(p, '.');
        size_t len = dot ? static_cast<size_t>(dot - p) : std::strlen(p);
        if (len == 0 || len >= 64) return -1;
        std::memcpy(parts[n], p, len);
        parts[n][len] = '\0';
        ++n;
        if (!dot) return n;
        p = dot + 1;
    }
    return *p ? -1 : n;
}

bool Index(const char* s, int limit, int* out) {
    long long v;
    if (!ParseLong(s, &v) || v < 0 || v >= limit) return false;
    *out = static_cast<int>(v);
    return true;
}

}  // namespace

void DumpStateJson(FILE* out) {
    std::fputc('{', out);
    PrintFields(out, reinterpret_cast<const char*>(&g), kStateFields, Count(kStateFields));
    // The ending's results appear once the results page has computed them.
    if (g.results.computed) {
        std::fputs(",\"results\":", out);
        PrintResults(out);
    }
    std::fputs("}\n", out);
}

bool SetStateField(const char* path, const char* value) {
    char parts[4][64];
    int n = SplitPath(path, parts);
    if (n <= 0) return false;
    char* base = reinterpret_cast<char*>(&g);
    const DumpField* rows = kStateFields;
    int rowCount = Count(kStateFields);
    int at = 0;
    while (at < n) {
        const DumpField* f = nullptr;
        for (int r = 0; r < rowCount; ++r)
            if (!std::strcmp(rows[r].name, parts[at])) f = &rows[r];
        if (!f) return false;
        ++at;
        char* p = base + f->offset;
        if (f->count > 0) {
            int i;
            if (at == n || !Index(parts[at], f->count, &i)) return false;
            ++at;
            p += static_cast<size_t>(i) * f->stride;
        }
        if (f->kind == Kind::Record) {
            base = p;
            rows = f->rows;
            rowCount = f->rowCount;
            continue;
        }
        return at == n && Store(f->kind, p, value);
    }
    return false;  // a path that ends at a whole record
}
