// Start-up loading of every picture and sound, and the state of a new game.
#include <cstring>

#include "core/heroine.h"
#include "core/random.h"
#include "media/media.h"
#include "shell/shell.h"
#include "world/world.h"

namespace {

// TileImages, index = TileCode. Note the floor order: 7 yuka1, 8 yuka3, 9 yuka2.
constexpr const char* kTileFiles[20] = {
    "gazou/kuro.bmp",   "gazou/mati.bmp",  "gazou/siro.bmp",    "gazou/doukutu.bmp", "gazou/tou.bmp",
    "gazou/kaidan_ue.bmp", "gazou/kaidan_sita.bmp", "gazou/yuka1.bmp", "gazou/yuka3.bmp", "gazou/yuka2.bmp",
    "gazou/suna.bmp",   "gazou/sougen.bmp", "gazou/hayasi.bmp", "gazou/yama.bmp",    "gazou/hasi.bmp",
    "gazou/numa.bmp",   "gazou/takaiyama.bmp", "gazou/mizu.bmp", "gazou/kabe2.bmp",  "gazou/kabe1.bmp",
};

}  // namespace

void LoadResources() {
    MediaHandles& m = g.media;
    // The title logo lives in the monster picture slot until play starts.
    g.monsterPicture = LoadImage("gazou/logo.bmp");
    for (int i = 0; i < 20; ++i) m.tileImages[i] = LoadImage(kTileFiles[i]);
    m.heroineImage = LoadImage("gazou/koro.bmp");
    m.king = LoadImage("gazou/ousama.bmp");
    m.merchant = LoadImage("gazou/syounin.bmp");
    m.man = LoadImage("gazou/otoko.bmp");
    m.woman = LoadImage("gazou/onnna.bmp");
    m.oldMan = LoadImage("gazou/roujin.bmp");
    m.girl = LoadImage("gazou/onnnanoko.bmp");
    m.soldier = LoadImage("gazou/heisi.bmp");
    m.witch = LoadImage("YAYO/54.poru");
    m.closedChest = LoadImage("gazou/takara.bmp");
    m.openedChest = LoadImage("gazou/kara.bmp");
    m.door1 = LoadImage("gazou/tobira1.bmp");
    m.door2 = LoadImage("gazou/tobira2.bmp");
    m.specialDoor = LoadImage("YAYO/53.poru");
    FillMapObjects();
    m.fieldMusic = LoadSound("oto/field.mp3", 3);
    m.townMusic = LoadSound("oto/mati.mp3", 3);
    m.dungeonMusic = LoadSound("oto/danjon.mp3", 3);
    m.battleMusic = LoadSound("oto/teki.mp3", 3);
    m.heroineHitSound = LoadSound("oto/hitP.mp3", 3);
    m.monsterHitSound = LoadSound("oto/hitT.mp3", 3);
}

void NewGame() {
    Combatant& h = g.heroine;
    std::memset(h.name, 0, sizeof h.name);
    std::strcpy(h.name, "ころみん");
    h.level = 1;
    h.maxHp = 45;
    h.hp = 45;
    h.maxMp = 12;
    h.mp = 12;
    h.attack = 20;
    h.defence = 20;
    std::memset(h.tail, 0, sizeof h.tail);
    h.exp = 0;
    h.gold = 0;
    ClearEffects();
    ResetResist();
    // Silently: the title that follows makes no sound; the title starts the
    // village music when play begins.
    LoadMapSilently(kMapHomeVillage, 28, 29);
    g.sceneCode = kSceneTitle;
}

void ResetGame(uint32_t seed) {
    // The state reset alone would forget the kit's handles, not free them.
    DeleteAllImages(0);
    DeleteAllSounds(0);
    ResetGameState();
    SeedRandom(seed);
    LoadResources();
    NewGame();
}
