#!/usr/bin/env python3
"""The measured floors of the engine's folders.

For each folder of engine/: its floor (0 for a folder that includes no other
folder, else one above the highest floor among the folders it includes) and
the folders its files include, read from every include form (quotes or angle
brackets, any spacing or indentation; a path below engine/ or relative to
the including file). A cycle between folders is named and
ends the script with an error. With -v, every include behind each folder pair.

    python3 tests/layers/include_floors.py [-v] [ENGINE_DIR]
"""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^>"]+)[>"]')


def folder_of(path):
    return os.path.dirname(path)


def main():
    args = [a for a in sys.argv[1:] if a != '-v']
    verbose = '-v' in sys.argv[1:]
    engine = args[0] if args else os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'engine')
    engine = os.path.normpath(engine)
    folders = set()
    uses = {}
    for root, _, files in os.walk(engine):
        for name in files:
            if not name.endswith(('.h', '.cpp')):
                continue
            rel = os.path.relpath(os.path.join(root, name), engine)
            here = folder_of(rel)
            if not here:
                continue
            folders.add(here)
            with open(os.path.join(root, name), encoding='utf-8') as f:
                for line in f:
                    m = INCLUDE.match(line)
                    if not m:
                        continue
                    target = m.group(1)
                    # a path below engine/, or relative to the including file
                    if not os.path.exists(os.path.join(engine, target)):
                        target = os.path.normpath(os.path.join(here, target))
                    there = folder_of(target)
                    if there and there != here and not target.startswith('..') and \
                            os.path.exists(os.path.join(engine, target)):
                        uses.setdefault(here, {}).setdefault(there, []).append(rel + ' -> ' + target)
    floor = {}
    state = {}

    def visit(f, path):
        if state.get(f) == 2:
            return floor[f]
        if state.get(f) == 1:
            raise SystemExit('cycle between folders: ' + ' -> '.join(path[path.index(f):] + [f]))
        state[f] = 1
        below = [visit(g, path + [f]) for g in uses.get(f, {})]
        state[f] = 2
        floor[f] = 1 + max(below) if below else 0
        return floor[f]

    for f in sorted(folders):
        visit(f, [])
    for f in sorted(folders, key=lambda x: (-floor[x], x)):
        inc = uses.get(f, {})
        print('%2d %-13s %s' % (floor[f], f, ' '.join(sorted(inc, key=lambda g: (-floor[g], g)))))
        if verbose:
            for g in sorted(inc):
                for e in inc[g]:
                    print('       ' + e)


if __name__ == '__main__':
    main()
