// Every window that offers choices, walked through its UI modes: the options
// the dump lists (key, row, text, box) are what the cursor marks when the
// pointer hovers the box, and a click in the box does exactly what the
// option's key does.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "lang/lang.h"
#include "media/media_dev.h"
#include "shell/setting_rows.h"
#include "support/json.h"
#include "support/replay.h"

namespace {

const std::string kNewGame = "seed 1\nkeys Z 1\nwait 40\n";
const std::string kItems = kNewGame + "give 27\ngive 28\ngive 1\ngive 2\n";
const std::string kBattle = "seed 3\nkeys Z 1\nwait 40\nset messageSpeed 20\ngive 27\ngive 28\nset heroine.level 10\nwarp 0 76 37\n"
                            "keys LEFT 100\nkeys RIGHT 100\nkeys LEFT 100\nkeys RIGHT 100\nwait 30\n";

struct Window {
    const char* name;
    std::string reach;  // the script that opens it
    const char* mode;   // its uiMode
};

const Window kWindows[] = {
    {"title", "seed 1\nwait 5\n", ""},
    {"command window", kNewGame, "f"},
    {"item list", kItems + "keys C 1\nwait 20\n", "d"},
    {"spell list", kNewGame + "set heroine.level 20\nkeys X 1\nwait 20\n", "m"},
    {"mother's question", kNewGame + "set objects.0.eventState 1\nwarp 21 24 25\nkeys Z 1\nwait 20\n", "s"},
    {"config", kNewGame + "keys B 1\nwait 20\n", "c"},
    {"item page", kItems + "keys C 1\nwait 20\nkeys X 1\nwait 20\n", "i"},
    {"shop", kNewGame + "set heroine.gold 500\nwarp 21 11 10\nkeys Z 1\nwait 20\nkeys Z 1\nwait 20\n", "s"},
    {"pawnshop question", kItems + "warp 22 12 34\nkeys Z 1\nwait 20\n", "s"},
    {"sell list", kItems + "warp 22 12 34\nkeys Z 1\nwait 20\nkeys Z 1\nwait 20\n", "0"},
    {"storage question", kItems + "warp 22 20 32\nkeys Z 1\nwait 20\n", "s"},
    {"deposit list", kItems + "warp 22 20 32\nkeys Z 1\nwait 20\nkeys Z 1\nwait 20\n", "1"},
    {"battle commands", kBattle, "A"},
    {"battle spells", kBattle + "keys X 1\nwait 20\n", "M"},
    {"battle items", kBattle + "keys C 1\nwait 20\n", "D"},
};

TEST(WindowOptions, CursorPointerAndKeysAgreeOnEveryRow) {
    for (const Window& w : kWindows) {
        SCOPED_TRACE(w.name);
        const CommandResult opened = RunReplay(w.reach + "state -\n", kStderrApart);
        ASSERT_EQ(opened.exitCode, 0);
        const std::vector<std::string> lines = OutputLines(opened.out);
        ASSERT_EQ(lines.size(), 1u);
        const Json dump = ParseJson(lines[0]);
        if (w.mode[0]) {
            ASSERT_EQ(dump.At("uiMode"), w.mode);
        }
        const Json* options = dump.Find("windowOptions");
        ASSERT_NE(options, nullptr);
        ASSERT_GE(options->items.size(), 2u);

        // Hovering each box marks that option, and no two boxes overlap.
        std::string hover = w.reach;
        std::vector<std::pair<int, int>> centres;
        for (const Json& o : options->items) {
            const int x = std::stoi(o.At("x")) + std::stoi(o.At("w")) / 2;
            const int y = std::stoi(o.At("y")) + std::stoi(o.At("h")) / 2;
            centres.emplace_back(x, y);
            hover += "move " + std::to_string(x) + " " + std::to_string(y) + "\nstate -\n";
            EXPECT_NE(o.At("text"), "") << o.At("key");
        }
        const std::vector<std::string> hovered = ReplayDumps(hover);
        ASSERT_EQ(hovered.size(), options->items.size());
        for (size_t i = 0; i < hovered.size(); ++i)
            EXPECT_EQ(ParseJson(hovered[i]).Int("padCursor"), static_cast<long>(i)) << "option " << i;

        // The first and the last option: a click in its box is its key.
        for (size_t i : {size_t{0}, options->items.size() - 1}) {
            const std::string key = options->items[i].At("key");
            const std::string click = "click " + std::to_string(centres[i].first) + " " +
                                      std::to_string(centres[i].second) + "\nwait 30\nstate -\n";
            const std::vector<std::string> byPointer = ReplayDumps(w.reach + click);
            const std::vector<std::string> byKey = ReplayDumps(w.reach + "keys " + key + " 1\nwait 30\nstate -\n");
            ASSERT_EQ(byPointer.size(), 1u) << key;
            ASSERT_EQ(byKey.size(), 1u) << key;
            EXPECT_EQ(WithoutFields(byPointer[0], kDeviceFieldsAndFrame), WithoutFields(byKey[0], kDeviceFieldsAndFrame))
                << "option " << i << " (" << key << ")";
        }
    }
}

// The centre of an option's box, as a replay's "X Y".
std::string Centre(const Json& option) {
    return std::to_string(std::stoi(option.At("x")) + std::stoi(option.At("w")) / 2) + " " +
           std::to_string(std::stoi(option.At("y")) + std::stoi(option.At("h")) / 2);
}

// A click that follows no move of the pointer picks the row the mark is on,
// in every window: one opened under the resting pointer, one whose mark the
// wheel moved off the pointer's row, and one whose mark the controller moved
// (the command window while walking leaves the controller its buttons).
TEST(WindowOptions, AClickWithoutAMovePicksTheMarkedRow) {
    for (const Window& w : kWindows) {
        SCOPED_TRACE(w.name);
        const std::vector<std::string> opened = ReplayDumps(w.reach + "state -\n");
        ASSERT_EQ(opened.size(), 1u);
        const Json dump = ParseJson(opened[0]);
        const std::vector<Json>& options = dump.Find("windowOptions")->items;
        ASSERT_GE(options.size(), 2u);
        const long n = static_cast<long>(options.size());
        const long last = n - 1;
        const std::string rest = "move " + Centre(options[last]) + "\n";
        // The pointer rests on the last row's box; then the mark is moved.
        struct Way {
            const char* what;
            std::string reach;
            long mark;  // where the mark must stand before the click
        };
        // Resting from the first frame on (after the seed line), the window opens beneath it.
        std::string under = w.reach;
        under.insert(under.find('\n') + 1, rest);
        std::vector<Way> ways = {
            {"opened under a resting pointer", under, last},
            {"after two wheel steps", w.reach + rest + "wheel 1\nwheel 1\n", (last + 2) % n},
        };
        if (std::string(w.mode) != "f") ways.push_back({"after a controller move", w.reach + rest + "pad dpup 1\nwait 1\n", last - 1});
        for (const Way& way : ways) {
            SCOPED_TRACE(way.what);
            const std::vector<std::string> marked = ReplayDumps(way.reach + "state -\n");
            ASSERT_EQ(marked.size(), 1u);
            const Json before = ParseJson(marked[0]);
            ASSERT_EQ(before.At("uiMode"), dump.At("uiMode"));
            // With the keyboard in use no mark is shown: the index is the dump's only while shown.
            if (before.Int("padCursor") >= 0) {
                EXPECT_EQ(before.Int("padCursor"), way.mark);
            }
            const std::string key = options[static_cast<size_t>(way.mark)].At("key");
            const std::vector<std::string> byClick =
                ReplayDumps(way.reach + "click " + Centre(options[last]) + "\nwait 30\nstate -\n");
            const std::vector<std::string> byKey = ReplayDumps(way.reach + "keys " + key + " 1\nwait 30\nstate -\n");
            ASSERT_EQ(byClick.size(), 1u);
            ASSERT_EQ(byKey.size(), 1u);
            EXPECT_EQ(WithoutFields(byClick[0], kDeviceFieldsAndFrame), WithoutFields(byKey[0], kDeviceFieldsAndFrame))
                << "the click picks option " << way.mark << " (" << key << ")";
        }
    }
}

// A window that a click opens comes up under the resting pointer, which is
// in use: its mark starts on the row beneath it, and the next click, with
// no move, picks that row.
TEST(WindowOptions, AWindowOpenedByAClickMarksTheRowUnderThePointer) {
    struct Case {
        const char* what;
        std::string reach;
        const char* click;       // the row that opens the window, and then the one under the pointer
        const char* mode;        // the window it opens
        long mark;               // the option under the pointer there
        const char* byKey;       // what the second click must do
    };
    const Case cases[] = {
        // "B:コンフィグ" (row 4) opens the config window, whose third speed ("C:普通") stands there.
        {"config", kNewGame, "550 257", "c", 2, "keys B 1\nwait 20\nkeys C 1\nwait 30\n"},
        // "C:道具" (row 2) opens the item list, whose third item stands there.
        {"item list", kItems, "550 217", "d", 2, "keys C 1\nwait 20\nkeys C 1\nwait 30\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string opened = c.reach + "move " + c.click + "\nclick " + c.click + "\nwait 20\n";
        const std::vector<std::string> d = ReplayDumps(opened + "state -\nclick " + c.click + "\nwait 30\nstate -\n");
        ASSERT_EQ(d.size(), 2u);
        const Json first = ParseJson(d[0]);
        EXPECT_EQ(first.At("uiMode"), c.mode);
        EXPECT_EQ(first.Int("padCursor"), c.mark);
        const std::vector<std::string> k = ReplayDumps(c.reach + c.byKey + "state -\n");
        ASSERT_EQ(k.size(), 1u);
        EXPECT_EQ(WithoutFields(d[1], kDeviceFieldsAndFrame), WithoutFields(k[0], kDeviceFieldsAndFrame));
    }
}

// A text that names a key of the keyboard: a key's name, or a list row's
// letter before its colon ("Z:ホミー", "　　X : いいえ"). `buttons` are the
// letters that are the controller's own button names (A, X) in a window
// whose rows its buttons pick.
std::string KeyboardNameIn(const std::string& text, const std::string& letters) {
    // The dump is UTF-8; this file's plain texts are the game's Shift-JIS.
    const auto u8 = [](const char8_t* s) { return std::string(reinterpret_cast<const char*>(s)); };
    for (const std::string& name : {std::string("SPACE"), std::string("SHIFT"), std::string("Esc"), std::string("F1"),
                                    std::string("ENTER"), std::string("RETURN"), std::string("TAB"),
                                    std::string("Arrow keys"), std::string("Right-click"), u8(u8"↑・←"), u8(u8"Ｚキー"),
                                    u8(u8"Ｘキー"), u8(u8"右クリック")})
        if (text.find(name) != std::string::npos) return name;
    const std::string wide = u8(u8"　"), colon = u8(u8"：");
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == ' ') ++i;
        else if (text.compare(i, wide.size(), wide) == 0) i += wide.size();
        else break;
    }
    if (i < text.size() && letters.find(text[i]) != std::string::npos) {
        size_t j = i + 1;
        while (j < text.size() && text[j] == ' ') ++j;
        if (text.compare(j, 1, ":") == 0 || text.compare(j, colon.size(), colon) == 0) return text.substr(i, 1) + ":";
    }
    return "";
}

