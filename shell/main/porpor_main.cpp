// The game's entry point: read the command line and the settings, find the
// data, choose the save and screenshot folders of the user, run the frame
// loop until the window is closed or Esc is held.
#include <climits>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <initializer_list>
#include <span>
#include <string>

#include "lang/lang.h"
#include "media/media.h"
#include "media/os.h"
#include "media/safe_file.h"
#include "media/user_folders.h"
#include "save/save.h"
#include "core/settings.h"
#include "shell/settings_file.h"
#include "shell/shell.h"
#include "shell/speech_screen.h"

// Where an install puts the data, relative to the executable's folder (set
// by cmake/install.cmake from GNUInstallDirs).
#ifndef PORPOR_INSTALL_DATA_REL
#define PORPOR_INSTALL_DATA_REL "../share/porpor-quest"
#endif

namespace {

// Writes a text of the catalogue to the terminal in the player's language:
// the format is translated and turned into UTF-8 before the values, which
// come from the command line, are put in.
void Say(FILE* out, const char* format, ...) __attribute__((format(printf, 2, 3)));
void Say(FILE* out, const char* format, ...) {
    char utf8[4096];
    TextForTerminal(_(format), utf8, sizeof utf8);
    va_list args;
    va_start(args, format);
    std::vfprintf(out, utf8, args);
    va_end(args);
}

bool IsAbsolute(const char* path) { return OsIsAbsolutePath(path); }

// The data folder: beside the executable in a build, share/porpor-quest in
// an install, else the working directory. True when it is an install's.
bool ChooseDataDir() {
    std::string path;
    if (!OsExecutablePath(&path) || path.size() >= PATH_MAX) return false;
    char exe[PATH_MAX];
    std::memcpy(exe, path.c_str(), path.size() + 1);
    char* slash = std::strrchr(exe, '/');
    if (!slash) return false;
    *slash = '\0';
    char dir[PATH_MAX];
    if (!FindDataDir(exe, PORPOR_INSTALL_DATA_REL, dir, sizeof dir)) return false;
    SetDataDir(dir);
    return std::strcmp(dir, exe) != 0;
}

// Saves live in the user's data folder (created on the first save); F12's
// pictures in the user's pictures folder, else beside the saves. With no
// home at all, a build keeps its saves beside its data, and an installed
// game saves nowhere: its data folder belongs to the system.
void ChooseUserDirs(bool installed) {
    UserEnv env = ReadUserEnv();
    char dir[PATH_MAX];
    if (ChooseSaveDir(env, dir, sizeof dir)) {
        SetSaveDir(dir);
    } else if (IsAbsolute(env.home) || IsAbsolute(env.xdgDataHome)) {
        Say(stderr, N_("porpor: セーブの場所のパスが長すぎます。セーブはできません\n"));
        SetNoSaveDir();
    } else if (installed) {
        Say(stderr, N_("porpor: ホームフォルダがありません (HOME も XDG_DATA_HOME もありません)。セーブはできません\n"));
        SetNoSaveDir();
    }
    ChooseScreenshotDir(env, GetSaveDir(), dir, sizeof dir);
    SetScreenshotDir(dir);
}

// What the command line asks for this run; -1 = as the settings file says.
struct CommandLine {
    int fullscreen = -1;
    int scale = -1;
    int lang = -1;
    bool speech = false;  // --speech
    bool help = false;
    bool version = false;
    const char* importSave = nullptr;  // --import-save FILE
    const char* exportSave = nullptr;  // --export-save FILE
    // The first problem met: a format of the catalogue and the option (and
    // value) it names, as the user typed them.
    const char* problem = nullptr;
    const char* option = "";
    const char* value = "";
};

void Usage(FILE* out) {
    Say(out,
        N_("使い方: porpor [オプション]\n"
          "  --fullscreen    フルスクリーンで遊ぶ\n"
          "  --windowed      ウィンドウで遊ぶ\n"
          "  --scale N       ウィンドウの倍率 (auto, 1, 2, 3, 4)\n"
          "  --lang ja|en    言語 (ja: 日本語, en: English。既定は設定ファイル、なければロケール)\n"
          "  --speech        画面の文を読み上げる (speech-dispatcher、F2 でいつでも切り替え)\n"
          "  --import-save FILE  FILE のセーブを取り込む (ロードできるセーブだけ)\n"
          "  --export-save FILE  今のセーブを FILE に書き出す\n"
          "  --version       版を表示して終わる\n"
          "  --help          この説明を表示して終わる\n"
          "オプションはその回だけ設定より優先します。設定は\n"
          "$XDG_CONFIG_HOME/porpor-quest/settings.ini (ふつうは ~/.config/porpor-quest/) にあります。\n"
          "詳しくは man 6 porpor。\n"));
}

// Reads the options; on the first one the game does not know or cannot use,
// cl->problem says why (the rest is still read, so that a --lang after it
// chooses the language the problem is told in).
void ParseCommandLine(int argc, char** argv, CommandLine* cl) {
    auto fail = [cl](const char* problem, const char* option, const char* value) {
        if (cl->problem) return;
        cl->problem = problem;
        cl->option = option;
        cl->value = value;
    };
    for (int i = 1; i < argc; ++i) {
        const char* a = argv[i];
        // "--scale 2" and "--scale=2" alike.
        const char* value = nullptr;
        auto takes = [&](const char* name) {
            const size_t n = std::strlen(name);
            if (std::strncmp(a, name, n) != 0) return false;
            if (a[n] == '=') value = a + n + 1;
            else if (a[n] == '\0' && i + 1 < argc) value = argv[++i];
            else if (a[n] != '\0') return false;
            return true;
        };
        auto flag = [&](const char* name) {
            const size_t n = std::strlen(name);
            if (std::strncmp(a, name, n) != 0 || (a[n] != '\0' && a[n] != '=')) return false;
            if (a[n] == '=') fail(N_("porpor: %sは値をとりません\n"), name, "");
            return true;
        };
        if (flag("--help") || !std::strcmp(a, "-h")) cl->help = true;
        else if (flag("--version")) cl->version = true;
        else if (flag("--fullscreen")) cl->fullscreen = 1;
        else if (flag("--windowed")) cl->fullscreen = 0;
        else if (flag("--speech")) cl->speech = true;
        else if (takes("--scale")) {
            int v;
            if (!value) fail(N_("porpor: %sには値が要ります (auto, 1, 2, 3, 4)\n"), "--scale", "");
            else if (!ParseSettingValue(kSettingWindowScale, value, &v))
                fail(N_("porpor: %sは auto か 1〜4 です (指定は「%s」)\n"), "--scale", value);
            else cl->scale = v;
        } else if (takes("--lang")) {
            Language language;
            if (!value) fail(N_("porpor: %sには値が要ります (ja, en)\n"), "--lang", "");
            else if (!ParseLanguage(value, &language))
                fail(N_("porpor: %sは ja か en です (指定は「%s」)\n"), "--lang", value);
            else cl->lang = static_cast<int>(language);
        } else if (takes("--import-save") || takes("--export-save")) {
            const bool import = a[2] == 'i';
            const char* name = import ? "--import-save" : "--export-save";
            if (!value || !*value) fail(N_("porpor: %sにはファイルが要ります\n"), name, "");
            else if (import) cl->importSave = value;
            else cl->exportSave = value;
        } else {
            fail(N_("porpor: 知らないオプションです: %s\n"), a, "");
        }
    }
}

// What carrying a save in or out says of each outcome.
struct TransferText {
    SaveCheck check;
    const char* text;
};
constexpr TransferText kImportTexts[] = {
    {SaveCheck::kAccepted, N_("セーブを取り込みました。タイトルで X を押すとロードできます。")},
    {SaveCheck::kMissing, N_("そのファイルはありません。")},
    {SaveCheck::kUnreadable, N_("そのファイルは読めません (ふつうのファイルではないか、読む権利がありません)。")},
    {SaveCheck::kTooLong, N_("ポルポルクエストのセーブではありません (長すぎます)。")},
    {SaveCheck::kNotARecord, N_("ポルポルクエストのセーブではありません。")},
    {SaveCheck::kOutOfRange, N_("セーブの中身がこわれているので取り込みません (数がゲームの範囲を外れています)。")},
    {SaveCheck::kWriteFailed, N_("セーブのフォルダに書き込めませんでした。")},
    {SaveCheck::kGameRunning, N_("ゲームが開いています。ゲームを閉じてから取り込んでください。")},
};
constexpr TransferText kExportTexts[] = {
    {SaveCheck::kAccepted, N_("セーブを書き出しました。")},
    {SaveCheck::kMissing, N_("書き出すセーブがありません (まだセーブしていません)。")},
    {SaveCheck::kUnreadable, N_("今のセーブが読めません。")},
    {SaveCheck::kTooLong, N_("今のセーブはこわれています (長すぎます)。")},
    {SaveCheck::kNotARecord, N_("今のセーブはこわれています。")},
    {SaveCheck::kOutOfRange, N_("今のセーブはこわれています (数がゲームの範囲を外れています)。")},
    {SaveCheck::kWriteFailed, N_("そのファイルに書き込めませんでした。")},
    {SaveCheck::kNotAFile, N_("ふつうのファイルでもパイプでも端末でもないので、書き出しません。")},
    {SaveCheck::kNoReader, N_("このパイプを読んでいるプログラムがないので、書き出しません。")},
};

// Carries a save in or out, says how it went (on stdout when it worked,
// else on stderr) and returns the exit code: 0 done, 1 refused or failed.
int TransferSave(bool import, const char* file) {
    // Without a save folder there is nowhere to take a save in, and no save to write out.
    const SaveCheck check = !GetSaveDir()[0] ? (import ? SaveCheck::kWriteFailed : SaveCheck::kMissing)
                            : import         ? ImportSaveFile(file)
                                             : ExportSaveFile(file);
    const std::span<const TransferText> texts = import ? std::span<const TransferText>(kImportTexts) : std::span<const TransferText>(kExportTexts);
    for (const TransferText& t : texts) {
        if (t.check != check) continue;
        const bool ok = check == SaveCheck::kAccepted;
        char text[1024];
        TextForTerminal(_(t.text), text, sizeof text);
        // A save written out to standard output is followed by no words of ours.
        std::fprintf(ok && !(!import && IsStandardOutput(file)) ? stdout : stderr, "porpor: %s: %s\n", NameForTerminal(file).c_str(), text);
        return ok ? 0 : 1;
    }
    return 1;
}

// The settings of this run: the file's (with no language in it, the
// locale's), then the command line's. The language is in force from here
// on, for the terminal too.
Settings ChooseSettings(const CommandLine& cl) {
    char path[PATH_MAX];
    Settings defaults = kDefaultSettings;
    defaults.lang = LanguageFromLocale();
    Settings s = defaults;
    const UserEnv env = ReadUserEnv();
    if (ChooseSettingsPath(env, path, sizeof path)) {
        SetSettingsPath(path);
        KeyBindings bindings;
        s = LoadSettingsFile(path, defaults, &bindings);
        SetBindings(bindings);
    } else if (IsAbsolute(env.home) || IsAbsolute(env.xdgConfigHome)) {
        Say(stderr, N_("porpor: 設定ファイルのパスが長すぎます。設定は保存されません\n"));
    }
    StoredSettings() = s;
    if (cl.fullscreen >= 0) s.fullscreen = static_cast<u8>(cl.fullscreen);
    if (cl.scale >= 0) s.windowScale = static_cast<i8>(cl.scale);
    if (cl.lang >= 0) s.lang = static_cast<Language>(cl.lang);
    // Asked for, or the desktop's screen reader runs: speech for this run.
    if (cl.speech || ScreenReaderRunning()) s.speech = 1;
    SetLanguage(s.lang);
    return s;
}

// SDL would fall back to an invisible window; say so instead.
bool HasDisplay() { return OsHasDisplay(); }

void SayNoDisplay() {
    Say(stderr, N_("porpor: ウィンドウを開くディスプレイがありません (DISPLAY も WAYLAND_DISPLAY もありません)\n"));
}

}  // namespace

