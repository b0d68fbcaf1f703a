#!/usr/bin/env python3
"""Writes the shipped level files from the readable designs in levels.txt.

    python3 tools/levelgen/make_levels.py            # rewrites assets/Resources/LevelData/
    python3 tools/levelgen/make_levels.py --check    # fails when a committed file differs

The committed JSON files are the shipped data; this script only makes them from the designs, and
always makes the same bytes from the same designs. tools/levelcheck validates what it writes.

Design format (see levels.txt): an "episode <title>" line opens an episode; every "level <title>"
block that follows belongs to it and is numbered in file order. Inside a level block:

    goal Collection | SaveAnimal | SaveGhost | DestroyDevil
    colors <n>            real colours the level uses (randomColors)
    shots <n>             the shot queue
    items <name> ...      pre-game items offered by the start popup
    board                 rows from the roof down; long rows of 11 cells and short rows of 10,
      ...                 the short ones written one character to the right
    attr                  optional: the same shape, one attribute letter per cell
      ...
    end

Board cells: "." empty, "0" a bubble of any of the level's colours, "1"-"7" a bubble of that logical
colour, and the special kinds below. Grid3 and Grid7 animals cover a pattern: write "+" on the other
cells it covers. "M" marks a windmill cell; touching "M" cells make one windmill, and its ring is every
cell around it. Attribute letters: a AttachedAnimal, i Ice, c Cloud, t Tint, s Shield, p Punishment.
"""

import json
import math
import os
import sys

KINDS = {
    'G': 4,    # GhostBubble
    'I': 10,   # IceBubble (loads as a regular bubble)
    'L': 11,   # LightBubble
    'Z': 12,   # ZombieBubble (loads as a regular bubble)
    'W': 14,   # WoodBubble
    'K': 15,   # BrickBubble
    'b': 16,   # SmallBombBubble
    'H': 17,   # BlackHoleBubble
    'X': 18,   # BombBubble (loads as a regular bubble)
    'A': 20,   # Award3Bubble
    'N': 22,   # GeneratorBubble
    'C': 23,   # ChameleonBubble
    'E': 24,   # EmptyBubble
    'R': 25,   # ColorRemoverBubble
    'S': 26,   # GoldenStoneBubble
    'm': 50,   # Grid1AnimalBubble
    'r': 51,   # Grid3AnimalBubble, covers the two cells below it
    'D': 52,   # DragonShieldBubble
    'o': 53,   # Grid7AnimalBubble, covers its six neighbours
}
RANDOM_BUBBLE = 1
REGULAR_KINDS = {RANDOM_BUBBLE, 10, 12, 18}  # the records that load as regular bubbles
ATTRIBUTES = {'a': 32, 'i': 1, 'c': 2, 't': 4, 's': 8, 'p': 16}
GOALS = {'SaveGhost': 1, 'DestroyDevil': 2, 'SaveAnimal': 3, 'Collection': 4}
MODES = {1: 2, 2: 4, 3: 1, 4: 1}  # goal -> game mode: wheel, hit, classic
ITEMS = {'Award10': 9, 'AimingLine': 10, 'DoubleCoins': 11, 'Award8': 13}

# Axial steps in the order the board walks neighbours: E, NE, NW, W, SW, SE.
DIRECTIONS = [(1, 0), (0, 1), (-1, 1), (-1, 0), (0, -1), (1, -1)]
T3 = [(0, -1), (1, -1)]
T7 = [(-1, 0), (0, -1), (1, -1), (1, 0), (0, 1), (-1, 1)]

# Star thresholds come from the autoplayer's scores (stars.txt, written by set_stars.py). A level not
# in it yet gets an estimate of a good clear: a popped bubble scores 100, a bubble that falls into the
# collectors about 300, and the win drops every bubble left; half the board is popped and a quarter of
# the shots are left over for the closing fountain (300 each).
POP_SCORE, FALL_SCORE, POPPED_SHARE, SPARE_SHOTS = 100, 300, 0.5, 0.25
STAR_SHARES = (0.4, 0.7, 1.0)


