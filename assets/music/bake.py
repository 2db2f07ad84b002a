# Bakes one song module into a seamlessly looping MP3: song table -> MIDI ->
# fluidsynth -> WAV folded to the exact musical length (the reverb tail past the
# end is mixed back over the start, as it sounds when looping) -> lame.
import argparse
import array
import runpy
import os
import subprocess
import sys
import wave

sys.dont_write_bytecode = True   # no __pycache__ in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import compose  # noqa: E402

RATE = 44100
PEAK = 0.85 * 32767      # about -1.4 dBFS, leaving room for the encoder's overshoot
TARGET_RMS = 0.16 * 32767


def load_song(path):
    return runpy.run_path(path)['SONG']


def read_wav(path):
    with wave.open(path, 'rb') as w:
        assert w.getnchannels() == 2 and w.getsampwidth() == 2 and w.getframerate() == RATE
        data = array.array('h', w.readframes(w.getnframes()))
    return data


def write_wav(path, samples):
    with wave.open(path, 'wb') as w:
        w.setnchannels(2)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(samples.tobytes())


def fold_and_level(raw, frames, gain_db=0.0):
    """Cut to `frames` stereo frames, mix what rang on past the end over the start,
    bring to a common loudness and hold the rare peaks under the ceiling."""
    n = frames * 2
    loop = [float(x) for x in raw[:n]]
    loop += [0.0] * (n - len(loop))
    tail = raw[n:]
    for i in range(min(len(tail), n)):
        loop[i] += tail[i]
    rms = (sum(x * x for x in loop[::7]) / len(loop[::7])) ** 0.5 or 1.0
    gain = TARGET_RMS * 10 ** (gain_db / 20) / rms
    # limiter: a gain per 10 ms block, low enough for the block and its neighbours,
    # recovering slowly, interpolated sample by sample so it never steps
    block = 441 * 2
    count = (n + block - 1) // block
    need = [min(1.0, PEAK / max(1.0, gain * max(abs(x) for x in loop[b * block:(b + 1) * block])))
            for b in range(count)]
    # the piece is a circle: the block before the first is the last one
    g = [min(need[b - 1], need[b], need[(b + 1) % count]) for b in range(count)]
    for k in range(1, 2 * count):
        b = k % count
        g[b] = min(g[b], g[b - 1] + 0.01)
    g.append(g[0])
    out = array.array('h', bytes(2 * n))
    for b in range(count):
        start, end = b * block, min(n, (b + 1) * block)
        g0, step = g[b], (g[b + 1] - g[b]) / (end - start)
        for i in range(start, end):
            out[i] = int(round(loop[i] * gain * (g0 + step * (i - start))))
    return out


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('song')
    ap.add_argument('out')
    ap.add_argument('--work', required=True)
    ap.add_argument('--fluidsynth', default='fluidsynth')
    ap.add_argument('--lame', default='lame')
    ap.add_argument('--soundfont', required=True)
    a = ap.parse_args()

    table = load_song(a.song)
    song = compose.Song(table).build()
    stem = os.path.join(a.work, os.path.splitext(os.path.basename(a.song))[0])
    os.makedirs(a.work, exist_ok=True)
    with open(stem + '.mid', 'wb') as f:
        f.write(song.midi())
    subprocess.run([a.fluidsynth, '-ni', '-q', '-g', str(table.get('gain', 0.5)), '-r', str(RATE),
                    '-F', stem + '.raw.wav', a.soundfont, stem + '.mid'],
                   check=True, stdout=subprocess.DEVNULL)
    frames = int(round(song.seconds() * RATE))
    write_wav(stem + '.wav', fold_and_level(read_wav(stem + '.raw.wav'), frames, table.get('level_db', 0.0)))
    os.makedirs(os.path.dirname(os.path.abspath(a.out)), exist_ok=True)
    subprocess.run([a.lame, '--quiet', '-V', '3', '--noreplaygain', stem + '.wav', a.out], check=True)
    for tmp in (stem + '.raw.wav', stem + '.wav'):   # ten megabytes each; the MIDI stays for inspection
        os.remove(tmp)


if __name__ == '__main__':
    main()
