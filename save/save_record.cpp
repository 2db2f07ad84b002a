// The plain save record, field by field in its fixed letter order, its
// scramble, and the tests a loaded record must pass before it is applied.
#include "save/save_record.h"

#include <cstdio>
#include <cstring>

#include "core/heroine.h"
#include "items/items.h"

namespace {

// The growth a heroine can gain beyond her level-ups, which bounds every
// saved stat (see the ceilings below):
//  - level-ups: maxHp and maxMp +4..6, attack and defence +2..4 per level;
//  - the three ガッツショコラ chests (+4..6 maxHp each, 18 at most) and the
//    three 賢者のわたあめ chests (+4..6 maxMp each, 18 at most); no shop sells them;
//  - the food shop: one dish before the first legendary item and one after
//    each of the three, so 4 dishes; all on one stat gives maxHp or maxMp
//    +24 (4..6 each) or attack or defence +20 (3..5 each).
constexpr int kStartMaxHp = 45, kStartMaxMp = 12, kStartStrength = 20;
constexpr int kLevelHp = 6, kLevelMp = 6, kLevelStrength = 4;
constexpr int kChestHp = 18, kChestMp = 18;
constexpr int kFoodHp = 24, kFoodMp = 24, kFoodStrength = 20;

// Parses like the runtime's text-to-integer: optional sign, digits, stops
// at the first other character; an empty text gives 0.
long long ToInteger(const char* s) {
    long long v = 0;
    bool neg = false;
    if (*s == '+' || *s == '-') neg = *s++ == '-';
    while (*s >= '0' && *s <= '9') v = v * 10 + (*s++ - '0');
    return neg ? -v : v;
}

bool IsRecordLetter(char c) {
    // T and Y are not letters of the record: they count as number characters.
    return (c >= 'A' && c <= 'Z' && c != 'T' && c != 'Y') || c == 'a' || c == 'b' || c == 'c';
}

}  // namespace

int MaxHpCeiling(int level) { return kStartMaxHp + kLevelHp * (level - 1) + kChestHp + kFoodHp; }
int MaxMpCeiling(int level) { return kStartMaxMp + kLevelMp * (level - 1) + kChestMp + kFoodMp; }
int StrengthCeiling(int level) { return kStartStrength + kLevelStrength * (level - 1) + kFoodStrength; }

// Experience never falls, and a level needs its table experience; the save
// checks the table at levels 5, 10, 15 and 20.
int ExpFloor(int level) {
    if (level >= 20) return kLevelExp[20];
    if (level >= 15) return kLevelExp[15];
    if (level >= 10) return kLevelExp[10];
    if (level >= 5) return kLevelExp[5];
    return 0;
}

size_t WritePlainRecord(char* out, size_t outSize) {
    const Combatant& h = g.heroine;
    size_t n = 0;
    auto put = [&](const char* fmt, long long v) {
        if (n >= outSize) return;
        int w = std::snprintf(out + n, outSize - n, fmt, v);
        if (w > 0) n += static_cast<size_t>(w);
    };
    put("Z%lld", g.playClock.playTimeTotal);
    put("A%lld", h.level);
    put("B%lld", h.hp);
    put("C%lld", h.maxHp);
    put("D%lld", h.mp);
    put("E%lld", h.maxMp);
    put("F%lld", h.attack);
    put("G%lld", h.defence);
    put("H%lld", h.gold);
    put("I%lld", h.exp);
    put("J%lld", h.tail[kTailWeaponEquipped]);
    put("K%lld", h.tail[kTailArmourEquipped]);
    put("L%lld", h.tail[kTailSingingRank]);
    put("M%lld", h.tail[kTailWarpTowns]);
    put("N%lld", h.tail[kTailEscapeCount]);
    put("O%lld", h.tail[kTailDeathCount]);
    put("P%lld", h.tail[kTailSaveCount]);
    put("Q%lld", g.messageSpeed);
    put("R%lld", g.keptCoins);
    put("S%.0lld", 0);  // the letter alone
    for (int i = 0; i < kInventorySize; ++i) put("%lldb", g.storage[i]);
    for (int i = 0; i < kInventorySize; ++i) put("%llda", g.inventory[i].id);
    for (int i = 0; i < kObjectCount; ++i) put("%lldc", g.objects[i].eventState);
    put("U%lld", g.playClock.playTimeTotal);
    put("V%lld", h.maxHp);
    put("W%lld", h.gold);
    put("X%.0lld", 0);
    return n >= outSize ? 0 : n;
}

