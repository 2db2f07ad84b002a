// The suspend record's table: one row per field of the state between two
// frames drives writing it, parsing it, its bounds and applying it. Handles
// of pictures and sounds are kept as what they show (which of start-up's
// pictures, which monster picture, which tune), never as numbers of this
// process.
#include "shell/suspend_record.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "battle/battle.h"
#include "core/heroine.h"
#include "core/ids.h"
#include "core/window_model.h"
#include "core/play_clock.h"
#include "core/random.h"
#include "core/state.h"
#include "items/items.h"
#include "lang/lang.h"
#include "media/media.h"
#include "shell/fast_forward.h"
#include "shell/settings_window.h"
#include "world/map_catalogue.h"
#include "world/tiles.h"

namespace {

// The first line: a record of another format is not read as this one.
constexpr const char kHeader[] = "porpor-suspend 1";
// The last line of a record is this word and the sum as eight hex digits. It is no row of the
// table, so ParseSuspendRecord reads it apart, after the last row.
constexpr const char kCheckName[] = "check";

// How an entry lies in memory and in the text. Bytes rows go as hex pairs without gaps, F32 as the
// hex of its bits, the others as decimal numbers. For a row with get and set, the width picks just
// the text form.
enum class Width : uint8_t { I8, U8, I16, I32, U32, F32, Bytes };

// One field of the record. A plain row points at its state field (count
// entries, stride bytes apart); a row without one reads and writes through
// get and set. Every number read must lie in [lo, hi]; for bytes, each byte.
struct Row {
    // Part of the format: it starts the row's line, and CheckAcross finds fields by it. The
    // pointer is kept, not the text, so the string must live as long as the table.
    const char* name;
    Width width;
    // Points into the live game state, or is null for a row with get and set. Rows() keeps these
    // addresses for the life of the process, so what they point at must not move.
    void* at;
    int count;
    // From one entry to the next: 1 for a packed array, the struct's size for one field across an
    // array of structs. A single value can leave it 0, as its i is 0.
    size_t stride;
    // Wide enough for all the widths at once: the I32 minimum and the U32 maximum both fit a long
    // long. For F32 the bounds apply to the float, not to its bits.
    long long lo, hi;
    long long (*get)(int i) = nullptr;
    void (*set)(int i, long long v) = nullptr;
};

// ---- Fields kept as what they mean ----------------------------------------------

int* MediaHandleList() { return reinterpret_cast<int*>(&g.media); }
// MediaHandles is read as a flat run of ints, so each member must be an int or an array of ints. A
// handle's index is its place in that struct: moving or inserting members changes what the indexes
// in a stored record mean.
constexpr int kMediaHandleCount = static_cast<int>(sizeof(MediaHandles) / sizeof(int));

// A handle as the index of the start-up picture or sound it is, -1 for none.
long long MediaIndexOf(int handle) {
    // A handle that was not loaded is negative, and so may be entries of the list. Without this
    // test such a handle could match one of those entries and come back as a real index.
    if (handle < 0) return -1;
    for (int i = 0; i < kMediaHandleCount; ++i)
        if (MediaHandleList()[i] == handle) return i;
    return -1;
}
// The way back from MediaIndexOf, in the process that resumes. The index is not tested against the
// end of the list here: the rows' upper bound, kMediaHandleCount - 1, does that while parsing.
int MediaHandleAt(long long index) { return index < 0 ? -1 : MediaHandleList()[index]; }

long long GetObjectImage(int i) { return MediaIndexOf(g.objects[i].image); }
void SetObjectImage(int i, long long v) { g.objects[i].image = MediaHandleAt(v); }

// The monster picture: -2 the heroine's own sprite (her double), -1 none,
// else which of the battle's pictures. Only a battle shows one.
constexpr long long kHeroinePicture = -2;
// Outside a battle the same handle can hold another picture, such as the title's logo, so the
// scene is tested first. In a battle the heroine's sprite is told apart by its handle, and any
// other picture by monsterPictureIndex.
long long GetMonsterPicture(int) {
    if (g.sceneCode != kSceneBattle || g.monsterPicture < 0) return -1;
    if (g.monsterPicture == g.media.heroineImage) return kHeroinePicture;
    return g.monsterPictureIndex;
}
// The setter notes the value and loads nothing. ApplySuspendRecord acts on it once every row is
// written, when it also knows whether the ending has started and no picture may be loaded. The two
// values for the music wait in the same way.
long long appliedMonsterPicture = -1;
void SetMonsterPicture(int, long long v) { appliedMonsterPicture = v; }

// The tune playing, as a start-up sound, and how far it has played.
long long GetMusic(int) { return MediaIndexOf(PlayingLoop()); }
long long appliedMusic = -1;
void SetMusic(int, long long v) { appliedMusic = v; }
// With no tune playing there is no position to ask for, so 0 goes into the record beside the music
// row's -1.
long long GetMusicAt(int) { return PlayingLoop() >= 0 ? LoopPositionMs() : 0; }
long long appliedMusicAt = 0;
void SetMusicAt(int, long long v) { appliedMusicAt = v; }

// The play time up to this frame; the time the settings window stood open
// is none.
long long GetPlayTime(int) { return static_cast<u32>(PlayTimeNow() - SettingsPauseMs()); }
// The whole time so far becomes the carried part. ApplySuspendRecord and then ResumeHoldFrame set
// playStartTick anew, so the time spent suspended is not counted.
void SetPlayTime(int, long long v) { g.playClock.playTimeCarried = static_cast<u32>(v); }

long long GetRandom(int) { return RandomState(); }
// With the generator's state put back, the draws after resuming are those that would have followed
// without the suspend.
void SetRandom(int, long long v) { SetRandomState(static_cast<uint32_t>(v)); }

long long GetFastForward(int i) {
    const FastForwardKey k = FastForwardKeyState();
    return i == 0 ? k.toggledOn : k.wasHeld;
}
// Called once for each flag: it takes the whole state, changes one flag and puts the state back,
// so that entry 1 does not undo what entry 0 set.
void SetFastForward(int i, long long v) {
    FastForwardKey k = FastForwardKeyState();
    (i == 0 ? k.toggledOn : k.wasHeld) = v != 0;
    SetFastForwardKeyState(k);
}

// ---- The table ----------------------------------------------------------------

constexpr long long kI8Lo = INT8_MIN, kI8Hi = INT8_MAX, kU8Hi = UINT8_MAX;
constexpr long long kI16Lo = INT16_MIN, kI16Hi = INT16_MAX;
constexpr long long kI32Lo = INT32_MIN, kI32Hi = INT32_MAX, kU32Hi = UINT32_MAX;
constexpr long long kScreenSpan = 4096;  // a picture's place: well off the 640x480 screen at most
constexpr long long kEndingLo = -100000, kEndingHi = 100000;  // the ending's lines start below 3000

// Adds the same 13 rows for each fighter. The order of names must be that of COMBATANT_NAMES,
// since names[k] is paired with a field by position alone.
void AddCombatant(std::vector<Row>& t, const char* const names[13], Combatant& c, bool heroine) {
    t.push_back({names[0], Width::Bytes, c.name, sizeof c.name, 1, 0, kU8Hi});
    // A level picks rows of the level tables: the heroine's stays in them.
    t.push_back({names[1], Width::I8, &c.level, 1, 0, heroine ? 0 : kI8Lo, heroine ? kMaxLevel : kI8Hi});
    t.push_back({names[2], Width::I16, &c.maxHp, 1, 0, kI16Lo, kI16Hi});
    t.push_back({names[3], Width::I16, &c.hp, 1, 0, kI16Lo, kI16Hi});
    t.push_back({names[4], Width::I16, &c.maxMp, 1, 0, kI16Lo, kI16Hi});
    t.push_back({names[5], Width::I16, &c.mp, 1, 0, kI16Lo, kI16Hi});
    t.push_back({names[6], Width::U8, &c.attack, 1, 0, 0, kU8Hi});
    t.push_back({names[7], Width::U8, &c.defence, 1, 0, 0, kU8Hi});
    t.push_back({names[8], Width::I8, c.resist, 5, 1, kI8Lo, kI8Hi});
    t.push_back({names[9], Width::I8, c.effects, 6, 1, kI8Lo, kI8Hi});
    t.push_back({names[10], Width::I32, &c.exp, 1, 0, kI32Lo, kI32Hi});
    t.push_back({names[11], Width::I32, &c.gold, 1, 0, kI32Lo, kI32Hi});
    t.push_back({names[12], Width::U8, c.tail, 8, 1, 0, kU8Hi});
}

// Adjacent string literals join, so COMBATANT_NAMES("monster") starts with "monster.name" and
// "monster.level". CheckAcross looks for these joined names.
#define COMBATANT_NAMES(who)                                                                          \
    {who ".name", who ".level", who ".maxHp", who ".hp", who ".maxMp", who ".mp", who ".attack",   \
     who ".defence", who ".resist", who ".effects", who ".exp", who ".gold", who ".tail"}

// The rows in record order. A new field is a new row (and a new format
// number in the header); the record is read only by the build that wrote it
// and its successors that know every row.
const std::vector<Row>& Rows() {
    // Built at the first call and shared by writing, parsing, checking and applying. Row k here is
    // values[k] in a SuspendRecord, so the table must not change once it is built.
    static const std::vector<Row> rows = [] {
        std::vector<Row> t;
        const long long lastItem = kItemCatalogueSize - 1;
        t.push_back({"sceneCode", Width::I8, &g.sceneCode, 1, 0, kI8Lo, kI8Hi});
        t.push_back({"uiMode", Width::I8, &g.uiMode, 1, 0, kI8Lo, kI8Hi});
        t.push_back({"messageSpeed", Width::I8, &g.messageSpeed, 1, 0, kI8Lo, kI8Hi});
        t.push_back({"transitionWait", Width::U8, &g.transitionWait, 1, 0, 0, kU8Hi});
        t.push_back({"inputDelay", Width::I8, &g.inputDelay, 1, 0, kI8Lo, kI8Hi});
        // Her place is kept within the side of the map buffer, and the rows below hold the map
        // number and the tiles to their tables, so that a parsed record gives no index past their
        // ends.
        t.push_back({"heroineX", Width::I8, &g.heroineX, 1, 0, 0, kMapBufferSide - 1});
        t.push_back({"heroineY", Width::I8, &g.heroineY, 1, 0, 0, kMapBufferSide - 1});
        t.push_back({"currentMap", Width::I8, &g.currentMap, 1, 0, 0, kMapCount - 1});
        t.push_back({"viewRadius", Width::I8, &g.viewRadius, 1, 0, 0, kMapBufferSide});
        t.push_back({"mapBuffer", Width::Bytes, g.mapBuffer, sizeof g.mapBuffer, 1, 0, kTileCount - 1});
        // Static, because the rows keep pointers to these strings after the lambda has returned.
        static const char* const kHeroine[13] = COMBATANT_NAMES("heroine");
        static const char* const kInBattle[13] = COMBATANT_NAMES("heroineInBattle");
        static const char* const kMonster[13] = COMBATANT_NAMES("monster");
        AddCombatant(t, kHeroine, g.heroine, true);
        AddCombatant(t, kInBattle, g.heroineInBattle, true);
        AddCombatant(t, kMonster, g.monster, false);
        t.push_back({"battleClock", Width::I16, &g.battleClock, 1, 0, kI16Lo, kI16Hi});
        t.push_back({"battlePhase", Width::I8, &g.battlePhase, 1, 0, kI8Lo, kI8Hi});
        t.push_back({"heroineActionCode", Width::U8, &g.heroineActionCode, 1, 0, 0, kU8Hi});
        t.push_back({"monsterActionCode", Width::U8, &g.monsterActionCode, 1, 0, 0, kU8Hi});
        t.push_back({"guardFlag", Width::U8, &g.guardFlag, 1, 0, 0, kU8Hi});
        t.push_back({"monsterBlink", Width::I8, &g.monsterBlink, 1, 0, kI8Lo, kI8Hi});
        // Has no address, as a handle means nothing in another process. The lower bound is -2, so
        // that the heroine's own sprite passes as well as -1 for no picture.
        t.push_back({"monsterPicture", Width::I16, nullptr, 1, 0, kHeroinePicture, MonsterPictureCount() - 1,
                     GetMonsterPicture, SetMonsterPicture});
        t.push_back({"monsterPictureX", Width::I32, &g.monsterPictureX, 1, 0, -kScreenSpan, kScreenSpan});
        t.push_back({"monsterPictureY", Width::I32, &g.monsterPictureY, 1, 0, -kScreenSpan, kScreenSpan});
        t.push_back({"beadsAmount", Width::U8, &g.beadsAmount, 1, 0, 0, kU8Hi});
        t.push_back({"soulDrainAmount", Width::U8, &g.soulDrainAmount, 1, 0, 0, kU8Hi});
        // Each slot is its catalogue record: the id alone is kept.
        t.push_back({"inventory", Width::I8, &g.inventory[0].id, kInventorySize, sizeof(InventorySlot), 0, lastItem});
        // Bare ids one byte apart, unlike the inventory, whose ids lie a whole InventorySlot
        // apart.
        t.push_back({"storage", Width::I8, g.storage, kInventorySize, 1, 0, lastItem});
        t.push_back({"selectedItemId", Width::I8, &g.selectedItemId, 1, 0, 0, lastItem});
        // Here and in currentEvent the lower bound is -1, so a record with no slot or no event
        // chosen is accepted.
        t.push_back({"selectedSlot", Width::I8, &g.selectedSlot, 1, 0, -1, kInventorySize - 1});
        t.push_back({"keptCoins", Width::I8, &g.keptCoins, 1, 0, kI8Lo, kI8Hi});
        t.push_back({"repelCounter", Width::I16, &g.repelCounter, 1, 0, kI16Lo, kI16Hi});
        t.push_back({"messageLines", Width::Bytes, g.messageLines, sizeof g.messageLines, 1, 0, kU8Hi});
        // The address is that of the first object's field and the stride is sizeof(MapObject), so
        // entry 3 is g.objects[3].map. The bounds let through numbers between the last map and
        // kRemovedMap, which CheckAcross then refuses.
        t.push_back({"objects.map", Width::I8, &g.objects[0].map, kObjectCount, sizeof(MapObject), 0, kRemovedMap});
        t.push_back({"objects.x", Width::I8, &g.objects[0].x, kObjectCount, sizeof(MapObject), 0, kMapBufferSide - 1});
        t.push_back({"objects.y", Width::I8, &g.objects[0].y, kObjectCount, sizeof(MapObject), 0, kMapBufferSide - 1});
        t.push_back({"objects.image", Width::I16, nullptr, kObjectCount, 0, -1, kMediaHandleCount - 1, GetObjectImage,
                     SetObjectImage});
        t.push_back({"objects.eventState", Width::I8, &g.objects[0].eventState, kObjectCount, sizeof(MapObject), kI8Lo,
                     kI8Hi});
        t.push_back({"currentEvent", Width::I8, &g.currentEvent, 1, 0, -1, kObjectCount - 1});
        t.push_back({"choiceKey", Width::I8, &g.choiceKey, 1, 0, kI8Lo, kI8Hi});
        t.push_back({"keySnapshot", Width::Bytes, g.keySnapshot, sizeof g.keySnapshot, 1, 0, kU8Hi});
        t.push_back({"walk.active", Width::U8, &g.walk.active, 1, 0, 0, 1});
        t.push_back({"walk.examine", Width::U8, &g.walk.examine, 1, 0, 0, 1});
        t.push_back({"walk.map", Width::I8, &g.walk.map, 1, 0, kI8Lo, kI8Hi});
        t.push_back({"walk.x", Width::I8, &g.walk.x, 1, 0, kI8Lo, kI8Hi});
        t.push_back({"walk.y", Width::I8, &g.walk.y, 1, 0, kI8Lo, kI8Hi});
        t.push_back({"walk.fromX", Width::I8, &g.walk.fromX, 1, 0, kI8Lo, kI8Hi});
        t.push_back({"walk.fromY", Width::I8, &g.walk.fromY, 1, 0, kI8Lo, kI8Hi});
        // Kept as one sum of carried and running time, so playStartTick needs no row: a tick of
        // this process would mean nothing in the next.
        t.push_back({"playTime", Width::U32, nullptr, 1, 0, 0, kU32Hi, GetPlayTime, SetPlayTime});
        t.push_back({"playTimeTotal", Width::U32, &g.playClock.playTimeTotal, 1, 0, 0, kU32Hi});
        t.push_back({"endingY", Width::F32, g.endingY, 27, sizeof(float), kEndingLo, kEndingHi});
        t.push_back({"endingStarted", Width::U8, &g.endingStarted, 1, 0, 0, 1});
        Results& r = g.results;
        t.push_back({"results.computed", Width::I8, &r.computed, 1, 0, 0, 1});
        t.push_back({"results.chestsOpened", Width::I8, &r.chestsOpened, 1, 0, kI8Lo, kI8Hi});
        t.push_back({"results.chestRate", Width::I8, &r.chestRate, 1, 0, kI8Lo, kI8Hi});
        t.push_back({"results.saveFailed", Width::I8, &r.saveFailed, 1, 0, 0, 1});
        t.push_back({"results.hours", Width::I32, &r.hours, 1, 0, kI32Lo, kI32Hi});
        t.push_back({"results.minutes", Width::I32, &r.minutes, 1, 0, kI32Lo, kI32Hi});
        t.push_back({"results.seconds", Width::I32, &r.seconds, 1, 0, kI32Lo, kI32Hi});
        t.push_back({"results.score", Width::I32, &r.score, 1, 0, kI32Lo, kI32Hi});
        t.push_back({"results.grade", Width::I8, &r.grade, 1, 0, kI8Lo, kI8Hi});
        t.push_back({"random", Width::U32, nullptr, 1, 0, 0, kU32Hi, GetRandom, SetRandom});
        // The controller cursor: its window (by id: the window itself is
        // built again in the next frame), its option and its timers.
        t.push_back({"padCursor.window", Width::I32, &gPad.window.id, 1, 0, kI32Lo, kI32Hi});
        t.push_back({"padCursor.index", Width::I8, &gPad.index, 1, 0, 0, kMaxPadOptions - 1});
        t.push_back({"padCursor.visible", Width::U8, &gPad.visible, 1, 0, 0, 1});
        t.push_back({"padCursor.repeat", Width::U8, &gPad.repeat, 1, 0, 0, kU8Hi});
        t.push_back({"padCursor.wheeled", Width::U8, &gPad.wheeled, 1, 0, 0, 1});
        t.push_back({"padCursor.lastButtons", Width::U32, &gPad.lastButtons, 1, 0, 0, kU32Hi});
        t.push_back({"padCursor.pendingKey", Width::I16, &gPad.pendingKey, 1, 0, 0, kU8Hi});
        // The choices an event's question offers: keys and rows.
        PadWindow& offered = OfferedChoicesRecord();
        t.push_back({"offered.backKey", Width::I16, &offered.backKey, 1, 0, 0, kU8Hi});
        t.push_back({"offered.count", Width::I16, &offered.count, 1, 0, 0, kMaxPadOptions});
        t.push_back({"offered.key", Width::I16, &offered.choices[0].key, kMaxPadOptions, sizeof(PadChoice), 0, kU8Hi});
        t.push_back({"offered.row", Width::I16, &offered.choices[0].row, kMaxPadOptions, sizeof(PadChoice), -1,
                     kMessageLineCount});
        // Two entries under one name: entry 0 is the toggle, entry 1 whether the key was held in
        // the last frame. "fastForward 1 0" is switched on with the key up.
        t.push_back({"fastForward", Width::U8, nullptr, 2, 0, 0, 1, GetFastForward, SetFastForward});
        // Must stand in the record even when nothing plays, as -1: the parser expects every row,
        // in this order.
        t.push_back({"music", Width::I16, nullptr, 1, 0, -1, kMediaHandleCount - 1, GetMusic, SetMusic});
        t.push_back({"musicAt", Width::U32, nullptr, 1, 0, 0, kU32Hi, GetMusicAt, SetMusicAt});
        return t;
    }();
    return rows;
}

// ---- Reading and writing one value -------------------------------------------------

char* EntryAt(const Row& row, int i) { return static_cast<char*>(row.at) + static_cast<size_t>(i) * row.stride; }

// Gives an entry as a number, whatever its width. The caller keeps i below row.count; it is not
// tested here.
long long ReadEntry(const Row& row, int i) {
    if (!row.at) return row.get(i);
    const char* p = EntryAt(row, i);
    switch (row.width) {
        case Width::I8: return *reinterpret_cast<const i8*>(p);
        case Width::U8: return *reinterpret_cast<const u8*>(p);
        case Width::I16: return *reinterpret_cast<const i16*>(p);
        case Width::I32: return *reinterpret_cast<const i32*>(p);
        case Width::U32: return *reinterpret_cast<const u32*>(p);
        // The bits, not the value: 1.0 comes back as 0x3f800000. WriteEntry takes the same bits,
        // so a float passes through the record without rounding.
        case Width::F32: {
            uint32_t bits;
            std::memcpy(&bits, p, sizeof bits);
            return bits;
        }
        // Read as unsigned, so that a Shift-JIS byte such as 0x93 is 147 and not -109. It then
        // fits two hex digits and the bounds of 0 to 255.
        case Width::Bytes: return *reinterpret_cast<const u8*>(p);
    }
    return 0;
}

// The reverse of ReadEntry. The casts cut off whatever does not fit, so v must have passed the
// row's bounds in ParseValues first.
void WriteEntry(const Row& row, int i, long long v) {
    if (!row.at) {
        row.set(i, v);
        return;
    }
    char* p = EntryAt(row, i);
    switch (row.width) {
        case Width::I8: *reinterpret_cast<i8*>(p) = static_cast<i8>(v); break;
        case Width::U8:
        case Width::Bytes: *reinterpret_cast<u8*>(p) = static_cast<u8>(v); break;
        case Width::I16: *reinterpret_cast<i16*>(p) = static_cast<i16>(v); break;
        case Width::I32: *reinterpret_cast<i32*>(p) = static_cast<i32>(v); break;
        case Width::U32: *reinterpret_cast<u32*>(p) = static_cast<u32>(v); break;
        case Width::F32: {
            const uint32_t bits = static_cast<uint32_t>(v);
            std::memcpy(p, &bits, sizeof bits);
            break;
        }
    }
}

// Lets ParseValues test a float's bits against bounds that are given as plain numbers.
float FloatOfBits(long long v) {
    const uint32_t bits = static_cast<uint32_t>(v);
    float f;
    std::memcpy(&f, &bits, sizeof f);
    return f;
}

// FNV-1a over the record's lines above the check line.
uint32_t CheckSum(const char* data, size_t len) {
    // Unsigned arithmetic wraps at 32 bits, which the sum relies on. The cast to unsigned char
    // keeps a byte of 0x80 or more from being sign-extended and spoiling the upper bits.
    uint32_t h = 2166136261u;
    for (size_t i = 0; i < len; ++i) h = (h ^ static_cast<unsigned char>(data[i])) * 16777619u;
    return h;
}

// Takes a length instead of stopping at a zero, because 0 can be a member itself, as in the list
// of battle phases.
bool InList(char c, const char* list, size_t n) {
    for (size_t i = 0; i < n; ++i)
        if (list[i] == c) return true;
    return false;
}

}  // namespace