def to_axial(column, row):
    return column - (row >> 1), row


def to_offset(x, y):
    return x + (y >> 1), y


class DesignError(Exception):
    pass


def parse_designs(text):
    episodes, levels, current = [], [], None
    lines = text.splitlines()
    i = 0
    while i < len(lines):
        raw = lines[i].rstrip()
        i += 1
        line = raw.strip()
        if not line or line.startswith('#'):
            continue
        word, _, rest = line.partition(' ')
        if word == 'episode':
            episodes.append({'title': rest, 'levels': []})
        elif word == 'level':
            if not episodes:
                raise DesignError(f'line {i}: a level before the first episode')
            current = {'title': rest, 'line': i, 'board': [], 'attr': []}
            episodes[-1]['levels'].append(current)
            levels.append(current)
        elif word in ('board', 'attr'):
            block = current[word]
            while i < len(lines) and lines[i].strip() not in ('attr', 'end'):
                if lines[i].strip():
                    block.append(lines[i].split())
                i += 1
        elif word == 'end':
            current = None
        elif current is not None and word in ('goal', 'colors', 'shots', 'items'):
            current[word] = rest.split()
        else:
            raise DesignError(f'line {i}: cannot read "{line}"')
    return episodes, levels


def read_stars(path):
    stars = {}
    if not os.path.exists(path):
        return stars
    with open(path) as f:
        for k, line in enumerate(f, start=1):
            words = line.split('#')[0].split()
            if not words:
                continue
            if len(words) != 4 or not all(w.isdigit() for w in words):
                raise DesignError(f'stars.txt line {k}: want "level one two three"')
            level, *marks = map(int, words)
            if not marks[0] < marks[1] < marks[2]:
                raise DesignError(f'stars.txt line {k}: thresholds must rise')
            stars[level] = marks
    return stars


