# Turns a song table (sections of melody lines, chord charts and named
# accompaniment patterns) into a Standard MIDI File. The songs themselves live
# beside this file, one module per piece; this file knows nothing of any tune.
import random
import struct

TICKS = 480  # per quarter note
NOTE_BASE = {'C': 0, 'D': 2, 'E': 4, 'F': 5, 'G': 7, 'A': 9, 'B': 11}
# chord quality -> semitones above the root
QUALITIES = {
    '': (0, 4, 7), 'm': (0, 3, 7), '7': (0, 4, 7, 10), 'm7': (0, 3, 7, 10),
    'maj7': (0, 4, 7, 11), 'sus4': (0, 5, 7), 'sus2': (0, 2, 7),
    'dim': (0, 3, 6), 'dim7': (0, 3, 6, 9), 'aug': (0, 4, 8), 'add9': (0, 4, 7, 14),
    '5': (0, 7), 'm6': (0, 3, 7, 9), '6': (0, 4, 7, 9),
}
DRUM_VELOCITY = {'X': 112, 'x': 88, 'o': 62, '.': 40}


def parse_pitch(tok):
    """'C#4' -> 61, 'Bb3' -> 58 (middle C is C4 = 60)."""
    name = tok[0].upper()
    rest = tok[1:]
    value = NOTE_BASE[name]
    while rest and rest[0] in '#b':
        value += 1 if rest[0] == '#' else -1
        rest = rest[1:]
    return value + 12 * (int(rest) + 1)


def parse_chord(sym):
    """'F#m7' -> (6, (0, 3, 7, 10)); a slash bass ('C/E') -> bass pitch class."""
    bass = None
    if '/' in sym:
        sym, b = sym.split('/')
        bass = NOTE_BASE[b[0]] + (1 if b[1:] == '#' else -1 if b[1:] == 'b' else 0)
    root = NOTE_BASE[sym[0]]
    i = 1
    if len(sym) > 1 and sym[1] in '#b':
        root += 1 if sym[1] == '#' else -1
        i = 2
    root %= 12
    quality = QUALITIES[sym[i:]]
    return root, quality, (root if bass is None else bass % 12)


