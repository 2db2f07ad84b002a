# Final battle theme: C minor at full stretch. Orchestra hits and organ open,
# brass over racing strings, a choir with organ in the middle, then a heroic
# turn to E-flat major before the brass theme returns with the choir beneath it.
# Lines: 'pitch:length' in eighth notes, 'r' rest, '|' bar checks.

THEME = ('G4:2 C5:2 Eb5:3 D5 | C5:2 G5:4 F5 Eb5 | Eb5:3 F5 Eb5:2 C5:2 | D5:4 F5:2 Bb4:2 |'
         ' Ab4:2 C5:2 F5:3 Eb5 | D5:2 B4:2 G4:2 D5:2 | Eb5:3 D5 C5:2 G5:2 | F5:2 D5:2 B4:2 G4:2')

SONG = {
    'tempo': 144, 'beats': 4, 'unit': 0.5, 'key': 0, 'scale': (0, 2, 3, 5, 7, 8, 11), 'seed': 3, 'gain': 0.4, 'level_db': 1.0,
    'parts': {
        #             channel        GM program          mix
        'brass':   {'channel': 0, 'program': 61, 'volume': 105, 'pan': 60, 'velocity': 102, 'reverb': 60},
        'trumpet': {'channel': 1, 'program': 56, 'volume': 100, 'pan': 70, 'velocity': 100, 'reverb': 60},
        'racing':  {'channel': 2, 'program': 48, 'volume': 85, 'pan': 40, 'velocity': 84, 'centre': 55, 'reverb': 50},
        'choir':   {'channel': 3, 'program': 52, 'volume': 95, 'pan': 84, 'velocity': 88, 'centre': 62, 'low': 53, 'reverb': 90},
        'organ':   {'channel': 4, 'program': 19, 'volume': 70, 'pan': 64, 'velocity': 80, 'centre': 55, 'reverb': 90},
        'bass':    {'channel': 5, 'program': 43, 'volume': 110, 'pan': 64, 'velocity': 100, 'low': 36},
        'hits':    {'channel': 6, 'program': 55, 'volume': 90, 'pan': 64, 'velocity': 100, 'centre': 60, 'reverb': 70},
        'timpani': {'channel': 7, 'program': 47, 'volume': 100, 'pan': 64, 'velocity': 104, 'low': 36, 'reverb': 70},
        'strings': {'channel': 8, 'program': 49, 'volume': 90, 'pan': 50, 'velocity': 90, 'reverb': 70},
        'drums':   {'channel': 9, 'volume': 95, 'velocity': 100},
    },
    'patterns': {
        # strings: (beat, length, index into the chord spread over three octaves)
        'race':  [(i * 0.25, 0.22, n) for i, n in enumerate((0, 1, 2, 1) * 4)],
        'surge': [(i * 0.25, 0.22, n) for i, n in enumerate((0, 1, 2, 3, 2, 1, 2, 3, 4, 3, 2, 3, 4, 5, 4, 3))],
        # bass and timpani: (beat, length, chord tone)
        'drive': [(i * 0.5, 0.45, t) for i, t in enumerate('RROR' 'RRO5')],
        'long':  [(0, 2, 'R'), (2, 2, '5')],
        'boom':  [(0, 0.5, 'R'), (1.5, 0.5, 'R', -20), (3, 0.25, 'R', -25), (3.25, 0.25, 'R', -20), (3.5, 0.5, 'R', -10)],
        'roll':  [(i * 0.25, 0.25, 'R', -40 + i * 2) for i in range(16)],
        # chords: (beat, length, velocity change)
        'hits':  [(0, 0.5, 0), (1.5, 0.5, -10), (3, 0.5, -10)],
        'pad':   [],
    },
    'drums': {
        #        kick 36, snare 38, closed hat 42, low/mid tom 45/47, crash 49, ride 51
        'epic':  {36: 'X-----x-X-x-----', 38: '----X-------X---', 42: 'x-x-x-x-x-x-x-x-'},
        'crash': {36: 'X-----x-X-x-----', 38: '----X-------X---', 42: '--x-x-x-x-x-x-x-', 49: 'X---------------'},
        'half':  {36: 'X-------X-------', 38: '--------X-------', 51: 'x---x---x---x---'},
        'fill':  {36: 'X-------X-------', 38: '----X---xxxx----', 47: '------------XX--', 45: '--------------XX'},
        'intro': {36: 'X-----X-----X---', 45: '------------XXXX', 49: 'X---------------'},
    },
    'sections': {
        'I': {
            'chords': 'Cm | Ab | Fm | G',
            'hits': ('comp', 'hits'),
            'organ': ('pad', 'pad'),
            'bass': ('bass', 'long'),
            'timpani': ('bass', 'boom'),
            'drums': ('drums', 'intro', 'fill', 'intro'),
        },
        'A': {
            'chords': 'Cm | Cm | Ab | Bb | Fm | G | Cm | G7',
            'brass': THEME,
            'racing': ('arp', 'race'),
            'choir': ('pad', 'pad', -16),
            'bass': ('bass', 'drive'),
            'timpani': ('bass', 'boom', -14),
            'drums': ('drums', 'epic', 'fill', 'crash'),
        },
        'B': {
            'chords': 'Ab | Eb | Fm | Cm | Ab | Eb/G | F | G',
            'choir': 'C5:4 Eb5:4 | Bb4:4 G4:4 | Ab4:4 C5:4 | G4:8 | C5:4 Eb5:4 | G5:6 F5:2 | C5:4 A4:4 | B4:8',
            'organ': ('pad', 'pad'),
            'racing': ('arp', 'race', -10),
            'bass': ('bass', 'long'),
            'timpani': ('bass', 'roll', 10),
            'drums': ('drums', 'half', 'fill'),
        },
        'C': {
            'chords': 'Eb | Bb/D | Cm | Ab | Fm | Bb | G | G',
            'trumpet': 'Eb5:2 G5:2 Bb5:3 Ab5 | F5:3 D5 Bb4:2 D5:2 | Eb5:3 D5 C5:2 G5:2 | Ab5:6 G5 F5 |'
                       ' F5:3 Eb5 C5:2 F5:2 | D5:4 F5:2 Bb5:2 | B5:4 G5:2 D5:2 | G5:2 F5:2 D5:2 B4:2',
            'strings': ('double', 'trumpet', -12),
            'brass': ('harm', 'trumpet', -6),
            'racing': ('arp', 'surge'),
            'bass': ('bass', 'drive'),
            'timpani': ('bass', 'boom'),
            'drums': ('drums', 'epic', 'fill', 'crash'),
        },
        'A2': {
            'chords': 'Cm | Cm | Ab | Bb | Fm | G | Cm | G7',
            'brass': THEME,
            'choir': ('harm', 'brass'),
            'organ': ('pad', 'pad', -20),
            'racing': ('arp', 'surge'),
            'hits': ('comp', 'hits', -20),
            'bass': ('bass', 'drive'),
            'timpani': ('bass', 'boom'),
            'drums': ('drums', 'epic', 'fill', 'crash'),
        },
    },
    'form': ['I', 'A', 'B', 'C', 'A2'],
}
