// The plain save record: writing it from the state, the scramble, parsing it
// into a scratch record, the tests a record must pass, and applying it.
#pragma once

#include <cstddef>

#include "core/state.h"

constexpr size_t kMaxRecordBytes = 4096;

// Everything a save holds, at the widths of the state fields.
struct SaveRecord {
    u32 playTime;
    i8 level;
    i16 hp, maxHp, mp, maxMp;
    u8 attack, defence;
    i32 gold, exp;
    u8 weaponEquipped, armourEquipped, singingRank, warpTowns;
    u8 escapeCount, deathCount, saveCount;
    i8 messageSpeed;
    i8 keptCoins;
    i8 storage[kInventorySize];
    int storageCount;
    i8 inventory[kInventorySize];
    int inventoryCount;
    i8 eventState[kObjectCount];
    int eventCount;
    u32 checkPlayTime;
    i16 checkMaxHp;
    i32 checkGold;
};

// Writes the plain record of the current state; returns its length.
size_t WritePlainRecord(char* out, size_t outSize);
// The scramble: byte i moves up by a small offset chosen by i alone.
int ScrambleOffset(size_t i);
void ScrambleRecord(const char* plain, char* out, size_t len);
// Stops at the first 0xFF byte; returns the plain length.
size_t UnscrambleRecord(const char* scrambled, size_t len, char* out);
// Parses a plain record; false when a number is too long or the record has
// more entries than the game has places for.
bool ParsePlainRecord(const char* plain, size_t len, SaveRecord* out);
// The tests of a loaded record: true when every one passes.
bool CheckRecord(const SaveRecord& r);
// Lays an accepted record over the new-game state.
void ApplyRecord(const SaveRecord& r, u32 nowTick);

// Ceilings and floors of the tests (exposed for the tests of the tests).
int MaxHpCeiling(int level);
int MaxMpCeiling(int level);
int StrengthCeiling(int level);  // attack and defence
int ExpFloor(int level);
