// The automated player: it plays the real game headless through the keys a
// person has, reading the state only to decide. Shared by its parts: frame
// driving (autoplay_drive), paths (autoplay_path), battles (autoplay_battle)
// and the story plan (autoplay_plan).
#pragma once

#include <cstdint>
#include <string>

#include "battle/spells.h"
#include "core/state.h"
#include "world/map_catalogue.h"

// True when the battle's monster is the catalogue's monster `id`.
bool Fighting(int monsterId);

// The spell table's facts the player decides by: what a spell costs, whether
// a level has it, and its key in the battle's and the field's spell list.
inline int Mp(SpellId id) { return SpellOf(id).mp; }
inline bool Knows(SpellId id, int level) { return level >= SpellOf(id).level; }
int BattleSpellKey(SpellId id);
int FieldSpellKey(SpellId id);

// In the demon lord's castle: the floors the escape spell leaves by its
// entrance, and the hall where a power smothers the spell.
bool InTheDemonCastle();
// On the demon lord's island (his castle, or the island's shore of the
// world map), where only the warp spell leads home.
bool OnTheIsland();

// What one run counts and where it stands.
struct AutoRun {
    // Options
    const char* shotDir;  // nullptr: no screenshots
    bool verbose;
    uint64_t frameLimit;  // give up beyond this many frames

    // Progress
    uint64_t frames;
    bool ended;            // the frame loop stopped or the limit was hit
    int battles;
    int fleeAttempts;
    int bossShots;
    bool shotMap[kMapCount];
    bool shotBoss[64];
    bool shotEnding;
    bool reachedResults;
    bool saveLoaded;
    bool godBeaten;
    bool bonusCollected;
    bool savedAtHome;
    bool talkedToMother;
    bool ladiesHeard;
    bool singingTested;
    bool visited[kMapCount];
    bool prevInBattle;
    int lastMonster;
    int deathsSeen;        // defeats already logged
    int storyDefeats;      // defeats in the first leg, which the score counts
    char failure[128];  // why the run stopped early, empty when it did not

    // Where the curve bites: each defeat and the heroine's level at each boss.
    struct Defeat {
        int map, x, y;        // the field cell where the fatal battle began (or the swamp cell)
        int level;            // the heroine's level
        int monsterLevel;     // 0 for a poison-swamp death
        int monsterMaxHp;
        bool afterEnding;     // in the second leg, after the results page
    };
    Defeat defeats[64];
    int defeatCount;
    int witchLevel, finalLevel, godLevel;  // level at the first fight; 0 = not fought
    bool secondLeg;
    Defeat battleStart;  // the battle in progress
};

extern AutoRun gAuto;

// ---- Driving frames (autoplay_drive.cpp) -------------------------------------

// Runs one frame with the given keys held (0 = none).
void Frame(int key1 = 0, int key2 = 0);
// Waits until the current scene reads keys, then holds key for one frame.
void Press(int key);
// Runs frames until the heroine walks freely on the field (battles fought,
// pages closed, transitions waited); returns at once in the title or ending.
void Settle();
// True once the run must stop (ended, frame limit, failure).
bool Stopped();
void Fail(const char* why);
// Writes a screenshot now, drawing the next frame first.
void Shot(const char* name);
void Log(const char* fmt, ...);

// ---- Suspend checks (autoplay_suspend.cpp) ----------------------------------------

// Checks every `every` frames (0: never), and at the first showings of each
// scene, mode and battle phase, that a suspend and a resume in a new launch
// give the frames that would have followed; the folders and seed of a launch.
void ConfigureSuspendChecks(const char* dir, unsigned seed, const char* argv0, const char* saves, uint64_t every);
// Around each frame Frame runs: may start a point; keeps what the frame showed.
void SuspendCheckBeforeFrame();
void SuspendCheckAfterFrame(int key1, int key2);
// Before a leg's game shuts down: the point being kept is checked now.
void FinishSuspendCheck();
int SuspendCheckPoints();
int SuspendCheckMismatches();
// The kinds of frame checked, as "<scene><mode><phase>" strings for JSON.
std::string SuspendCheckKinds();

// ---- Paths (autoplay_path.cpp) --------------------------------------------------

// A cell of a map, for the planner.
struct Place {
    int map, x, y;
};
// Walks to a cell of any map, following links. False when no path exists.
bool WalkTo(int map, int x, int y);
// Walks next to map object obj, to a cell from which examining picks it.
bool WalkNextTo(int obj);
// Walks until stepping onto the witch's hall's ending cell.
bool WalkToEnding();
// Length of the planned path to (map, x, y), or -1.
int PathLength(int map, int x, int y);
// Steps to the nearest cell from which obj can be examined, or -1.
int DistanceToObject(int obj);
// Takes one step in direction 0..3 (up, down, left, right) if it is open.
void StepDir(int dir);
// Walks back and forth on encounter ground near (map, x, y) for about n
// steps, or until stop() says so.
void Pace(int map, int x, int y, int steps, bool (*stop)());

// ---- Battles (autoplay_battle.cpp) -------------------------------------------

// One decision in the battle scene (called by Settle every battle frame).
void BattleStep();

// ---- Field actions and the plan (autoplay_plan.cpp, autoplay_field.cpp) -----

// Talks to object obj, answering the question pages with the keys in answers
// (one per page that asks; SPACE when they run out). False when unreachable.
bool Converse(int obj, const char* answers);
// Opens a chest or tries a door (object index). False when unreachable.
bool Examine(int obj);
// A full bag takes nothing from a chest (the game refuses it, rightly): one
// of the consumables she holds most of goes, when tidying left no room.
void MakeRoom();
// Uses the first inventory slot holding item id on the field.
bool UseFieldItem(int id);
// Casts the field heals until hp reaches the fraction or the MP runs out.
void FieldHeal(double fraction);
// Equips the best weapon and armour in the inventory.
void EquipBest();
// Discards surplus gear so that chests can still be opened.
void TidyInventory();
int CountItem(int id);
int FreeSlots();
// Plays the first leg: from the title to the results page.
void PlayStory();
// Plays the second leg: loads the save and takes the post-ending events.
void PlayAfterEnding();
