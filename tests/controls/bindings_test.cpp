// The player's bindings: binding swaps and never takes the fixed keys, the
// kit hands the game its actions' keys from the physical ones, the hints
// name the bound key, and the settings file's [controls] keeps them (a
// damaged section gives the defaults with one warning).
#include <filesystem>
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <utility>

#include "core/key_hints.h"
#include "core/settings.h"
#include "media/key_bindings.h"
#include "media/key_map.h"
#include "media/media.h"
#include "media/media_dev.h"
#include "media/pad_map.h"
#include "media/user_folders.h"
#include "shell/settings_file.h"

namespace {

// Follows one set of bindings through the places that use it: BindKey and BindButton edit a
// KeyBindings value, SetBindings makes it the active one, and then the key and button translation,
// the hint texts and the settings file have to agree with it. The active bindings, the confirm
// setting and the device last used are global, so the fixture resets them around the tests.
// Physical input is scripted as a table of 256 keys or a mask of pad buttons. Key names are looked
// up without a null check, so a name used here must be in the key table.
int Key(const char* name) { return KeyRowOfName(name)->dinput; }

// Z pressed and let go: the keyboard is the device in use.
void UseKeyboard() {
    uint8_t keys[256] = {};
    keys[kKeyZ] = 1;
    SetScriptedKeys(keys);
    // Letting go again keeps the device choice without leaving a key down for the test that
    // follows.
    keys[kKeyZ] = 0;
    SetScriptedKeys(keys);
}

// Starts from the default bindings with the keyboard in use, because the hints change with both.
class BindingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetBindings(DefaultBindings());
        UseKeyboard();
    }
    void TearDown() override {
        SetBindings(DefaultBindings());
        // The confirm button is kept in two places, the active bindings and the current settings,
        // and both go back to a. UseKeyboard then undoes a test that ended on the controller.
        SetBindingConfirm(PadConfirm::kA);
        CurrentSettings().confirm = PadConfirm::kA;
        UseKeyboard();
    }
};

TEST_F(BindingsTest, AKeyBoundElsewhereSwapsAndTheFixedKeysStay) {
    struct Case {
        const char* what;
        int action;
        const char* key;
        bool bound;
        int otherAction;   // the action that gave the key up (-1: none)
        int otherKeyNow;   // what it holds afterwards
    };
    // A swap hands the key given up to the action that lost its own: confirm takes X from magic,
    // so magic gets confirm's old Z. The other way round, list row 6 takes Z and confirm is left
    // with A.
    const Case cases[] = {
        {"a free key", kBindConfirm, "RETURN", true, -1, 0},
        {"magic's key swaps", kBindConfirm, "X", true, kBindMagic, kKeyZ},
        {"a list row's key swaps", kBindConfirm, "A", true, kBindList6, kKeyZ},
        {"the list row takes a key from an action", kBindList6, "Z", true, kBindConfirm, kKeyA},
        {"Esc is nobody's", kBindBack, "ESCAPE", false, -1, 0},
        {"F1 is the settings' alone", kBindConfirm, "F1", false, -1, 0},
        {"the settings may have F1 back", kBindSettings, "F1", true, -1, 0},
        // F1 never reaches another action: magic takes its default, which
        // the settings now hold, so it waits for a key of its own.
        {"the settings take magic's key", kBindSettings, "X", true, kBindMagic, 0},
    };
    for (const Case& c : cases) {
        // Starting again from the defaults makes the cases independent of their order.
        KeyBindings b = DefaultBindings();
        EXPECT_EQ(BindKey(&b, c.action, Key(c.key)), c.bound) << c.what;
        if (!c.bound) {
            // A refused key must leave the whole set untouched, not just the action asked for.
            EXPECT_TRUE(SameBindings(b, DefaultBindings())) << c.what;
            continue;
        }
        EXPECT_EQ(b.key[c.action], Key(c.key)) << c.what;
        if (c.otherAction >= 0) {
            EXPECT_EQ(b.key[c.otherAction], c.otherKeyNow) << c.what;
        }
        // The rule behind the swapping is that no two actions share a key. A key of 0 means the
        // action has none, so it is left out of the comparison.
        for (int a = 0; a < kBindActionCount; ++a)
            for (int o = a + 1; o < kBindActionCount; ++o)
                if (b.key[a]) {
                    EXPECT_NE(b.key[a], b.key[o]) << c.what << ": two actions on one key";
                }
    }
    KeyBindings b = DefaultBindings();
    EXPECT_FALSE(BindButton(&b, kBindConfirm, kPadGuide));
    EXPECT_TRUE(BindButton(&b, kBindConfirm, kPadX));
    // Confirm took x from magic, so magic holds confirm's former a.
    EXPECT_EQ(b.button[kBindMagic], kPadA) << "the buttons swap too";
}

