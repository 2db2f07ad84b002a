// The whole game state: plain fixed-size records that live for the whole
// process. Every subsystem reads and writes them directly; ResetGameState()
// puts every field back to its process-start value (tests call it).
#pragma once

#include <cstdint>

using i8 = int8_t;
using u8 = uint8_t;
using i16 = int16_t;
using i32 = int32_t;
using u32 = uint32_t;

// ---- Fighter record ------------------------------------------------------

// One fighter: the heroine, her battle copy, or the monster.
struct Combatant {
    char name[17];
    i8 level;
    i16 maxHp;
    i16 hp;
    i16 maxMp;
    i16 mp;
    u8 attack;
    u8 defence;
    i8 resist[5];   // chances out of 4 that a spell family takes hold
    i8 effects[6];  // see EffectIndex
    i32 exp;
    i32 gold;
    u8 tail[8];     // heroine: see HeroineTail; monster: actions[6], trait
};
static_assert(sizeof(Combatant) == 56, "Combatant is a 56-byte record");

// Order of the status-effect counters in Combatant::effects.
enum EffectIndex : int {
    kEffAttackUp = 0,
    kEffIllusion = 1,
    kEffMagicSealed = 2,
    kEffSleep = 3,
    kEffDefenceDown = 4,
    kEffDefenceUp = 5,
};

// The heroine's tail bytes.
enum HeroineTail : int {
    kTailWeaponEquipped = 0,
    kTailArmourEquipped = 1,
    kTailSingingRank = 2,
    kTailWarpTowns = 3,
    kTailEscapeCount = 4,
    kTailDeathCount = 5,
    kTailSaveCount = 6,
};

// The monster's tail: six action codes and the trait byte.
enum MonsterTail : int {
    kTailActions = 0,  // 0..5
    kTailTrait = 6,
};

// ---- Items ---------------------------------------------------------------

struct ItemRecord {
    char name[17];  // empty entry: "---"
    i8 id;          // 0 = empty
    i16 price;
    i8 attackBonus;
    i8 defenceBonus;
};
static_assert(sizeof(ItemRecord) == 22, "ItemRecord is a 22-byte record");
using InventorySlot = ItemRecord;

constexpr int kInventorySize = 12;

// ---- Maps and objects ----------------------------------------------------

using TileCode = i8;
constexpr int kMapBufferSide = 128;
constexpr int kObjectCount = 109;
constexpr int kMessageLineCount = 6;
constexpr int kMessageLineBytes = 50;

struct MapObject {
    i8 map;  // MapId it stands on; 99 = removed from every map
    i8 x;
    i8 y;
    int image;  // picture handle
    i8 eventState;
};

// ---- Play clock ----------------------------------------------------------

struct PlayClock {
    u32 playStartTick;
    u32 playTimeCarried;
    u32 playTimeTotal;
};

// ---- Results of the ending -----------------------------------------------

struct Results {
    i8 computed;  // 1 once the results page has computed them
    i8 chestsOpened;
    i8 chestRate;
    i8 saveFailed;  // 1 when the save of the results page failed
    i32 hours;
    i32 minutes;
    i32 seconds;
    i32 score;
    char grade;
};

// ---- Loaded media handles ------------------------------------------------

struct MediaHandles {
    int tileImages[20];
    int heroineImage;
    int king, merchant, man, woman, oldMan, girl, soldier, witch;
    int closedChest, openedChest;
    int door1, door2, specialDoor;
    int fieldMusic, townMusic, dungeonMusic, battleMusic;
    int heroineHitSound, monsterHitSound;
    int blockedSound, wayOutSound, besideSound;  // the sounds that tell the map
};

// A walk to a cell the pointer chose (field/field_walk.cpp).
struct FieldWalk {
    u8 active;
    u8 examine;    // the goal holds an object: stop beside it (and examine it, unless quiet)
    u8 quiet;      // stop beside the object without examining it
    i16 choosingKey;  // the key that chose the walk: it does nothing until released (0: none)
    i8 map;        // the map it was chosen on
    i8 x, y;       // the goal
    i8 fromX, fromY;  // where the last step it pressed started
};

// ---- The state ------------------------------------------------------------

struct GameState {
    // Scene and mode
    char sceneCode;
    char uiMode;
    i8 messageSpeed;
    u8 transitionWait;
    i8 inputDelay;
    u8 loadFailed;

    // Position and map
    i8 heroineX;
    i8 heroineY;
    i8 currentMap;
    i8 viewRadius;
    TileCode mapBuffer[kMapBufferSide * kMapBufferSide];

    // Fighters
    Combatant heroine;
    Combatant heroineInBattle;
    Combatant monster;

    // Battle-only state
    i16 battleClock;
    char battlePhase;
    u8 heroineActionCode;
    u8 monsterActionCode;
    u8 guardFlag;
    i8 monsterBlink;
    int monsterPicture;
    i16 monsterPictureIndex;  // which of MonsterPictureAt's pictures monsterPicture shows (-1: none of them)
    int monsterPictureX;
    int monsterPictureY;
    u8 beadsAmount;  // the prayer beads' draw, kept from its step s to 2s
    u8 soulDrainAmount;  // the soul drain's draw, kept from its step 3s to 4s

    // Inventory, storage, items
    InventorySlot inventory[kInventorySize];
    i8 storage[kInventorySize];
    i8 selectedItemId;
    i8 selectedSlot;
    i8 keptCoins;

    // Field effects and events
    i16 repelCounter;
    char messageLines[kMessageLineCount][kMessageLineBytes];
    MapObject objects[kObjectCount];
    i8 currentEvent;
    char choiceKey;

    // Input, time, media
    u8 keySnapshot[256];
    FieldWalk walk;
    PlayClock playClock;
    MediaHandles media;

    // Ending
    float endingY[27];
    u8 endingStarted;
    Results results;

    // The title's offer of a suspended game (shell/suspend.cpp)
    u8 suspendLooked;     // the title has looked for a suspend record
    u8 suspendOffered;    // one is stored: the title offers to resume it
    u8 suspendRefused;    // the stored record was damaged and is gone: the title says so
    i16 suspendQuestion;  // the key (Z or X) whose choice waits for a yes to throw the record away; 0 = none
    u8 suspendArmed;      // the question's keys were all up once: an answer counts
};

extern GameState g;

// Puts every field back to its process-start value.
void ResetGameState();

// Convenience accessors for the heroine's tail.
inline u8& HeroineTailByte(int which) { return g.heroine.tail[which]; }

// The names of scenes, modes, maps, objects and items.
#include "core/ids.h"
