// Start-up loading of every picture and sound, and the state of a new game.
#include <cstring>

#include "core/scene.h"
#include "core/heroine.h"
#include "core/random.h"
#include "lang/lang.h"
#include "media/media.h"
#include "shell/fast_forward.h"
#include "shell/pictures.h"
#include "shell/shell.h"
#include "shell/speech_screen.h"
#include "world/world.h"

void LoadResources() {
    MediaHandles& m = g.media;
    // The title logo lives in the monster picture slot until play starts.
    g.monsterPicture = LoadImage(LocalisedPicture(kLogoPicture));
    for (int i = 0; i < kTileCount; ++i) m.tileImages[i] = LoadImage(kTiles[i].picture);
    for (const Picture& p : kPictures) m.*p.handle = LoadImage(p.path);
    FillMapObjects();
    m.fieldMusic = LoadSound("oto/field.mp3", 3);
    m.townMusic = LoadSound("oto/mati.mp3", 3);
    m.dungeonMusic = LoadSound("oto/danjon.mp3", 3);
    m.battleMusic = LoadSound("oto/teki.mp3", 3);
    m.heroineHitSound = LoadSound("oto/hitP.mp3", 3);
    m.monsterHitSound = LoadSound("oto/hitT.mp3", 3);
    m.blockedSound = LoadSound("oto/blocked.mp3", 3);
    m.wayOutSound = LoadSound("oto/wayout.mp3", 3);
    m.besideSound = LoadSound("oto/beside.mp3", 3);
}

void NewGame() {
    Combatant& h = g.heroine;
    std::memset(h.name, 0, sizeof h.name);
    std::strcpy(h.name, N_("ころみん"));
    h.level = 1;
    h.maxHp = kStartMaxHp;
    h.hp = kStartMaxHp;
    h.maxMp = kStartMaxMp;
    h.mp = kStartMaxMp;
    h.attack = kStartAttack;
    h.defence = kStartDefence;
    std::memset(h.tail, 0, sizeof h.tail);
    h.exp = 0;
    h.gold = 0;
    ClearEffects();
    ResetResist();
    // Silently: the title that follows makes no sound; the title starts the
    // village music when play begins.
    LoadMapSilently(kMapHomeVillage, 28, 29);
    SetScene(kSceneTitle);
}

void ResetGame(uint32_t seed) {
    // The state reset alone would forget the kit's handles, not free them.
    DeleteAllImages(0);
    DeleteAllSounds(0);
    ResetGameState();
    ForgetSpokenScreen();
    ResetFastForward();
    SeedRandom(seed);
    LoadResources();
    NewGame();
}
