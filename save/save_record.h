// The plain save record: one table row per saved number drives writing the
// record from the state, parsing it, the range tests and applying it; the
// scramble; and the cross-field tests a record must pass.
#pragma once

#include <cstddef>

#include "core/state.h"

constexpr size_t kMaxRecordBytes = 4096;

// The single numbers of the record, in record order (rows of kSavedFields).
enum SavedField {
    kSavedPlayTime,
    kSavedLevel,
    kSavedHp,
    kSavedMaxHp,
    kSavedMp,
    kSavedMaxMp,
    kSavedAttack,
    kSavedDefence,
    kSavedGold,
    kSavedExp,
    kSavedWeaponEquipped,
    kSavedArmourEquipped,
    kSavedSingingRank,
    kSavedWarpTowns,
    kSavedEscapeCount,
    kSavedDeathCount,
    kSavedSaveCount,
    kSavedMessageSpeed,
    kSavedKeptCoins,
    kSavedCheckPlayTime,  // the copies at the end, which must equal their originals
    kSavedCheckMaxHp,
    kSavedCheckGold,
    kSavedFieldCount
};

// The width of a state field; a loaded number wraps to it as the state would.
enum class SavedWidth : u8 { I8, U8, I16, I32, U32 };

// One row per single number of the record. Every number in the record is
// followed by its letter; a parser takes the digits before a letter as that
// letter's number.
struct SavedFieldRow {
    char letter;         // the letter written after the number
    const char* name;    // for messages and tests
    SavedWidth width;    // the width of the state field
    void* written;       // the state field the save writes
    void* loaded;        // the state field a load sets (nullptr: a check copy, set nowhere)
    long long lo, hi;    // a loaded value outside [lo, hi] fails the load
    int copyOf;          // a check copy must equal this row's value (-1: none)
};
extern const SavedFieldRow kSavedFields[kSavedFieldCount];

// The three lists of the record, one number per entry, each followed by its letter.
constexpr char kStorageLetter = 'b';    // storage item ids; free entries close up on load
constexpr char kInventoryLetter = 'a';  // inventory item ids
constexpr char kEventLetter = 'c';      // eventState of every map object

// Everything a save holds: the single numbers by row, then the lists.
struct SaveRecord {
    long long value[kSavedFieldCount];
    i8 storage[kInventorySize];
    int storageCount;
    i8 inventory[kInventorySize];
    int inventoryCount;
    i8 eventState[kObjectCount];
    int eventCount;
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
int AttackCeiling(int level);
int DefenceCeiling(int level);
int ExpFloor(int level);

// The file steps shared by loading, saving and carrying a save between
// machines: a save file's bytes (at most capacity), read without blocking
// and only from a regular file; the title's tests of those bytes; and the
// safe write of a scrambled record into the save folder (keep: a file there
// the stale-file cleanup must leave, such as the file being imported).
enum class SaveCheck : int;
SaveCheck ReadSaveBytes(const char* path, char* scrambled, size_t capacity, size_t* len);
SaveCheck CheckSaveBytes(const char* scrambled, size_t len, SaveRecord* record);
bool WriteSaveFile(const char* scrambled, size_t len, const char* keep = nullptr);
// Tests: the write step set to fail, for exports too.
enum class SaveStep : int;
SaveStep SaveFaultStep();
