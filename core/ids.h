// The game's vocabulary: the scene and mode characters, the battle phases,
// and the ids of maps, map objects and items, each with one name, so that
// grep finds every use of a rule by that name.
#pragma once

#include "core/state.h"

// ---- Scenes (GameState::sceneCode) ----------------------------------------

// The frame loop runs the handler of the current scene.
enum SceneCode : char {
    kSceneTitle = '0',      // the title screen
    kSceneField = '1',      // walking the maps: map view, windows, field input
    kSceneBattle = '2',     // a battle
    kSceneBlackWait = '8',  // black frames (transitionWait of them), then the field
    kSceneEnding = '9',     // the ending roll and the results page
};

inline constexpr SceneCode kAllScenes[] = {kSceneTitle, kSceneField, kSceneBattle, kSceneBlackWait, kSceneEnding};

// ---- UI modes (GameState::uiMode) -----------------------------------------

// The sub-state of the current scene: which keys apply and which window is
// drawn. '0' means one thing in the field and another in battle.
enum UiMode : char {
    // Field
    kModeWalking = 'f',         // walking; the command window
    kModeSpellList = 'm',       // the spell list
    kModeItemList = 'd',        // the item list
    kModeItemPage = 'i',        // the page of the chosen item
    kModeStatus = 't',          // status details with the running play clock
    kModeConfig = 'c',          // the battle message speed
    kModeMessage = 'h',         // a message; Z or SPACE closes it
    kModeWarpQuestion = 'n',    // the warp spell asks where to
    kModeEscapeQuestion = 'r',  // the escape spell asks yes or no
    kModeEventPage = 'q',       // an event page waits for a key
    kModeEventQuestion = 's',   // an event asks (shops and services)
    kModeSellList = '0',        // the buy-back list
    kModeDepositList = '1',     // the storage's deposit list
    kModeWithdrawList = '2',    // the storage's withdraw list
    kModeAround = 'e',          // what is around her; choosing walks there
    // Battle
    kModeBattleCommands = 'A',  // the command menu
    kModeBattleSpells = 'M',    // the spell list
    kModeBattleItems = 'D',     // the item list
    kModeBattleRunning = '0',   // an action or phase runs; the battle clock advances
};

// Every mode once ('0' serves the field and battle alike).
inline constexpr UiMode kAllUiModes[] = {
    kModeWalking,       kModeSpellList,     kModeItemList,        kModeItemPage,   kModeStatus,
    kModeConfig,        kModeMessage,       kModeWarpQuestion,    kModeEscapeQuestion, kModeEventPage,
    kModeEventQuestion, kModeSellList,      kModeDepositList,     kModeWithdrawList,   kModeAround,
    kModeBattleCommands, kModeBattleSpells, kModeBattleItems,
};

// ---- Battle phases (GameState::battlePhase) -------------------------------

enum BattlePhase : char {
    kPhaseHeroine = 'P',     // the heroine's turn (and her command menu)
    kPhaseMonster = 'T',     // the monster's turn
    kPhaseEndOfCycle = 'Z',  // effects count down
    kPhaseOver = 'E',        // victory or defeat: rewards, leaving
    kPhaseGrowth = 'L',      // the level-up lines
};

// ---- Maps (MapId) -----------------------------------------------------------

constexpr i8 kMapWorld = 0;             // the world map
constexpr i8 kMapEastCave = 1;          // the cave east of the castle
constexpr i8 kMapDarkCave = 2;          // the dark cave north-east of the village
constexpr i8 kMapTowerGround = 3;       // the tower in the west, ground floor
constexpr i8 kMapTowerFirstFloor = 4;   // the tower's floor above the ground floor
constexpr i8 kMapTowerSecondFloor = 5;  // the tower's next floor up
constexpr i8 kMapGodsFloor = 10;        // the tower's top: the god
constexpr i8 kMapSwampCaveFirst = 11;   // the cave in the southern swamps, 11..13
constexpr i8 kMapSwampCaveLast = 13;
constexpr i8 kMapDemonCastle = 14;      // the demon lord's castle, entrance level
constexpr i8 kMapDemonCastleWing = 17;  // the castle's wing, the first floor of the way to the witch (17..19)
constexpr i8 kMapDemonCastleInner = 19; // the castle's inner floor, whose stairs climb to the witch's hall
constexpr i8 kMapWitchHall = 20;        // the demon lord's castle, the witch's hall
constexpr i8 kMapHomeVillage = 21;      // エルハの村
constexpr i8 kMapCastle = 22;           // クイーフ城
constexpr i8 kMapCastlePrison = 23;     // the castle's prison
constexpr i8 kMapTown = 24;             // ガルツの町
constexpr i8 kMapLakeTown = 25;         // シーガータウン
constexpr i8 kRemovedMap = 99;          // MapObject::map of an object taken off every map

