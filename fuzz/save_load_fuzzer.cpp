// libFuzzer target over the whole load of a saved game: any bytes in 55.poru
// are read, unscrambled, parsed, tested and applied. A crash or a hang fails,
// so does a rejected file that changed the game state, or an accepted one
// that leaves a state the game cannot save and load again.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/heroine.h"
#include "core/random.h"
#include "core/state.h"
#include "items/items.h"
#include "media/media.h"
#include "media/media_dev.h"
#include "save/save.h"
#include "save/save_record.h"
#include "shell/shell.h"

namespace {

GameState newGame;  // the state the title screen loads on top of
char saveFile[1200];
char saveFolder[64];  // the run's own, removed when the run ends

void RemoveSaveFolder() {
    if (saveFile[0]) unlink(saveFile);
    if (saveFolder[0]) rmdir(saveFolder);
}

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "save_load_fuzzer: %s\n", what);
    RemoveSaveFolder();  // libFuzzer keeps the input that failed
    std::abort();
}

// The record functions alone, on the raw bytes taken as a scrambled and as
// a plain record: none may read or write outside its buffers.
void FuzzRecordFunctions(const uint8_t* data, size_t size) {
    if (size > kMaxRecordBytes) size = kMaxRecordBytes;
    char plain[kMaxRecordBytes];
    size_t len = UnscrambleRecord(reinterpret_cast<const char*>(data), size, plain);
    if (len > size) Fail("unscramble grew the record");
    SaveRecord r;
    if (ParsePlainRecord(reinterpret_cast<const char*>(data), size, &r)) {
        if (r.storageCount < 0 || r.storageCount > kInventorySize || r.inventoryCount < 0 ||
            r.inventoryCount > kInventorySize || r.eventCount < 0 || r.eventCount > kObjectCount)
            Fail("parsed counts out of range");
        CheckRecord(r);
    }
}

// An accepted load: the state must hold what the tests promised and save
// into a record that loads again.
void CheckAccepted() {
    const Combatant& h = g.heroine;
    if (h.hp > h.maxHp || h.mp > h.maxMp) Fail("accepted hp/mp above maximum");
    if (h.gold < 0 || h.gold > kGoldExpCap || h.exp < 0 || h.exp > kGoldExpCap) Fail("accepted gold/exp out of range");
    bool gap = false;
    for (const InventorySlot& s : g.inventory) {
        if (s.id < 0 || s.id >= kItemCatalogueSize) Fail("accepted item id out of range");
        if (s.id == 0) gap = true;
        else if (gap) Fail("accepted inventory not compact");
    }
    g.playClock.playTimeTotal = g.playClock.playTimeCarried;
    char plain[kMaxRecordBytes];
    size_t len = WritePlainRecord(plain, sizeof plain);
    SaveRecord again;
    if (len == 0 || !ParsePlainRecord(plain, len, &again) || !CheckRecord(again))
        Fail("a loaded game saves into a record that does not load");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    UseHeadlessBackend();
    SetDataDir(PORPOR_DATA_DIR);
    if (InitMediaLibrary() != 0) Fail("the media kit did not start");
    SetDrawingEnabled(false);
    ResetGame(1);
    // The save folder in memory: one file rewritten per input.
    char dir[] = "/dev/shm/porpor-fuzz-XXXXXX";
    char fallback[] = "/tmp/porpor-fuzz-XXXXXX";
    const char* made = mkdtemp(dir);
    if (!made) made = mkdtemp(fallback);
    if (!made) Fail("no temporary folder");
    std::snprintf(saveFolder, sizeof saveFolder, "%s", made);
    std::atexit(RemoveSaveFolder);
    SetSaveDir(made);
    std::snprintf(saveFile, sizeof saveFile, "%s", SavePath("55.poru"));
    std::memcpy(&newGame, &g, sizeof g);
    return 0;
}

// Half the mutations work on the plain record (unscrambled, mutated,
// scrambled again), so the fuzzer reaches the tests and the apply with
// records that differ from real ones in a digit or a letter.
extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);
extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned seed) {
    static char plain[1 << 16];
    if (seed % 2 == 0 || size == 0 || maxSize > sizeof plain) return LLVMFuzzerMutate(data, size, maxSize);
    size_t len = UnscrambleRecord(reinterpret_cast<const char*>(data), size, plain);
    if (len < size) return LLVMFuzzerMutate(data, size, maxSize);  // not a whole record
    size_t n = LLVMFuzzerMutate(reinterpret_cast<uint8_t*>(plain), len, maxSize);
    ScrambleRecord(plain, reinterpret_cast<char*>(data), n);
    return n;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzRecordFunctions(data, size);
    FILE* f = std::fopen(saveFile, "wb");
    if (!f) Fail("cannot write the save file");
    if (size > 0 && std::fwrite(data, 1, size, f) != size) Fail("short write");
    std::fclose(f);
    std::memcpy(&g, &newGame, sizeof g);
    int loaded = LoadGame();
    if (loaded == 0) {
        if (std::memcmp(&g, &newGame, sizeof g) != 0) Fail("a rejected save changed the game state");
    } else if (loaded == 1) {
        CheckAccepted();
    } else {
        Fail("LoadGame returned neither 0 nor 1");
    }
    std::memcpy(&g, &newGame, sizeof g);
    return 0;
}
