#!/usr/bin/env python3
"""The Windows edition played under Wine, against the Linux build.

usage: wine_test.py BUILD_WINDOWS_DIR LINUX_BUILD_DIR   (inside its own X
display: tests/windows/wine_tests.sh starts one)

With a fresh Wine prefix and WINEDEBUG=-all, from the folder ./windows.sh
build wrote:
- every replay script of tests/e2e, in Japanese and in English, gives
  porpor-tool.exe the same dumps and the same last picture as the Linux tool;
- one whole automated playthrough on a seed ends in the same report;
- the real window reaches the title with the Linux window's pixels, takes
  keys and the mouse, loads a save the Linux game made, saves at the mother,
  and the Linux game loads that save (and the window loads it again);
- a folder lock held by another program fails the save in about 2 s and the
  old save stays as it was;
- data and saves in folders with Japanese names work;
- porpor.exe --help prints; the installer installs, and its uninstaller
  removes the program and leaves the saves.
Prints one line per check and closes with "N passed, N failed".
"""
import glob
import json
import os
import shutil
import subprocess
import sys
import time

TOP = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
OUT = os.path.abspath(sys.argv[1])
LINUX = os.path.abspath(sys.argv[2])
VERSION = open(os.path.join(OUT, "game", "windows", "version.txt")).read().strip()
PACKAGE = os.path.join(OUT, f"PorporQuest-{VERSION}-win64")
SETUP = os.path.join(OUT, f"PorporQuest-{VERSION}-setup.exe")
WINE = shutil.which("wine64") or "/usr/lib/wine/wine64"
WINESERVER = shutil.which("wineserver") or "/usr/lib/wine/wineserver"
LINUX_TOOL = os.path.join(LINUX, "porpor-tool")
LINUX_GAME = os.path.join(LINUX, "porpor")
WORK = os.path.join(OUT, "wine-test")
PREFIX = os.path.join(WORK, "prefix")

SAVED = "セーブしといたやよ～"
FAILED = "セーブに失敗しました・・。"

passed = failed = 0


def line(state, i):
    """Message line i of a state dump ("" when there is none)."""
    lines = state.get("messageLines") or []
    return lines[i] if i < len(lines) else ""


def check(cond, what, detail=""):
    global passed, failed
    if cond:
        passed += 1
        print(f"ok: {what}", flush=True)
    else:
        failed += 1
        print(f"FAIL: {what}" + (f"\n  {detail}" if detail else ""), flush=True)
    return cond


def wine_env(**extra):
    env = dict(os.environ)
    env.update(WINEPREFIX=PREFIX, WINEDEBUG="-all", WINEDLLOVERRIDES="mscoree,mshtml=", SDL_AUDIODRIVER="dummy")
    env.update(extra)
    return env


def run(args, cwd=None, env=None, stdin=None, timeout=600):
    return subprocess.run(args, cwd=cwd, env=env or wine_env(), input=stdin, capture_output=True, timeout=timeout)


def wine(args, **kw):
    return run([WINE] + args, **kw)


def wait_wine():
    subprocess.run([WINESERVER, "-w"], env=wine_env(), timeout=300)


def pixels_differ(a, b):
    """Pixels that differ between two pictures (-1 when they cannot be compared)."""
    r = subprocess.run(["compare", "-metric", "AE", a, b, "null:"], capture_output=True, text=True)
    try:
        return int(float(r.stderr.split()[0]))
    except (ValueError, IndexError):
        return -1


def linux_env(home):
    env = {k: v for k, v in os.environ.items() if not k.startswith("XDG_")}
    env.update(HOME=home, SDL_AUDIODRIVER="dummy")
    return env


def fresh(path):
    shutil.rmtree(path, ignore_errors=True)
    os.makedirs(path)
    return path


# ---- The prefix -------------------------------------------------------------------------

def make_prefix():
    fresh(WORK)
    r = wine(["wineboot", "--init"], timeout=300)
    wait_wine()
    users = glob.glob(os.path.join(PREFIX, "drive_c", "users", "*", "AppData", "Roaming"))
    users = [u for u in users if "/Public/" not in u]
    check(r.returncode == 0 and users, "a fresh Wine prefix", r.stderr.decode(errors="replace")[-500:])
    return os.path.dirname(users[0]) if users else ""


# ---- Replays and the automated player ------------------------------------------------------

