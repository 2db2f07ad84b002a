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
                                {kKeyF12, "F12", "F12"},
                                {kKeyTab, "Tab", "Tab"},
                                {kKeyReturn, "Return", "Enter"},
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
    // F11 is the window's fullscreen key: the kit's, never the game's nor an action's.
    for (const char* name : {"F11", "Right GUI", "Application"}) {
        const SDL_Scancode sdl = SDL_GetScancodeFromName(name);
        ASSERT_NE(sdl, SDL_SCANCODE_UNKNOWN) << name;
        EXPECT_EQ(ScanCodeFromSdl(sdl), 0) << name;
    }
    for (const char* name : {"F11", "MetaRight", "ContextMenu", ""}) EXPECT_EQ(ScanCodeFromWebName(name), 0) << name;
    EXPECT_EQ(ScanCodeFromWebName(nullptr), 0);
}

// Every key an action can be bound to: SDL knows it by the row's usage, its
// name is one of a kind (scripts and the settings file spell keys so), and
// the three codes lead back to the same row.
TEST(KeyMapping, EveryBindableKeyHasOneRowWithItsNames) {
    for (int i = 0; i < kKeyMapSize; ++i) {
        const KeyMapRow& row = kKeyMap[i];
        SCOPED_TRACE(row.name);
        EXPECT_STRNE(SDL_GetScancodeName(static_cast<SDL_Scancode>(row.usb)), "") << "SDL knows the key";
        EXPECT_EQ(ScanCodeFromSdl(row.usb), row.dinput);
        EXPECT_EQ(ScanCodeFromWebName(row.web), row.dinput);
        EXPECT_EQ(KeyRowOfName(row.name), &row) << "one row per name";
        EXPECT_EQ(KeyRowOfCode(row.dinput), &row) << "one row per scan code";
        EXPECT_NE(row.label[0], '\0');
        for (const char* c = row.name; *c; ++c) EXPECT_FALSE(*c >= 'a' && *c <= 'z') << "names are upper case";
    }
    // A few that scripts and the settings file use, spelt as SDL spells its scancodes.
    const struct {
        const char* name;
        SDL_Scancode sdl;
    } spelt[] = {{"RETURN", SDL_SCANCODE_RETURN}, {"TAB", SDL_SCANCODE_TAB},     {"LSHIFT", SDL_SCANCODE_LSHIFT},
                 {"KP_8", SDL_SCANCODE_KP_8},     {"F12", SDL_SCANCODE_F12},     {"SPACE", SDL_SCANCODE_SPACE},
                 {"K", SDL_SCANCODE_K},           {"RCTRL", SDL_SCANCODE_RCTRL}, {"GRAVE", SDL_SCANCODE_GRAVE}};
    for (const auto& k : spelt) {
        ASSERT_NE(KeyRowOfName(k.name), nullptr) << k.name;
        EXPECT_EQ(KeyRowOfName(k.name)->usb, k.sdl) << k.name;
    }
    EXPECT_EQ(KeyRowOfName("Return"), nullptr);
    EXPECT_EQ(KeyRowOfName(nullptr), nullptr);
}