// ---- Map objects (index into GameState::objects = event number) -------------

constexpr int kMother = 0;
constexpr int kSister = 1;
constexpr int kChief = 2;              // the village chief
constexpr int kVillageWeaponShop = 3;  // the village's weapon and armour shop
constexpr int kItemShop = 4;           // the village's item shop
constexpr int kCheapInn = 5;           // the village inn
constexpr int kKing = 10;
constexpr int kFirstLady = 11;         // the castle's ladies 11..14
constexpr int kCapeLady = 13;          // the lady who tells of the cape
constexpr int kLastLady = 14;
constexpr int kCastleWeaponShop = 17;
constexpr int kCastleArmourShop = 18;
constexpr int kCastleItemShop = 19;    // shares the village item shop's state
constexpr int kBuyBack = 20;           // the castle's buy-back
constexpr int kDearInn = 21;           // the castle's inn
constexpr int kStorage = 22;
constexpr int kFoodShop = 23;
constexpr int kThief = 29;             // the thief in the castle prison
constexpr int kCoinKing = 30;          // the king who collects small coins
constexpr int kTownWeaponShop = 31;    // the town's weapon and armour shop
constexpr int kTownItemShop = 32;      // shares the village item shop's state
constexpr int kTownBuyBack = 33;       // shares the castle buy-back's state
constexpr int kTownInn = 34;           // at the castle inn's price
constexpr int kLakeTownInn = 39;       // at the village inn's price
constexpr int kRareItemShop = 40;      // the lake town's shop: elixirs, stones, the small coin
constexpr int kLakeTownBuyBack = 41;   // shares the castle buy-back's state
constexpr int kSingingTest = 45;
constexpr int kWitch = 46;             // the witch, later the final monster's trail
constexpr int kGod = 47;
constexpr int kCape = 48;              // the cape where the song parts the sea
constexpr int kHiddenSpot = 49;        // the post-ending bonus spot
constexpr int kFirstChest = 50;        // chests 50..99
constexpr int kSavingsChest = 52;      // the mother's savings, 50 gold
constexpr int kThiefKeyChest = 64;     // the thief's key
constexpr int kLastChest = 99;
constexpr int kFirstDoor = 100;        // doors 100..108
constexpr int kLastDoor = 108;
constexpr i8 kOpened = 1;         // eventState of an opened chest or door

// The witch's eventState: her conversation, her battle and the final monster's.
enum WitchState : i8 {
    kWitchWaiting = 0,       // in her hall, not yet met (or met and not beaten)
    kWitchChallenging = 1,   // she has spoken; the next page starts her battle
    kWitchBeaten = 2,        // her battle is won; her last words follow
    kWitchVanishing = 3,     // she vanishes from the map
    kWitchGone = 4,          // a bridge cell brings the final monster
    kWitchFinalMonster = 5,  // the final monster's page; the next starts its battle
    kWitchFinalBeaten = 9,   // the final monster is beaten: the way to the ending
};

// The mother's eventState: her farewell, the save she offers, and her
// pages when the heroine wakes at home after a fall.
enum MotherState : i8 {
    kMotherFarewell = 0,          // until the chief has spoken: go and greet him
    kMotherOffersSave = 1,        // asks whether to save
    kMotherAsking = 2,            // the save question is open
    kMotherAfterDefeat = 9,       // woken at home after a lost battle: an empty page first
    kMotherAfterDefeatPage = 10,  // her words after the defeat
    kMotherAfterSwampDeath = 11,  // her words after a death in the poison swamp
};

// The cape's eventState: the lady's tale lets the heroine sing there.
enum CapeState : i8 {
    kCapeUnknown = 0,   // nobody has told of the song yet: only the sign
    kCapeSingable = 1,  // the question whether to sing comes up
    kCapeAsking = 2,    // the question is open
    kCapeSung = 3,      // the song's page was shown; the next page parts the sea or not
};

// The god's eventState: before the ending he gives the soul, after it he fights.
enum GodState : i8 {
    kGodGiving = 0,    // before the ending: he points at the soul's chest
    kGodOffering = 1,  // after the ending (or a lost fight): he offers a fight
    kGodAsking = 2,    // the fight question is open
    kGodBeaten = 3,    // the fight is won; his last page raises the rank
};

// The hidden spot's eventState: a small gift, and a larger one after the ending.
enum HiddenSpotState : i8 {
    kSpotUnmet = 0,        // the first greeting
    kSpotTelling = 1,      // the old man's page
    kSpotGiving = 2,       // the 100 gold
    kSpotDone = 3,         // only the greeting again
    kSpotAfterEnding = 4,  // the congratulations; gold follows if she is not rich
    kSpotRewarding = 5,    // the 10000 gold
};

