# Battle theme: fast E minor. Driving bass and string chugs under a brass tune,
# a bouncy xylophone-and-flute joke in G major, then a marcato strings climb.
# Lines: 'pitch:length' in eighth notes, 'r' rest, '|' bar checks.

BRASS_START = 'E5:3 B4:3 E5:2 | G5:2 F#5 E5 D5:2 E5:2 | F#5:3 D5:3 A4:2 | B4:4 r:2 B4 D5 |'

SONG = {
    'tempo': 160, 'beats': 4, 'unit': 0.5, 'key': 4, 'scale': (0, 2, 3, 5, 7, 8, 10), 'seed': 7, 'gain': 0.45, 'level_db': 1.0,
    'parts': {
        #             channel        GM program          mix
        'brass':   {'channel': 0, 'program': 61, 'volume': 105, 'pan': 60, 'velocity': 100, 'reverb': 40},
        'horns':   {'channel': 1, 'program': 60, 'volume': 80, 'pan': 80, 'velocity': 86, 'low': 52, 'reverb': 50},
        'chug':    {'channel': 2, 'program': 48, 'volume': 80, 'pan': 40, 'velocity': 80, 'centre': 57, 'reverb': 30},
        'strings': {'channel': 3, 'program': 48, 'volume': 100, 'pan': 70, 'velocity': 100, 'reverb': 50},
        'bass':    {'channel': 4, 'program': 34, 'volume': 110, 'pan': 64, 'velocity': 100, 'low': 36},
        'xylo':    {'channel': 5, 'program': 13, 'volume': 95, 'pan': 76, 'velocity': 100, 'reverb': 40},
        'flute':   {'channel': 6, 'program': 73, 'volume': 80, 'pan': 50, 'velocity': 86, 'reverb': 40},
        'timpani': {'channel': 7, 'program': 47, 'volume': 95, 'pan': 64, 'velocity': 100, 'low': 40},
        'drums':   {'channel': 9, 'volume': 100, 'velocity': 100},
    },
    'patterns': {
        # bass: (beat, length, chord tone)
        'drive':  [(i * 0.5, 0.45, t) for i, t in enumerate('RROR' 'RROR')],
        'gallop': [(0, 0.5, 'R'), (0.75, 0.25, 'R'), (1, 0.5, 'R'), (1.5, 0.5, 'O'),
                   (2, 0.5, 'R'), (2.75, 0.25, 'R'), (3, 0.5, '5'), (3.5, 0.5, 'O')],
        'bounce': [(0, 0.5, 'R'), (1, 0.5, '5'), (2, 0.5, 'R'), (3, 0.5, '5'), (3.5, 0.5, 'A', -10)],
        'boom':   [(0, 0.5, 'R'), (1.5, 0.5, 'R', -20), (2, 0.5, '5', -10), (3, 0.25, 'R', -20), (3.5, 0.5, 'R')],
        # chords: (beat, length, velocity change)
        'chug':   [(i * 0.5, 0.3, 0 if i % 2 == 0 else -12) for i in range(8)],
        'stabs':  [(0, 0.4, 10), (0.75, 0.4, 0), (1.5, 0.4, 0), (2.5, 0.4, 0), (3, 0.4, 10)],
        'offbeat': [(0.5, 0.3, 0), (1.5, 0.3, 0), (2.5, 0.3, 0), (3.5, 0.3, 0)],
    },
    'drums': {
        #        kick 36, snare 38, closed hat 42, low/high tom 45/50, crash 49
        'rock':   {36: 'X-----x-X-----x-', 38: '----X-------X---', 42: 'x-x-x-x-x-x-x-x-'},
        'crash':  {36: 'X-----x-X-----x-', 38: '----X-------X---', 42: '--x-x-x-x-x-x-x-', 49: 'X---------------'},
        'drive':  {36: 'X---X---X---X---', 38: '----X--o----X-o-', 42: 'x-x-x-x-x-x-x-x-'},
        'bounce': {36: 'X-------X-------', 38: '----x-------x---', 42: 'x-o-x-o-x-o-x-o-'},
        'intro':  {36: 'X--X--X---X-----', 38: '------------xxXX', 49: 'X---------------'},
        'fill':   {36: 'X-------x-------', 38: '----x---xoxo----', 50: '------------XX--', 45: '--------------XX'},
    },
    'sections': {
        'I': {
            'chords': 'Em | C | D | B7',
            'chug': ('comp', 'stabs', 14),
            'bass': ('bass', 'gallop'),
            'timpani': ('bass', 'boom'),
            'drums': ('drums', 'rock', 'fill', 'intro'),
        },
        'A': {
            'chords': 'Em | C | D | Em | Em | C | D | B7',
            'brass': BRASS_START + ' E5:3 B4:3 E5:2 | G5:2 A5 G5 E5:2 C5:2 | D5:2 E5 F#5 A5:2 F#5:2 | F#5:4 D#5:2 B4:2',
            'chug': ('comp', 'chug'),
            'bass': ('bass', 'drive'),
            'drums': ('drums', 'rock', 'fill', 'crash'),
        },
        'A2': {
            'chords': 'Em | C | D | Em | C | D | B7 | B7',
            'brass': BRASS_START + ' E5:2 G5:2 C6:3 B5 | A5:3 G5 F#5:2 D5:2 | D#5:3 E5 F#5:2 A5:2 | B5:4 r:4',
            'horns': ('harm', 'brass'),
            'chug': ('comp', 'chug'),
            'bass': ('bass', 'drive'),
            'drums': ('drums', 'drive', 'fill', 'crash'),
        },
        'B': {
            'chords': 'G | D/F# | Em | C | Am | D | B7 | B7',
            'xylo': 'D5 r G5 r B5 A5 G5 D5 | F#5 r A5 r D6:2 C6 A5 | B5:2 G5 E5 B4:2 E5 G5 | C5:2 E5 G5 C6:2 r:2 |'
                    ' A5 r C6 r A5 E5 A5 C6 | B5:2 A5 F#5 D5:2 F#5 A5 | F#5:2 D#5:2 B4:2 D#5:2 | F#5:4 r:4',
            'flute': ('double', 'xylo', 0, -10),
            'chug': ('comp', 'offbeat', -6),
            'bass': ('bass', 'bounce'),
            'drums': ('drums', 'bounce', 'fill'),
        },
        'C': {
            'chords': 'Am | Em/G | F | B7 | Am | Em | C | B7',
            'strings': 'A4:2 C5:2 E5:2 A5:2 | G5:3 F#5 E5:2 B4:2 | C5:2 F5:2 A5:2 C6:2 | B5:4 A5:2 F#5:2 |'
                       ' E5:3 A5 C6:2 A5:2 | B5:3 G5 E5:2 B4:2 | C5:2 E5:2 G5:2 C6:2 | B5:2 A5:2 F#5:2 D#5:2',
            'horns': ('harm', 'strings', -4),
            'chug': ('comp', 'stabs'),
            'bass': ('bass', 'gallop'),
            'timpani': ('bass', 'boom'),
            'drums': ('drums', 'drive', 'fill', 'crash'),
        },
    },
    'form': ['I', 'A', 'A2', 'B', 'C'],
}