// A controller walk of every window, in both languages: once the
// controller is in use no option and no hint names a key of the keyboard
// (the rows that its buttons pick name the buttons: "A:戦う", "Y:道具").
TEST(WindowOptions, OnAControllerNoOptionOrHintNamesAKeyboardKey) {
    std::vector<Window> windows(std::begin(kWindows), std::end(kWindows));
    windows.push_back({"status page", kNewGame + "keys V 1\nwait 20\n", "t"});
    // The settings window over the field: its page, its keys page, its question.
    windows.push_back({"settings", kNewGame + "keys F1 1\nwait 2\n", "f"});
    windows.push_back({"keys page", kNewGame + "keys F1 1\nwait 2\nkeys Z 1\nwait 2\n", "f"});
    windows.push_back({"quit question", kNewGame + "keys F1 1\nwait 2\nkeys UP 1\nwait 2\nkeys Z 1\nwait 2\n", "f"});
    for (const char* lang : {"", "--lang en "}) {
        for (const Window& w : windows) {
            SCOPED_TRACE(std::string(w.name) + " " + lang);
            // The shoulder button sorts the item list and does nothing elsewhere.
            const CommandResult r = RunReplay(w.reach + "pad leftshoulder 1\nwait 1\nstate -\n", lang + kStderrApart);
            ASSERT_EQ(r.exitCode, 0);
            const std::vector<Json> dumps = ParseDumps(r.out);
            ASSERT_EQ(dumps.size(), 1u);
            const Json& d = dumps[0];
            if (w.mode[0]) {
                ASSERT_EQ(d.At("uiMode"), w.mode);
            }
            ASSERT_EQ(d.At("inputDevice"), "pad");
            const bool settings = std::string(w.reach).find("F1") != std::string::npos;
            const bool buttonRows = !settings && (std::string(w.mode) == "f" || std::string(w.mode) == "A");
            const std::string letters = buttonRows ? "ZCVB" : "ZXCVBASDFGQW";
            for (const Json& o : d.Find("windowOptions")->items)
                EXPECT_EQ(KeyboardNameIn(o.At("text"), letters), "") << o.At("text");
            // A hint may name the controller's A, B or X: those letters are its buttons.
            for (const Json& h : d.Find("windowHints")->items) EXPECT_EQ(KeyboardNameIn(h.text, "ZCVSDFGQW"), "") << h.text;
            if (settings || (std::string(w.mode) != "f" && std::string(w.mode) != "t" && std::string(w.mode) != "A")) {
                EXPECT_GE(d.Find("windowOptions")->items.size(), 1u);
            }
        }
    }
}

