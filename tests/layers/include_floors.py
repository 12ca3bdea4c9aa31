#!/usr/bin/env python3
"""The measured floors of the engine's folders.

For each folder of engine/: its floor (0 for a folder that includes no other
folder, else one above the highest floor among the folders it includes) and
the folders its files include, read from every include form (quotes or angle
brackets, any spacing or indentation; a path below engine/ or relative to
the including file). A cycle between folders is named and
ends the script with an error. With -v, every include behind each folder pair.

engine/README.md shows the measurement in two tables: the floor of each
folder (with what it holds, written by hand) and the folders each one
includes. --check-readme compares them with the measurement and exits with 1
on a difference; --write-readme rewrites the floors, the order of the rows
and the second table (a folder the first table lacks must be added by hand).

    python3 tests/layers/include_floors.py [-v] [ENGINE_DIR]
    python3 tests/layers/include_floors.py --check-readme|--write-readme [ENGINE_DIR]
"""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^>"]+)[>"]')


def folder_of(path):
    return os.path.dirname(path)


def measure(engine):
    """The floor of every folder of ENGINE and the includes behind each
    pair of folders: (floor, uses)."""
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
    return floor, uses


def floor_lines(floor, uses):
    """The measurement, one line per folder, highest floor first."""
    lines = []
    for f in sorted(floor, key=lambda x: (-floor[x], x)):
        inc = uses.get(f, {})
        lines.append(('%2d %-13s %s' % (floor[f], f, ' '.join(sorted(inc, key=lambda g: (-floor[g], g))))).rstrip())
    return lines


# The two tables of engine/README.md: the fenced blocks that follow these lines.
FLOOR_TABLE_HEAD = 'floor  folder         what it holds'
INCLUDES_INTRO = 'The folders each one includes, as the script measures them:'
ROW = re.compile(r'^( *\d+)( +)(\S+)/(\s.*)?$')


def fenced_after(lines, at, what):
    """(first, end) of the body of the fenced block that starts at or right
    after line AT."""
    k = at
    while k < len(lines) and lines[k].strip() != '```':
        k += 1
    end = k + 1
    while end < len(lines) and lines[end].strip() != '```':
        end += 1
    if k >= len(lines) or end >= len(lines):
        raise SystemExit('engine/README.md: no fenced block for ' + what)
    return k + 1, end


def readme_tables(lines, floor, uses):
    """The README's lines with both tables made from the measurement, and
    the differences found on the way."""
    faults = []
    try:
        head = lines.index(FLOOR_TABLE_HEAD)
        intro = lines.index(INCLUDES_INTRO)
    except ValueError:
        raise SystemExit('engine/README.md: the floor tables are not there ("%s", "%s")'
                         % (FLOOR_TABLE_HEAD, INCLUDES_INTRO))
    # the floor table: a row per folder, its continuation lines after it
    first, end = head + 1, fenced_after(lines, head, 'the floors')[1]
    entries, tail = [], []
    for line in lines[first:end]:
        m = ROW.match(line)
        if m:
            entries.append([m.group(3), [line]])
        elif entries and not tail and line.startswith(' ') and \
                not re.match(r' +\S+\.h\b', line):
            entries[-1][1].append(line)
        else:
            tail.append(line)
    listed = [e[0] for e in entries]
    for f in sorted(floor):
        if f not in listed:
            faults.append('engine/README.md: the floor table has no row for %s/ (floor %d); add one by hand'
                          % (f, floor[f]))
    for f in listed:
        if f not in floor:
            faults.append('engine/README.md: the floor table names %s/, which holds no source' % f)
    rows = []
    for f, body in entries:
        if f not in floor:
            continue
        m = ROW.match(body[0])
        have = int(m.group(1))
        if have != floor[f]:
            faults.append('engine/README.md: the floor table puts %s/ on floor %d; measured %d' % (f, have, floor[f]))
        width = len(m.group(1)) + len(m.group(2))
        rows.append((floor[f], [('%2d' % floor[f]).ljust(width) + f + '/' + (m.group(4) or '')] + body[1:]))
    ordered = sorted(rows, key=lambda r: -r[0])  # stable: folders of one floor keep their order
    if [r[1] for r in ordered] != [r[1] for r in rows]:
        faults.append('engine/README.md: the floor table\'s rows are not in the order of their floors')
    table = [line for _, body in ordered for line in body] + tail
    lines = lines[:first] + table + lines[end:]
    # the includes, measured
    intro = lines.index(INCLUDES_INTRO)
    first, end = fenced_after(lines, intro, 'the includes')
    want = floor_lines(floor, uses)
    if [l.rstrip() for l in lines[first:end]] != want:
        have = {l.split()[1]: l.rstrip() for l in lines[first:end] if len(l.split()) > 1}
        for line in want:
            f = line.split()[1]
            if have.get(f) != line:
                faults.append('engine/README.md: the includes of %s/ read "%s"; measured "%s"'
                              % (f, have.get(f, '(missing)'), line))
        if len(faults) == 0:
            faults.append('engine/README.md: the table of includes differs from the measurement')
    lines = lines[:first] + want + lines[end:]
    return lines, faults


def main():
    args = [a for a in sys.argv[1:] if not a.startswith('-')]
    flags = [a for a in sys.argv[1:] if a.startswith('-')]
    verbose = '-v' in flags
    engine = args[0] if args else os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'engine')
    engine = os.path.normpath(engine)
    floor, uses = measure(engine)
    if '--check-readme' in flags or '--write-readme' in flags:
        path = os.path.join(engine, 'README.md')
        with open(path, encoding='utf-8') as f:
            text = f.read()
        lines, faults = readme_tables(text.split('\n'), floor, uses)
        if '--write-readme' in flags:
            with open(path, 'w', encoding='utf-8') as f:
                f.write('\n'.join(lines))
            faults = [x for x in faults if x.endswith('by hand')]
        for x in faults:
            print(x)
        if faults:
            if '--check-readme' in flags:
                print('python3 tests/layers/include_floors.py --write-readme rewrites the tables')
            sys.exit(1)
        return
    for line, f in zip(floor_lines(floor, uses), sorted(floor, key=lambda x: (-floor[x], x))):
        print(line)
        if verbose:
            for g in sorted(uses.get(f, {})):
                for e in uses[f][g]:
                    print('       ' + e)


if __name__ == '__main__':
    main()
