# Looks at baked sounds the way an ear would have to without speakers: decodes
# each MP3 with lame and reports length, peak, loudness, leading silence and how
# well the end joins the start. Optional --png writes a waveform picture per file.
import array
import os
import subprocess
import sys
import tempfile
import wave


def decode(path, lame='lame'):
    with tempfile.TemporaryDirectory() as d:
        out = os.path.join(d, 'x.wav')
        subprocess.run([lame, '--quiet', '--decode', path, out], check=True)
        with wave.open(out, 'rb') as w:
            rate, ch = w.getframerate(), w.getnchannels()
            data = array.array('h', w.readframes(w.getnframes()))
    return rate, ch, data


def rms(xs):
    return (sum(x * x for x in xs) / max(1, len(xs))) ** 0.5 / 32768


def report(path, png=None):
    rate, ch, data = decode(path)
    frames = len(data) // ch
    n50 = int(0.05 * rate) * ch
    lead = 0
    while lead < len(data) and abs(data[lead]) < 64:
        lead += 1
    peak = max(abs(x) for x in data) / 32768
    head, tail = rms(data[:n50]), rms(data[-n50:])
    # the jump across the seam compared with a typical neighbouring-sample step
    seam = abs(data[0] - data[-ch]) / 32768
    step = sum(abs(data[i] - data[i - ch]) for i in range(ch, len(data), 97)) / (len(data) / 97) / 32768
    print('%-28s %7.3f s  peak %.2f  rms %.3f  lead-in %5.1f ms  first/last 50ms rms %.3f/%.3f  seam jump %.4f (typ %.4f)'
          % (os.path.basename(path), frames / rate, peak, rms(data[::5]), lead / ch / rate * 1000, head, tail, seam, step))
    if png:
        width, height = 1600, 200
        cols = []
        per = max(1, len(data) // width)
        for i in range(width):
            chunk = data[i * per:(i + 1) * per:ch]
            cols.append((min(chunk, default=0), max(chunk, default=0)))
        with tempfile.NamedTemporaryFile('w', suffix='.pgm', delete=False) as f:
            f.write('P2 %d %d 255\n' % (width, height))
            for y in range(height):
                v = 32768 - y * 65536 // height
                f.write(' '.join('0' if lo <= v <= hi else '255' for lo, hi in cols) + '\n')
        subprocess.run(['convert', f.name, png], check=True)
        os.unlink(f.name)


if __name__ == '__main__':
    args = sys.argv[1:]
    pngdir = None
    if args and args[0] == '--png':
        pngdir, args = args[1], args[2:]
    for p in args:
        report(p, os.path.join(pngdir, os.path.basename(p) + '.png') if pngdir else None)
