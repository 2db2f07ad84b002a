#!/bin/sh
# The benchmark's window figures on a virtual display: the idle window (the
# title and the still field) and porpor-bare-window side by side at 1x and
# 2x, the frame jitter and the window's start-up are all reported, and the
# paced window keeps near 60 frames per second. Speed is not judged here.
# usage: bench_window.sh PATH/TO/porpor-tool
set -u
TOOL="$1"
export SDL_AUDIODRIVER=dummy
json=$(xvfb-run -a -s "-screen 0 1600x1200x24" "$TOOL" bench --json --frames 40 --warmup 40 --idle-seconds 2) || {
  echo "bench failed"; exit 1; }
echo "$json"
python3 - "$json" <<'PY'
import json, sys
r = json.loads(sys.argv[1])
bad = []
for x in (1, 2):
    for k in ("idle_bare_pct", "idle_title_pct", "idle_field_pct", "idle_title_ratio", "idle_field_ratio"):
        if not r.get(f"{k}_{x}x", -1) > 0:
            bad.append(f"{k}_{x}x = {r.get(f'{k}_{x}x')}")
    # Paced: about 60 frames a second, neither racing nor stalled.
    fps = r.get(f"idle_fps_{x}x", -1)
    if not 40 <= fps <= 61:
        bad.append(f"idle_fps_{x}x = {fps}")
for k in ("jitter_p50_ms", "jitter_p99_ms", "jitter_max_ms", "window_startup_ms", "bare_startup_ms"):
    if not r.get(k, -1) >= 0:
        bad.append(f"{k} = {r.get(k)}")
if bad:
    print("missing or wrong:", ", ".join(bad))
    sys.exit(1)
print("bench window figures reported")
PY
