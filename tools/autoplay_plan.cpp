// The automated player's plan: the story as a table of steps, each with the
// test that says it is done and the action that does it; plus levelling on
// ground that suits her level, inns and shopping between the steps.
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "core/heroine.h"
#include "core/list_keys.h"
#include "items/items.h"
#include "media/media.h"
#include "tools/autoplay.h"
#include "world/map_catalogue.h"

namespace {

int State(int obj) { return g.objects[obj].eventState; }
int Level() { return g.heroine.level; }
int Rank() { return g.heroine.tail[kTailSingingRank]; }

// ---- Shops and inns -----------------------------------------------------------

// What the equipment shops sell: shop object, town map, menu key, item, price.
struct Ware {
    int shop, map;
    char key;
    int item, price;
};
constexpr Ware kWares[] = {
    {3, kMapHomeVillage, 'Z', 1, 40},  {3, kMapHomeVillage, 'X', 2, 80},  {3, kMapHomeVillage, 'C', 11, 30},
    {3, kMapHomeVillage, 'V', 12, 90}, {17, kMapCastle, 'Z', 3, 120},     {17, kMapCastle, 'X', 4, 240},
    {17, kMapCastle, 'C', 5, 370},     {18, kMapCastle, 'Z', 13, 110},    {18, kMapCastle, 'X', 14, 230},
    {18, kMapCastle, 'C', 15, 400},    {31, kMapTown, 'Z', 6, 770},       {31, kMapTown, 'X', 7, 930},
    {31, kMapTown, 'C', 16, 750},      {31, kMapTown, 'V', 17, 820},
};

// Town map, its inn, its item shop (-1 none).
struct Town {
    int map, inn, itemShop;
};
constexpr Town kTowns[] = {
    {kMapHomeVillage, 5, 4}, {kMapCastle, 21, 19}, {kMapTown, 34, 32}, {kMapLakeTown, 39, -1}};

int BestBonus(bool weapon) {
    int best = 0;
    for (const InventorySlot& s : g.inventory) {
        if (weapon && IsWeapon(s.id) && s.attackBonus > best) best = s.attackBonus;
        if (!weapon && IsArmour(s.id) && s.defenceBonus > best) best = s.defenceBonus;
    }
    return best;
}

// Buys the best affordable upgrade of each kind in town map, and food.
void ShopIn(int map) {
    for (bool weapon : {true, false}) {
        const Ware* pick = nullptr;
        for (const Ware& w : kWares) {
            const ItemRecord& r = CatalogueItem(w.item);
            const int bonus = weapon ? r.attackBonus : r.defenceBonus;
            if (w.map != map || (weapon != IsWeapon(w.item)) || bonus <= BestBonus(weapon)) continue;
            if (w.price + 30 > g.heroine.gold || FreeSlots() < 2) continue;
            if (!pick || w.price > pick->price) pick = &w;
        }
        if (pick) {
            const char answer[3] = {pick->key, ' ', '\0'};
            Log("buy item %d", pick->item);
            Converse(pick->shop, answer);
            TidyInventory();
        }
    }
    for (const Town& t : kTowns) {
        if (t.map != map || t.itemShop < 0) continue;
        const int want = Level() < 8 ? 3 : Level() < 18 ? 6 : 8;
        char answers[16] = {};
        int n = 0;
        for (int have = CountItem(kHealingBerry); have < want && n < 8 && (n + 1) * 15 <= g.heroine.gold && n < FreeSlots() - 1;
             ++have)
            answers[n++] = 'Z';
        if (n > 0) {
            answers[n] = ' ';
            Converse(t.itemShop, answers);
        }
    }
    // Elixirs from the lake town's rare shop once gold is plentiful.
    if (map == kMapLakeTown && State(kGod) == kGodGiving && g.heroine.gold > 3000 && CountItem(kElixirBerry) < 2 && FreeSlots() > 1) Converse(40, "Z ");
}

bool Visited(int map) { return gAuto.visited[map]; }

// Casts a field spell by its key in the magic list and answers its question.
void CastAndAnswer(SpellId spell, int answerKey) {
    Settle();
    Press(kKeyX);
    Press(FieldSpellKey(spell));
    if (g.uiMode == kModeWarpQuestion || g.uiMode == kModeEscapeQuestion) Press(answerKey);
    Settle();
}

// Magic home when no road leads to an inn: out of the dungeon, then a warp
// to the furthest town reached.
void MagicHome() {
    if (InTheDemonCastle()) WalkTo(kMapWorld, 21, 12);
    if (kMapCatalogue[g.currentMap].escape == EscapeRule::kToWorld && Knows(kSpellRireniito, Level()) &&
        g.heroine.mp >= Mp(kSpellRireniito))
        CastAndAnswer(kSpellRireniito, kKeyZ);
    if (g.heroine.mp < Mp(kSpellNoreera) && !UseFieldItem(kMagicBerry)) UseFieldItem(kElixirBerry);
    if (kMapCatalogue[g.currentMap].warp && Knows(kSpellNoreera, Level()) && g.heroine.mp >= Mp(kSpellNoreera)) {
        int last = 0;  // the furthest town reached
        for (int k = 0; k < kWarpTownCount; ++k)
            if (WarpTownReached(kWarpTowns[k])) last = k;
        CastAndAnswer(kSpellNoreera, ListKeyAt(last));
    }
}

// The nearest inn of a visited town and the steps to it (1 << 29 when no
// road leads there), or nullptr before any town.
const Town* NearestInn(int* steps) {
    const Town* best = nullptr;
    *steps = 1 << 30;
    for (const Town& t : kTowns) {
        if (!Visited(t.map)) continue;
        const int d = DistanceToObject(t.inn);
        const int cost = d < 0 ? (1 << 29) : d;
        if (cost < *steps) {
            *steps = cost;
            best = &t;
        }
    }
    return best;
}

// Beyond this many steps a hurt heroine warps rather than walks to an inn.
constexpr int kLongWalkToInn = 30;

// Sleeps at the nearest inn of a visited town, shopping there too.
void Rest() {
    int steps = 0;
    const Town* best = NearestInn(&steps);
    // No road, or a long one through monsters with half her HP: the spells
    // take her out of the dungeon and to a town.
    const bool hurt = g.heroine.hp * 2 < g.heroine.maxHp;
    if (best && (steps >= (1 << 29) ||
                 (hurt && steps > kLongWalkToInn && g.heroine.mp >= Mp(kSpellNoreera) && Knows(kSpellNoreera, Level())))) {
        MagicHome();
        best = NearestInn(&steps);
    } else if (!best) {
        MagicHome();
        best = NearestInn(&steps);
    }
    if (!best) return;
    Log("rest at town %d", best->map);
    if (g.heroine.gold >= 20) Converse(best->inn, "Z");
    ShopIn(best->map);
}

// ---- Levelling ----------------------------------------------------------------------

// Ground to level on: the average level of its monsters, where to stand, and
// whether it can be reached yet.
struct Spot {
    int zoneLevel;
    int map, x, y;
    bool (*open)();
    bool island;
};
bool Always() { return true; }
bool AfterCastleKey() { return State(92) == kOpened; }
constexpr Spot kSpots[] = {
    {1, kMapWorld, 76, 38, Always},      // beside the village
    {3, kMapWorld, 52, 53, Always},      // south of the castle
    {5, kMapWorld, 108, 76, Always},     // by the north-eastern cave
    {7, kMapDarkCave, 20, 19, Always},   // the northern cave
    {8, kMapWorld, 50, 90, Always},      // the desert by Garutsu
    {10, kMapWorld, 20, 92, Always},     // the tower lands
    {12, kMapWorld, 70, 108, Always},    // the southern swamps
    {15, kMapWorld, 100, 110, Always},   // the south-eastern hills
    {19, 16, 10, 16, AfterCastleKey, true},
    {21, kMapDemonCastleInner, 20, 16, AfterCastleKey, true},
};

int gGrindTarget = 0;
bool gCharmsSought = false;  // the ribbon and the stone were looked for before the castle

// Out of healing magic and below 70 % HP: the next long walk to an inn
// should start now, not after one more fight.
bool Spent() {
    const Combatant& h = g.heroine;
    return h.mp < 4 && h.hp * 10 < h.maxHp * 7;
}

bool NeedsCare() {
    const Combatant& h = g.heroine;
    if (OnTheIsland() && (h.mp < 12 || CountItem(kHealingBerry) + CountItem(kElixirBerry) == 0)) return true;
    return h.hp * 2 < h.maxHp || Spent() || Level() >= gGrindTarget;
}

// Fills the bag with strawberries at the nearest item shop: the warp home
// lands in the lake town, which sells none.
void StockUp() {
    int shop = -1, best = 1 << 30;
    for (const Town& t : kTowns) {
        const int d = t.itemShop < 0 || !Visited(t.map) ? -1 : DistanceToObject(t.itemShop);
        if (d >= 0 && d < best) {
            best = d;
            shop = t.map;
        }
    }
    if (shop >= 0) ShopIn(shop);
}

// Crosses to the demon lord's island: the song at the cape opens the road.
void ToIsland() {
    if (InTheDemonCastle()) return;
    FieldHeal(0.9);
    if (g.heroine.hp * 10 < g.heroine.maxHp * 8 || CountItem(kHealingBerry) < 3) Rest();
    if (CountItem(kHealingBerry) < 5) StockUp();
    if (!(g.currentMap == kMapWorld && g.mapBuffer[26 * 128 + 39] == 10)) {
        Converse(kCape, "Z");
        Shot("sea_road");
    }
    WalkTo(kMapDemonCastle, 19, 29);
}

void StoreAway(int id);

// Before the castle's bosses: full HP and MP and a bag of strawberries and
// elixirs, fetched from the mainland when levelling on the island used them
// up. The spare sword and suit wait in storage to make room.
void PrepareForCastle() {
    const Combatant& h = g.heroine;
    if (CountItem(kHealingBerry) >= 6 && h.mp * 10 >= h.maxMp * 7 && h.hp * 10 >= h.maxHp * 8) return;
    if (OnTheIsland()) MagicHome();
    if (CountItem(kZambaSword) + CountItem(kBordArmour) == 2)
        for (int id : {kSapphireSword, kPinoSuit})
            if (CountItem(id) > 0) StoreAway(id);
    for (int n = 0; n < 3 && CountItem(kElixirBerry) < 2 && g.heroine.gold >= 914 + 400 && FreeSlots() > 4 && !Stopped(); ++n)
        Converse(40, "Z ");
    Rest();
    StockUp();
}

// Levels up to target on the best ground she can take.
void Grind(int target) {
    gGrindTarget = target;
    for (int round = 0; Level() < target && round < 3000 && !Stopped(); ++round) {
        FieldHeal(0.8);
        if (g.heroine.hp * 2 < g.heroine.maxHp * 1 + g.heroine.maxHp / 5 || Spent() || (OnTheIsland() && NeedsCare())) Rest();
        static bool unusable[sizeof kSpots / sizeof kSpots[0]];
        const Spot* spot = &kSpots[0];
        for (const Spot& s : kSpots)
            if (s.zoneLevel <= Level() - 2 && s.open() && !unusable[&s - kSpots]) spot = &s;
        if (spot->island) ToIsland();
        const uint64_t before = gAuto.frames;
        Pace(spot->map, spot->x, spot->y, 40, NeedsCare);
        // Stranded without magic: fight on; a defeat also brings her home.
        if (gAuto.frames - before < 30) Pace(spot->map, spot->x, spot->y, 40, nullptr);
        if (gAuto.frames - before < 30) {
            Log("cannot reach levelling ground on map %d", spot->map);
            unusable[spot - kSpots] = true;
        }
        TidyInventory();
    }
}

// ---- Story steps ---------------------------------------------------------------------

// Never sets out half dead: a defeat leaves her at home with 1 HP.
void Recover() {
    if (Level() < 3 || g.heroine.hp * 2 >= g.heroine.maxHp) return;
    FieldHeal(0.8);
    if (g.heroine.hp * 2 < g.heroine.maxHp) Rest();
}

bool Opened(int chest) { return State(chest) == kOpened; }
void OpenAll(std::initializer_list<int> chests) {
    for (int c : chests) {
        if (Opened(c)) continue;
        Recover();
        if (FreeSlots() == 0) TidyInventory();
        MakeRoom();
        Examine(c);
        TidyInventory();
    }
}
bool AllOpened(std::initializer_list<int> chests) {
    for (int c : chests)
        if (!Opened(c)) return false;
    return true;
}
bool Gone(int obj) { return g.objects[obj].map == kRemovedMap; }

struct StoryStep {
    const char* name;
    bool (*done)();
    void (*act)();
};

// clang-format off
constexpr StoryStep kStory[] = {
    {"fast battle messages", [] { return g.messageSpeed == 20; }, [] { Settle(); Press(kKeyB); Press(kKeyZ); }},
    {"mother's farewell", [] { return gAuto.talkedToMother; }, [] { gAuto.talkedToMother = Converse(0, ""); }},
    {"sister's gift", [] { return State(1) == 2; }, [] { Converse(1, ""); }},
    {"village chief", [] { return State(0) >= 1 && State(2) == 2; }, [] { Converse(2, ""); }},
    {"chief's chests", [] { return AllOpened({50, 51}); }, [] { OpenAll({50, 51}); }},
    {"first gear", [] { return BestBonus(true) > 0 || g.heroine.gold < 40; }, [] { ShopIn(kMapHomeVillage); }},
    {"level 3 by the village", [] { return Level() >= 3; }, [] { Grind(3); }},
    {"the king", [] { return State(11) == 1; }, [] { Converse(10, ""); }},
    {"the ladies", [] { return State(kCape) >= kCapeSingable && gAuto.ladiesHeard; },
     [] { for (int lady : {11, 12, 13, 14}) Converse(lady, ""); gAuto.ladiesHeard = true; }},
    {"level 6", [] { return Level() >= 6; }, [] { Grind(6); }},
    {"north-eastern cave", [] { return AllOpened({61, 62, 63, 64, 65, 66}); },
     [] { OpenAll({64, 63, 65, 61, 62, 66}); }},
    {"door at home", [] { return Gone(100); }, [] { Examine(100); }},
    {"mother's savings", [] { return AllOpened({52, 53, 54}); }, [] { OpenAll({52, 53, 54}); }},
    {"castle store room", [] { return Gone(101); }, [] { Examine(101); }},
    {"castle chests", [] { return AllOpened({55, 56, 57, 58}); }, [] { OpenAll({55, 56, 57, 58}); }},
    {"level 10", [] { return Level() >= 10; }, [] { Grind(10); }},
    {"northern cave", [] { return AllOpened({67, 68, 69, 70, 99}); }, [] { OpenAll({70, 67, 68, 69, 99}); }},
    {"level 12", [] { return Level() >= 12; }, [] { Grind(12); }},
    {"Garutsu", [] { return Visited(kMapTown); }, [] { WalkTo(kMapTown, 26, 26); Rest(); }},
    {"level 14", [] { return Level() >= 14; }, [] { Grind(14); }},
    {"the tower", [] { return AllOpened({71, 72, 73, 74, 75, 76, 79}); },
     [] { OpenAll({71, 72, 73, 74, 75, 76}); Examine(103); OpenAll({79, 77, 78, 97, 98}); }},
    {"coin king's bracelet", [] { return HasItem(kGadoraBracelet) || CountItem(kSmallCoin) + g.keptCoins < 5; }, [] { Converse(30, "C"); }},
    {"level 17", [] { return Level() >= 17; }, [] { Grind(17); }},
    {"the lake town", [] { return Visited(kMapLakeTown); }, [] { WalkTo(kMapLakeTown, 22, 9); Rest(); }},
    {"magic key", [] { return Opened(87); }, [] { OpenAll({87}); }},
    {"swamp cave", [] { return Opened(86); }, [] { OpenAll({86, 85, 80, 81, 82, 83, 84}); }},
    // The magic key opens the thief's store: the sword and armour pair strikes
    // past any guard, which the castle's monsters need.
    {"thief's store", [] { return AllOpened({59, 60, 95, 96}); },
     [] {
         if (!Gone(102)) Examine(102);
         OpenAll({59, 60, 95, 96});
         EquipBest();
     }},
    {"coin king's slippers", [] { return HasItem(kSafetySlippers) || CountItem(kSmallCoin) + g.keptCoins < 3; }, [] { Converse(30, "X"); }},
    {"legendary items used", [] { return Rank() >= 3; }, [] { TidyInventory(); }},
    {"singing test", [] { return gAuto.singingTested; }, [] { gAuto.singingTested = Converse(45, "Z"); }},
    {"save at home", [] { return gAuto.savedAtHome; }, [] { gAuto.savedAtHome = Converse(0, "Z"); }},
    {"level 22", [] { return Level() >= 22; }, [] { Grind(22); }},
    // The castle's elephant devil winks her to sleep and seals her magic:
    // the knight's ribbon wards it off, the stone heals while she fights.
    {"castle charms", [] { return gCharmsSought || (HasItem(kKnightRibbon) && HasItem(kHealingStone)); },
     [] {
         gCharmsSought = true;
         TidyInventory();
         if (FreeSlots() < 3)
             for (int id : {kSapphireSword, kPinoSuit})
                 if (CountItem(id) > 0 && CountItem(kZambaSword) + CountItem(kBordArmour) == 2) StoreAway(id);
         if (!HasItem(kKnightRibbon) && g.heroine.gold >= 4400 + 1500 && FreeSlots() > 1) Converse(40, "C ");
         if (!HasItem(kHealingStone) && g.heroine.gold >= 3500 + 1500 && FreeSlots() > 1) Converse(40, "X ");
         Log("castle charms: ribbon %d, stone %d, gold %d, free slots %d", HasItem(kKnightRibbon), HasItem(kHealingStone), g.heroine.gold,
             FreeSlots());
     }},
    {"castle keys", [] { return Opened(92); },
     [] { ToIsland(); Examine(104); Examine(105); OpenAll({88, 89}); Examine(106); OpenAll({90, 91, 92}); Examine(107); OpenAll({93}); Examine(108); OpenAll({94}); }},
    {"level 26", [] { return Level() >= 26; }, [] { Grind(26); }},
    {"the witch", [] { return State(kWitch) >= kWitchBeaten; },
     [] {
         PrepareForCastle();
         ToIsland();
         Examine(108);
         WalkNextTo(46);
         FieldHeal(0.95);
         Log("to the witch: bag %d %d %d %d %d %d %d %d %d %d %d %d", g.inventory[0].id, g.inventory[1].id,
             g.inventory[2].id, g.inventory[3].id, g.inventory[4].id, g.inventory[5].id, g.inventory[6].id,
             g.inventory[7].id, g.inventory[8].id, g.inventory[9].id, g.inventory[10].id, g.inventory[11].id);
         Converse(46, "");
         Settle();
     }},
    {"the final monster", [] { return State(kWitch) == kWitchFinalBeaten; },
     [] {
         if (State(kWitch) < kWitchBeaten) {  // lost: the witch again
             PrepareForCastle();
             ToIsland();
             Examine(108);
             WalkNextTo(46);
             FieldHeal(0.95);
             Converse(46, "");
             Settle();
         }
         // Worn out by the witch: rest and come back rather than lose both
         // fights; a defeat on the way leaves her across the sea.
         if (State(kWitch) == kWitchBeaten) {
             const bool worn = g.heroine.mp * 2 < g.heroine.maxMp || CountItem(kHealingBerry) + CountItem(kElixirBerry) < 2;
             if (worn) Rest();
             if (worn || DistanceToObject(46) < 0) {
                 ToIsland();
                 Examine(108);
             }
             WalkNextTo(46);
             FieldHeal(0.95);
             Converse(46, "");
         }
         if (Gone(kWitch)) { ToIsland(); WalkTo(kMapWitchHall, 19, 18); WalkTo(kMapWitchHall, 19, 16); }
     }},
    {"the ending", [] { return g.sceneCode == kSceneEnding; }, [] { ToIsland(); WalkToEnding(); }},
};
// clang-format on

// Leaves an item with the castle town's storage keeper (it frees a slot even
// for the things that cannot be thrown away).
void StoreAway(int id) {
    for (int k = 0; k < kInventorySize; ++k) {
        if (g.inventory[k].id != id) continue;
        const char answers[3] = {'Z', ListLabelAt(k), '\0'};
        Converse(22, answers);
        return;
    }
}

// Before the god: the lake town's rare wares first (the ribbon that often
// throws off his ベギラガン, the stone that heals every turn), then a few
// elixirs, then strawberries from the nearest item shop to fill the bag.
void PrepareForGod() {
    Converse(kTowns[3].inn, "Z");
    const int reserve = 300;
    if (!HasItem(kKnightRibbon) && g.heroine.gold >= 4400 + reserve && FreeSlots() > 2) Converse(40, "C ");
    if (HasItem(kKnightRibbon) && !HasItem(kHealingStone) && g.heroine.gold >= 3500 + reserve && FreeSlots() > 2) Converse(40, "X ");
    for (int n = 0; CountItem(kElixirBerry) < 1 && g.heroine.gold >= 914 + reserve && FreeSlots() > 2 && n < 1; ++n)
        Converse(40, "Z ");
    StockUp();
    Log("ready for the god: gold %d, strawberries %d, elixirs %d, ribbon %d, stone %d, crown %d, bracelet %d, coins %d+%d",
        g.heroine.gold, CountItem(kHealingBerry), CountItem(kElixirBerry), HasItem(kKnightRibbon), HasItem(kHealingStone), HasItem(kMirteCrown), HasItem(kGadoraBracelet), CountItem(kSmallCoin),
        g.keptCoins);
}

}  // namespace