// The values of every row, in row order: numbers, or the bytes of a byte row.
struct SuspendRecord {
    // values[k] belongs to Rows()[k] and holds that row's count of entries; a float is held as its
    // bits. Kept apart from the game's state until the whole record has been accepted.
    std::vector<std::vector<long long>> values;
};

// Defined here because the struct is complete only in this file: callers such as
// ResumeSuspendedGame hold the pointer without knowing what it points at.
void SuspendRecordDeleter::operator()(SuspendRecord* r) const { delete r; }

// Reads the state and changes none of it. Each row becomes one line, its name and then its
// entries: "heroineX 5" for a number, "walk.active 1" for a flag, and one unbroken run of hex
// pairs for bytes.
std::string WriteSuspendRecord() {
    std::string out;
    out.reserve(48 * 1024);
    out += kHeader;
    out += '\n';
    char buf[32];
    for (const Row& row : Rows()) {
        out += row.name;
        if (row.width == Width::Bytes) {
            out += ' ';
            for (int i = 0; i < row.count; ++i) {
                std::snprintf(buf, sizeof buf, "%02x", static_cast<unsigned>(ReadEntry(row, i)));
                out += buf;
            }
        } else {
            for (int i = 0; i < row.count; ++i) {
                // A float goes as its bits: the record is exact.
                std::snprintf(buf, sizeof buf, row.width == Width::F32 ? " %llx" : " %lld", ReadEntry(row, i));
                out += buf;
            }
        }
        out += '\n';
    }
    // The sum is taken before this line is appended, so it covers the header and every row with
    // their line ends, but not itself. The parser sums the same stretch.
    std::snprintf(buf, sizeof buf, "%s %08x\n", kCheckName, CheckSum(out.data(), out.size()));
    out += buf;
    return out;
}