TEST_F(BindingsTest, TheGameSeesTheKeysOfItsActionsOnly) {
    // Confirm moves to RETURN, back to K and the settings to F2; the other actions are only
    // touched where a swap needs it.
    KeyBindings b = DefaultBindings();
    ASSERT_TRUE(BindKey(&b, kBindConfirm, Key("RETURN")));
    ASSERT_TRUE(BindKey(&b, kBindBack, Key("K")));
    ASSERT_TRUE(BindKey(&b, kBindSettings, Key("F2")));
    SetBindings(b);
    struct Case {
        const char* held;
        int gameKey;
        bool down;
    };
    // The game goes on asking for the default keys: RETURN held reads as Z, while Z itself reads
    // as nothing because confirm has left it. Esc and the right shift come through unchanged.
    const Case cases[] = {
        {"RETURN", kKeyZ, true},      {"Z", kKeyZ, false},          {"K", kKeySpace, true},
        {"SPACE", kKeySpace, false},  {"F2", kKeyF1, true},         {"F1", kKeyF1, true},  // F1 always
        {"ESCAPE", kKeyEsc, true},    {"X", kKeyX, true},           {"RSHIFT", kKeyRShift, true},
    };
    for (const Case& c : cases) {
        uint8_t physical[256] = {};
        physical[Key(c.held)] = 1;
        SetScriptedKeys(physical);
        uint8_t game[256];
        ReadKeyboard(game);
        // The whole table and the single-key query are two ways to the same translated state and
        // must give the same answer.
        EXPECT_EQ(game[c.gameKey] != 0, c.down) << c.held;
        EXPECT_EQ(IsKeyDown(c.gameKey) != 0, c.down) << c.held;
        // The same buffer is filled again, this time with the keys as they are on the keyboard,
        // before any binding is applied.
        ReadPhysicalKeys(game);
        EXPECT_TRUE(game[Key(c.held)]) << "the physical keys stay readable: " << c.held;
    }
    uint8_t none[256] = {};
    // The scripted keys stay down until replaced, so the last case is released here.
    SetScriptedKeys(none);
}

// The game's keys are translated once per change: a binding changed while
// the same key stays held takes effect at once, and so does letting go.
TEST_F(BindingsTest, ABindingChangedWhileAKeyIsHeldCountsAtOnce) {
    uint8_t physical[256] = {};
    physical[Key("RETURN")] = 1;
    SetScriptedKeys(physical);
    // With the defaults RETURN is not confirm's key, so the game sees no Z yet.
    EXPECT_FALSE(IsKeyDown(kKeyZ));
    KeyBindings b = DefaultBindings();
    ASSERT_TRUE(BindKey(&b, kBindConfirm, Key("RETURN")));
    SetBindings(b);
    EXPECT_TRUE(IsKeyDown(kKeyZ)) << "the new binding is not seen while the key stays held";
    // Sending an identical table is no change of keys; the translated state has to survive it.
    SetScriptedKeys(physical);  // the same keys again
    EXPECT_TRUE(IsKeyDown(kKeyZ));
    // RETURN is still held here, so Z can only go up because of the binding.
    SetBindings(DefaultBindings());
    EXPECT_FALSE(IsKeyDown(kKeyZ));
    uint8_t none[256] = {};
    SetScriptedKeys(none);
    EXPECT_FALSE(IsKeyDown(kKeyReturn));
}