int ScrambleOffset(size_t i) { return static_cast<int>((i * 13 + 7) % 29); }

void ScrambleRecord(const char* plain, char* out, size_t len) {
    for (size_t i = 0; i < len; ++i)
        out[i] = static_cast<char>((static_cast<unsigned char>(plain[i]) + ScrambleOffset(i)) & 0xFF);
}

size_t UnscrambleRecord(const char* scrambled, size_t len, char* out) {
    size_t i = 0;
    for (; i < len; ++i) {
        unsigned char b = static_cast<unsigned char>(scrambled[i]);
        if (b == 0xFF) break;
        out[i] = static_cast<char>((b - ScrambleOffset(i)) & 0xFF);
    }
    return i;
}

bool ParsePlainRecord(const char* plain, size_t len, SaveRecord* out) {
    SaveRecord r{};
    char token[15];
    int tokenLen = 0;
    for (size_t i = 0; i < len; ++i) {
        char c = plain[i];
        if (!IsRecordLetter(c)) {
            if (tokenLen == 14) return false;  // a 15th character
            token[tokenLen++] = c;
            continue;
        }
        token[tokenLen] = '\0';
        long long v = ToInteger(token);
        tokenLen = 0;
        switch (c) {
            case 'A': r.playTime = static_cast<u32>(v); break;
            case 'B': r.level = static_cast<i8>(v); break;
            case 'C': r.hp = static_cast<i16>(v); break;
            case 'D': r.maxHp = static_cast<i16>(v); break;
            case 'E': r.mp = static_cast<i16>(v); break;
            case 'F': r.maxMp = static_cast<i16>(v); break;
            case 'G': r.attack = static_cast<u8>(v); break;
            case 'H': r.defence = static_cast<u8>(v); break;
            case 'I': r.gold = static_cast<i32>(v); break;
            case 'J': r.exp = static_cast<i32>(v); break;
            case 'K': r.weaponEquipped = static_cast<u8>(v); break;
            case 'L': r.armourEquipped = static_cast<u8>(v); break;
            case 'M': r.singingRank = static_cast<u8>(v); break;
            case 'N': r.warpTowns = static_cast<u8>(v); break;
            case 'O': r.escapeCount = static_cast<u8>(v); break;
            case 'P': r.deathCount = static_cast<u8>(v); break;
            case 'Q': r.saveCount = static_cast<u8>(v); break;
            case 'R': r.messageSpeed = static_cast<i8>(v); break;
            case 'S': r.keptCoins = static_cast<i8>(v); break;
            case 'b':
                // Free entries close up: only ids other than 0 take a place.
                if (static_cast<i8>(v) != 0) {
                    if (r.storageCount == kInventorySize) return false;
                    r.storage[r.storageCount++] = static_cast<i8>(v);
                }
                break;
            case 'a':
                if (r.inventoryCount == kInventorySize) return false;
                r.inventory[r.inventoryCount++] = static_cast<i8>(v);
                break;
            case 'c':
                // A record naming more map objects than the game has is not ours.
                if (r.eventCount == kObjectCount) return false;
                r.eventState[r.eventCount++] = static_cast<i8>(v);
                break;
            case 'V': r.checkPlayTime = static_cast<u32>(v); break;
            case 'W': r.checkMaxHp = static_cast<i16>(v); break;
            case 'X': r.checkGold = static_cast<i32>(v); break;
            default: break;  // Z, U and unused letters only empty the buffer
        }
    }
    *out = r;
    return true;
}