namespace {

// Splits off the next line (without its '\n'); false at the end or at a
// last line with no '\n' (a cut record).
bool NextLine(const std::string& text, size_t* at, std::string* line) {
    // An empty text or a position at its end gives false, and then neither the position nor the
    // line is changed.
    if (*at >= text.size()) return false;
    const size_t end = text.find('\n', *at);
    if (end == std::string::npos) return false;
    line->assign(text, *at, end - *at);
    *at = end + 1;
    return true;
}

// Takes lower case alone, which is what "%02x" and "%llx" write. -1 for any other character, the
// closing zero included, is what ends the loop over a float's digits.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// The numbers of one row's line after its name, each in the row's bounds.
bool ParseValues(const Row& row, const char* s, std::vector<long long>* out, std::string* why) {
    // Sized before anything is read, so each entry can be stored by its index. After a failure it
    // may be partly filled, and the caller drops the whole record.
    out->assign(static_cast<size_t>(row.count), 0);
    if (row.width == Width::Bytes) {
        // One space and then exactly two digits for each byte: a row of 8 bytes needs 16. With the
        // length settled first, the loop below cannot read past the end of the string.
        if (*s++ != ' ' || std::strlen(s) != static_cast<size_t>(row.count) * 2) return (*why = "its length"), false;
        for (int i = 0; i < row.count; ++i) {
            const int hi = HexDigit(s[2 * i]), lo = HexDigit(s[2 * i + 1]);
            if (hi < 0 || lo < 0) return (*why = "a byte"), false;
            const long long v = hi * 16 + lo;
            if (v < row.lo || v > row.hi) return (*why = "a byte out of range"), false;
            (*out)[static_cast<size_t>(i)] = v;
        }
        return true;
    }
    for (int i = 0; i < row.count; ++i) {
        if (*s++ != ' ') return (*why = "a missing number"), false;
        const bool hex = row.width == Width::F32;
        // Floats carry their sign within their bits, so a minus sign is accepted for decimal
        // numbers alone.
        const bool negative = !hex && *s == '-';
        if (negative) ++s;
        long long v = 0;
        int digits = 0;
        for (; hex ? HexDigit(*s) >= 0 : (*s >= '0' && *s <= '9'); ++s) {
            // Ten digits are enough for 4294967295, the largest value of a U32 row, and keep v far
            // from overflowing, even in hex. The bounds test after the loop does the rest.
            if (++digits > 10) return (*why = "a number too long"), false;
            v = v * (hex ? 16 : 10) + (hex ? HexDigit(*s) : *s - '0');
        }
        if (digits == 0) return (*why = "a number"), false;
        // The digits are gathered without the sign: "-128" gives 128 and becomes -128 here, before
        // the test against the bounds.
        if (negative) v = -v;
        if (hex) {
            const float f = FloatOfBits(v);
            // Ten hex digits can exceed 32 bits, so the size is tested too. 42c80000 is 100.0 and
            // passes for endingY; 7f800000 is infinity and is refused.
            if (v > 0xFFFFFFFFLL || !std::isfinite(f) || f < row.lo || f > row.hi)
                return (*why = "a number out of range"), false;
        } else if (v < row.lo || v > row.hi) {
            return (*why = "a number out of range"), false;
        }
        (*out)[static_cast<size_t>(i)] = v;
    }
    // The line must end with the last entry: "walk.active 1 0" leaves " 0" over and is refused.
    if (*s) return (*why = "more numbers than the field has"), false;
    return true;
}

// The tests across fields: what the game's rules rely on holding.
bool CheckAcross(const SuspendRecord& r, std::string* why) {
    // Finds a parsed value by its row's name. An unknown name reads as 0, so the names used here
    // must be spelled as in the table; renaming a row means changing them too.
    auto value = [&](const char* name, int i = 0) {
        const std::vector<Row>& rows = Rows();
        for (size_t k = 0; k < rows.size(); ++k)
            if (!std::strcmp(rows[k].name, name)) return r.values[k][static_cast<size_t>(i)];
        return 0LL;
    };
    // True when a zero byte lies within the given stretch, so that a string kept there ends inside
    // its own field and reading it does not run on into what follows.
    auto text = [&](const char* name, int from, int bytes) {
        for (int i = from; i < from + bytes; ++i)
            if (value(name, i) == 0) return true;
        return false;
    };
    // Only a game in play is suspended: the title has nothing to keep.
    const char scene = static_cast<char>(value("sceneCode"));
    // The row's bounds let any I8 through, so the value is looked up among the scenes that exist.
    // uiMode and battlePhase are tested in the same way below.
    if (!InList(scene, reinterpret_cast<const char*>(kAllScenes), std::size(kAllScenes)) || scene == kSceneTitle)
        return (*why = "sceneCode"), false;
    if (!InList(static_cast<char>(value("uiMode")), reinterpret_cast<const char*>(kAllUiModes), std::size(kAllUiModes)))
        return (*why = "uiMode"), false;
    static constexpr char kPhases[] = {0, kPhaseHeroine, kPhaseMonster, kPhaseEndOfCycle, kPhaseOver, kPhaseGrowth};
    if (!InList(static_cast<char>(value("battlePhase")), kPhases, sizeof kPhases)) return (*why = "battlePhase"), false;
    for (const char* name : {"heroine.name", "heroineInBattle.name", "monster.name"})
        if (!text(name, 0, sizeof g.heroine.name)) return (*why = name), false;
    for (int line = 0; line < kMessageLineCount; ++line)
        if (!text("messageLines", line * kMessageLineBytes, kMessageLineBytes)) return (*why = "messageLines"), false;
    // The tail's row accepts 0 to 255 in each byte; this one byte has the tighter limit of 4, for
    // both copies of the heroine.
    for (const char* tail : {"heroine.tail", "heroineInBattle.tail"})
        if (value(tail, kTailSingingRank) > 4) return (*why = tail), false;
    for (int i = 0; i < kObjectCount; ++i) {
        const long long map = value("objects.map", i);
        // A map number is either a real map or the mark of a removed object; whatever lies between
        // the two is refused.
        if (map >= kMapCount && map != kRemovedMap) return (*why = "objects.map"), false;
    }
    if (value("padCursor.index") >= kMaxPadOptions) return (*why = "padCursor.index"), false;
    return true;
}

}  // namespace