// ---- Monsters (index into the monster catalogue) -------------------------------

constexpr int kGodMonster = 0;         // 神様, fought at the top of the tower after the ending
constexpr int kPorporEggplant = 1;     // ポルポルなすび: the weakest, it only hits
constexpr int kCursedDoll = 6;         // 呪いの人形
constexpr int kRascal = 9;             // ふとどき小僧: steals gold, runs away
constexpr int kMuayThaiMan = 10;       // ムエタイマン: parries
constexpr int kEggplantSlime = 11;     // なすびスライム: slimes merge into a king
constexpr int kVampireBook = 15;       // バンパイアブック: drains
constexpr int kDeathPicture = 17;      // デスピクチャ: turns into the heroine's double
constexpr int kMetalEggplant = 18;     // メタルなすび: 4 HP, defence 250, hit for 1
constexpr int kScorchingCicada = 19;   // 灼熱のセミ: breath
constexpr int kKamaitachi = 20;        // かまいたち: charges, then a vacuum wave
constexpr int kKonakiJijii = 23;       // こなきじじい: the wink
constexpr int kDevilKids = 24;         // デビルキッズ: drains HP and MP
constexpr int kKingNasuBonbi = 34;     // キングなすボンビ
constexpr int kMovingStatue = 37;      // うごく石象: two quick hits
constexpr int kApprenticeDevil = 40;   // 見習い悪魔: no MP
constexpr int kElephanDevil = 49;      // エレファンデビル
constexpr int kMetaNasuKing = 50;      // メタなすキング: 1800 experience
constexpr int kWitchMonster = 51;      // 魔女へケティ
constexpr int kFinalMonster = 52;      // ポルポルポルダ, the final monster

// ---- Items (ItemRecord::id) ----------------------------------------------------

constexpr int kHarisen = 1;            // ハリセン: the cheapest weapon
constexpr int kCopperSword = 3;        // 銅のつるぎ
constexpr int kMiracleDarts = 6;       // 奇跡のダーツ: a vital hit kills
constexpr int kHeraclesPike = 8;       // ヘラクレスの矛
constexpr int kZambaSword = 9;         // ザンバソード, paired with 19
constexpr int kSapphireSword = 10;     // サファイアの剣
constexpr int kCheapTShirt = 11;       // 適当Ｔシャツ: the cheapest armour
constexpr int kPracticeJersey = 12;    // 練習ジャージ
constexpr int kYellowRobe = 17;        // 黄色のローブ: fewer status effects
constexpr int kAngelBikini = 18;       // エンゼルビキニ: charms monsters
constexpr int kBordArmour = 19;        // ボルドアーマ, paired with 9
constexpr int kPinoSuit = 20;          // ピノさんのスーツ: breath does less
constexpr int kCatScouter = 21;        // 黒猫スカウター: the monster's HP in battle
constexpr int kSafetySlippers = 22;    // 安全スリッパ: no swamp damage
constexpr int kGadoraBracelet = 23;    // ガドラの腕輪: +10 attack and defence
constexpr int kMirteCrown = 24;        // ミルテクラウン: spells take hold more often
constexpr int kHealingStone = 25;      // マイナイオン石: HP back every turn
constexpr int kKnightRibbon = 26;      // 騎士のリボン: the heroine's resistances
constexpr int kHealingBerry = 27;      // 癒しのイチゴ: full HP
constexpr int kMagicBerry = 28;        // マジカルベリー
constexpr int kElixirBerry = 29;       // エリクサ苺
constexpr int kHolyWater = 30;         // 聖水(100%)
constexpr int kGutsChocolate = 31;     // ガッツショコラ: max HP up
constexpr int kSageCandy = 32;         // 賢者のわたあめ: max MP up
constexpr int kRedTowel = 33;          // 赤いタオル: a night's rest
constexpr int kGrannyBeads = 34;       // ばぁばの数珠
constexpr int kHolyTorch = 35;         // 聖なるたいまつ: light in the dark cave
constexpr int kBremenFlute = 36;       // ブレーメンの笛: calls a monster
constexpr int kThiefKey = 37;          // 盗賊のカギ
constexpr int kMagicKey = 38;          // 魔法のカギ
constexpr int kGoisaKey = 39;          // ゴイサのカギ
constexpr int kSmallCoin = 40;         // ちいさなコイン
constexpr int kRokkaMic = 41;          // ロッカのマイク
constexpr int kDivaSoul = 42;          // 歌姫の魂
constexpr int kZukaJewel = 43;         // ヅーカの宝玉