// The controller has no Esc: the settings window's last row asks whether to
// end the game, and yes ends it. Every device gets there; no is the answer
// marked first, and back leaves the question.
TEST(WindowOptions, EveryDeviceReachesQuitInTheSettingsWindow) {
    struct Way {
        const char* what;
        std::string steps;
    };
    const Way ways[] = {
        {"controller", "pad guide 1\nwait 2\npad dpup 1\nwait 2\npad a 1\nwait 2\npad dpup 1\nwait 2\npad a 1\nwait 2\n"},
        {"keyboard", "keys F1 1\nwait 2\nkeys UP 1\nwait 2\nkeys Z 1\nwait 2\nkeys UP 1\nwait 2\nkeys Z 1\nwait 2\n"},
        // The last row (after the one that suspends and ends), then "はい" in the question.
        {"pointer", "keys F1 1\nwait 2\nmove 200 362\nclick 200 362\nwait 2\nmove 270 238\nclick 270 238\nwait 2\n"},
    };
    for (const Way& way : ways) {
        const CommandResult r = RunReplay(kNewGame + way.steps + "wait 10\nstate -\n", kStderrApart);
        EXPECT_EQ(r.exitCode, 0) << way.what;
        EXPECT_NE(r.out.find("ended at frame"), std::string::npos) << way.what << ": " << r.out.substr(0, 200);
    }
    // The first answer marked is no; back leaves the question and the window stays.
    for (const char* answer : {"pad a 1\nwait 2\n", "pad b 1\nwait 2\npad a 1\nwait 2\n"}) {
        const CommandResult r = RunReplay(kNewGame + "pad guide 1\nwait 2\npad dpup 1\nwait 2\npad a 1\nwait 2\n" + answer +
                                              "wait 10\nstate -\n",
                                          kStderrApart);
        EXPECT_EQ(r.out.find("ended at frame"), std::string::npos) << answer;
        EXPECT_EQ(ParseDumps(r.out).size(), 1u) << answer;
    }
}