// Works on a copy and leaves the game's state alone, so a refused record lets the title go on as
// it was. On failure the result is null and why holds the reason that ResumeSuspendedGame prints.
std::unique_ptr<SuspendRecord, SuspendRecordDeleter> ParseSuspendRecord(const std::string& text, std::string* why) {
    why->clear();
    size_t at = 0;
    std::string line;
    if (!NextLine(text, &at, &line) || line != kHeader) {
        *why = "not a suspend record of this game";
        return nullptr;
    }
    std::unique_ptr<SuspendRecord, SuspendRecordDeleter> r(new SuspendRecord);
    const std::vector<Row>& rows = Rows();
    r->values.resize(rows.size());
    // The lines must come in table order with none left out; a missing or moved field is reported
    // under the name that was expected at that place.
    for (size_t k = 0; k < rows.size(); ++k) {
        const Row& row = rows[k];
        const size_t nameLen = std::strlen(row.name);
        std::string wrong;
        // Compares just the start of the line. "musicAt 0" would pass as "music" here, but
        // ParseValues then finds 'A' where it needs a space and refuses it.
        if (!NextLine(text, &at, &line) || line.compare(0, nameLen, row.name) != 0) {
            *why = std::string("the field ") + row.name + " is missing";
            return nullptr;
        }
        if (!ParseValues(row, line.c_str() + nameLen, &r->values[k], &wrong)) {
            *why = std::string("the field ") + row.name + ": " + wrong;
            return nullptr;
        }
    }
    // The position just after the last row's line end, which is where the writer took its sum.
    const size_t checked = at;
    char expected[32];
    std::snprintf(expected, sizeof expected, "%s %08x", kCheckName, CheckSum(text.data(), checked));
    // NextLine strips the line end, so expected has none. The position must also be at the end of
    // the text: anything after the check line refuses the record.
    if (!NextLine(text, &at, &line) || line != expected || at != text.size()) {
        *why = "the check sum does not match";
        return nullptr;
    }
    // Comes last, since it relies on every row being filled and within its bounds. It leaves just
    // the field's name in why, which is put into a sentence here.
    if (!CheckAcross(*r, why)) {
        *why = "the field " + *why + " holds what no game holds";
        return nullptr;
    }
    return r;
}