class Song:
    def __init__(self, table):
        self.t = table
        self.beats = table['beats']
        self.unit = table.get('unit', 0.5)          # melody duration unit, in beats
        self.key = table.get('key', 0)             # tonic pitch class
        self.scale = table.get('scale', (0, 2, 4, 5, 7, 9, 11))
        self.rng = random.Random(table.get('seed', 1))
        self.events = {}                           # part -> [(tick, kind, data...)]
        self.bar = 0                               # bar index of the current section

    # ---- time helpers
    def tick(self, beats):
        return int(round(beats * TICKS))

    def add_note(self, part, start_beats, dur_beats, pitch, vel):
        vel = max(1, min(127, int(vel + self.rng.randint(-5, 5))))
        on = self.tick(start_beats)
        off = self.tick(start_beats + dur_beats) - 4
        self.events.setdefault(part, []).append((on, off, pitch, vel))

    # ---- chords
    def chord_spans(self, chart):
        """Chord chart 'C | G Am | F' -> [(start_beat, end_beat, chord)] within a section."""
        spans = []
        bars = [b.split() for b in chart.split('|')]
        for i, bar in enumerate(bars):
            each = self.beats / len(bar)
            for j, sym in enumerate(bar):
                s = i * self.beats + j * each
                spans.append((s, s + each, parse_chord(sym)))
        return spans, len(bars)

    @staticmethod
    def chord_at(spans, beat):
        for k, (s, e, c) in enumerate(spans):
            if s <= beat < e:
                return k, c
        return len(spans) - 1, spans[-1][2]

    # ---- melody lines
    def parse_line(self, text, bars, label):
        """Tokens 'E5:2', 'r:1', '_:2' (extend previous note), '|' bar checks."""
        notes = []
        pos = 0.0
        barno = 0
        for tok in text.split():
            if tok == '|':
                barno += 1
                if abs(pos - barno * self.beats) > 1e-6:
                    raise ValueError('%s: bar %d has %.2f beats' % (label, barno, pos - (barno - 1) * self.beats))
                continue
            name, _, d = tok.partition(':')
            dur = float(d or 1) * self.unit
            if name == 'r':
                pass
            elif name == '_':
                p, s, dd = notes[-1]
                notes[-1] = (p, s, dd + dur)
            else:
                notes.append(([parse_pitch(x) for x in name.split('+')], pos, dur))
            pos += dur
        if abs(pos - bars * self.beats) > 1e-6:
            raise ValueError('%s: %.2f beats, expected %d' % (label, pos, bars * self.beats))
        return notes

    def play_line(self, part, notes, base, vel):
        for pitches, s, d in notes:
            accent = 8 if abs(s % self.beats) < 1e-6 else (3 if abs(s % 1) < 1e-6 else 0)
            for p in pitches:
                self.add_note(part, base + s, d, p, vel + accent)

    def harmonise(self, part, notes, spans, base, vel, floor):
        """A second voice under the melody: the nearest chord tone at least a third below."""
        for pitches, s, d in notes:
            top = pitches[0]
            _, (root, quality, _) = self.chord_at(spans, s)
            tones = {(root + q) % 12 for q in quality}
            if d < 0.75 and abs(s % 1) > 1e-6:
                tones = {(self.key + q) % 12 for q in self.scale}   # passing note: a scale third
            p = top - 3
            while p % 12 not in tones:
                p -= 1
            if p >= floor:
                self.add_note(part, base + s, d, p, vel)

    # ---- accompaniment
    def voicing(self, chord, centre, prev):
        root, quality, _ = chord
        pcs = [(root + q) % 12 for q in quality[:4]]
        best = None
        for inv in range(len(pcs)):
            notes = []
            last = centre - 7
            for pc in pcs[inv:] + pcs[:inv]:
                n = last + 1
                while n % 12 != pc:
                    n += 1
                notes.append(n)
                last = n
            shift = round((centre - sum(notes) / len(notes)) / 12) * 12
            notes = [n + shift for n in notes]
            cost = abs(sum(notes) / len(notes) - centre)
            if prev:
                cost += 0.5 * sum(min(abs(n - q) for q in prev) for n in notes)
            if best is None or cost < best[0]:
                best = (cost, notes)
        return best[1]

    def bass_pitch(self, chord, tone, nxt, low):
        root, quality, bass = chord
        base = bass if tone == 'R' else root
        p = low + (base - low) % 12
        if tone == 'R':
            return p
        if tone == 'O':
            return p + 12
        if tone == '5':
            return p + 7 if p + 7 < low + 14 else p - 5
        if tone == '3':
            return p + quality[1]
        if tone == '7':
            return p + (quality[3] if len(quality) > 3 else 10)
        if tone == 'A':       # step into the next chord root from below
            target = low + (nxt[0] - low) % 12
            return target - 1 if nxt[0] != root else p + 7
        raise ValueError(tone)

    def accompany(self, part, kind, pattern, spans, bars, base, vel, opts):
        prev = None
        centre = opts.get('centre', 60)
        low = opts.get('low', 36)
        for bar in range(bars):
            for step in pattern:
                at = bar * self.beats + step[0]
                if at >= bars * self.beats:
                    continue
                k, chord = self.chord_at(spans, at)
                dur = step[1]
                if kind == 'bass':
                    nxt = spans[k + 1][2] if k + 1 < len(spans) else spans[0][2]
                    self.add_note(part, base + at, dur, self.bass_pitch(chord, step[2], nxt, low), vel + step[3] if len(step) > 3 else vel)
                elif kind == 'comp':
                    v = self.voicing(chord, centre, prev)
                    prev = v
                    for p in v:
                        self.add_note(part, base + at, dur, p, vel + (step[2] if len(step) > 2 else 0))
                elif kind == 'arp':
                    v = self.voicing(chord, centre, None)
                    ext = v + [n + 12 for n in v] + [n + 24 for n in v]
                    self.add_note(part, base + at, dur, ext[step[2]], vel + (step[3] if len(step) > 3 else 0))
                elif kind == 'pad':
                    pass
        if kind == 'pad':
            for s, e, chord in spans:
                v = self.voicing(chord, centre, prev)
                prev = v
                for p in v:
                    self.add_note(part, base + s, e - s, p, vel)

    def drums(self, part, grid, bars, base, vel_scale, fill=None, first=None):
        """Grid: {drum note: 'X-x-o-...'} with one character per step (16ths by default);
        optional grids replace the last bar (a fill) and the first bar (a crash)."""
        for bar in range(bars):
            g = grid
            if fill is not None and bar == bars - 1:
                g = fill
            elif first is not None and bar == 0:
                g = first
            for note, row in g.items():
                row = row.replace(' ', '')
                step = self.beats / len(row)
                for i, ch in enumerate(row):
                    if ch in DRUM_VELOCITY:
                        self.add_note(part, base + bar * self.beats + i * step, min(step, 0.25), note,
                                      DRUM_VELOCITY[ch] * vel_scale)

    # ---- whole piece
    def build(self):
        t = self.t
        base = 0.0
        for name in t['form']:
            sec = t['sections'][name]
            spans, bars = self.chord_spans(sec['chords'])
            lines = {}
            for part, part_def in sec.items():
                if part == 'chords':
                    continue
                info = t['parts'][part]
                # a trailing int in a pattern tuple lifts or lowers this section's velocity
                lift = isinstance(part_def, tuple) and isinstance(part_def[-1], int) and not (part_def[0] == 'double' and len(part_def) == 3)
                vel = info.get('velocity', 90) + (part_def[-1] if lift else 0)
                if isinstance(part_def, str):
                    lines[part] = self.parse_line(part_def, bars, '%s/%s' % (name, part))
                    self.play_line(part, lines[part], base, vel)
                elif part_def[0] == 'harm':
                    self.harmonise(part, lines[part_def[1]], spans, base, vel, info.get('low', 48))
                elif part_def[0] == 'drums':
                    named = [t['drums'][x] if isinstance(x, str) else None for x in part_def[2:4]] + [None, None]
                    self.drums(part, t['drums'][part_def[1]], bars, base, vel / 100.0, named[0], named[1])
                elif part_def[0] == 'double':     # another part's line, shifted by semitones
                    for pitches, s, d in lines[part_def[1]]:
                        for p in pitches:
                            self.add_note(part, base + s, d, p + part_def[2], vel)
                else:
                    kind, pat = part_def[0], part_def[1]
                    self.accompany(part, kind, t['patterns'][pat], spans, bars, base, vel, info)
            base += bars * self.beats
        self.length_beats = base
        return self

    def seconds(self):
        return self.length_beats * 60.0 / self.t['tempo']

    def midi(self, tail_seconds=3.0):
        """Format-1 MIDI bytes; the last track ends tail_seconds after the music so tails render."""
        t = self.t
        end = self.tick(self.length_beats)
        tail = self.tick(tail_seconds * t['tempo'] / 60.0)
        tempo = int(round(60000000 / t['tempo']))
        tracks = [[(0, b'\xff\x51\x03' + struct.pack('>I', tempo)[1:]),
                   (0, b'\xff\x58\x04' + bytes([self.beats, 2, 24, 8])),
                   (end + tail, b'\xff\x01\x03end')]]
        for name, info in t['parts'].items():
            ch = info['channel']
            ev = [(0, bytes([0xB0 | ch, 0, 0])),
                  (0, bytes([0xC0 | ch, info.get('program', 0)])),
                  (0, bytes([0xB0 | ch, 7, info.get('volume', 100)])),
                  (0, bytes([0xB0 | ch, 10, info.get('pan', 64)])),
                  (0, bytes([0xB0 | ch, 91, info.get('reverb', 40)])),
                  (0, bytes([0xB0 | ch, 93, info.get('chorus', 0)]))]
            for on, off, p, v in self.events.get(name, []):
                ev.append((on, bytes([0x90 | ch, p, v])))
                ev.append((off, bytes([0x80 | ch, p, 0])))
            tracks.append(ev)
        out = b'MThd' + struct.pack('>IHHH', 6, 1, len(tracks), TICKS)
        for ev in tracks:
            # note-offs before note-ons at the same tick, so repeated notes retrigger
            ev.sort(key=lambda e: (e[0], 0 if (e[1][0] & 0xF0) in (0xB0, 0xC0, 0xFF) else 1 if (e[1][0] & 0xF0) == 0x80 else 2))
            data = b''
            now = 0
            for at, msg in ev:
                data += vlq(at - now) + msg
                now = at
            data += b'\x00\xff\x2f\x00'
            out += b'MTrk' + struct.pack('>I', len(data)) + data
        return out


def vlq(n):
    out = [n & 0x7F]
    n >>= 7
    while n:
        out.append(0x80 | (n & 0x7F))
        n >>= 7
    return bytes(reversed(out))