TEST_F(BindingsTest, ButtonsFollowTheBindingAndTheConfirmSetting) {
    KeyBindings b = DefaultBindings();
    ASSERT_TRUE(BindButton(&b, kBindMagic, kPadLeftShoulder));  // sort gets x
    SetBindings(b);
    // Translation works from the controller's button to the one the game reads for that action:
    // magic is now on the left shoulder, and the game reads magic as x. The swapped sort button
    // goes the opposite way.
    EXPECT_EQ(TranslatePadButtons(PadBit(kPadLeftShoulder)), PadBit(kPadX));
    EXPECT_EQ(TranslatePadButtons(PadBit(kPadX)), PadBit(kPadLeftShoulder));
    EXPECT_EQ(TranslatePadButtons(PadBit(kPadGuide)), PadBit(kPadGuide));
    EXPECT_EQ(TranslatePadButtons(PadBit(kPadRightShoulder)), PadBit(kPadRightShoulder)) << "no action: as it is";
    // Confirm on b: the controller's b confirms, its a goes back; the game
    // always reads confirm as `a`.
    SetBindingConfirm(PadConfirm::kB);
    EXPECT_EQ(TranslatePadButtons(PadBit(kPadB)), PadBit(kPadA));
    EXPECT_EQ(TranslatePadButtons(PadBit(kPadA)), PadBit(kPadB));
}

TEST_F(BindingsTest, HintsNameTheBoundKeyAndStayAsWrittenWithTheDefaults) {
    // Columns: confirm's key, back's key, the text, its key, the hint on the keyboard.
    struct Case {
        const char* confirm;
        const char* back;
        const char* text;
        int key;
        const char* want;
    };
    const Case cases[] = {
        {"Z", "SPACE", "Z:話すor調べる", kKeyZ, "Z:話すor調べる"},
        {"Z", "SPACE", "(SPACE:戻る)", kKeySpace, "(SPACE:戻る)"},
        {"Z", "SPACE", "（Ｚキーを押せばゲームスタート）", kKeyZ, "（Ｚキーを押せばゲームスタート）"},
        {"RETURN", "K", "Z:話すor調べる", kKeyZ, "ENTER:話すor調べる"},
        {"RETURN", "K", "(SPACE:戻る)", kKeySpace, "(K:戻る)"},
        {"RETURN", "K", "　　　【(SPACE)：やめる】", kKeySpace, "　　　【(K)：やめる】"},
        {"RETURN", "K", "（Ｚキーを押せばゲームスタート）", kKeyZ, "（ENTERキーを押せばゲームスタート）"},
        {"RETURN", "K", "(Press the Z key to start the game)", kKeyZ, "(Press the ENTER key to start the game)"},
        {"UP", "K", "Z:話すor調べる", kKeyZ, "↑:話すor調べる"},  // confirm on ↑: up took Z
    };
    for (const Case& c : cases) {
        // Built from the defaults for each row; confirm is bound first, so the back key is applied
        // to a set that may already contain a swap.
        KeyBindings b = DefaultBindings();
        ASSERT_TRUE(BindKey(&b, kBindConfirm, Key(c.confirm)));
        ASSERT_TRUE(BindKey(&b, kBindBack, Key(c.back)));
        SetBindings(b);
        // With the keyboard in use both functions have to name the bound key in the same way. The
        // cases cover a plain prefix, brackets, full-width letters and the English wording.
        EXPECT_EQ(std::string(KeyHint(c.text, c.key)), c.want) << c.confirm;
        EXPECT_EQ(std::string(DeviceText(c.text, "%s", "", c.key)), c.want) << c.confirm;
    }
    // The walking keys' hint names all four once one of them moved.
    KeyBindings wasd = DefaultBindings();
    // A belongs to list row 6, which gets the left arrow in exchange; the walking hint looks only
    // at the four directions.
    for (const auto& [action, key] : {std::pair{kBindUp, "W"}, {kBindLeft, "A"}, {kBindDown, "S"}, {kBindRight, "D"}})
        ASSERT_TRUE(BindKey(&wasd, action, Key(key)));
    SetBindings(wasd);
    EXPECT_EQ(std::string(MoveHint("↑・←・↓・→")), "W・A・S・D");
    EXPECT_EQ(std::string(BoundKeysHint("←→", {kBindLeft, kBindRight})), "A・D") << "the settings window's sides";
    KeyBindings leftOnly = DefaultBindings();
    // Only left moves, yet the right arrow must be spelled out as well, since the joined form of
    // the arrows no longer fits.
    ASSERT_TRUE(BindKey(&leftOnly, kBindLeft, Key("J")));
    SetBindings(leftOnly);
    EXPECT_EQ(std::string(BoundKeysHint("←→", {kBindLeft, kBindRight})), "J・→") << "one moved names both";
    SetBindings(DefaultBindings());
    EXPECT_EQ(std::string(MoveHint("↑・←・↓・→")), "↑・←・↓・→");
    const char* text = "Z:話すor調べる";
    // Not wrapped in std::string like the others: EXPECT_EQ compares C strings by address, so the
    // hint must be the caller's own pointer and not an equal copy.
    EXPECT_EQ(KeyHint(text, kKeyZ), text) << "with the defaults, the very text";
    // On a controller the rows of lists lose their letter (the cursor picks
    // them); hints name the bound button.
    KeyBindings b = DefaultBindings();
    ASSERT_TRUE(BindButton(&b, kBindConfirm, kPadX));
    SetBindings(b);
    // A press and its release make the controller the device in use, as UseKeyboard does for the
    // keyboard; the hints below depend on it.
    SetScriptedPad(PadBit(kPadDpDown));
    SetScriptedPad(0);
    EXPECT_EQ(std::string(KeyHint("Z:話すor調べる", kKeyZ)), "X:話すor調べる");
    // The letter goes together with its separator, whether that is a bare colon, a spaced one or a
    // full-width one.
    EXPECT_EQ(std::string(ListKeyHint("Z:ホミー", kKeyZ)), "ホミー");
    EXPECT_EQ(std::string(ListKeyHint("　　X : いいえ", kKeyX)), "　　いいえ") << "the indent stays";
    EXPECT_EQ(std::string(ListKeyHint("　　　Z ： 使う", kKeyZ)), "　　　使う");
    // The text begins with the key's letter but no separator follows, so the letter is part of a
    // word and must stay.
    EXPECT_EQ(std::string(ListKeyHint("Zebra", kKeyZ)), "Zebra") << "no key name, no change";
}

