// The media kit's keyboard: every key the game reads, found by its name on
// the desktop (SDL's key name) and in the browser (KeyboardEvent.code),
// reaches the game as the scan code the game compares it with; a key the
// game has no use for reaches it as nothing. The kit's own tests may see SDL.
#include <gtest/gtest.h>

#include <SDL_keyboard.h>

#include <string>
#include <vector>

#include "core/list_keys.h"
#include "media/key_map.h"
#include "media/media.h"
#include "media/media_dev.h"

namespace {

struct NamedKey {
    int code;             // the game's constant
    std::string sdlName;  // SDL_GetScancodeName's spelling
    std::string webName;  // KeyboardEvent.code
};

// The list keys come from their own table; the other keys the game reads by name.
std::vector<NamedKey> GameKeys() {
    std::vector<NamedKey> keys;
    for (const ListKey& k : kListKeys) keys.push_back({k.key, std::string(1, k.label), std::string("Key") + k.label});
    keys.insert(keys.end(), {
                                {kKeyEsc, "Escape", "Escape"},
                                {kKeySpace, "Space", "Space"},
                                {kKeyLShift, "Left Shift", "ShiftLeft"},
                                {kKeyRShift, "Right Shift", "ShiftRight"},
                                {kKeyF1, "F1", "F1"},
                                {kKeyUp, "Up", "ArrowUp"},
                                {kKeyDown, "Down", "ArrowDown"},
                                {kKeyLeft, "Left", "ArrowLeft"},
                                {kKeyRight, "Right", "ArrowRight"},
                            });
    return keys;
}

}  // namespace

TEST(KeyMapping, EveryKeyTheGameReadsReachesItByName) {
    for (const NamedKey& k : GameKeys()) {
        SCOPED_TRACE(k.sdlName);
        const SDL_Scancode sdl = SDL_GetScancodeFromName(k.sdlName.c_str());
        ASSERT_NE(sdl, SDL_SCANCODE_UNKNOWN) << "SDL has no key of that name";
        EXPECT_EQ(ScanCodeFromSdl(sdl), k.code) << "desktop";
        EXPECT_EQ(ScanCodeFromWebName(k.webName.c_str()), k.code) << "browser, " << k.webName;
    }
}

TEST(KeyMapping, KeysTheGameHasNoUseForReachItAsNothing) {
    // F12 is the window's screenshot key and F11 its fullscreen key: the kit's, not the game's.
    for (const char* name : {"F12", "F11", "CapsLock", "Right GUI"}) {
        const SDL_Scancode sdl = SDL_GetScancodeFromName(name);
        ASSERT_NE(sdl, SDL_SCANCODE_UNKNOWN) << name;
        EXPECT_EQ(ScanCodeFromSdl(sdl), 0) << name;
    }
    for (const char* name : {"F12", "F11", "CapsLock", "MetaRight", ""}) EXPECT_EQ(ScanCodeFromWebName(name), 0) << name;
    EXPECT_EQ(ScanCodeFromWebName(nullptr), 0);
}
