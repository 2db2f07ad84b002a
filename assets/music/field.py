# World map theme: an open, striding march in D major. Trumpet tune with horns
# beneath it, a flute-led middle section in B minor, then the tune with the full band.
# Lines: 'pitch:length' in eighth notes, 'r' rest, '|' bar checks.

SONG = {
    'tempo': 126, 'beats': 4, 'unit': 0.5, 'key': 2, 'seed': 11, 'gain': 0.45,
    'parts': {
        #            channel        GM program          mix
        'lead':    {'channel': 0, 'program': 56, 'volume': 100, 'pan': 60, 'velocity': 96, 'reverb': 50},   # trumpet
        'horns':   {'channel': 1, 'program': 60, 'volume': 85, 'pan': 76, 'velocity': 80, 'low': 50, 'reverb': 60},  # french horn
        'strings': {'channel': 2, 'program': 48, 'volume': 70, 'pan': 50, 'velocity': 70, 'centre': 62, 'reverb': 70},
        'harp':    {'channel': 3, 'program': 46, 'volume': 80, 'pan': 84, 'velocity': 74, 'centre': 67},
        'bass':    {'channel': 4, 'program': 32, 'volume': 105, 'pan': 64, 'velocity': 96, 'low': 38},
        'flute':   {'channel': 5, 'program': 73, 'volume': 100, 'pan': 70, 'velocity': 94, 'reverb': 60},
        'bells':   {'channel': 6, 'program': 9, 'volume': 60, 'pan': 40, 'velocity': 70},                  # glockenspiel
        'counter': {'channel': 7, 'program': 48, 'volume': 80, 'pan': 40, 'velocity': 84, 'reverb': 60},
        'drums':   {'channel': 9, 'volume': 95, 'velocity': 100},
    },
    'patterns': {
        # bass: (beat, length, chord tone)
        'march':  [(0, 1, 'R'), (1, 0.5, 'R'), (1.5, 0.5, '5'), (2, 1, 'O'), (3, 1, '5')],
        'walk':   [(0, 1.5, 'R'), (1.5, 0.5, 'R'), (2, 1, '5'), (3, 1, 'A')],
        'half':   [(0, 2, 'R'), (2, 2, '5')],
        # harp: (beat, length, index into the chord spread over three octaves)
        'ripple': [(i * 0.5, 0.5, n) for i, n in enumerate((0, 1, 2, 3, 4, 3, 2, 1))],
        'pad':    [],
    },
    'drums': {
        #       kick 36, snare 38, closed hat 42, open hat 46, crash 49, ride 51
        'march': {36: 'X-------x-------', 38: '----x-------x--o', 42: 'x-o-x-o-x-o-x-o-'},
        'light': {36: 'x-------x-------', 42: '--o---o---o---o-', 51: 'o---o---o---o---'},
        'crash': {36: 'X-------x-------', 38: '----x-------x--o', 49: 'X---------------', 42: '--o-x-o-x-o-x-o-'},
        'fill':  {36: 'X-------x-------', 38: '----x-o-xoxoXxXx'},
        'roll':  {36: 'x---------------', 38: '--------o.o.x.xX', 51: 'o---o---'+'-' * 8},
    },
    'sections': {
        'A': {
            'chords': 'D | G | A | D | G | D/F# | Em7 A | A',
            'lead':  'A4:2 D5 E5 F#5:3 E5 | D5:2 B4:2 G4:4 | C#5:2 E5 D5 C#5:2 A4:2 | D5:5 r A4 B4 |'
                     ' B4:2 D5 G5 G5:3 F#5 | F#5:2 E5 D5 A5:4 | G5:2 F#5 E5 E5:2 F#5 G5 | E5:6 r:2',
            'horns': ('harm', 'lead'),
            'strings': ('pad', 'pad', -10),
            'bass': ('bass', 'march'),
            'harp': ('arp', 'ripple', -12),
            'drums': ('drums', 'march', 'fill', 'crash'),
        },
        'A2': {
            'chords': 'D | G | A | D | G | D/F# | Em7 A7 | D',
            'lead':  'A4:2 D5 E5 F#5:3 E5 | D5:2 B4:2 G4:4 | C#5:2 E5 D5 C#5:2 A4:2 | D5:5 r A4 B4 |'
                     ' B4:2 D5 G5 G5:3 F#5 | F#5:2 D5 F#5 A5:3 G5 | F#5:2 E5:2 E5 D5 C#5 E5 | D5:6 r:2',
            'horns': ('harm', 'lead'),
            'strings': ('pad', 'pad'),
            'bass': ('bass', 'march'),
            'harp': ('arp', 'ripple', -8),
            'drums': ('drums', 'march', 'roll'),
        },
        'B': {
            'chords': 'Bm | F#m | G | D | Em | Bm | G | A7',
            'flute': 'F#5:3 E5 D5:2 B4:2 | C#5:3 D5 E5:2 C#5:2 | D5:2 B4 C#5 D5:2 G5:2 | F#5:6 E5 D5 |'
                     ' E5:3 F#5 G5:2 E5:2 | F#5:3 E5 D5:2 B4:2 | G4:2 B4:2 D5:2 G5:2 | A5:3 G5 E5:2 C#5:2',
            'bells': ('double', 'flute', 12, -14),
            'strings': ('pad', 'pad'),
            'bass': ('bass', 'half'),
            'harp': ('arp', 'ripple'),
            'drums': ('drums', 'light', 'fill'),
        },
        'C': {
            'chords': 'D | G | A | D | G | D/F# | Em7 A7 | D',
            'lead':  'A4:2 D5 E5 F#5:3 E5 | D5:2 B4:2 G4:4 | C#5:2 E5 D5 C#5:2 A4:2 | D5:5 r A4 B4 |'
                     ' B4:2 D5 G5 G5:3 F#5 | F#5:2 D5 F#5 A5:3 G5 | F#5:2 E5:2 E5 D5 C#5 E5 | D5:4 r:2 F#4 G4',
            'horns': ('harm', 'lead', 6),
            'counter': 'F#4:4 A4:4 | B4:4 D5:4 | C#5:4 E5:4 | F#5:4 A4:4 |'
                       ' G4:4 B4:4 | A4:4 D5:4 | B4:4 A4:2 G4:2 | F#4:4 A4:4',
            'strings': ('pad', 'pad'),
            'bass': ('bass', 'walk', 4),
            'harp': ('arp', 'ripple'),
            'drums': ('drums', 'march', 'fill', 'crash'),
        },
    },
    'form': ['A', 'A2', 'B', 'C'],
}