bool CheckRecord(const SaveRecord& r) {
    if (r.level < 1 || r.level > kMaxLevel) return false;
    if (r.hp > r.maxHp || r.mp > r.maxMp) return false;
    // No play ends with the heroine at 0 HP outside a battle (a defeat sends
    // her home with 1), nor with negative magic points.
    if (r.hp < 1 || r.maxHp < 1 || r.mp < 0 || r.maxMp < 0) return false;
    if (r.hp > MaxHpCeiling(kMaxLevel) || r.mp > MaxMpCeiling(kMaxLevel)) return false;
    if (r.attack < kStartStrength || r.attack > StrengthCeiling(kMaxLevel)) return false;
    if (r.defence < kStartStrength || r.defence > StrengthCeiling(kMaxLevel)) return false;
    if (r.gold < 0 || r.gold > kGoldExpCap || r.exp < 0 || r.exp > kGoldExpCap) return false;
    if (r.weaponEquipped > 1 || r.armourEquipped > 1) return false;
    if (r.singingRank > 4 || r.warpTowns > 7) return false;
    if (r.escapeCount > 99 || r.deathCount > 99 || r.saveCount > 99) return false;
    if (r.messageSpeed < 10 || r.messageSpeed > 100 || r.keptCoins < 0) return false;
    for (int i = 0; i < r.storageCount; ++i)
        if (r.storage[i] < 0 || r.storage[i] > 43) return false;
    for (int i = 0; i < r.inventoryCount; ++i)
        if (r.inventory[i] < 0 || r.inventory[i] > 43) return false;
    for (int i = 0; i < r.eventCount; ++i) {
        int maxState = i < 50 ? 9 : 1;
        if (r.eventState[i] < 0 || r.eventState[i] > maxState) return false;
    }
    // Level bands: up to level 20 the maxima are bounded by the band's top level.
    if (r.level <= 20) {
        int band = r.level <= 10 ? 10 : r.level <= 15 ? 15 : 20;
        if (r.maxHp > MaxHpCeiling(band) || r.maxMp > MaxMpCeiling(band) || r.attack > StrengthCeiling(band) ||
            r.defence > StrengthCeiling(band))
            return false;
    }
    if (r.exp < ExpFloor(r.level)) return false;
    if (r.checkPlayTime != r.playTime || r.checkMaxHp != r.maxHp || r.checkGold != r.gold) return false;
    return true;
}

void ApplyRecord(const SaveRecord& r, u32 nowTick) {
    Combatant& h = g.heroine;
    g.playClock.playTimeCarried = r.playTime;
    g.playClock.playStartTick = nowTick;
    h.level = r.level;
    h.hp = r.hp;
    h.maxHp = r.maxHp;
    h.mp = r.mp;
    h.maxMp = r.maxMp;
    h.attack = r.attack;
    h.defence = r.defence;
    h.gold = r.gold;
    h.exp = r.exp;
    h.tail[kTailWeaponEquipped] = r.weaponEquipped;
    h.tail[kTailArmourEquipped] = r.armourEquipped;
    h.tail[kTailSingingRank] = r.singingRank;
    h.tail[kTailWarpTowns] = r.warpTowns;
    h.tail[kTailEscapeCount] = r.escapeCount;
    h.tail[kTailDeathCount] = r.deathCount;
    h.tail[kTailSaveCount] = r.saveCount;
    g.messageSpeed = r.messageSpeed;
    g.keptCoins = r.keptCoins;
    std::memset(g.storage, 0, sizeof g.storage);
    std::memcpy(g.storage, r.storage, static_cast<size_t>(r.storageCount));
    for (int i = 0; i < kInventorySize; ++i) g.inventory[i] = CatalogueItem(0);
    for (int i = 0; i < r.inventoryCount; ++i) AddItem(r.inventory[i], 'a');
    for (int i = 0; i < r.eventCount; ++i) {
        MapObject& o = g.objects[i];
        o.eventState = r.eventState[i];
        if (i >= kFirstChest && i <= kLastChest && o.eventState == kOpened) o.image = g.media.openedChest;
        if (i >= kFirstDoor && i <= kLastDoor && o.eventState == kOpened) o.map = kRemovedMap;
    }
}
