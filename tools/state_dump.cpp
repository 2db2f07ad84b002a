// The JSON state dump and the path-addressed field writes used by replay
// scripts, tests and outside checks.
#include "tools/state_dump.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "core/state.h"
#include "items/items.h"
#include "lang/lang.h"
#include "media/media.h"
#include "media/media_dev.h"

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

void DumpCombatant(FILE* out, const char* key, const Combatant& c) {
    std::fprintf(out, "\"%s\":{\"name\":", key);
    JsonString(out, c.name);
    std::fprintf(out, ",\"level\":%d,\"maxHp\":%d,\"hp\":%d,\"maxMp\":%d,\"mp\":%d,\"attack\":%d,\"defence\":%d,",
                 c.level, c.maxHp, c.hp, c.maxMp, c.mp, c.attack, c.defence);
    std::fputs("\"resist\":[", out);
    for (int i = 0; i < 5; ++i) std::fprintf(out, "%s%d", i ? "," : "", c.resist[i]);
    std::fputs("],\"effects\":[", out);
    for (int i = 0; i < 6; ++i) std::fprintf(out, "%s%d", i ? "," : "", c.effects[i]);
    std::fprintf(out, "],\"exp\":%d,\"gold\":%d,\"tail\":[", c.exp, c.gold);
    for (int i = 0; i < 8; ++i) std::fprintf(out, "%s%d", i ? "," : "", c.tail[i]);
    std::fputs("]}", out);
}

// ---- Field table for writes ----------------------------------------------

enum class Kind { I8, U8, I16, I32, U32, Char };

struct FieldRef {
    void* ptr;
    Kind kind;
};

bool ParseLong(const char* s, long* v) {
    if (!s || !*s) return false;
    char* end = nullptr;
    errno = 0;
    long x = std::strtol(s, &end, 10);
    if (errno || *end) return false;
    *v = x;
    return true;
}

bool Store(const FieldRef& f, const char* value) {
    if (f.kind == Kind::Char) {
        if (std::strlen(value) != 1) return false;
        *static_cast<char*>(f.ptr) = value[0];
        return true;
    }
    long v;
    if (!ParseLong(value, &v)) return false;
    switch (f.kind) {
        case Kind::I8:
            if (v < -128 || v > 127) return false;
            *static_cast<i8*>(f.ptr) = static_cast<i8>(v);
            return true;
        case Kind::U8:
            if (v < 0 || v > 255) return false;
            *static_cast<u8*>(f.ptr) = static_cast<u8>(v);
            return true;
        case Kind::I16:
            if (v < -32768 || v > 32767) return false;
            *static_cast<i16*>(f.ptr) = static_cast<i16>(v);
            return true;
        case Kind::I32:
            if (v < INT_MIN || v > INT_MAX) return false;
            *static_cast<i32*>(f.ptr) = static_cast<i32>(v);
            return true;
        case Kind::U32:
            if (v < 0 || v > static_cast<long>(UINT32_MAX)) return false;
            *static_cast<u32*>(f.ptr) = static_cast<u32>(v);
            return true;
        default:
            return false;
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
    long v;
    if (!ParseLong(s, &v) || v < 0 || v >= limit) return false;
    *out = static_cast<int>(v);
    return true;
}

bool CombatantField(Combatant& c, char parts[4][64], int n, FieldRef* f) {
    const char* k = parts[0];
    int i;
    if (n == 1) {
        if (!std::strcmp(k, "level")) *f = {&c.level, Kind::I8};
        else if (!std::strcmp(k, "maxHp")) *f = {&c.maxHp, Kind::I16};
        else if (!std::strcmp(k, "hp")) *f = {&c.hp, Kind::I16};
        else if (!std::strcmp(k, "maxMp")) *f = {&c.maxMp, Kind::I16};
        else if (!std::strcmp(k, "mp")) *f = {&c.mp, Kind::I16};
        else if (!std::strcmp(k, "attack")) *f = {&c.attack, Kind::U8};
        else if (!std::strcmp(k, "defence")) *f = {&c.defence, Kind::U8};
        else if (!std::strcmp(k, "exp")) *f = {&c.exp, Kind::I32};
        else if (!std::strcmp(k, "gold")) *f = {&c.gold, Kind::I32};
        else return false;
        return true;
    }
    if (n == 2) {
        if (!std::strcmp(k, "resist") && Index(parts[1], 5, &i)) *f = {&c.resist[i], Kind::I8};
        else if (!std::strcmp(k, "effects") && Index(parts[1], 6, &i)) *f = {&c.effects[i], Kind::I8};
        else if (!std::strcmp(k, "tail") && Index(parts[1], 8, &i)) *f = {&c.tail[i], Kind::U8};
        else return false;
        return true;
    }
    return false;
}

}  // namespace