// The settings window is a window like the others: its rows are the
// settings' rows, then the row that ends the game, in windowOptions with
// their boxes; the keys and the pointer move the mark that padCursor names.
TEST(WindowOptions, TheSettingsWindowListsItsRowsFromTheSettingsTable) {
    const std::string open = kNewGame + "keys F1 1\nwait 2\n";
    const std::vector<std::string> d = ReplayDumps(open + "state -\nkeys DOWN 1\nwait 2\nstate -\n");
    ASSERT_EQ(d.size(), 2u);
    const Json first = ParseJson(d[0]);
    const std::vector<Json>& options = first.Find("windowOptions")->items;
    // The settings, then the rows that choose (suspend, end the game).
    ASSERT_GT(options.size(), static_cast<size_t>(kSettingCount));
    for (int i = 0; i < kSettingCount; ++i) {
        char label[128];
        SjisToUtf8(_(kSettingRows[i].label), label, sizeof label);
        EXPECT_EQ(options[static_cast<size_t>(i)].At("text"), label);
    }
    EXPECT_EQ(first.Int("padCursor"), 0);
    EXPECT_EQ(ParseJson(d[1]).Int("padCursor"), 1) << "DOWN marks the next row";
    // The pointer over each row's box marks it.
    std::string hover = open;
    for (const Json& o : options) hover += "move " + Centre(o) + "\nstate -\n";
    const std::vector<std::string> hovered = ReplayDumps(hover);
    ASSERT_EQ(hovered.size(), options.size());
    for (size_t i = 0; i < hovered.size(); ++i) EXPECT_EQ(ParseJson(hovered[i]).Int("padCursor"), static_cast<long>(i));
}