// Takes a record from ParseSuspendRecord and tests nothing again. The plain state is written
// first; what follows is built from it: items, the offered window, pictures and sound.
void ApplySuspendRecord(const SuspendRecord& r) {
    // The title's logo goes, as when play starts.
    DeleteImage(g.monsterPicture, 0);
    // No row writes this handle directly, so it stays -1 unless a picture is set further down.
    g.monsterPicture = -1;
    g.loadFailed = 0;
    const std::vector<Row>& rows = Rows();
    // Goes through WriteEntry in table order. The rows for the monster's picture and the music
    // just leave their values in the applied variables for the steps below.
    for (size_t k = 0; k < rows.size(); ++k)
        for (int i = 0; i < rows[k].count; ++i) WriteEntry(rows[k], i, r.values[k][static_cast<size_t>(i)]);
    // The row filled in the id alone; the rest of the slot comes from the catalogue. This must
    // follow the loop above, or the old ids would be looked up.
    for (InventorySlot& slot : g.inventory) slot = CatalogueItem(slot.id);
    // An event's question offers its choices on the message window, each
    // drawn by the window itself.
    PadWindow& offered = OfferedChoicesRecord();
    // Neither the shape nor the colours have a row, so they are set here for every choice, used or
    // not; the keys and the rows came from the record.
    offered.shape = kMessageWindowShape;
    for (PadChoice& c : offered.choices) c.colour = 0xFFFFFFFFu;
    // A first stamp, so that the clock does not run from an old tick. ResumeHoldFrame stamps it
    // again when the keys are up, which leaves the waiting time out.
    g.playClock.playStartTick = GetTickMs(0);
    if (g.endingStarted) {
        // The ending has let every picture and sound go.
        DeleteAllSounds(0);
        DeleteAllImages(0);
        // Leaves before the monster's picture and the tune are set up, which would load and play
        // again what was just let go.
        return;
    }
    if (appliedMonsterPicture == kHeroinePicture) {
        g.monsterPicture = g.media.heroineImage;
    } else if (appliedMonsterPicture >= 0) {
        // Loaded afresh by its path, in the language set now, which need not be the one the game
        // was suspended in. The index is put back with it, so that a later suspend records the
        // same picture.
        g.monsterPicture = LoadImage(LocalisedPicture(MonsterPictureAt(static_cast<int>(appliedMonsterPicture)).path));
        g.monsterPictureIndex = static_cast<i16>(appliedMonsterPicture);
    }
    StopSound(g.media.townMusic);
    // The town's music is stopped first, whatever the record holds; with -1 nothing is started and
    // it stays silent. Otherwise the tune goes on from the recorded millisecond.
    if (appliedMusic >= 0) PlayLoopFrom(MediaHandleAt(appliedMusic), static_cast<u32>(appliedMusicAt));
}
