# Synthesises the two hit sounds straight into WAV and encodes them with lame:
# the heroine's hit is a bright paper-fan slap, the monster's a dull bonk that
# sags in pitch, so the ear tells who was struck without looking. Also the
# three sounds that tell the map to a player who does not see it: a blocked
# step (a short low knock), a way out (two rising notes) and something beside
# her (a soft high tick), each unlike the others and unlike the hits.
import argparse
import array
import math
import os
import random
import subprocess
import wave

RATE = 44100


def envelope(t, attack, decay):
    """Linear attack then exponential decay; t in seconds."""
    if t < attack:
        return t / attack
    return math.exp(-(t - attack) / decay)


def sweep(length, f0, f1, bend):
    """Phase of a sine gliding from f0 to f1 (exponential glide with time constant `bend`)."""
    phase, out = 0.0, []
    for i in range(int(length * RATE)):
        t = i / RATE
        f = f1 + (f0 - f1) * math.exp(-t / bend)
        phase += 2 * math.pi * f / RATE
        out.append(phase)
    return out


def heroine_hit():
    rng = random.Random(4)
    n = int(0.18 * RATE)
    body = sweep(0.18, 1100, 320, 0.025)
    lp = slow = 0.0
    out = []
    for i in range(n):
        t = i / RATE
        white = rng.uniform(-1, 1)
        lp += 0.35 * (white - lp)          # take the fizz off the top
        slow += 0.05 * (lp - slow)         # and the rumble off the bottom: a band-limited crack
        crack = (lp - slow) * 1.6 * envelope(t, 0.0008, 0.018)
        tone = math.sin(body[i]) * envelope(t, 0.0015, 0.045)
        ring = math.sin(body[i] * 2.01) * 0.25 * envelope(t, 0.0015, 0.025)
        out.append(0.55 * crack + 0.6 * tone + ring)
    return out


def monster_hit():
    rng = random.Random(9)
    n = int(0.30 * RATE)
    thud = sweep(0.30, 260, 70, 0.06)
    sag = sweep(0.30, 520, 330, 0.12)
    lp = 0.0
    out = []
    for i in range(n):
        t = i / RATE
        lp += 0.08 * (rng.uniform(-1, 1) - lp)   # dark noise for the impact
        impact = lp * 3.0 * envelope(t, 0.001, 0.025)
        low = math.sin(thud[i]) * envelope(t, 0.002, 0.09)
        # a soft square-ish wobble (odd harmonics only, rolled off) for the comic "ouch"
        p = sag[i]
        wob = (math.sin(p) + math.sin(3 * p) / 6 + math.sin(5 * p) / 20) * 0.35 * envelope(t, 0.004, 0.08)
        out.append(impact + 0.8 * low + wob)
    return out


def blocked_step():
    rng = random.Random(21)
    n = int(0.09 * RATE)
    knock = sweep(0.09, 180, 110, 0.03)
    lp = 0.0
    out = []
    for i in range(n):
        t = i / RATE
        lp += 0.2 * (rng.uniform(-1, 1) - lp)
        out.append(math.sin(knock[i]) * envelope(t, 0.001, 0.025) + 0.4 * lp * envelope(t, 0.0005, 0.008))
    return out


def way_out():
    out = []
    for f, start, length in ((660, 0.0, 0.12), (990, 0.11, 0.18)):
        first = int(start * RATE)
        while len(out) < first + int(length * RATE):
            out.append(0.0)
        for i in range(int(length * RATE)):
            t = i / RATE
            tone = math.sin(2 * math.pi * f * t) + 0.3 * math.sin(2 * math.pi * 2 * f * t)
            out[first + i] += 0.6 * tone * envelope(t, 0.004, 0.06)
    return out


def beside():
    n = int(0.06 * RATE)
    return [math.sin(2 * math.pi * 1320 * i / RATE) * envelope(i / RATE, 0.002, 0.012) for i in range(n)]


def write(path, samples, peak=0.8):
    fade = int(0.01 * RATE)                     # end exactly at zero: no click on cut-off
    for k in range(fade):
        samples[-1 - k] *= k / fade
    top = max(abs(x) for x in samples)
    data = array.array('h', (int(round(x / top * peak * 32767)) for x in samples))
    with wave.open(path, 'wb') as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(data.tobytes())


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('outdir')
    ap.add_argument('--work', required=True)
    ap.add_argument('--lame', default='lame')
    a = ap.parse_args()
    os.makedirs(a.work, exist_ok=True)
    os.makedirs(a.outdir, exist_ok=True)
    sounds = (('hitP', heroine_hit, 0.8), ('hitT', monster_hit, 0.8), ('blocked', blocked_step, 0.6),
              ('wayout', way_out, 0.6), ('beside', beside, 0.3))
    for name, make, peak in sounds:
        wav = os.path.join(a.work, name + '.wav')
        write(wav, make(), peak)
        subprocess.run([a.lame, '--quiet', '-m', 'm', '-b', '128', '--noreplaygain', wav,
                        os.path.join(a.outdir, name + '.mp3')], check=True)


if __name__ == '__main__':
    main()