int main(int argc, char** argv) {
    OsUseParentConsole();
    OsBinaryStandardStreams();  // an exported save on standard output stays whole
    CommandLine cl;
    ParseCommandLine(argc, argv, &cl);
    const Settings settings = ChooseSettings(cl);
    if (cl.problem) {
        Say(stderr, cl.problem, cl.option, cl.value);
        Usage(stderr);
        return 2;
    }
    if (cl.help) {
        Usage(stdout);
        return 0;
    }
    if (cl.version) {
        char name[256];
        TextForTerminal(_("ポルポルクエスト"), name, sizeof name);
        std::printf("porpor (%s) %s\n", name, PORPOR_VERSION);
        return 0;
    }
    if (cl.importSave || cl.exportSave) {
        if (cl.importSave && cl.exportSave) {
            Say(stderr, N_("porpor: %sと%sは一度にひとつだけです\n"), "--import-save", "--export-save");
            Usage(stderr);
            return 2;
        }
        ChooseUserDirs(ChooseDataDir());
        return TransferSave(cl.importSave != nullptr, cl.importSave ? cl.importSave : cl.exportSave);
    }
    if (!HasDisplay()) {
        SayNoDisplay();
        return 1;
    }
    ChooseUserDirs(ChooseDataDir());
    HoldSaveFolder();
    ApplySettings(settings);
    AllowSpeechVoice(true);
    if (!StartUp(static_cast<uint32_t>(std::time(nullptr)))) {
        if (!MediaHadNoDisplay()) return -1;
        SayNoDisplay();
        return 1;
    }
    while (RunFrame()) {
    }
    ShutDown();
    return 0;
}