class LevelBuilder:
    def __init__(self, number, episode, design, stars=None):
        self.number = number
        self.episode = episode
        self.design = design
        self.stars = stars
        self.where = f'level {number} ("{design["title"]}", line {design["line"]})'
        rows = design['board']
        if not rows:
            raise DesignError(f'{self.where}: no board')
        # The roof row is the top row and always a long row; the rows below it count down.
        self.roof = len(rows) - 1 + ((len(rows) - 1) & 1)
        self.cells = {}
        for k, tokens in enumerate(rows):
            row = self.roof - k
            width = 11 if row % 2 == 0 else 10
            if len(tokens) != width:
                raise DesignError(f'{self.where}: board row {k + 1} has {len(tokens)} cells, not {width}')
            for column, token in enumerate(tokens):
                if token != '.':
                    self.cells[(column, row)] = token
        self.attrs = {}
        if design['attr']:
            if len(design['attr']) != len(rows):
                raise DesignError(f'{self.where}: attr has {len(design["attr"])} rows, board {len(rows)}')
            for k, tokens in enumerate(design['attr']):
                for column, token in enumerate(tokens):
                    if token != '.':
                        self.attrs[(column, self.roof - k)] = token

    def fail(self, message):
        raise DesignError(f'{self.where}: {message}')

    def field(self, key, count=1):
        value = self.design.get(key)
        if not value or len(value) < count:
            self.fail(f'needs "{key}"')
        return value

    def covered(self, cell, offsets):
        x, y = to_axial(*cell)
        return [to_offset(x + dx, y + dy) for dx, dy in offsets]

    def build(self):
        goal = GOALS.get(self.field('goal')[0]) or self.fail(f'unknown goal {self.design["goal"][0]}')
        colors = int(self.field('colors')[0])
        shots = int(self.field('shots')[0])
        items = [ITEMS.get(name) or self.fail(f'unknown item {name}') for name in self.field('items')]
        bubbles, windmill_cells, patterns, used = [], [], set(), set()
        for row in range(self.roof, self.roof - 500, -1):
            for column in range(11):
                token = self.cells.get((column, row))
                if token is None or token in '+M':
                    if token == 'M':
                        windmill_cells.append((column, row))
                    continue
                if token.isdigit():
                    kind, color = RANDOM_BUBBLE, int(token)
                    if color:
                        used.add(color)
                else:
                    kind, color = KINDS.get(token) or self.fail(f'unknown cell "{token}"'), 0
                if kind in (51, 53):
                    for cell in self.covered((column, row), T3 if kind == 51 else T7):
                        if self.cells.get(cell) != '+':
                            self.fail(f'the pattern of ({column}, {row}) needs "+" at {cell}')
                        patterns.add(cell)
                attr = ATTRIBUTES.get(self.attrs.get((column, row), '.'), 0)
                if (column, row) in self.attrs and not attr:
                    self.fail(f'unknown attribute "{self.attrs[(column, row)]}" at ({column}, {row})')
                if attr and kind not in REGULAR_KINDS:
                    self.fail(f'attribute on a special cell at ({column}, {row})')
                if attr & 4:
                    color = 0  # a tinted bubble shows no colour until a neighbour lends it one
                bubbles.append({'color': color, 'type': kind, 'attr': attr, 'pos': {'x': column, 'y': row}})
        stray = [cell for cell, token in self.cells.items() if token == '+' and cell not in patterns]
        if stray:
            self.fail(f'"+" outside any pattern at {stray}')
        if len(used) > colors:
            self.fail(f'the board uses {len(used)} colours, "colors" says {colors}')
        windmills = self.windmills(windmill_cells)
        ghosts = [b['pos'] for b in bubbles if b['type'] == 4]
        count = len(bubbles) + len(windmill_cells)
        return {
            'm_levelName': self.number,
            'randomColors': colors,
            'queue': shots,
            'targetCount': self.target_count(goal, bubbles),
            'bubbleList': bubbles,
            'windMillDefinitionList': windmills,
            'version': 1,
            'm_episodeName': self.episode,
            'plotDialogId': 0,
            'tutorialDialogId': 0,
            'm_targetType': goal,
            'starLevel': self.stars or star_levels(count, shots),
            'usedColors': sorted(used),
            'pivotPoint': ghosts[0] if ghosts else {'x': 0, 'y': 0},
            'roofPositionY': self.roof,
            'm_gameItems': items,
            'm_timeToUnlock': 0.0,
            'm_coinToUnlock': 0,
        }

    @staticmethod
    def target_count(goal, bubbles):
        if goal == 4:
            return 11
        kind = {1: 4, 2: 52}.get(goal)
        if kind:
            return sum(1 for b in bubbles if b['type'] == kind)
        return sum(1 for b in bubbles if b['attr'] & 32)

    def windmills(self, cells):
        # Touching windmill cells form one windmill; its ring is every free cell around it, in order
        # of the angle around its centre, so each ring cell touches the next.
        remaining, result = set(cells), []
        for head in cells:
            if head not in remaining:
                continue
            group, open_cells = [head], [head]
            remaining.discard(head)
            while open_cells:
                x, y = to_axial(*open_cells.pop())
                for dx, dy in DIRECTIONS:
                    cell = to_offset(x + dx, y + dy)
                    if cell in remaining:
                        remaining.discard(cell)
                        group.append(cell)
                        open_cells.append(cell)
            ring = set()
            for cell in group:
                x, y = to_axial(*cell)
                ring.update(to_offset(x + dx, y + dy) for dx, dy in DIRECTIONS)
            ring -= set(group)
            centre = [sum(position(c)[k] for c in group) / len(group) for k in (0, 1)]
            ordered = sorted(ring, key=lambda c: math.atan2(position(c)[1] - centre[1],
                                                            position(c)[0] - centre[0]) % (2 * math.pi))
            result.append({
                'brotherList': [{'x': c[0], 'y': c[1]} for c in group],
                'neighbourChainList': [{'x': c[0], 'y': c[1]} for c in ordered],
            })
        return result


