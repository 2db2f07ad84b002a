#!/usr/bin/env python3
"""A player who does not see the screen, scripted: she plays through
`porpor-tool replay` with speech on and decides only by what the game said
(the dump's `spoken`) and what the around window lists (`around`). She picks
options by their spoken text, walks only by choosing entries of the around
window, and never reads a coordinate, a mode or a map number.

From the title she talks to her mother (the farewell) and her sister, greets
the village chief, opens the chests beside his house, buys a sword and
equips it, buys at the item shop, leaves for the world map, wins battles
there and walks on to the castle town.

usage: blind_player.py PORPOR-TOOL DATA-DIR [--write-script FILE]
--write-script keeps every line she sent: the opening replay whose
utterances tests/e2e/speech_opening.*.txt hold."""
import json
import re
import subprocess
import sys

OPTION = re.compile(r'^\s*([ZXCVBASDFGQW])\s*[:：]\s*(.+)$')
STEPS = re.compile(r'(\d+)\s*歩')


class Player:
    def __init__(self, tool, data):
        self.game = subprocess.Popen([tool, 'replay', '-', '--dir', data], stdin=subprocess.PIPE,
                                     stdout=subprocess.PIPE, text=True, bufsize=1)
        self.sent = []
        self.heard = []      # every utterance, in order
        self.last = []       # the utterances of the last look
        self.around = []

    def send(self, line):
        self.sent.append(line)
        self.game.stdin.write(line + '\n')
        self.game.stdin.flush()

    def look(self):
        """Listens: what was said since the last look, and the around list."""
        self.send('state -')
        line = self.game.stdout.readline()
        if not line:
            raise SystemExit('the game ended unexpectedly')
        dump = json.loads(line)
        self.last = [u['text'] for u in dump['spoken']]
        self.heard += self.last
        self.around = dump['around']
        return self.last

    def press(self, key, wait=20):
        self.send('keys %s 1' % key)
        self.send('wait %d' % wait)
        return self.look()

    def options(self, texts=None):
        """The options just said: "Z : はい", "Z:戦う、X:魔法" -> [(key, text)]."""
        found = []
        for text in texts if texts is not None else self.last:
            for part in re.split('、|; ', text):
                m = OPTION.match(part)
                if m:
                    found.append((m.group(1), m.group(2)))
        return found

    def choose(self, words, texts=None, starts=False):
        for key, text in self.options(texts):
            if (text.startswith(words) if starts else words in text):
                return key, text
        raise SystemExit('no option with %r among %r' % (words, self.options(texts)))

    def walk_to(self, name):
        """Opens the around window and walks to the entry that starts with name."""
        self.send('say around')
        self.send('wait 20')
        self.look()
        key, text = self.choose(name, starts=True)
        m = STEPS.search(text)
        steps = int(m.group(1)) if m else 0
        self.send('keys %s 1' % key)
        # A step takes 13 frames; a way out adds its black wait.
        self.send('wait %d' % (steps * 13 + 60))
        return self.look()

    def read_pages(self, limit=12):
        """Z through the pages until nothing more is said or a question is asked."""
        for _ in range(limit):
            if self.options():
                return
            if not self.press('Z'):
                return

    def fight(self, limit=200):
        """Fights with the first command until the battle is over."""
        for _ in range(limit):
            if any('コマンド' in t for t in self.last):
                key, _ = self.choose('戦う')
                self.press(key, 10)
                continue
            self.send('wait 40')
            self.look()
            if any('やっつけた' in t or '死んでしまった' in t or '氏んでしまった' in t for t in self.last):
                # The rest of the rewards' lines, then back on the map.
                for _ in range(6):
                    self.send('wait 80')
                    self.look()
                return
        raise SystemExit('the battle did not end')

    def heard_text(self, words):
        return any(words in t for t in self.heard)


def main():
    if len(sys.argv) < 3:
        print(__doc__)
        return 2
    script = sys.argv[sys.argv.index('--write-script') + 1] if '--write-script' in sys.argv else None
    p = Player(sys.argv[1], sys.argv[2])
    p.send('seed 3')
    p.send('speech on')
    p.send('wait 5')
    p.look()
    key, _ = p.choose('START')
    p.press(key, 40)

    # Her mother's farewell.
    p.walk_to('お母さん')
    p.press('Z')
    p.read_pages()
    assert p.heard_text('挨拶してから行くんやよ。'), 'the mother said her farewell'
    p.walk_to('妹')
    p.press('Z')
    p.read_pages()

    # The village chief, then the chests beside his house (gold for the shops).
    p.walk_to('村長')
    p.press('Z')
    p.read_pages()
    for _ in range(2):
        p.walk_to('宝箱')
        p.press('Z')
        p.read_pages()
    assert p.heard_text('ゴールドをゲット'), 'a chest held gold'

    # The weapon shop: the bamboo sword, then no more; she equips it.
    p.walk_to('武器と防具の店')
    p.press('Z')
    p.read_pages()
    key, _ = p.choose('竹刀')
    p.press(key)
    p.read_pages()
    p.press('SPACE')
    p.read_pages()
    assert p.heard_text('ありがとうございます。'), 'the shop sold her something'
    p.press('C')
    key, _ = p.choose('竹刀')
    p.press(key)
    key, _ = p.choose('装備する')
    p.press(key)
    p.read_pages()

    # The item shop: a healing strawberry.
    p.walk_to('道具屋')
    p.press('Z')
    p.read_pages()
    key, _ = p.choose('癒しのイチゴ')
    p.press(key)
    p.read_pages()
    p.press('SPACE')
    p.read_pages()

    # Out to the world map, and on to the castle: battles on the way are fought.
    p.walk_to('世界地図への出口')
    assert p.heard_text('世界地図'), 'she reached the world map'
    won = False
    for _ in range(12):
        p.walk_to('クイーフ城の入口')
        if any('現れた' in t for t in p.last):
            p.fight()
            won = won or p.heard_text('をやっつけた')
            continue
        if any('クイーフ城' == t for t in p.last):
            break
        p.send('wait 60')
        if any('クイーフ城' == t for t in p.look()):
            break
    assert won, 'she won a battle on the world map'
    assert any(t == 'クイーフ城' for t in p.heard), 'she reached the castle town'
    p.game.stdin.close()
    p.game.wait()
    if script:
        with open(script, 'w') as out:
            out.write('# The opening as the scripted blind player (tests/blind_player.py) played it:\n')
            out.write('# title, mother, sister, chief, chests, weapon and item shops, the world map,\n# battles won, the castle.\n')
            out.write('\n'.join(p.sent) + '\n')
    print('the blind player reached the castle town; %d utterances heard' % len(p.heard))
    return 0


if __name__ == '__main__':
    sys.exit(main())
