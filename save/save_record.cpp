// The plain save record, driven by one row per saved number in its fixed
// letter order, its scramble, and the tests a loaded record must pass.
#include "save/save_record.h"

#include <climits>
#include <cstdio>
#include <cstring>

#include "core/heroine.h"
#include "items/foods.h"
#include "items/items.h"
#include "world/chest_contents.h"

namespace {

// The most the chests' foods can add to a stat: every chest that holds one,
// eaten at its top draw.
constexpr int MostFromChests(GrowingStat stat) {
    int most = 0;
    for (const ChestContents& chest : kChestContents)
        if (const FoodItem* food = FoodItemOf(chest.itemId); food && food->stat == stat) most += food->raise.Most();
    return most;
}

// The food shop serves one dish, then sells out until a legendary item is
// used; each of those lies in one chest and is used up. Worked out at start
// (the item kinds are a run-time lookup, which clang refuses in constexpr).
int MostMeals() {
    int meals = 1;
    for (const ChestContents& chest : kChestContents)
        if (IsLegendary(chest.itemId)) ++meals;
    return meals;
}

// The most the food shop can add to a stat: its biggest dish for the stat at
// every meal, each at its top draw.
int MostFromDishes(GrowingStat stat) {
    int most = 0;
    for (const Dish& dish : kDishes)
        if (dish.stat == stat && dish.raise.Most() > most) most = dish.raise.Most();
    return MostMeals() * most;
}

// The most a stat can be at a level: the new game's value, the largest
// growth at every level-up, and all the chests and meals put into it alone.
int Ceiling(GrowingStat stat, int start, DrawnRaise growth, int level) {
    return start + growth.Most() * (level - 1) + MostFromChests(stat) + MostFromDishes(stat);
}
int MostMaxHp(int level) { return Ceiling(GrowingStat::MaxHp, kStartMaxHp, kLevelGrowth.maxHp, level); }
int MostMaxMp(int level) { return Ceiling(GrowingStat::MaxMp, kStartMaxMp, kLevelGrowth.maxMp, level); }
int MostAttack(int level) { return Ceiling(GrowingStat::Attack, kStartAttack, kLevelGrowth.attack, level); }
int MostDefence(int level) {
    return Ceiling(GrowingStat::Defence, kStartDefence, kLevelGrowth.defence, level);
}

// eventState of the people and places (objects below the first chest) runs
// 0..9; chests and doors are closed or opened.
constexpr int kMaxPersonState = 9;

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

using W = SavedWidth;

// clang-format off
const SavedFieldRow kSavedFields[kSavedFieldCount] = {
    // letter name           width   written                              loaded                               lo               hi                       copyOf
    {'A', "playTime",       W::U32, &g.playClock.playTimeTotal,          &g.playClock.playTimeCarried,        0,              UINT32_MAX,             -1},
    {'B', "level",          W::I8,  &g.heroine.level,                    &g.heroine.level,                    1,              kMaxLevel,              -1},
    // No play ends with the heroine at 0 HP outside a battle (a defeat
    // sends her home with 1), nor with negative magic points.
    {'C', "hp",             W::I16, &g.heroine.hp,                       &g.heroine.hp,                       1,              MostMaxHp(kMaxLevel),   -1},
    {'D', "maxHp",          W::I16, &g.heroine.maxHp,                    &g.heroine.maxHp,                    1,              SHRT_MAX,               -1},
    {'E', "mp",             W::I16, &g.heroine.mp,                       &g.heroine.mp,                       0,              MostMaxMp(kMaxLevel),   -1},
    {'F', "maxMp",          W::I16, &g.heroine.maxMp,                    &g.heroine.maxMp,                    0,              SHRT_MAX,               -1},
    {'G', "attack",         W::U8,  &g.heroine.attack,                   &g.heroine.attack,                   kStartAttack,   MostAttack(kMaxLevel),  -1},
    {'H', "defence",        W::U8,  &g.heroine.defence,                  &g.heroine.defence,                  kStartDefence,  MostDefence(kMaxLevel), -1},
    {'I', "gold",           W::I32, &g.heroine.gold,                     &g.heroine.gold,                     0,              kGoldExpCap,            -1},
    {'J', "exp",            W::I32, &g.heroine.exp,                      &g.heroine.exp,                      0,              kGoldExpCap,            -1},
    {'K', "weaponEquipped", W::U8,  &g.heroine.tail[kTailWeaponEquipped],&g.heroine.tail[kTailWeaponEquipped],0,              1,                      -1},
    {'L', "armourEquipped", W::U8,  &g.heroine.tail[kTailArmourEquipped],&g.heroine.tail[kTailArmourEquipped],0,              1,                      -1},
    {'M', "singingRank",    W::U8,  &g.heroine.tail[kTailSingingRank],   &g.heroine.tail[kTailSingingRank],   0,              4,                      -1},
    {'N', "warpTowns",      W::U8,  &g.heroine.tail[kTailWarpTowns],     &g.heroine.tail[kTailWarpTowns],     0,              7,                      -1},
    {'O', "escapeCount",    W::U8,  &g.heroine.tail[kTailEscapeCount],   &g.heroine.tail[kTailEscapeCount],   0,              99,                     -1},
    {'P', "deathCount",     W::U8,  &g.heroine.tail[kTailDeathCount],    &g.heroine.tail[kTailDeathCount],    0,              99,                     -1},
    {'Q', "saveCount",      W::U8,  &g.heroine.tail[kTailSaveCount],     &g.heroine.tail[kTailSaveCount],     0,              99,                     -1},
    {'R', "messageSpeed",   W::I8,  &g.messageSpeed,                     &g.messageSpeed,                     10,             100,                    -1},
    {'S', "keptCoins",      W::I8,  &g.keptCoins,                        &g.keptCoins,                        0,              SCHAR_MAX,              -1},
    // The copies at the end catch a record edited in one place.
    {'V', "checkPlayTime",  W::U32, &g.playClock.playTimeTotal,          nullptr,                             0,              UINT32_MAX,             kSavedPlayTime},
    {'W', "checkMaxHp",     W::I16, &g.heroine.maxHp,                    nullptr,                             SHRT_MIN,       SHRT_MAX,               kSavedMaxHp},
    {'X', "checkGold",      W::I32, &g.heroine.gold,                     nullptr,                             INT_MIN,        INT_MAX,                kSavedGold},
};
// clang-format on

namespace {

// The value of a state field of this width.
long long ReadWidth(SavedWidth w, const void* p) {
    switch (w) {
        case W::I8: return *static_cast<const i8*>(p);
        case W::U8: return *static_cast<const u8*>(p);
        case W::I16: return *static_cast<const i16*>(p);
        case W::I32: return *static_cast<const i32*>(p);
        case W::U32: return *static_cast<const u32*>(p);
    }
    return 0;
}

// A parsed number wraps to the width of its field, as storing it would.
long long WrapToWidth(SavedWidth w, long long v) {
    switch (w) {
        case W::I8: return static_cast<i8>(v);
        case W::U8: return static_cast<u8>(v);
        case W::I16: return static_cast<i16>(v);
        case W::I32: return static_cast<i32>(v);
        case W::U32: return static_cast<u32>(v);
    }
    return 0;
}

void WriteWidth(SavedWidth w, void* p, long long v) {
    switch (w) {
        case W::I8: *static_cast<i8*>(p) = static_cast<i8>(v); break;
        case W::U8: *static_cast<u8*>(p) = static_cast<u8>(v); break;
        case W::I16: *static_cast<i16*>(p) = static_cast<i16>(v); break;
        case W::I32: *static_cast<i32*>(p) = static_cast<i32>(v); break;
        case W::U32: *static_cast<u32*>(p) = static_cast<u32>(v); break;
    }
}

// The row whose number the letter closes; -1 for a list or an empty letter.
int RowOfLetter(char c) {
    for (int i = 0; i < kSavedFieldCount; ++i)
        if (kSavedFields[i].letter == c) return i;
    return -1;
}

}  // namespace

int MaxHpCeiling(int level) { return MostMaxHp(level); }
int MaxMpCeiling(int level) { return MostMaxMp(level); }
int AttackCeiling(int level) { return MostAttack(level); }
int DefenceCeiling(int level) { return MostDefence(level); }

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
    size_t n = 0;
    auto put = [&](long long v, char letter) {
        if (n >= outSize) return;
        int w = std::snprintf(out + n, outSize - n, "%lld%c", v, letter);
        if (w > 0) n += static_cast<size_t>(w);
    };
    auto letterAlone = [&](char letter) {
        if (n < outSize) out[n++] = letter;
    };
    auto putRows = [&](int from, int to) {
        for (int i = from; i < to; ++i) {
            const SavedFieldRow& row = kSavedFields[i];
            put(ReadWidth(row.width, row.written), row.letter);
        }
    };
    letterAlone('Z');  // the record opens with a letter that closes no number
    putRows(0, kSavedCheckPlayTime);
    for (int i = 0; i < kInventorySize; ++i) put(g.storage[i], kStorageLetter);
    for (int i = 0; i < kInventorySize; ++i) put(g.inventory[i].id, kInventoryLetter);
    for (int i = 0; i < kObjectCount; ++i) put(g.objects[i].eventState, kEventLetter);
    letterAlone('U');  // and the check copies follow another
    putRows(kSavedCheckPlayTime, kSavedFieldCount);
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
        int row = RowOfLetter(c);
        if (row >= 0) {
            r.value[row] = WrapToWidth(kSavedFields[row].width, v);
        } else if (c == kStorageLetter) {
            // Free entries close up: only ids other than 0 take a place.
            if (static_cast<i8>(v) != 0) {
                if (r.storageCount == kInventorySize) return false;
                r.storage[r.storageCount++] = static_cast<i8>(v);
            }
        } else if (c == kInventoryLetter) {
            if (r.inventoryCount == kInventorySize) return false;
            r.inventory[r.inventoryCount++] = static_cast<i8>(v);
        } else if (c == kEventLetter) {
            // A record naming more map objects than the game has is not ours.
            if (r.eventCount == kObjectCount) return false;
            r.eventState[r.eventCount++] = static_cast<i8>(v);
        }
        // Z, U and unused letters only empty the buffer.
    }
    *out = r;
    return true;
}