def compare_replays():
    scripts = sorted(glob.glob(os.path.join(TOP, "tests", "e2e", "*.txt")))
    check(len(scripts) >= 5, f"the end-to-end replay files are there ({len(scripts)})")
    for script in scripts:
        name = os.path.splitext(os.path.basename(script))[0]
        text = open(script, encoding="utf-8").read() + "\nshot last.png\n"
        # The expected lines of other tests (a spoken transcript) lie beside the scripts.
        probe = run([LINUX_TOOL, "replay", script], env=linux_env(WORK))
        if probe.returncode == 2 and b"bad script line 1:" in probe.stderr:
            print(f"skip: {name} is no replay script", flush=True)
            continue
        for lang in ("ja", "en"):
            results = {}
            for side, tool in (("linux", [LINUX_TOOL]), ("windows", [WINE, os.path.join(PACKAGE, "porpor-tool.exe")])):
                folder = fresh(os.path.join(WORK, "replays", f"{name}-{lang}", side))
                with open(os.path.join(folder, "script.txt"), "w", encoding="utf-8") as f:
                    f.write(text)
                r = run(tool + ["replay", "script.txt", "--lang", lang], cwd=folder,
                        env=wine_env() if side == "windows" else linux_env(folder))
                results[side] = (r, folder)
            (lr, lf), (wr, wf) = results["linux"], results["windows"]
            same = lr.returncode == wr.returncode and lr.stdout == wr.stdout and len(lr.stdout) > 100
            check(same, f"replay {name} ({lang}): the same dumps as the Linux tool's",
                  f"exit {lr.returncode}/{wr.returncode}, {len(lr.stdout)}/{len(wr.stdout)} bytes; "
                  f"{wr.stderr.decode(errors='replace')[-300:]}")
            diff = pixels_differ(os.path.join(lf, "last.png"), os.path.join(wf, "last.png"))
            check(diff == 0, f"replay {name} ({lang}): the same last picture", f"{diff} pixels differ")


def compare_autoplay():
    lr = run([LINUX_TOOL, "autoplay", "--seed", "3", "--json"], env=linux_env(WORK))
    wr = wine([os.path.join(PACKAGE, "porpor-tool.exe"), "autoplay", "--seed", "3", "--json"])
    report = json.loads(lr.stdout or b"{}")
    check(lr.returncode == 0 and report.get("reachedResults") and lr.stdout == wr.stdout,
          "a whole automated playthrough (seed 3) ends as on Linux",
          f"{lr.stdout[:300]!r}\n  {wr.stdout[:300]!r}")


# ---- The real window --------------------------------------------------------------------------

def find_window(pid, patterns, seconds=30):
    end = time.time() + seconds
    while time.time() < end:
        for how in patterns:
            r = subprocess.run(["xdotool", "search", "--onlyvisible"] + how, capture_output=True, text=True)
            ids = r.stdout.split()
            if ids:
                return ids[0]
        time.sleep(0.2)
    return ""


