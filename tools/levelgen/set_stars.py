#!/usr/bin/env python3
"""Sets the star thresholds of the shipped levels from autoplayer runs.

    for s in 1 2 3 4 5 6 7; do kelvo-bubble --headless --autoplay 1-40 --seed $s > run-$s.txt; done
    python3 tools/levelgen/set_stars.py run-*.txt     # rewrites tools/levelgen/stars.txt
    python3 tools/levelgen/make_levels.py             # writes them into the level files

For each level, over the runs given that played it (won or lost alike; a level a run could not open
says nothing of it): one star at half the median score, two at the median, three at the best score any
run reached, all in hundreds. So one star comes with an ordinary game, and three ask for a game as good
as the autoplayer's best.
"""

import os
import re
import statistics
import sys

LINE = re.compile(r'^level (\d+): (\w+) score (\d+) ')


def thresholds(scores):
    median = statistics.median(scores)
    one = max(100, int(median / 2 // 100) * 100)
    two = max(one + 100, int(round(median / 100)) * 100)
    three = max(two + 100, int(round(max(scores) / 100)) * 100)
    return one, two, three


def main(paths):
    scores = {}
    for path in paths:
        with open(path) as f:
            for line in f:
                m = LINE.match(line)
                if m and m[2] in ('Win', 'Lost'):
                    scores.setdefault(int(m[1]), []).append(int(m[3]))
    if not scores:
        print('set_stars: no "level N: ... score S" lines in the runs given', file=sys.stderr)
        return 1
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'stars.txt')
    with open(out, 'w') as f:
        f.write(f'# Star thresholds per level, from {len(paths)} autoplayer runs (set_stars.py).\n')
        for level in sorted(scores):
            f.write('%d %d %d %d\n' % ((level,) + thresholds(scores[level])))
    print(f'{len(scores)} levels from {len(paths)} runs')
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