bool CheckRecord(const SaveRecord& r) {
    for (int i = 0; i < kSavedFieldCount; ++i) {
        const SavedFieldRow& row = kSavedFields[i];
        if (r.value[i] < row.lo || r.value[i] > row.hi) return false;
        if (row.copyOf >= 0 && r.value[i] != r.value[row.copyOf]) return false;
    }
    auto v = [&](SavedField f) { return r.value[f]; };
    if (v(kSavedHp) > v(kSavedMaxHp) || v(kSavedMp) > v(kSavedMaxMp)) return false;
    for (int i = 0; i < r.storageCount; ++i)
        if (r.storage[i] < 0 || r.storage[i] >= kItemCatalogueSize) return false;
    for (int i = 0; i < r.inventoryCount; ++i)
        if (r.inventory[i] < 0 || r.inventory[i] >= kItemCatalogueSize) return false;
    for (int i = 0; i < r.eventCount; ++i) {
        int maxState = i < kFirstChest ? kMaxPersonState : kOpened;
        if (r.eventState[i] < 0 || r.eventState[i] > maxState) return false;
    }
    // Level bands: up to level 20 the maxima are bounded by the band's top level.
    int level = static_cast<int>(v(kSavedLevel));
    if (level <= 20) {
        int band = level <= 10 ? 10 : level <= 15 ? 15 : 20;
        if (v(kSavedMaxHp) > MostMaxHp(band) || v(kSavedMaxMp) > MostMaxMp(band) ||
            v(kSavedAttack) > MostAttack(band) || v(kSavedDefence) > MostDefence(band))
            return false;
    }
    if (v(kSavedExp) < ExpFloor(level)) return false;
    return true;
}

void ApplyRecord(const SaveRecord& r, u32 nowTick) {
    for (int i = 0; i < kSavedFieldCount; ++i)
        if (kSavedFields[i].loaded) WriteWidth(kSavedFields[i].width, kSavedFields[i].loaded, r.value[i]);
    g.playClock.playStartTick = nowTick;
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