class Window:
    """One run of a game window: started, found, driven, ended with Esc."""

    def __init__(self, args, env, cwd, patterns):
        self.proc = subprocess.Popen(args, env=env, cwd=cwd, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        self.win = find_window(self.proc.pid, patterns)
        time.sleep(2.0)  # past the first frames

    def key(self, sym, hold=0.25):
        subprocess.run(["xdotool", "windowfocus", "--sync", self.win], capture_output=True, timeout=10)
        subprocess.run(["xdotool", "keydown", sym])
        time.sleep(hold)
        subprocess.run(["xdotool", "keyup", sym])

    def click(self, x, y):
        subprocess.run(["xdotool", "mousemove", "--window", self.win, str(x), str(y)])
        time.sleep(0.2)
        subprocess.run(["xdotool", "click", "1"])

    def shot(self, path):
        subprocess.run(["import", "-window", self.win, path], capture_output=True, timeout=30)
        return os.path.exists(path)

    def close(self):
        self.key("Escape", 0.4)
        try:
            code = self.proc.wait(timeout=20)
        except subprocess.TimeoutExpired:
            self.proc.kill()
            code = None
        return code


def windows_window(appdata_env=None):
    return Window([WINE, os.path.join(PACKAGE, "porpor.exe"), "--windowed", "--scale", "1"],
                  wine_env(**(appdata_env or {})), PACKAGE,
                  [["--class", "porpor"], ["--name", "ポルポル"]])


def decode(path):
    r = run([LINUX_TOOL, "save-decode", path], env=linux_env(WORK))
    return r.stdout.decode(errors="replace") if r.returncode == 0 else ""


def save_count(path):
    """The saveCount of a save file (the number after P in its record), or -1."""
    record = decode(path)
    at = record.find("P")
    digits = ""
    for c in record[at + 1:] if at >= 0 else "":
        if not c.isdigit():
            break
        digits += c
    return int(digits) if digits else -1


def linux_save(saves):
    """A save made by the Linux tool after the chief's talk: the mother offers to save."""
    fresh(saves)
    script = ("seed 1\nkeys Z 1\nwait 40\nset objects.0.eventState 1\nwarp 21 24 25\nkeys Z 1\nwait 30\n"
              "keys Z 1\nwait 30\nstate -\n")
    r = run([LINUX_TOOL, "replay", "-", "--saves", saves], env=linux_env(WORK), stdin=script.encode())
    state = json.loads(r.stdout or b"{}")
    return line(state, 1) == SAVED


def window_checks(user):
    work = fresh(os.path.join(WORK, "window"))
    # The title, in each build's window on the same display.
    linux_home = fresh(os.path.join(work, "linux-home"))
    linux = Window([LINUX_GAME, "--windowed", "--scale", "1"], linux_env(linux_home), work,
                   [["--class", "porpor"]])
    linux_title = os.path.join(work, "title-linux.png")
    got_linux = linux.win and linux.shot(linux_title)
    linux.close()
    win = windows_window()
    check(bool(win.win), "porpor.exe opens its window")
    title = os.path.join(work, "title-windows.png")
    got = win.win and win.shot(title)
    win.close()
    diff = pixels_differ(linux_title, title) if got and got_linux else -1
    check(diff == 0, "the window's title has the Linux window's pixels", f"{diff} pixels differ")

    # A save the Linux game made, loaded on Windows; a save at the mother.
    roaming = os.path.join(user, "Roaming", "Porpor Quest", "YAYO")
    made = os.path.join(work, "linux-saves")
    check(linux_save(made), "the Linux tool saves at the mother")
    os.makedirs(roaming, exist_ok=True)
    shutil.copy(os.path.join(made, "55.poru"), os.path.join(roaming, "55.poru"))
    before = save_count(os.path.join(roaming, "55.poru"))
    for round_ in (1, 2):
        win = windows_window()
        win.key("x", 0.1)     # the title loads the save (a short press: X held on is the magic key)
        time.sleep(2.5)
        win.key("space", 0.1)
        time.sleep(0.5)
        win.click(112, 80)    # the mother: the heroine walks up and talks
        time.sleep(8)
        win.key("z")          # yes, save
        time.sleep(2)
        shot = os.path.join(work, f"saved-{round_}.png")
        win.shot(shot)
        code = win.close()
        after = save_count(os.path.join(roaming, "55.poru"))
        check(code == 0 and after == before + round_,
              f"the window loads the save and saves at the mother (round {round_}): saveCount {after}",
              f"exit {code}, saveCount {before} before; picture {shot}")
    # The Windows save loads on Linux.
    saves = fresh(os.path.join(work, "back-on-linux"))
    shutil.copy(os.path.join(roaming, "55.poru"), saves)
    r = run([LINUX_TOOL, "replay", "-", "--saves", saves], env=linux_env(WORK),
            stdin=b"seed 1\nwait 5\nkeys X 1\nwait 40\nstate -\n")
    state = json.loads(r.stdout or b"{}")
    check(state.get("sceneCode") == "1" and state.get("loadFailed") == 0,
          "the save made on Windows loads on Linux", r.stdout[:200])


# ---- The lock, Japanese folders, the console, the installer --------------------------------------

SAVE_SCRIPT = ("seed 1\nkeys Z 1\nwait 40\nset objects.0.eventState 1\nwarp 21 24 25\nkeys Z 1\nwait 30\n"
               "keys Z 1\nwait 30\nstate -\n")


def windows_replay(script, saves, cwd=PACKAGE, tool=None):
    return wine([tool or os.path.join(PACKAGE, "porpor-tool.exe"), "replay", "-", "--saves", saves],
                cwd=cwd, stdin=script.encode())


def lock_checks():
    work = fresh(os.path.join(WORK, "lock"))
    saves = os.path.join(work, "saves")
    first = windows_replay(SAVE_SCRIPT, saves)
    saved = json.loads(first.stdout or b"{}")
    check(line(saved, 1) == SAVED, "a save at the mother on Windows",
          first.stdout[-300:])
    old = open(os.path.join(saves, "55.poru"), "rb").read() if os.path.exists(os.path.join(saves, "55.poru")) else b""
    holder = subprocess.Popen([WINE, os.path.join(PACKAGE, "porpor-tool.exe"), "hold-lock", saves, "30"],
                              env=wine_env(), stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    held = holder.stdout.readline().decode(errors="replace")
    check(held.startswith("held"), "porpor-tool.exe hold-lock takes the save folder's lock", held)
    start = time.time()
    second = windows_replay(SAVE_SCRIPT, saves)
    took = time.time() - start
    holder.kill()
    holder.wait()
    state = json.loads(second.stdout or b"{}")
    check(line(state, 0) == FAILED, "a held lock fails the save with its line",
          second.stdout[-300:])
    # The replay of the unhindered save, plus the lock's 2 s.
    check(2.0 <= took < 2.0 + 8.0, f"the save gave up after the lock's wait ({took:.1f} s with the start-up)")
    check(old and open(os.path.join(saves, "55.poru"), "rb").read() == old, "the old save is left as it was")


def japanese_folder_checks():
    work = fresh(os.path.join(WORK, "日本語"))
    game = os.path.join(work, "ポルポル クエスト")
    shutil.copytree(PACKAGE, game)
    saves = os.path.join(work, "セーブ フォルダ")
    r = windows_replay(SAVE_SCRIPT + "shot 村.png\n", saves, cwd=game, tool=os.path.join(game, "porpor-tool.exe"))
    state = json.loads(r.stdout or b"{}")
    check(r.returncode == 0 and line(state, 1) == SAVED,
          "data in a folder with a Japanese name, saves into another", r.stderr[-300:])
    check(save_count(os.path.join(saves, "55.poru")) == 1, "the save is there, and the Linux tool reads it")
    shot = os.path.join(game, "村.png")
    colours = subprocess.run(["convert", shot, "-format", "%k", "info:"], capture_output=True, text=True).stdout
    check(colours.strip().isdigit() and int(colours) > 8, "a picture written to a Japanese name shows the village")


def console_checks():
    r = wine([os.path.join(PACKAGE, "porpor.exe"), "--help"])
    text = r.stdout.decode(errors="replace")
    check(r.returncode == 0 and "--fullscreen" in text and "--lang" in text, "porpor.exe --help prints its options",
          text[:200])
    r = wine([os.path.join(PACKAGE, "porpor.exe"), "--version"])
    check(r.stdout.decode(errors="replace").strip().endswith(VERSION), "porpor.exe --version")


def installer_checks(user):
    wait_wine()  # the windows' processes are gone
    r = wine([SETUP, "/S"], timeout=300)
    programs = os.path.join(user, "Local", "Programs", "Porpor Quest")
    # The installer may hand its work to a process of its own: wait for the files.
    deadline = time.time() + 60
    while not os.path.isfile(os.path.join(programs, "font", "glyphs.png")) and time.time() < deadline:
        time.sleep(0.5)
    wait_wine()
    check(r.returncode == 0 and os.path.isfile(os.path.join(programs, "porpor.exe"))
          and os.path.isfile(os.path.join(programs, "font", "glyphs.png")), "the installer installs the game",
          f"exit {r.returncode}: {r.stderr.decode(errors='replace')[-300:]}")
    links = glob.glob(os.path.join(PREFIX, "drive_c", "users", "*", "AppData", "Roaming", "Microsoft", "Windows",
                                   "Start Menu", "Programs", "Porpor Quest.lnk"))
    check(bool(links), "the Start menu has Porpor Quest")
    saves = os.path.join(user, "Roaming", "Porpor Quest", "YAYO")
    os.makedirs(saves, exist_ok=True)
    with open(os.path.join(saves, "55.poru"), "ab"):
        pass
    r = wine([os.path.join(programs, "uninstall.exe"), "/S"], timeout=300)
    deadline = time.time() + 60
    while os.path.exists(os.path.join(programs, "porpor.exe")) and time.time() < deadline:
        time.sleep(0.5)
    wait_wine()
    check(not os.path.exists(os.path.join(programs, "porpor.exe")), "the uninstaller removes the game")
    check(os.path.exists(os.path.join(saves, "55.poru")), "the uninstaller leaves the save")


def main():
    for needed in (LINUX_TOOL, LINUX_GAME, os.path.join(PACKAGE, "porpor-tool.exe"), SETUP):
        if not os.path.exists(needed):
            print(f"wine test: {needed} is missing (./windows.sh build and the Linux build first)")
            print("0 passed, 1 failed")
            return 1
    started = time.time()
    user = make_prefix()
    console_checks()
    compare_replays()
    compare_autoplay()
    lock_checks()
    japanese_folder_checks()
    if user:
        window_checks(user)
        installer_checks(user)
    subprocess.run([WINESERVER, "-k"], env=wine_env())
    print(f"wine test: {time.time() - started:.0f} s")
    print(f"{passed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
