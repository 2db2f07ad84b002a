// The game with its pictures and sounds missing, empty or garbage: it starts,
// walks, fights, rolls the ending and saves on the results page without a
// crash, showing and playing nothing where a file is bad. Each case copies
// the data folder, damages it and replays title -> field -> battle -> ending.
#include <gtest/gtest.h>

#include "support/json.h"
#include "support/run_command.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

enum class Damage { Delete, Empty, Garbage, HalfCut, HeaderThenGarbage };

struct Case {
    const char* name;
    std::vector<Damage> cycle;  // applied to the files in turn
};

// Pictures (gazou, and the monsters in YAYO) and sounds (oto).
std::vector<fs::path> MediaFiles(const fs::path& root) {
    std::vector<fs::path> files;
    for (const char* sub : {"gazou", "oto", "YAYO"})
        for (const auto& e : fs::directory_iterator(root / sub))
            if (e.is_regular_file() && e.path().filename() != "55.poru") files.push_back(e.path());
    std::sort(files.begin(), files.end());
    return files;
}

void Spoil(const fs::path& file, Damage how, std::mt19937& dice) {
    auto size = static_cast<size_t>(fs::file_size(file));
    std::string bytes;
    {
        std::ifstream in(file, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    auto garbage = [&dice](size_t n) {
        std::string s(n, '\0');
        for (char& c : s) c = static_cast<char>(dice());
        return s;
    };
    switch (how) {
        case Damage::Delete: fs::remove(file); return;
        case Damage::Empty: bytes.clear(); break;
        case Damage::Garbage: bytes = garbage(std::max<size_t>(size, 64)); break;
        case Damage::HalfCut: bytes.resize(size / 2); break;
        case Damage::HeaderThenGarbage:
            bytes = bytes.substr(0, std::min<size_t>(size, 64)) + garbage(size > 64 ? size - 64 : 64);
            break;
    }
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// Title, the village, a walk on the world map until a battle, the fight,
// then the ending roll and the results page, which saves.
std::string Script() {
    std::string s = "seed 3\nwait 3\nkeys Z 1\nwait 40\nstate -\nwarp 0 76 37\nwait 40\n";
    for (int i = 0; i < 60; ++i) s += "keys RIGHT 13\nkeys LEFT 13\nstate -\n";
    for (int i = 0; i < 80; ++i) s += "keys Z 2\nwait 30\n";
    s += "state -\nset sceneCode 9\nwait 6200\nshot results.png\nstate -\n";
    return s;
}

// A fresh folder with a copy of the baked data and no saved game; empty
// when no folder could be made.
fs::path CopyOfTheData() {
    char tmpl[] = "/tmp/porpor-damaged-XXXXXX";
    if (mkdtemp(tmpl) == nullptr) return {};
    const fs::path root = tmpl;
    const fs::path data = PORPOR_DATA_DIR;
    for (const char* sub : {"gazou", "oto", "YAYO"})
        fs::copy(data / sub, root / sub, fs::copy_options::recursive);
    fs::remove(root / "YAYO" / "55.poru");
    return root;
}

// gtest names the case by its name, not its bytes.
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class DamagedData : public ::testing::TestWithParam<Case> {};

}  // namespace

TEST_P(DamagedData, PlaysFromTitleThroughBattleToTheEnding) {
    const fs::path root = CopyOfTheData();
    ASSERT_FALSE(root.empty());
    std::mt19937 dice(7);
    std::vector<fs::path> files = MediaFiles(root);
    ASSERT_GT(files.size(), 30u) << "the data folder is baked";
    const Case& c = GetParam();
    for (size_t i = 0; i < files.size(); ++i) Spoil(files[i], c.cycle[i % c.cycle.size()], dice);

    std::ofstream(root / "script.txt") << Script();
    std::string cmd = "cd '" + root.string() + "' && " + PORPOR_TOOL + " replay script.txt --dir . 2>&1";
    CommandResult run = RunCommand(cmd);
    const std::string& out = run.out;
    ASSERT_EQ(run.exitCode, 0) << c.name << "\n" << out.substr(out.size() > 2000 ? out.size() - 2000 : 0);
    const std::vector<Json> dumps = ParseDumps(out);
    size_t battle = 0;
    while (battle < dumps.size() && dumps[battle].At("sceneCode") != "2") ++battle;
    EXPECT_LT(battle, dumps.size()) << c.name << ": a battle was fought";
    bool fieldAfter = false, results = false;
    for (size_t i = 0; i < dumps.size(); ++i) {
        if (i > battle && dumps[i].At("sceneCode") == "1") fieldAfter = true;
        if (dumps[i].Find("results") != nullptr) results = true;
    }
    if (battle < dumps.size()) {
        EXPECT_TRUE(fieldAfter) << c.name << ": back on the field after it";
    }
    EXPECT_TRUE(results) << c.name << ": the results page was reached";
    EXPECT_TRUE(fs::exists(root / "YAYO" / "55.poru")) << c.name << ": the results page saved";
    fs::remove_all(root);
}

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedData,
    ::testing::Values(Case{"missing", {Damage::Delete}}, Case{"empty", {Damage::Empty}},
                      Case{"garbage", {Damage::Garbage}},
                      Case{"mixed", {Damage::Delete, Damage::Empty, Damage::Garbage, Damage::HalfCut,
                                     Damage::HeaderThenGarbage}}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(DamagedDataNamed, EachBadFileIsNamedOnceOnStandardError) {
    const fs::path root = CopyOfTheData();
    ASSERT_FALSE(root.empty());
    std::mt19937 dice(7);
    struct Bad {
        const char* file;
        Damage how;
        const char* why;  // part of the reason given
    } bad[] = {
        {"gazou/koro.bmp", Damage::Delete, "No such file"},
        {"gazou/takara.bmp", Damage::Garbage, ""},
        {"oto/hitP.mp3", Damage::Empty, "empty"},
        {"YAYO/54.poru", Damage::Delete, "No such file"},
    };
    for (const Bad& b : bad) Spoil(root / b.file, b.how, dice);
    // Start-up, the title and a few field frames.
    std::ofstream(root / "script.txt") << "wait 3\nkeys Z 1\nwait 40\n";
    CommandResult run = RunCommand("cd '" + root.string() + "' && " + PORPOR_TOOL + " replay script.txt --dir . 2>&1 >/dev/null");
    ASSERT_EQ(run.exitCode, 0) << run.out;
    auto lines = [&](const std::string& file) {
        std::vector<std::string> found;
        size_t start = 0;
        while (start < run.out.size()) {
            size_t end = run.out.find('\n', start);
            if (end == std::string::npos) end = run.out.size();
            std::string line = run.out.substr(start, end - start);
            if (line.find("/" + file + ":") != std::string::npos) found.push_back(line);
            start = end + 1;
        }
        return found;
    };
    for (const Bad& b : bad) {
        auto found = lines(b.file);
        ASSERT_EQ(found.size(), 1u) << b.file << " should be named once in:\n" << run.out;
        EXPECT_NE(found[0].find(b.why), std::string::npos) << found[0];
        EXPECT_GT(found[0].size(), found[0].find(b.file) + std::strlen(b.file) + 3) << "a reason follows: " << found[0];
    }
    for (const char* good : {"gazou/logo.bmp", "oto/mati.mp3", "YAYO/53.poru"})
        EXPECT_TRUE(lines(good).empty()) << good << " is fine but was named:\n" << run.out;
    fs::remove_all(root);
}