def position(cell):
    # Cell centre with a cell width of 1 and the usual row step; only angles are taken from it.
    column, row = cell
    return column + (0.5 if row % 2 else 0.0), row * 0.8625


def star_levels(count, shots):
    good = count * (POPPED_SHARE * POP_SCORE + (1 - POPPED_SHARE) * FALL_SCORE)
    good += round(shots * SPARE_SHOTS) * FALL_SCORE
    return [int(round(good * share / 100.0)) * 100 for share in STAR_SHARES]


def header(episodes):
    levels, ranges, number = [], [], 1
    for e, episode in enumerate(episodes, start=1):
        start = number
        for design in episode['levels']:
            goal = GOALS[design['goal'][0]]
            levels.append({'m_levelName': number, 'm_coinToUnlock': 0, 'm_timeToUnlock': 0,
                           'm_mode': MODES[goal], 'm_episodeName': e})
            number += 1
        ranges.append({'m_episodeName': e, 'm_levelNameStart': start, 'm_levelNameEnd': number,
                       'm_coinToUnlock': 0, 'm_starToUnlock': 0, 'm_timeToUnlock': 0, 'm_isTBC': False})
    return {'m_levels': levels, 'm_episodes': ranges}


def write_json(value, indent=0):
    """Pretty JSON that keeps one bubble, cell or small record on one line."""
    pad, inner = ' ' * indent, ' ' * (indent + 4)
    if isinstance(value, dict) and not is_flat(value):
        items = [f'{inner}{json.dumps(k)}: {write_json(v, indent + 4)}' for k, v in value.items()]
        return '{\n' + ',\n'.join(items) + '\n' + pad + '}'
    if isinstance(value, list) and value and isinstance(value[0], dict) and not is_cell_list(value):
        items = [inner + write_json(v, indent + 4) for v in value]
        return '[\n' + ',\n'.join(items) + '\n' + pad + ']'
    return json.dumps(value, separators=(', ', ': '))


def is_cell_list(items):
    return all(isinstance(item, dict) and set(item) == {'x', 'y'} for item in items)


def is_flat(record):
    return all(not isinstance(v, (dict, list)) or (isinstance(v, dict) and is_flat(v)) for v in record.values())


def main():
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), 'levels.txt')) as f:
        episodes, designs = parse_designs(f.read())
    stars = read_stars(os.path.join(os.path.dirname(os.path.abspath(__file__)), 'stars.txt'))
    files = {'LevelHeader.json': {'m_levels': [], 'm_episodes': []}}
    number = 0
    for e, episode in enumerate(episodes, start=1):
        for design in episode['levels']:
            number += 1
            files[f'Level_{number}.json'] = {'m_level': LevelBuilder(number, e, design, stars.get(number)).build()}
    files['LevelHeader.json'] = header(episodes)
    folder = os.path.join(root, 'assets', 'Resources', 'LevelData')
    check = '--check' in sys.argv[1:]
    stale = []
    os.makedirs(folder, exist_ok=True)
    for name, content in files.items():
        text = write_json(content) + '\n'
        path = os.path.join(folder, name)
        old = open(path).read() if os.path.exists(path) else None
        if old != text:
            stale.append(name)
            if not check:
                with open(path, 'w') as f:
                    f.write(text)
    extra = sorted(set(n for n in os.listdir(folder) if n.endswith('.json')) - set(files))
    for name in extra:
        stale.append(name)
        if not check:
            os.remove(os.path.join(folder, name))
    if check and stale:
        print('out of date: ' + ', '.join(stale))
        return 1
    print(f'{len(designs)} levels in {len(episodes)} episodes' + (', up to date' if check else ''))
    return 0


if __name__ == '__main__':
    try:
        sys.exit(main())
    except DesignError as error:
        print(f'make_levels: {error}', file=sys.stderr)
        sys.exit(1)