// ---- [controls] in the settings file -----------------------------------------------

class ControlsFileTest : public BindingsTest {
protected:
    // Gives each test a settings file path in a temporary folder of its own; the folder exists
    // before a test writes, but the file does not.
    void SetUp() override {
        BindingsTest::SetUp();
        // An array and not a string literal, because mkdtemp writes the final name over the X
        // characters.
        char tmpl[] = "/tmp/porpor-controls-XXXXXX";
        dir = mkdtemp(tmpl);
        path = dir + "/porpor-quest/settings.ini";
        MakeFolderPath((dir + "/porpor-quest").c_str());
    }
    void TearDown() override {
        std::error_code ignored;
        // The overload with an error code does not throw when the removal fails, so the base class
        // still gets to reset the bindings.
        std::filesystem::remove_all(dir, ignored);
        BindingsTest::TearDown();
    }
    void Write(const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
    // Loads the file into *b, returning what it printed on standard error.
    std::string Load(KeyBindings* b, Settings* s = nullptr) {
        // Receives the settings when the caller only wants the bindings.
        Settings ignored;
        testing::internal::CaptureStderr();
        (s ? *s : ignored) = LoadSettingsFile(path.c_str(), kDefaultSettings, b);
        return testing::internal::GetCapturedStderr();
    }
    std::string dir, path;
};

// Counts newline characters, so it gives the number of warnings as long as each one ends its line;
// an empty capture gives 0.
int Lines(const std::string& text) {
    int n = 0;
    for (char c : text) n += c == '\n';
    return n;
}

TEST_F(ControlsFileTest, WrittenAndReadBack) {
    KeyBindings b = DefaultBindings();
    ASSERT_TRUE(BindKey(&b, kBindConfirm, Key("RETURN")));
    ASSERT_TRUE(BindKey(&b, kBindBack, Key("A")));  // list row 6 takes SPACE
    ASSERT_TRUE(BindButton(&b, kBindMagic, kPadLeftShoulder));
    ASSERT_TRUE(WriteSettingsFile(path.c_str(), kDefaultSettings, b));
    std::ifstream in(path);
    // The extra brackets around the first iterator keep this from being read as a function
    // declaration.
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A newline on both sides makes these match whole lines only. The swapped partners are written
    // too: row 6 holds the SPACE that back gave up, and sort the x that magic gave up. An action
    // without a button is written as none.
    for (const char* line : {"\n[controls]\n", "\nconfirm=RETURN\n", "\nback=A\n", "\nlist6=SPACE\n",
                             "\npad_confirm=a\n", "\npad_magic=leftshoulder\n", "\npad_sort=x\n", "\npad_screenshot=none\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line << " in\n" << text;
    KeyBindings back;
    // What the program wrote itself must load without a warning.
    EXPECT_EQ(Load(&back), "");
    EXPECT_TRUE(SameBindings(back, b));
}

TEST_F(ControlsFileTest, BadOrClashingValuesKeepTheirDefaultsWithOneWarning) {
    struct Case {
        const char* what;
        const char* section;
        int action;          // the action that keeps its default key
        const char* warned;  // in the one warning line
    };
    const Case cases[] = {
        {"no key", "confirm=ZZ\nback=K\n", kBindConfirm, "line 3: confirm=ZZ is no key"},
        {"Esc", "confirm=ESCAPE\nback=K\n", kBindConfirm, "confirm=ESCAPE"},
        {"F1 for another action", "magic=F1\nback=K\n", kBindMagic, "magic=F1"},
        {"two actions on one key", "confirm=X\nback=K\n", kBindConfirm, "confirm=X is magic's key too"},
        {"a key a list row holds", "back=K\nitems=A\n", kBindItems, "items=A is list6's key too"},
        {"no button", "back=K\npad_confirm=z\n", -1, "pad_confirm=z is no controller button"},
        {"the guide button", "back=K\npad_magic=guide\n", -1, "pad_magic=guide"},
    };
    for (const Case& c : cases) {
        // The unknown action at the end is a second oddity in each file, and the count below still
        // allows only one line of warning.
        Write(std::string("music_volume=30\n[controls]\n") + c.section + "unknown_action=Q\n");
        KeyBindings b;
        Settings s;
        const std::string err = Load(&b, &s);
        // The volume stands above the section, so a bad binding must not cost the other settings.
        EXPECT_EQ(s.musicVolume, 30) << c.what;
        EXPECT_EQ(Lines(err), 1) << c.what << ": " << err;
        EXPECT_NE(err.find(c.warned), std::string::npos) << c.what << ": " << err;
        EXPECT_NE(err.find(path), std::string::npos) << c.what << ": " << err;
        EXPECT_EQ(b.key[kBindBack], Key("K")) << c.what << ": the good line stands";
        if (c.action >= 0) {
            EXPECT_EQ(b.key[c.action], kBindActions[c.action].key) << c.what;
        }
        // No case contains an acceptable button line, so the buttons have to be the defaults in
        // all of them.
        KeyBindings defaultButtons = DefaultBindings();
        EXPECT_EQ(std::memcmp(b.button, defaultButtons.button, sizeof b.button), 0) << c.what;
    }
}

TEST_F(ControlsFileTest, ADamagedSectionGivesTheDefaultsAndOneWarning) {
    // Up, down and left all claim W and none of them gets it, and the two pad directions clash in
    // the same way. Right is given twice with the same value, which does no harm. The confirm line
    // under [other] lies outside the section and must not count.
    Write("lang=en\n[controls]\nconfirm=?~??\nup=W\ndown=W\nleft=W\nright=LEFTBRACKET\nright=LEFTBRACKET\n"
          "pad_up=dpdown\npad_down=dpdown\nback=SPACE SPACE\nsort===\n[other]\nconfirm=Q\n");
    KeyBindings b;
    Settings s;
    const std::string err = Load(&b, &s);
    EXPECT_EQ(s.lang, Language::kEnglish) << "the settings above stand";
    KeyBindings want = DefaultBindings();
    want.key[kBindRight] = static_cast<uint8_t>(Key("LEFTBRACKET"));  // the one good value
    EXPECT_TRUE(SameBindings(b, want)) << err;
    EXPECT_EQ(Lines(err), 1) << err;
    EXPECT_NE(err.find("[controls]"), std::string::npos) << err;
    // The warning has to stay short however many lines are bad.
    EXPECT_LT(err.size(), 600u) << err;
}

}  // namespace