void PlayStory() {
    gCharmsSought = false;
    for (const StoryStep& step : kStory) {
        for (int tries = 0; !step.done() && tries < 40 && !Stopped(); ++tries) {
            Log("step: %s", step.name);
            Recover();
            step.act();
            Settle();
        }
        if (!step.done() && !Stopped()) {
            char why[128];
            std::snprintf(why, sizeof why, "stuck at story step: %s", step.name);
            Fail(why);
        }
        if (Stopped()) return;
    }
}

void PlayAfterEnding() {
    // The hidden spot's bonus first: it only pays below 50000 gold.
    Settle();
    const int goldBefore = g.heroine.gold;
    if (State(kHiddenSpot) == kSpotAfterEnding && goldBefore < 50000) {
        Log("step: the hidden spot");
        Converse(49, "");
        gAuto.bonusCollected = g.heroine.gold >= goldBefore + 10000 || (goldBefore + 10000 > kGoldExpCap && g.heroine.gold == kGoldExpCap);
    }
    // The god's hall has chests of its own and the thief's town a locked
    // store with the pair of sword and armour; five coins buy the bracelet.
    Log("step: treasure for the god");
    OpenAll({77, 78, 97, 98});
    if (!Gone(102)) Examine(102);
    OpenAll({59, 60, 95, 96});
    if (!HasItem(kGadoraBracelet) && CountItem(kSmallCoin) + g.keptCoins >= 5) Converse(30, "C");
    TidyInventory();
    // Every free slot is a strawberry in his fight: the spare gear, the key
    // and the odd coin go to storage.
    for (int id : {kSapphireSword, kPinoSuit, kGoisaKey, kSafetySlippers, kCatScouter, kSmallCoin})
        while (CountItem(id) > 0 && (id == kSmallCoin || id == kSafetySlippers || id == kCatScouter || CountItem(kZambaSword) + CountItem(kBordArmour) == 2) &&
               !Stopped()) {
            const int before = CountItem(id);
            StoreAway(id);
            if (CountItem(id) == before) break;
        }
    // The god's challenge: level up between the attempts, and spend the gold
    // on what outlasts him.
    for (int attempt = 0; attempt < 20 && !gAuto.godBeaten && !Stopped(); ++attempt) {
        Log("step: the god's challenge (attempt %d)", attempt + 1);
        if (OnTheIsland()) MagicHome();
        Grind(attempt < 2 ? 28 : 30);
        // Stranded on the island without MP for the warp: fight on until a
        // level or a defeat brings her back.
        for (int k = 0; k < 30 && OnTheIsland() && !Stopped(); ++k) {
            MagicHome();
            if (OnTheIsland()) Pace(g.currentMap, g.heroineX, g.heroineY, 40, nullptr);
        }
        PrepareForGod();
        FieldHeal(0.9);
        const uint64_t before = gAuto.frames;
        Converse(47, "Z");
        Settle();
        gAuto.godBeaten = State(kGod) == kGodBeaten || g.heroine.tail[kTailSingingRank] >= 4;
        if (gAuto.frames == before) {
            Fail("cannot reach the god");
            break;
        }
    }
    if (gAuto.godBeaten) Converse(47, "");
}
