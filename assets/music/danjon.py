# Dungeon theme: a creeping D minor ostinato of plucked strings and timpani under
# a sneaking bassoon, an oboe climbing into harder harmony in the middle section.
# Lines: 'pitch:length' in eighth notes, 'r' rest, '|' bar checks.

SNEAK = ('D3 r F3 r A3:2 G#3 A3 | D4:2 C4 A3 Bb3:2 A3:2 | F3 r Bb3 r D4:2 C#4 D4 | E4:3 D4 C#4:2 A3:2 |'
         ' D3 r F3 r A3:2 G#3 A3 | Bb3:2 A3 G3 D4:2 Bb3:2 | F4:2 E4 D4 C#4:2 E4:2 | A3:2 r:2 A2:2 r:2')

SONG = {
    'tempo': 96, 'beats': 4, 'unit': 0.5, 'key': 2, 'scale': (0, 2, 3, 5, 7, 8, 10), 'seed': 5, 'gain': 0.55, 'level_db': -1.0,
    'parts': {
        #              channel        GM program          mix
        'bassoon':  {'channel': 0, 'program': 70, 'volume': 110, 'pan': 56, 'velocity': 100, 'reverb': 60},
        'clarinet': {'channel': 1, 'program': 71, 'volume': 80, 'pan': 76, 'velocity': 80, 'reverb': 60},
        'oboe':     {'channel': 2, 'program': 68, 'volume': 100, 'pan': 70, 'velocity': 96, 'reverb': 70},
        'pizz':     {'channel': 3, 'program': 45, 'volume': 100, 'pan': 44, 'velocity': 90, 'centre': 53},
        'tremolo':  {'channel': 4, 'program': 44, 'volume': 70, 'pan': 84, 'velocity': 70, 'centre': 62, 'reverb': 80},
        'bass':     {'channel': 5, 'program': 43, 'volume': 95, 'pan': 64, 'velocity': 86, 'low': 31},
        'timpani':  {'channel': 6, 'program': 47, 'volume': 90, 'pan': 64, 'velocity': 90, 'low': 38, 'reverb': 70},
        'drums':    {'channel': 9, 'volume': 80, 'velocity': 80},
    },
    'patterns': {
        # pizzicato: (beat, length, index into the chord spread over three octaves)
        'creep':  [(i * 0.5, 0.3, n) for i, n in enumerate((0, 2, 1, 2, 0, 2, 1, 3))],
        'climb':  [(i * 0.5, 0.3, n) for i, n in enumerate((0, 1, 2, 3, 4, 3, 2, 1))],
        # bass and timpani: (beat, length, chord tone)
        'long':   [(0, 4, 'R')],
        'pulse':  [(0, 1, 'R'), (2.5, 0.5, '5', -20), (3, 1, 'R', -10)],
        'heart':  [(0, 0.5, 'R'), (1, 0.5, 'R', -25), (2, 0.5, 'R', -10), (3, 0.5, 'R', -25)],
        'pad':    [],
    },
    'drums': {
        #        low tom 41, snare 38, closed hat 42, claves 75, crash 49
        'creep': {41: 'x-------o-----o-', 42: '--o---o---o---o-'},
        'tense': {41: 'x---x---x---x---', 42: 'o.o.o.o.o.o.o.o.', 38: '------------o.oo'},
        'gather': {41: 'x---x---x---x.xx', 38: '--------o.o.oooX', 42: 'o.o.o.o.' + '-' * 8},
        'hit':   {41: 'X-------o-----o-', 49: 'x---------------', 42: '--o---o---o---o-'},
    },
    'sections': {
        'I': {
            'chords': 'Dm | Dm | Bb | A',
            'pizz': ('arp', 'creep', -8),
            'bass': ('bass', 'long', -10),
            'timpani': ('bass', 'pulse', -10),
            'drums': ('drums', 'creep'),
        },
        'A': {
            'chords': 'Dm | Dm | Bb | A | Dm | Gm | Bb A | A7',
            'bassoon': SNEAK,
            'pizz': ('arp', 'creep'),
            'bass': ('bass', 'long'),
            'timpani': ('bass', 'pulse'),
            'drums': ('drums', 'creep', 'gather'),
        },
        'B': {
            'chords': 'Gm | Dm | Eb | A | Gm | Dm/F | E7 | A7',
            'oboe': 'G5:3 F5 D5:2 Bb4:2 | A4:3 Bb4 A4:2 F4:2 | G4:2 Bb4:2 Eb5:3 D5 | C#5:6 r:2 |'
                    ' Bb4:3 A4 G4:2 D5:2 | F5:3 E5 D5:2 A4:2 | G#4:2 B4:2 D5:2 E5:2 | C#5:2 E5:2 G5:2 r:2',
            'tremolo': ('pad', 'pad'),
            'pizz': ('arp', 'climb', -4),
            'bass': ('bass', 'long'),
            'timpani': ('bass', 'heart'),
            'drums': ('drums', 'tense', 'gather'),
        },
        'A2': {
            'chords': 'Dm | Dm | Bb | A | Dm | Gm | Bb A | A7',
            'bassoon': SNEAK,
            'clarinet': ('double', 'bassoon', 12, -6),
            'tremolo': ('pad', 'pad', -14),
            'pizz': ('arp', 'creep'),
            'bass': ('bass', 'long'),
            'timpani': ('bass', 'pulse'),
            'drums': ('drums', 'creep', None, 'hit'),
        },
    },
    'form': ['I', 'A', 'B', 'A2'],
}
