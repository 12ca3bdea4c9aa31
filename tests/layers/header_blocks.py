#!/usr/bin/env python3
"""The global blocks each header's routines read and write.

For each header of engine/: the global blocks (the instances engine/model/
declares extern) that the header's own routines use directly, found in the
header itself and in its sources (the .cpp of the same name, every .cpp of
its folder whose first include is the header, and run/izorva.cpp for
zorva.h). A block counts as written where the source assigns to it, to one
of its members or elements, stores to it atomically, or binds a non-const
reference to it that is assigned through; every other use is a read. A
block's own definition and storage reset are not counted; the header that
declares a block says so ("Holds:"). Template code counts for the header that
holds it, not for the files that instantiate it.

The result is the header's line that begins "// Reads: ", just above its
include guard. Without --write the script lists the headers whose line is
missing or stale and exits with 1; with --write it writes them.

    python3 tests/layers/header_blocks.py [--write] [ENGINE_DIR]
"""
import os, re, sys

ARGS = [a for a in sys.argv[1:] if not a.startswith('--')]
WRITE = '--write' in sys.argv[1:]
ENGINE = ARGS[0] if ARGS else os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'engine')
LINE_START = '// Reads: '

def strip(text):
    text = re.sub(r'//[^\n]*', '', text)
    text = re.sub(r'/\*.*?\*/', '', text, flags=re.S)
    text = re.sub(r'"(\\.|[^"\\])*"', '""', text)
    return text

blocks = {}  # name -> declaring header
for root, _, files in os.walk(os.path.join(ENGINE, 'model')):
    for f in files:
        if f.endswith('.h'):
            p = os.path.join(root, f)
            for m in re.finditer(r'^extern\s+(?!"C")[^;()]*?\b([A-Z][A-Z0-9_]+)\s*(\[[^\]]*\])?\s*;', strip(open(p).read()), re.M):
                blocks[m.group(1)] = os.path.relpath(p, ENGINE)

headers, sources = [], []
for root, _, files in os.walk(ENGINE):
    for f in files:
        p = os.path.relpath(os.path.join(root, f), ENGINE)
        if f.endswith('.h'): headers.append(p)
        elif f.endswith('.cpp'): sources.append(p)

first_include = {}
for s in sources:
    m = re.search(r'^\s*#\s*include\s*[<"]([^>"]+)[>"]', open(os.path.join(ENGINE, s)).read(), re.M)
    if m: first_include[s] = m.group(1)

ACCESS = r'(?:\s*(?:\.\s*\w+|\[[^\];]*\]|\((?:[^;()]|\([^;()]*\))*\)))*'
ASSIGN = r'\s*(?:=(?!=)|\+=|-=|\*=|/=|\|=|&=|\+\+|--)'

def uses(text):
    text = strip(text)
    reads, writes = set(), set()
    for b in blocks:
        if not re.search(r'\b%s\b' % b, text):
            continue
        names = [b]
        # references bound to the block or a part of it
        for m in re.finditer(r'(\bconst\s+)?[\w:<>, ]*?&\s*(\w+)\s*=\s*%s\b' % b, text):
            if 'const' not in m.group(0).split('&')[0].split():
                names.append(m.group(2))
            else:
                reads.add(b)
        for m in re.finditer(r'(\bconst\s+)?\bauto\s*&\s*(\w+)\s*=\s*%s\b' % b, text):
            if not m.group(1):
                names.append(m.group(2))
        w = False
        for n in names:
            if re.search(r'\b%s\b%s%s' % (n, ACCESS, ASSIGN), text) or \
               re.search(r'(?:\+\+|--)\s*%s\b' % n, text) or \
               re.search(r'(?:STORE_SHARED\w*|RESET_BLOCK|std::fill|std::swap)\s*\(\s*&?\s*%s\b' % n, text) or \
               re.search(r'atomic_ref<[^>]*>\s*\(\s*%s\b%s\)\s*\.\s*(?:store|fetch_\w+|exchange)' % (n, ACCESS), text):
                w = True
        if w: writes.add(b)
        # a read: any use that is not only the left side of a plain assignment
        for m in re.finditer(r'\b%s\b' % b, text):
            tail = text[m.end():m.end() + 200]
            if re.match(r'%s\s*=(?!=)' % ACCESS, tail) and not re.match(r'\s*&', tail):
                continue
            before = text[max(0, m.start() - 80):m.start()]
            if re.search(r'&\s*\w+\s*=\s*$', before) and b in [x for x in names[:1]]:
                # binding a non-const reference: its uses decide
                if re.search(r'\bconst\s+[\w:<>, ]*&\s*\w+\s*=\s*$', before) or re.search(r'\bconst\b[^;{}]*$', before):
                    reads.add(b)
                continue
            reads.add(b)
        for n in names[1:]:
            for m in re.finditer(r'\b%s\b' % n, text):
                tail = text[m.end():m.end() + 200]
                if re.match(r'%s\s*=(?!=)' % ACCESS, tail):
                    continue
                before = text[max(0, m.start() - 60):m.start()]
                if re.search(r'&\s*$', before):
                    continue
                reads.add(b)
                break
    return reads, writes

def own(block_header, text):
    # the definition of a block (a reference to its mapping among them) and its
    # reset registration are not a routine's use
    text = re.sub(r'^[A-Za-z_][\w:<>,& ]*\s+([A-Z][A-Z0-9_]+)\s*(\[[^\]]*\])?\s*(\{[^;]*\})?\s*;', '', text, flags=re.M)
    text = re.sub(r'REGISTER_STORAGE_RESET\(\[\]\s*\{[^}]*\}\s*\)', '', text)
    return text

result = {}
for h in sorted(headers):
    srcs = [h]
    base = os.path.splitext(h)[0] + '.cpp'
    if base in sources: srcs.append(base)
    srcs += [s for s in sources if first_include.get(s) == h and s not in srcs and os.path.dirname(s) == os.path.dirname(h)]
    if h == 'zorva.h':
        srcs.append('run/izorva.cpp')  # the public entry's definition
    R, W = set(), set()
    for s in srcs:
        t = own(h, open(os.path.join(ENGINE, s)).read())
        r, w = uses(t)
        R |= r; W |= w
    held = sorted(b for b, d in blocks.items() if d == h)
    result[h] = (sorted(R), sorted(W), held, srcs)

def line_of(R, W, held):
    text = LINE_START + (', '.join(R) or 'none') + '; writes: ' + (', '.join(W) or 'none') + '.'
    if held:
        text += ' Holds: ' + ', '.join(held) + '.'
    return text

stale = 0
for h, (R, W, held, srcs) in result.items():
    line = line_of(R, W, held)
    path = os.path.join(ENGINE, h)
    lines = open(path).read().split('\n')
    have = [i for i, l in enumerate(lines) if l.startswith(LINE_START)]
    if have and lines[have[0]] == line:
        continue
    stale += 1
    print('%s: %s' % (h, line))
    if not WRITE:
        continue
    if have:
        lines[have[0]] = line
    else:
        # above the include guard: "#pragma once", or the public header's #ifndef
        at = next(i for i, l in enumerate(lines) if l.strip() == '#pragma once' or l.startswith('#ifndef'))
        lines.insert(at, line)
    open(path, 'w').write('\n'.join(lines))
if not WRITE and stale:
    sys.exit(1)