void DumpStateJson(FILE* out) {
    std::fputc('{', out);
    std::fprintf(out, "\"frame\":%llu,", static_cast<unsigned long long>(PresentedFrames()));
    std::fputs("\"sceneCode\":", out);
    JsonChar(out, g.sceneCode);
    std::fputs(",\"uiMode\":", out);
    JsonChar(out, g.uiMode);
    std::fprintf(out, ",\"messageSpeed\":%d,\"transitionWait\":%d,\"inputDelay\":%d,\"loadFailed\":%d,",
                 g.messageSpeed, g.transitionWait, g.inputDelay, g.loadFailed);
    std::fprintf(out, "\"currentMap\":%d,\"heroineX\":%d,\"heroineY\":%d,\"viewRadius\":%d,\"repelCounter\":%d,",
                 g.currentMap, g.heroineX, g.heroineY, g.viewRadius, g.repelCounter);
    std::fprintf(out, "\"currentEvent\":%d,\"choiceKey\":", g.currentEvent);
    JsonChar(out, g.choiceKey);
    std::fprintf(out, ",\"selectedItemId\":%d,\"selectedSlot\":%d,", g.selectedItemId, g.selectedSlot);
    DumpCombatant(out, "heroine", g.heroine);
    std::fputc(',', out);
    DumpCombatant(out, "heroineInBattle", g.heroineInBattle);
    std::fputc(',', out);
    DumpCombatant(out, "monster", g.monster);
    std::fputs(",\"inventory\":[", out);
    for (int i = 0; i < kInventorySize; ++i) std::fprintf(out, "%s%d", i ? "," : "", g.inventory[i].id);
    std::fputs("],\"storage\":[", out);
    for (int i = 0; i < kInventorySize; ++i) std::fprintf(out, "%s%d", i ? "," : "", g.storage[i]);
    std::fprintf(out, "],\"keptCoins\":%d,\"battlePhase\":", g.keptCoins);
    JsonChar(out, g.battlePhase);
    std::fprintf(out, ",\"battleClock\":%d,\"heroineActionCode\":%d,\"monsterActionCode\":%d,\"guardFlag\":%d,",
                 g.battleClock, g.heroineActionCode, g.monsterActionCode, g.guardFlag);
    std::fputs("\"messageLines\":[", out);
    for (int i = 0; i < kMessageLineCount; ++i) {
        char line[kMessageLineBytes + 1];
        std::memcpy(line, g.messageLines[i], kMessageLineBytes);
        line[kMessageLineBytes] = '\0';
        if (i) std::fputc(',', out);
        JsonString(out, line);
    }
    std::fputs("],\"objects\":[", out);
    for (int i = 0; i < kObjectCount; ++i) {
        const MapObject& o = g.objects[i];
        std::fprintf(out, "%s{\"map\":%d,\"x\":%d,\"y\":%d,\"eventState\":%d}", i ? "," : "", o.map, o.x, o.y,
                     o.eventState);
    }
    std::fprintf(out, "],\"playTimeTotal\":%u", g.playClock.playTimeTotal);
    std::fprintf(out, ",\"language\":\"%s\"", LanguageCode(CurrentLanguage()));
    if (g.results.computed) {
        const Results& r = g.results;
        std::fprintf(out,
                     ",\"results\":{\"chestsOpened\":%d,\"chestRate\":%d,\"hours\":%d,\"minutes\":%d,\"seconds\":%d,"
                     "\"score\":%d,\"grade\":\"%c\",\"saveFailed\":%d}",
                     r.chestsOpened, r.chestRate, r.hours, r.minutes, r.seconds, r.score, r.grade, r.saveFailed);
    }
    std::fputs("}\n", out);
}

