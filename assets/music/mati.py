# Town theme: a homely waltz in G major. Ocarina tune over guitar and an
# oom-pah-pah accordion; a clarinet answers in the middle section, then both together.
# Lines: 'pitch:length' in eighth notes, 'r' rest, '|' bar checks.

TUNE_START = 'D5:3 B4 C5 D5 | E5:2 D5:2 B4:2 | C5:3 E5 D5 C5 | A4:4 B4 C5 |'

SONG = {
    'tempo': 108, 'beats': 3, 'unit': 0.5, 'key': 7, 'seed': 23, 'gain': 0.5, 'level_db': -1.5,
    'parts': {
        #              channel        GM program          mix
        'ocarina':  {'channel': 0, 'program': 79, 'volume': 100, 'pan': 58, 'velocity': 92, 'reverb': 60},
        'clarinet': {'channel': 1, 'program': 71, 'volume': 95, 'pan': 72, 'velocity': 88, 'low': 50, 'reverb': 55},
        'guitar':   {'channel': 2, 'program': 24, 'volume': 90, 'pan': 80, 'velocity': 78, 'centre': 57},
        'accordion': {'channel': 3, 'program': 21, 'volume': 62, 'pan': 44, 'velocity': 66, 'centre': 62, 'reverb': 40},
        'bass':     {'channel': 4, 'program': 32, 'volume': 100, 'pan': 64, 'velocity': 92, 'low': 36},
        'strings':  {'channel': 5, 'program': 49, 'volume': 60, 'pan': 50, 'velocity': 64, 'centre': 64, 'reverb': 80},
        'flute':    {'channel': 6, 'program': 73, 'volume': 70, 'pan': 36, 'velocity': 76, 'reverb': 60},
        'drums':    {'channel': 9, 'volume': 80, 'velocity': 70},
    },
    'patterns': {
        'oompah': [(0, 1, 'R'), (2, 1, '5', -14)],
        'roots':  [(0, 3, 'R')],
        'pahpah': [(1, 0.6, 0), (2, 0.6, -6)],
        # guitar: (beat, length, index into the chord spread over three octaves)
        'pick':   [(0, 0.5, 0), (0.5, 0.5, 2), (1, 0.5, 4), (1.5, 0.5, 3), (2, 0.5, 2), (2.5, 0.5, 1)],
        'pad':    [],
    },
    'drums': {
        #        kick 36, side stick 37, tambourine 54, shaker 82, triangle 81
        'waltz': {36: 'x-----', 82: 'o.o.o.', 54: '--o-o-'},
        'soft':  {36: 'o-----', 82: 'o.o.o.'},
        'turn':  {36: 'x-----', 37: '--o-o-', 81: 'X-----', 82: 'o.o.o.'},
    },
    'sections': {
        'I': {
            'chords': 'G | D7',
            'guitar': ('arp', 'pick'),
            'bass': ('bass', 'roots'),
            'drums': ('drums', 'soft'),
        },
        'A': {
            'chords': 'G | Em | C | D7 | G | B7 | Em | D',
            'ocarina': TUNE_START + ' D5:3 G5 F#5 E5 | D#5:2 F#5:2 B4:2 | E5:3 G5 F#5 E5 | D5:4 r:2',
            'guitar': ('arp', 'pick'),
            'accordion': ('comp', 'pahpah'),
            'bass': ('bass', 'oompah'),
            'drums': ('drums', 'waltz', 'turn'),
        },
        'A2': {
            'chords': 'G | Em | C | D7 | G/B | C | D7 | G',
            'ocarina': TUNE_START + ' D5:3 G5 F#5 E5 | E5:3 D5 C5 E5 | D5:2 C5 B4 A4:2 | G4:4 r:2',
            'guitar': ('arp', 'pick'),
            'accordion': ('comp', 'pahpah'),
            'strings': ('pad', 'pad', -8),
            'bass': ('bass', 'oompah'),
            'drums': ('drums', 'waltz', 'turn'),
        },
        'B': {
            'chords': 'C | G/B | Am | Em | F | C | Am | D7',
            'clarinet': 'E5:3 F5 E5 D5 | D5:4 B4:2 | C5:3 D5 C5 B4 | B4:4 G4:2 |'
                        ' A4:2 C5:2 F5:2 | E5:3 D5 C5:2 | C5:2 B4:2 A4:2 | F#4:2 A4:2 C5:2',
            'guitar': ('arp', 'pick', -6),
            'strings': ('pad', 'pad'),
            'bass': ('bass', 'oompah'),
            'drums': ('drums', 'soft', 'turn'),
        },
        'A3': {
            'chords': 'G | Em | C | D7 | G/B | C | D7 | G',
            'ocarina': TUNE_START + ' D5:3 G5 F#5 E5 | E5:3 D5 C5 E5 | D5:2 C5 B4 A4:2 | G4:4 r:2',
            'clarinet': ('harm', 'ocarina', -6),
            'flute': ('double', 'ocarina', 12, -10),
            'guitar': ('arp', 'pick'),
            'accordion': ('comp', 'pahpah'),
            'strings': ('pad', 'pad', -4),
            'bass': ('bass', 'oompah'),
            'drums': ('drums', 'waltz', 'turn'),
        },
    },
    'form': ['I', 'A', 'A2', 'B', 'A3'],
}
