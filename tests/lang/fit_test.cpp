// Every English text fits the window it is drawn in, at the game's font:
// each catalogue entry is rendered with the widest name and the largest
// numbers filled into its formats and measured against the room its window
// leaves (message lines also against their 49 bytes).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "items/items.h"
#include "battle/battle.h"
#include "lang/lang.h"
#include "media/media.h"
#include "media/media_dev.h"
#include "core/state.h"

namespace {

struct PoEntry {
    std::vector<std::string> files;  // from the #: references
    std::string msgid;
    std::vector<std::string> msgstr;  // one per form of a counted text
};

std::string Unescape(const std::string& quoted) {
    std::string out;
    for (size_t i = 1; i + 1 < quoted.size(); ++i) {
        if (quoted[i] == '\\' && i + 2 < quoted.size()) {
            char c = quoted[++i];
            out += c == 'n' ? '\n' : c == 't' ? '\t' : c;
        } else {
            out += quoted[i];
        }
    }
    return out;
}

std::vector<PoEntry> ReadPo(const char* path) {
    std::vector<PoEntry> entries;
    std::ifstream in(path);
    PoEntry e;
    std::string* field = nullptr;
    std::string line;
    auto flush = [&] {
        if (!e.msgid.empty()) entries.push_back(e);
        e = PoEntry{};
        field = nullptr;
    };
    while (std::getline(in, line)) {
        if (line.empty()) {
            flush();
        } else if (line.rfind("#: ", 0) == 0) {
            std::istringstream refs(line.substr(3));
            std::string ref;
            while (refs >> ref) e.files.push_back(ref.substr(0, ref.find(':')));
        } else if (line.rfind("msgid ", 0) == 0) {
            field = &e.msgid;
            *field = Unescape(line.substr(6));
        } else if (line.rfind("msgstr ", 0) == 0 || line.rfind("msgstr[", 0) == 0) {
            e.msgstr.push_back(Unescape(line.substr(line.find(' ') + 1)));
            field = &e.msgstr.back();
        } else if (line[0] == '"' && field) {
            *field += Unescape(line);
        } else if (line[0] == '#') {
            field = nullptr;
        }
    }
    flush();
    return entries;
}

// Room in pixels from where a file's texts are drawn to their window's edge.
int RoomFor(const std::string& file) {
    static const struct {
        const char* file;
        int room;
    } kRooms[] = {
        {"field/field_windows.cpp", 141},  // right-hand column: texts from x 490 to 495, the frame at 636
        {"battle/battle_screen.cpp", 144}, // the same column; the scouter box from x 6 to 150
        {"shell/title.cpp", 450},          // the title's lines from x 190
    };
    for (const auto& r : kRooms)
        if (file == r.file) return r.room;
    return 390;  // the message window: text from x 50 to its inner edge at 440
}

// Texts that go into a message line (49 bytes) rather than being drawn as such.
bool IsMessageLine(const std::string& file) {
    return RoomFor(file) == 390 && file != "shell/ending.cpp" && file != "field/around.cpp";
}

// The English names, widest first.
std::vector<std::string> EnglishNames() {
    std::vector<std::string> names;
    for (int id = 1; id < kItemCatalogueSize; ++id) names.push_back(_(ItemName(id)));
    for (int monster = 0; monster <= kFinalMonster; ++monster) {
        LoadMonster(monster);
        if (g.monster.name[0]) names.push_back(_(g.monster.name));
    }
    for (const char* special : {"ころみんモドキ", "なすびキング", "ポルポルポルダ", "ころみん"})
        names.push_back(_(special));
    std::sort(names.begin(), names.end(),
              [](const std::string& a, const std::string& b) { return TextWidth(a.c_str()) > TextWidth(b.c_str()); });
    return names;
}

// The text with every conversion filled by its largest value.
std::string Fill(const std::string& format, const std::string& widestName) {
    std::string out;
    for (size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%') {
            out += format[i];
            continue;
        }
        size_t end = format.find_first_not_of("-0123456789", i + 1);
        if (end == std::string::npos || !std::strchr("sdc%", format[end])) {
            out += format[i];  // a plain percent sign, as in "100%"
            continue;
        }
        std::string conversion = format.substr(i, end - i + 1);
        char piece[256];
        switch (format[end]) {
            case 's': std::snprintf(piece, sizeof piece, conversion.c_str(), widestName.c_str()); break;
            case 'c': std::snprintf(piece, sizeof piece, conversion.c_str(), 'W'); break;
            case '%': std::snprintf(piece, sizeof piece, "%%"); break;
            default: {
                // A width says how many digits the value has room for; a bare %d is gold or exp.
                int width = std::atoi(conversion.c_str() + conversion.find_first_of("0123456789-", 1));
                int value = conversion == "%d" ? 60000 : width >= 5 ? 60000 : width == 3 ? 999 : 99;
                std::snprintf(piece, sizeof piece, conversion.c_str(), value);
            }
        }
        out += piece;
        i = end;
    }
    return out;
}

TEST(EnglishFit, EveryNameFitsItsList) {
    SetLanguage(Language::kEnglish);
    // Item lists draw "Z:" + name in the right-hand column; the scouter box shows monster names.
    for (int id = 1; id < kItemCatalogueSize; ++id)
        EXPECT_LE(TextWidth(_(ItemName(id))) + TextWidth("Z:"), 146) << _(ItemName(id));
    for (int monster = 0; monster <= kFinalMonster; ++monster) {
        LoadMonster(monster);
        if (g.monster.name[0]) {
            EXPECT_LE(TextWidth(_(g.monster.name)), 144) << _(g.monster.name);
        }
    }
    SetLanguage(Language::kJapanese);
}

TEST(EnglishFit, EveryEntryFitsItsWindow) {
    SetLanguage(Language::kEnglish);
    const std::string widest = EnglishNames().front();
    SetLanguage(Language::kJapanese);
    const std::vector<PoEntry> entries = ReadPo(PORPOR_SOURCE_DIR "/po/en.po");
    ASSERT_GT(entries.size(), 700u);
    for (const PoEntry& e : entries) {
        ASSERT_FALSE(e.msgstr.empty()) << e.msgid;
        for (const std::string& form : e.msgstr) {
            for (unsigned char c : form) ASSERT_LT(c, 0x80) << "not ASCII: " << form;
            const std::string text = Fill(form, widest);
            for (const std::string& file : e.files) {
                if (file.rfind("shell/main/", 0) == 0) continue;  // the terminal's, not drawn
                if (file.rfind("shell/speech_", 0) == 0) continue;  // spoken, never drawn
                EXPECT_LE(TextWidth(text.c_str()), RoomFor(file)) << file << ": \"" << text << "\"";
                if (IsMessageLine(file)) {
                    EXPECT_LT(text.size(), size_t(kMessageLineBytes)) << file << ": \"" << text << "\"";
                }
            }
        }
    }
}

}  // namespace