bool SetStateField(const char* path, const char* value) {
    char parts[4][64];
    int n = SplitPath(path, parts);
    if (n <= 0) return false;
    FieldRef f{nullptr, Kind::I8};
    const char* k = parts[0];
    int i;
    if (n == 1) {
        if (!std::strcmp(k, "sceneCode")) f = {&g.sceneCode, Kind::Char};
        else if (!std::strcmp(k, "uiMode")) f = {&g.uiMode, Kind::Char};
        else if (!std::strcmp(k, "messageSpeed")) f = {&g.messageSpeed, Kind::I8};
        else if (!std::strcmp(k, "transitionWait")) f = {&g.transitionWait, Kind::U8};
        else if (!std::strcmp(k, "inputDelay")) f = {&g.inputDelay, Kind::I8};
        else if (!std::strcmp(k, "loadFailed")) f = {&g.loadFailed, Kind::U8};
        else if (!std::strcmp(k, "currentMap")) f = {&g.currentMap, Kind::I8};
        else if (!std::strcmp(k, "heroineX")) f = {&g.heroineX, Kind::I8};
        else if (!std::strcmp(k, "heroineY")) f = {&g.heroineY, Kind::I8};
        else if (!std::strcmp(k, "viewRadius")) f = {&g.viewRadius, Kind::I8};
        else if (!std::strcmp(k, "repelCounter")) f = {&g.repelCounter, Kind::I16};
        else if (!std::strcmp(k, "currentEvent")) f = {&g.currentEvent, Kind::I8};
        else if (!std::strcmp(k, "choiceKey")) f = {&g.choiceKey, Kind::Char};
        else if (!std::strcmp(k, "selectedItemId")) f = {&g.selectedItemId, Kind::I8};
        else if (!std::strcmp(k, "selectedSlot")) f = {&g.selectedSlot, Kind::I8};
        else if (!std::strcmp(k, "keptCoins")) f = {&g.keptCoins, Kind::I8};
        else if (!std::strcmp(k, "battlePhase")) f = {&g.battlePhase, Kind::Char};
        else if (!std::strcmp(k, "battleClock")) f = {&g.battleClock, Kind::I16};
        else if (!std::strcmp(k, "heroineActionCode")) f = {&g.heroineActionCode, Kind::U8};
        else if (!std::strcmp(k, "monsterActionCode")) f = {&g.monsterActionCode, Kind::U8};
        else if (!std::strcmp(k, "guardFlag")) f = {&g.guardFlag, Kind::U8};
        else if (!std::strcmp(k, "playTimeTotal")) f = {&g.playClock.playTimeTotal, Kind::U32};
        else return false;
        return Store(f, value);
    }
    if (!std::strcmp(k, "heroine") && CombatantField(g.heroine, parts + 1, n - 1, &f)) return Store(f, value);
    if (!std::strcmp(k, "heroineInBattle") && CombatantField(g.heroineInBattle, parts + 1, n - 1, &f))
        return Store(f, value);
    if (!std::strcmp(k, "monster") && CombatantField(g.monster, parts + 1, n - 1, &f)) return Store(f, value);
    if (n == 2 && !std::strcmp(k, "storage") && Index(parts[1], kInventorySize, &i))
        return Store({&g.storage[i], Kind::I8}, value);
    if (n == 2 && !std::strcmp(k, "inventory") && Index(parts[1], kInventorySize, &i)) {
        // An inventory slot is a copy of its catalogue record.
        long id;
        if (!ParseLong(value, &id) || id < 0 || id >= kItemCatalogueSize) return false;
        g.inventory[i] = CatalogueItem(static_cast<int>(id));
        return true;
    }
    if (n == 3 && !std::strcmp(k, "objects") && Index(parts[1], kObjectCount, &i)) {
        MapObject& o = g.objects[i];
        if (!std::strcmp(parts[2], "eventState")) return Store({&o.eventState, Kind::I8}, value);
        if (!std::strcmp(parts[2], "map")) return Store({&o.map, Kind::I8}, value);
        if (!std::strcmp(parts[2], "x")) return Store({&o.x, Kind::I8}, value);
        if (!std::strcmp(parts[2], "y")) return Store({&o.y, Kind::I8}, value);
        return false;
    }
    return false;
}
