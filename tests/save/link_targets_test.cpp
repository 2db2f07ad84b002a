// A save, a settings change and an export whose file is a link a person (or
// a mischief) left to something that is not the game's to replace: a device,
// a FIFO, a folder, a place that is not there. The real game and the replay
// tool meet each kind of target; a kind other than a regular file stays what
// it was, the game says what happened, and no folder appears anywhere.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "support/files.h"
#include "support/json.h"
#include "support/replay.h"
#include "support/run_command.h"

namespace {

namespace fs = std::filesystem;

bool Has(const std::string& s, const std::string& part) { return s.find(part) != std::string::npos; }

// The dump's texts are UTF-8, this file's narrow literals Shift-JIS.
std::string Utf8(const char8_t* text) { return reinterpret_cast<const char*>(text); }

// The kinds a link may lead to, each made inside the test's own folder.
enum class Kind { kDevice, kFifo, kFolder, kMissingFolder, kRegular, kUnwritableFolder };

struct TargetCase {
    const char* what;
    Kind kind;
};
constexpr TargetCase kCases[] = {
    {"a character device", Kind::kDevice},
    {"a FIFO", Kind::kFifo},
    {"a folder", Kind::kFolder},
    {"a dangling link into a missing folder", Kind::kMissingFolder},
    {"a regular file elsewhere", Kind::kRegular},
    {"a file in an unwritable folder", Kind::kUnwritableFolder},
};

// One case's folder: the game's data and config homes and the targets.
struct Work {
    std::string root;
    Work() {
        char tmpl[] = "/tmp/porpor-test-links-XXXXXX";
        root = mkdtemp(tmpl) ? tmpl : "";
        // An unprivileged run must reach every folder of the case.
        chmod(root.c_str(), 0777);
    }
    ~Work() {
        std::error_code ignored;
        for (const auto& e : fs::recursive_directory_iterator(root, ignored))
            if (e.is_directory(ignored)) chmod(e.path().c_str(), 0777);
        fs::remove_all(root, ignored);
    }
    std::string Saves() const { return root + "/data/porpor-quest/YAYO"; }
    std::string SettingsFile() const { return root + "/config/porpor-quest/settings.ini"; }
    // Every folder under the root, to see that none appeared.
    std::set<std::string> Folders() const {
        std::set<std::string> out;
        std::error_code ignored;
        for (const auto& e : fs::recursive_directory_iterator(root, ignored))
            if (e.is_directory(ignored) && !e.is_symlink(ignored)) out.insert(e.path().string());
        return out;
    }
};

// Makes the target of one kind at path (a name under the work folder);
// returns the path the link holds, or "" when this machine cannot make it.
std::string MakeTarget(const Work& w, Kind kind, const std::string& name, const std::string& bytes) {
    const std::string path = w.root + "/" + name;
    switch (kind) {
        case Kind::kDevice:
            // The numbers of /dev/null: harmless whatever happens to it.
            return mknod(path.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0 ? path : "";
        case Kind::kFifo: return mkfifo(path.c_str(), 0666) == 0 ? path : "";
        case Kind::kFolder: return mkdir(path.c_str(), 0777) == 0 ? path : "";
        case Kind::kMissingFolder: return w.root + "/missing-" + name + "/deeper/file";
        case Kind::kRegular:
        case Kind::kUnwritableFolder: {
            const std::string folder = w.root + "/" + (kind == Kind::kRegular ? "elsewhere-" : "locked-") + name;
            mkdir(folder.c_str(), 0777);
            FILE* f = std::fopen((folder + "/file").c_str(), "wb");
            if (!f) return "";
            std::fwrite(bytes.data(), 1, bytes.size(), f);
            std::fclose(f);
            chmod((folder + "/file").c_str(), 0666);
            // Named like the game's temporaries, but in a folder not the game's.
            for (const char* other : {"/kiroku-abc123.dat", "/settings-abc123.tmp"})
                std::fclose(std::fopen((folder + other).c_str(), "wb"));
            if (kind == Kind::kUnwritableFolder) chmod(folder.c_str(), 0555);
            return folder + "/file";
        }
    }
    return "";
}

// The file type of what is at path (not following a link), 0 when nothing is.
mode_t TypeAt(const std::string& path) {
    struct stat st {};
    return lstat(path.c_str(), &st) == 0 ? (st.st_mode & S_IFMT) : 0;
}

// How a command runs: as root a folder's permissions stop nothing, so the
// unwritable case runs as nobody.
std::string Runner(Kind kind) {
    if (kind != Kind::kUnwritableFolder || geteuid() != 0) return "timeout 20 ";
    return "timeout 20 setpriv --reuid=65534 --regid=65534 --clear-groups ";
}

std::string Env(const Work& w) {
    return "env -u LC_ALL -u LC_MESSAGES LANG=en_US.UTF-8 HOME='" + w.root + "' XDG_DATA_HOME='" + w.root +
           "/data' XDG_CONFIG_HOME='" + w.root + "/config' ";
}

// A replay with the script on standard input: the unprivileged run reads
// no file of the test's.
CommandResult Replay(Kind kind, const std::string& script, const std::string& args) {
    const ScriptFile file(script);
    return RunCommand(Runner(kind) + PORPOR_TOOL + " replay - --dir " + PORPOR_DATA_DIR + " " + args + " < '" +
                      file.Path() + "' 2>&1");
}

// The mother's save in the home village, the page it leaves, then Esc.
const char* const kSaveScript =
    "seed 1\nkeys Z 1\nwait 40\nset objects.0.eventState 1\nwarp 21 24 25\nkeys Z 1\nwait 30\nkeys Z 1\nwait 30\n"
    "state -\nkeys ESC 1\n";
// Two changes of the music volume in the settings window, then Esc.
const char* const kSettingsScript = "wait 5\nkeys F1 1\nwait 2\nkeys LEFT 1\nwait 2\nkeys LEFT 1\nwait 2\nkeys ESC 1\n";

}  // namespace

TEST(LinkTargets, NoSaveSettingOrExportReplacesWhatIsNotARegularFile) {
    for (const TargetCase& c : kCases) {
        SCOPED_TRACE(c.what);
        Work w;
        ASSERT_FALSE(w.root.empty());
        fs::create_directories(w.Saves());
        fs::create_directories(fs::path(w.SettingsFile()).parent_path());
        for (const std::string& d : {w.root + "/data", w.root + "/data/porpor-quest", w.Saves(), w.root + "/config",
                                     w.root + "/config/porpor-quest"})
            chmod(d.c_str(), 0777);
        // A first save, unhindered: the export's source.
        CommandResult first = RunReplay(kSaveScript, "--saves '" + w.Saves() + "'");
        ASSERT_EQ(first.exitCode, 0) << first.out;
        const std::string stored = ReadFile(w.Saves() + "/55.poru");
        ASSERT_FALSE(stored.empty());
        chmod((w.Saves() + "/55.poru").c_str(), 0666);

        const std::string old = "old bytes of the player's\n";
        const std::string saveTarget = MakeTarget(w, c.kind, "save-target", old);
        const std::string settingsTarget = MakeTarget(w, c.kind, "settings-target", old);
        const std::string exportTarget = MakeTarget(w, c.kind, "export-target", old);
        if (saveTarget.empty() || settingsTarget.empty() || exportTarget.empty()) {
            std::printf("skipped %s: this machine cannot make one (mknod needs root)\n", c.what);
            continue;
        }
        const mode_t kindBefore = TypeAt(saveTarget);
        const bool regular = c.kind == Kind::kRegular;
        const std::set<std::string> folders = w.Folders();

        // The export first, while the stored save is a plain file.
        const std::string exported = w.root + "/carried.poru";
        ASSERT_EQ(symlink(exportTarget.c_str(), exported.c_str()), 0);
        CommandResult ex = RunCommand(Runner(c.kind) + Env(w) + PORPOR_GAME + " --export-save '" + exported + "' 2>&1");
        EXPECT_EQ(ex.exitCode, regular ? 0 : 1) << ex.out;
        EXPECT_TRUE(Has(ex.out, exported + ": ")) << "the export says what happened\n" << ex.out;
        EXPECT_TRUE(Has(ex.out, regular ? "written out" : "nothing was written") ||
                    (!regular && Has(ex.out, "could not be written")))
            << ex.out;
        EXPECT_EQ(TypeAt(exportTarget), kindBefore);
        if (regular) {
            EXPECT_EQ(ReadFile(exportTarget), stored);
        }
        if (c.kind == Kind::kUnwritableFolder) {
            EXPECT_EQ(ReadFile(exportTarget), old);
        }
        EXPECT_TRUE(S_ISLNK(TypeAt(exported))) << "the link stays a link";

        // The save at the mother, through a link in the save's place.
        unlink((w.Saves() + "/55.poru").c_str());
        ASSERT_EQ(symlink(saveTarget.c_str(), (w.Saves() + "/55.poru").c_str()), 0);
        CommandResult save = Replay(c.kind, kSaveScript, "--saves '" + w.Saves() + "'");
        EXPECT_EQ(save.exitCode, 0) << save.out;
        const std::vector<Json> dumps = ParseDumps(save.out);
        ASSERT_EQ(dumps.size(), 1u) << save.out;
        if (regular)
            EXPECT_EQ(dumps[0].At("messageLines.1"), Utf8(u8"セーブしといたやよ～")) << save.out;
        else
            EXPECT_EQ(dumps[0].At("messageLines.0"), Utf8(u8"セーブに失敗しました・・。")) << save.out;
        EXPECT_EQ(TypeAt(saveTarget), kindBefore);
        if (c.kind == Kind::kUnwritableFolder) {
            EXPECT_EQ(ReadFile(saveTarget), old);
        }
        if (regular) {
            EXPECT_NE(ReadFile(saveTarget), old) << "the save went into the link's target";
            EXPECT_EQ(access((fs::path(saveTarget).parent_path() / "kiroku-abc123.dat").c_str(), F_OK), 0)
                << "the stale-file cleanup stays in the save's own folder";
        }
        EXPECT_TRUE(S_ISLNK(TypeAt(w.Saves() + "/55.poru")));

        // Two changes in the settings window, through a link in the settings file's place.
        ASSERT_EQ(symlink(settingsTarget.c_str(), w.SettingsFile().c_str()), 0);
        CommandResult set = Replay(c.kind, kSettingsScript, "--settings '" + w.SettingsFile() + "'");
        EXPECT_EQ(set.exitCode, 0) << set.out;
        int notKept = 0;
        size_t at = 0;
        for (size_t eol; (eol = set.out.find('\n', at)) != std::string::npos; at = eol + 1) {
            const std::string line = set.out.substr(at, eol - at);
            notKept += Has(line, "settings.ini") && (Has(line, "not saved") || Has(line, "not be kept"));
        }
        EXPECT_EQ(notKept, regular ? 0 : 1) << "one line says the changes are not kept\n" << set.out;
        EXPECT_EQ(TypeAt(settingsTarget), kindBefore);
        if (regular) {
            EXPECT_TRUE(Has(ReadFile(settingsTarget), "music_volume=80\n")) << ReadFile(settingsTarget);
            EXPECT_EQ(access((fs::path(settingsTarget).parent_path() / "settings-abc123.tmp").c_str(), F_OK), 0);
        }
        if (c.kind == Kind::kUnwritableFolder) {
            EXPECT_EQ(ReadFile(settingsTarget), old);
        }
        EXPECT_TRUE(S_ISLNK(TypeAt(w.SettingsFile())));

        EXPECT_EQ(w.Folders(), folders) << "no folder appeared";
    }
}