// Every option's text ends inside its box whatever key is bound in place of
// its letter: Enter, the keypad's Enter, and the longest names the key map
// gives (the rows shorten the name, and cut what still does not fit).
TEST(WindowOptions, EveryOptionFitsItsWindowWithLongKeyNamesBound) {
    const char* const bindings[] = {
        "bind confirm RETURN\n",
        "bind confirm KP_ENTER\n",
        "bind confirm RSHIFT\nbind magic PRINTSCREEN\nbind items SCROLLLOCK\nbind status NUMLOCKCLEAR\n",
    };
    for (const char* lang : {"", "--lang en "}) {
        for (const char* bind : bindings) {
            for (const Window& w : kWindows) {
                SCOPED_TRACE(std::string(w.name) + " " + lang + bind);
                // The window is reached with the default keys, then the keys are bound.
                const CommandResult r = RunReplay(w.reach + bind + "wait 1\nstate -\n", lang + kStderrApart);
                ASSERT_EQ(r.exitCode, 0) << r.out.substr(0, 300);
                const std::vector<Json> dumps = ParseDumps(r.out);
                ASSERT_EQ(dumps.size(), 1u);
                for (const Json& o : dumps[0].Find("windowOptions")->items)
                    EXPECT_LE(o.Int("textX") + o.Int("textW"), o.Int("x") + o.Int("w")) << o.At("text");
            }
        }
    }
}

// While walking, the command window's rows are the pointer's only: the
// controller's d-pad walks and its buttons keep their meanings, with no
// cursor shown.
TEST(WindowOptions, TheWalkingCommandWindowLeavesTheControllerItsButtons) {
    const std::vector<std::string> dumps =
        ReplayDumps(kNewGame + "state -\npad dpdown 1\nwait 20\nstate -\npad y 1\nwait 20\nstate -\n");
    ASSERT_EQ(dumps.size(), 3u);
    const Json before = ParseJson(dumps[0]), walked = ParseJson(dumps[1]), items = ParseJson(dumps[2]);
    EXPECT_EQ(before.Find("windowOptions")->items.size(), 5u);
    EXPECT_EQ(walked.Int("heroineY"), before.Int("heroineY") + 1) << "the d-pad walks";
    EXPECT_EQ(walked.Int("padCursor"), -1);
    EXPECT_EQ(walked.At("inputDevice"), "pad");
    EXPECT_EQ(items.At("uiMode"), "d") << "y opens the items";
}

}  // namespace
