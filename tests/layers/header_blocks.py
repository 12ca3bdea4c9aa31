#!/usr/bin/env python3
"""The global blocks each header's routines read and write.

For each header of engine/: the global blocks (the instances engine/model/
declares extern) that the routines it declares use directly. A routine gives
its blocks to every header that declares it, wherever its definition stands
(any .cpp of engine/, whatever its includes); a header's own code (inline and
template routines, structs, initialisers) counts for the header itself, and
template code counts for the header that holds it, not for the files that
instantiate it. Inside a .cpp, a routine also takes the blocks of the file's
helpers it names: the static and anonymous-namespace routines, the routines
no header declares, the file's own structs and lambdas, followed from helper
to helper. A call to a routine that a header declares is not followed: that
routine's blocks are on its own header's line.

A block counts as written where the code assigns to it, to one of its
members or elements, stores to it atomically (STORE_SHARED..., atomic_ref
store), resets, fills or swaps it, or binds a non-const reference to it that
is assigned through; every other use is a read. A block's own definition and
storage reset are not counted; the header that declares a block says so
("Holds:").

The result is the header's line that begins "// Reads: ", just above its
include guard. Without --write the script checks every line: a block that a
routine touches and the line lacks names the routine, its definition and the
block; a block on the line that no routine touches is named too, and so is
code in a .cpp that touches a block and that no declared routine reaches
(its blocks would reach no line). Any fault ends the script with 1. With
--write it writes the lines.

    python3 tests/layers/header_blocks.py [--write] [ENGINE_DIR]
"""
import functools
import os
import re
import sys

LINE_START = '// Reads: '


# ---------------------------------------------------------------- the code

def code_of(text):
    """TEXT without comments, string and character literals and preprocessor
    lines: comments become blanks (their line breaks stay), literals become
    "" and ''."""
    out = []
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith('//', i):
            j = text.find('\n', i)
            i = n if j < 0 else j
        elif text.startswith('/*', i):
            j = text.find('*/', i + 2)
            j = n if j < 0 else j + 2
            out.append(' ' + '\n' * text.count('\n', i, j))
            i = j
        elif c == 'R' and text.startswith('R"', i) and (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == '_')):
            m = re.match(r'R"([^(\s]*)\(', text[i:])
            if not m:
                out.append(c)
                i += 1
                continue
            end = text.find(')' + m.group(1) + '"', i + m.end())
            j = n if end < 0 else end + len(m.group(1)) + 2
            out.append('""' + '\n' * text.count('\n', i, j))
            i = j
        elif c == '"' or (c == "'" and not (i > 0 and text[i - 1].isalnum())):
            # a digit separator (1'000) is not a literal
            j = i + 1
            while j < n and text[j] != c and text[j] != '\n':
                j += 2 if text[j] == '\\' else 1
            out.append(c + c)
            i = j + 1
        else:
            out.append(c)
            i += 1
    lines = ''.join(out).split('\n')
    directive = False
    for k, line in enumerate(lines):
        if directive or line.lstrip().startswith('#'):
            directive = line.rstrip().endswith('\\')
            lines[k] = ''
    return '\n'.join(lines)


def own(text):
    """The code without a block's definition and its reset registration,
    which are not a routine's use."""
    text = re.sub(r'^[A-Za-z_][\w:<>,& ]*\s+([A-Z][A-Z0-9_]+)\s*(\[[^\]]*\])?\s*(\{[^;]*\}|=[^;]*)?\s*;', '', text, flags=re.M)
    text = re.sub(r'REGISTER_STORAGE_RESET\(\[\]\s*\{[^}]*\}\s*\)', '', text)
    return text


def matching(code, i, opening, closing, path):
    """The index of the bracket that closes the one at I."""
    depth = 0
    for j in range(i, len(code)):
        if code[j] == opening:
            depth += 1
        elif code[j] == closing:
            depth -= 1
            if depth == 0:
                return j
    raise SystemExit('%s: a "%s" is never closed' % (path, opening))


NOT_NAMES = {'if', 'for', 'while', 'switch', 'catch', 'return', 'sizeof', 'alignof', 'alignas', 'decltype',
             'noexcept', 'static_assert', 'void', 'int', 'double', 'float', 'bool', 'char', 'auto', 'long',
             'short', 'unsigned', 'signed', 'const', 'static', 'inline', 'constexpr', 'extern', 'new', 'delete',
             'throw', 'typename', 'template', 'operator', '__attribute__', 'requires'}
QUALIFIERS = r'(?:\s*(?:const|noexcept(?:\s*\([^()]*\))?|override|final|mutable|&&?|->\s*[^{;=]*?))*'


def bare(stmt):
    """A statement without template heads and attributes."""
    stmt = re.sub(r'\[\[.*?\]\]', ' ', stmt, flags=re.S)
    stmt = re.sub(r'__attribute__\s*\(\(.*?\)\)', ' ', stmt, flags=re.S)
    while True:
        m = re.search(r'\btemplate\s*<', stmt)
        if not m:
            return stmt
        depth, j = 0, m.end() - 1
        while j < len(stmt):
            depth += {'<': 1, '>': -1}.get(stmt[j], 0)
            if depth == 0:
                break
            j += 1
        stmt = stmt[:m.start()] + ' ' + stmt[j + 1:]


def function_name(stmt, body):
    """The (qualified) name and the parameter list of the routine STMT
    declares (BODY: followed by its body), or None."""
    s = bare(stmt).strip()
    if re.match(r'(struct|class|union|enum|namespace|typedef|using)\b', s) or not s:
        return None
    if body:
        # a lambda kept in a variable: NAME = [...](...) ... {
        m = re.search(r'\b([A-Za-z_]\w*)\s*=\s*\[[^\]]*\]\s*(\((?:[^()]|\([^()]*\))*\))?[^=(){}]*$', s)
        if m:
            return m.group(1), (m.group(2) or '()')[1:-1]
    elif '=' in re.sub(r'=\s*(?:default|delete|0)\s*$', '', s).split('(')[0]:
        return None
    for m in re.finditer(r'\(', s):
        before = s[:m.start()].rstrip()
        nm = re.search(r'((?:[A-Za-z_]\w*\s*::\s*)*(?:operator\s*(?:\(\)|[^\s(\w]+|\w+)|~?[A-Za-z_]\w*))$', before)
        if not nm:
            return None
        name = re.sub(r'\s+', '', nm.group(1))
        if name.split('::')[-1] in NOT_NAMES or s[m.end():].lstrip().startswith(('*', '&', '^')):
            return None
        if not body and not before[:nm.start()].strip():
            return None  # a call (a macro at file scope), not a declaration: no return type
        close = matching(s, m.start(), '(', ')', '?')
        rest = s[close + 1:]
        if body and re.fullmatch(QUALIFIERS + r'\s*(?::.*)?', rest, flags=re.S):
            return name, s[m.end():close]
        if not body and re.fullmatch(QUALIFIERS + r'\s*(?:=\s*(?:default|delete|0))?\s*', rest, flags=re.S):
            return name, s[m.end():close]
        return None
    return None


class Node:
    """A routine, a struct or a lambda variable defined in a file."""

    def __init__(self, name, kind, local, text, path, params=()):
        self.name, self.kind, self.local, self.text, self.path = name, kind, local, text, path
        # per parameter (may write, is a pack, name); `out` starts from the
        # declared types and the body then clears what it never writes
        self.params = list(params)
        self.out = [w for w, _, _ in self.params]
        parts = name.split('::')
        # a struct's members are followed where the struct is named
        self.key = parts[-2] if kind == 'method' and len(parts) > 1 else parts[-1]


def split_top(text, opening='([{<', closing=')]}>'):
    """TEXT split at its commas outside brackets."""
    parts, depth, start = [], 0, 0
    for k, ch in enumerate(text):
        if ch in opening:
            depth += 1
        elif ch in closing:
            depth -= 1
        elif ch == ',' and depth == 0:
            parts.append(text[start:k])
            start = k + 1
    parts.append(text[start:])
    return [x.strip() for x in parts] if text.strip() else []


def out_params(params):
    """Per parameter: (may write, is a pack, name). A routine may write an
    argument that it takes by reference or pointer to non-const (a
    forwarding T&& is not counted); a final pack (A&... a) stands for every
    argument from its place on."""
    flags = []
    for prm in split_top(params):
        prm = re.sub(r'=.*$', '', prm, flags=re.S).strip()
        head = re.sub(r'<[^<>]*>', '', prm)
        writes = ('&' in head or '*' in head) and '&&' not in head and not re.search(r'\bconst\b', head.split('&')[0].split('*')[0])
        name = re.search(r'[&*.\s]([A-Za-z_]\w*)\s*(\[[^\]]*\])?$', ' ' + head)
        flags.append((writes, '...' in prm, name.group(1) if name and name.group(1) not in NOT_NAMES else None))
    return flags


def same_routine(a, b):
    """Whether two parameter lists may be one routine's: as many parameters
    (overloads of one name differ in them), or a pack in either."""
    return len(a) == len(b) or any(pk for _, pk, _ in a + b)


def scan(code, path):
    """The routines a file declares (qualified names and parameters), the
    nodes it defines, its code outside every node, and the parameters of the
    routines it declares, by unqualified name."""
    decls, nodes, residual, sigs = [], [], [], {}
    scopes = []  # (kind, name, local, start)
    i, start, paren, n = 0, 0, 0, len(code)

    def qual(name):
        parts = [s[1] for s in scopes if s[0] in ('namespace', 'struct') and s[1]]
        return '::'.join(parts + [name])

    def local_scope():
        return any(s[2] for s in scopes)

    def in_struct():
        return any(s[0] == 'struct' for s in scopes)

    while i < n:
        c = code[i]
        if c == '(':
            paren += 1
        elif c == ')':
            paren -= 1
        elif c == ';' and paren == 0:
            stmt = code[start:i]
            found = function_name(re.sub(r'\bfriend\b', ' ', stmt), False)
            if found:
                params = out_params(found[1])
                # a friend is a routine of the enclosing namespace, not a member
                friend = re.search(r'\bfriend\b', stmt)
                decls.append((found[0] if friend else qual(found[0]), params))
                sigs.setdefault(found[0].split('::')[-1], []).append(params)
            if not in_struct():
                residual.append(stmt)
            start = i + 1
        elif c == '{' and paren > 0:
            i = matching(code, i, '{', '}', path) + 1
            continue
        elif c == '{':
            stmt = code[start:i]
            s = bare(stmt).strip()
            m_ns = re.fullmatch(r'(?:inline\s+)?namespace\s*([\w:]*)\s*', s)
            m_st = re.match(r'(?:(?:static|inline|constexpr|typedef)\s+)*(struct|class|union)\s+(?:alignas\s*\([^)]*\)\s*)?(\w+)?[^=(]*$', s)
            if m_ns or re.fullmatch(r'extern\s*""\s*', s):
                name = m_ns.group(1) if m_ns else ''
                scopes.append(('namespace' if m_ns else 'extern', name, bool(m_ns) and not name, i))
                start = i + 1
            elif m_st and m_st.group(2):
                scopes.append(('struct', m_st.group(2), path.endswith('.cpp') or local_scope(), start))
                start = i + 1
            else:
                found = function_name(stmt, True)
                j = matching(code, i, '{', '}', path)
                if found is None:
                    i = j + 1  # an initialiser, an enum, a struct without a name: part of the statement
                    continue
                name = found[0]
                static = re.match(r'(?:(?:inline|constexpr)\s+)*static\b', s) and not in_struct()
                # a member, in its struct or defined outside it ("S::m")
                kind = 'method' if in_struct() or '::' in name else 'routine'
                q = qual(name)
                nodes.append(Node(q, kind, bool(static) or local_scope(), code[start:j + 1], path, out_params(found[1])))
                i = j + 1
                start = i
                continue
        elif c == '}':
            if not scopes:
                raise SystemExit('%s: a "}" closes nothing' % path)
            kind, name, local, at = scopes.pop()
            if kind == 'struct':
                nodes.append(Node(qual(name), 'struct', local, code[at:i + 1], path))
                j = code.find(';', i)
                i = n if j < 0 else j
                start = i + 1
            else:
                start = i + 1
        i += 1
    if scopes or paren:
        raise SystemExit('%s: the braces or parentheses do not balance' % path)
    if code[start:].strip():
        residual.append(code[start:])
    return decls, nodes, '\n'.join(residual), sigs


# ---------------------------------------------------------------- the uses

rx = functools.lru_cache(maxsize=None)(re.compile)

ACCESS = r'(?:\s*(?:(?:\.|->)\s*\w+|\[[^\];]*\]|\((?:[^;()]|\([^;()]*\))*\)))*'
ASSIGN = r'\s*(?:=(?!=)|\+=|-=|\*=|/=|\|=|&=|\+\+|--)'


def passed_out(text, sigs):
    """The names that TEXT passes, as the whole argument or as the root of one
    (NAME.member, NAME(i), &NAME), to a parameter that a routine may write
    through (SIGS gives the parameters of a routine by its name)."""
    roots = set()
    for m in re.finditer(r'(?<![.\w>])((?:\w+\s*::\s*)*)([A-Za-z_]\w*)\s*\(', text):
        if m.group(1).startswith('std') or m.group(2) in NOT_NAMES:
            continue
        lists = sigs(m.group(2))
        if not lists:
            continue
        depth, close = 0, None
        for k in range(m.end() - 1, len(text)):
            depth += {'(': 1, ')': -1}.get(text[k], 0)
            if depth == 0:
                close = k
                break
        if close is None:
            continue
        args = split_top(text[m.end():close], '([{', ')]}')
        # the overloads that take this many arguments (defaults, packs)
        exact = [f for f in lists if len(f) == len(args)]
        lists = exact or [f for f in lists if len(f) > len(args) or (f and f[-1][1])]
        for k, a in enumerate(args):
            out = False
            for flags in lists:
                if k < len(flags):
                    out |= flags[k][0]
                elif flags and flags[-1][1]:
                    out |= flags[-1][0]
            r = re.fullmatch(r'&?\s*([A-Za-z_]\w*)\b%s' % ACCESS, a) if out else None
            if r:
                roots.add(r.group(1))
    return roots


def uses(text, blocks, sigs=lambda name: []):
    """The blocks TEXT reads and writes."""
    reads, writes = set(), set()
    words = set(re.findall(r'\w+', text))
    present = [b for b in blocks if b in words]
    out = passed_out(text, sigs) if present else set()
    for b in present:
        names = [b]
        # references bound to the block or a part of it
        for m in rx(r'(\bconst\s+)?[\w:<>, ]*?&\s*(\w+)\s*=\s*%s\b' % b).finditer(text):
            if 'const' not in m.group(0).split('&')[0].split():
                names.append(m.group(2))
            else:
                reads.add(b)
        for m in rx(r'(\bconst\s+)?\bauto\s*&\s*(\w+)\s*=\s*%s\b' % b).finditer(text):
            if not m.group(1):
                names.append(m.group(2))
        w = any(nm in out for nm in names)
        for nm in names:
            if rx(r'\b%s\b%s%s' % (nm, ACCESS, ASSIGN)).search(text) or \
               rx(r'(?:\+\+|--|(?:^|[;{}(,=]|return)\s*\*)\s*%s\b' % nm).search(text) or \
               rx(r'(?:STORE_SHARED\w*|RESET_BLOCK|std::fill|std::swap)\s*\(\s*&?\s*%s\b' % nm).search(text) or \
               rx(r'atomic_ref<[^>]*>\s*\(\s*%s\b%s\)\s*\.\s*(?:store|fetch_\w+|exchange)' % (nm, ACCESS)).search(text):
                w = True
        if w:
            writes.add(b)
        # a read: any use that is not only the left side of a plain assignment
        for m in rx(r'\b%s\b' % b).finditer(text):
            tail = text[m.end():m.end() + 200]
            if rx(r'%s\s*=(?!=)' % ACCESS).match(tail) and not re.match(r'\s*&', tail):
                continue
            before = text[max(0, m.start() - 80):m.start()]
            if re.search(r'&\s*\w+\s*=\s*$', before):
                # binding a non-const reference: its uses decide
                if re.search(r'\bconst\s+[\w:<>, ]*&\s*\w+\s*=\s*$', before) or re.search(r'\bconst\b[^;{}]*$', before):
                    reads.add(b)
                continue
            reads.add(b)
        for nm in names[1:]:
            for m in rx(r'\b%s\b' % nm).finditer(text):
                tail = text[m.end():m.end() + 200]
                if rx(r'%s\s*=(?!=)' % ACCESS).match(tail):
                    continue
                before = text[max(0, m.start() - 60):m.start()]
                if re.search(r'&\s*$', before):
                    continue
                reads.add(b)
                break
    return reads, writes


# ---------------------------------------------------------------- the map

def measure(engine):
    """Per header: (reads, writes, holds, sources), where sources maps
    (routine, file) to the (reads, writes) it brings; and the faults of
    code that reaches no header."""
    texts, headers, sources = {}, [], []
    for root, dirs, files in os.walk(engine):
        dirs.sort()
        for f in sorted(files):
            p = os.path.relpath(os.path.join(root, f), engine)
            if f.endswith('.h'):
                headers.append(p)
            elif f.endswith('.cpp'):
                sources.append(p)
            else:
                continue
            with open(os.path.join(engine, p), encoding='utf-8') as fh:
                texts[p] = code_of(fh.read())

    blocks = {}  # name -> declaring header
    for h in headers:
        if h.startswith('model' + os.sep):
            for m in re.finditer(r'^\s*extern\s+(?!"")[^;()]*?\b([A-Z][A-Z0-9_]+)\s*(\[[^\]]*\])?\s*;', texts[h], re.M):
                blocks[m.group(1)] = h

    scanned = {p: scan(own(texts[p]), p) for p in headers + sources}
    declared = {}  # qualified routine -> [(header, parameters)]
    for h in headers:
        decls, nodes, _, _ = scanned[h]
        for q, params in decls + [(nd.name, nd.params) for nd in nodes if nd.kind != 'struct']:
            declared.setdefault(q, []).append((h, params))

    # The parameters a routine may write, by unqualified name: the
    # routines of the calling file first, then every routine a header may
    # name (its own ones, those the .cpp files define for them), then the
    # declarations without a definition.
    own_defs, public_defs, decl_sigs = {}, {}, {}
    for p in headers + sources:
        for nd in scanned[p][1]:
            if nd.kind == 'struct':
                continue
            simple = nd.name.split('::')[-1]
            own_defs.setdefault(p, {}).setdefault(simple, []).append(nd)
            if p in scanned and (p.endswith('.h') or not nd.local):
                public_defs.setdefault(simple, []).append(nd)
    for h in headers:
        for name, lists in scanned[h][3].items():
            decl_sigs.setdefault(name, []).extend(lists)

    def sigs_of(path):
        mine = own_defs.get(path, {})

        def lookup(name):
            found = mine.get(name) or public_defs.get(name)
            if found:
                return [[(o, pk) for o, (_, pk, _) in zip(nd.out, nd.params)] for nd in found]
            return decl_sigs.get(name, [])
        return lookup

    # A parameter the body never writes (nor passes on to one that may be
    # written, nor takes the address of) is read only.
    candidates = [nd for defs in public_defs.values() for nd in defs if any(nd.out)]
    candidates += [nd for p in sources for defs in own_defs.get(p, {}).values() for nd in defs if nd.local and any(nd.out)]
    changed = True
    while changed:
        changed = False
        for nd in candidates:
            for k, (_, _, name) in enumerate(nd.params):
                if not nd.out[k]:
                    continue
                if name and (name in uses(nd.text, [name], sigs_of(nd.path))[1] or
                             re.search(r'(?:[(,={]|return)\s*&\s*%s\b' % name, nd.text)):
                    continue
                nd.out[k] = False
                changed = True

    cache = {}

    def node_uses(nd):
        if id(nd) not in cache:
            cache[id(nd)] = uses(nd.text, blocks, sigs_of(nd.path))
        return cache[id(nd)]

    def public(nd):
        return nd.path.endswith('.cpp') and not nd.local and nd.kind != 'struct' and \
            any(same_routine(nd.params, params) for _, params in declared.get(nd.name, []))

    helpers = {}  # file -> key -> helper nodes
    for s in sources:
        for nd in scanned[s][1]:
            if not public(nd):
                helpers.setdefault(s, {}).setdefault(nd.key, []).append(nd)

    def reach(nd):
        """ND and the helpers of its file it names, followed."""
        seen, todo = [nd], [nd]
        table = helpers.get(nd.path, {})
        while todo:
            cur = todo.pop()
            for m in re.finditer(r'(?<![.\w>:])([A-Za-z_]\w*)\b', cur.text):
                for h in table.get(m.group(1), []):
                    if h is not cur and all(h is not x for x in seen):
                        seen.append(h)
                        todo.append(h)
        return seen

    definitions = {}  # qualified routine -> public nodes in .cpp files
    reached = set()
    for s in sources:
        for nd in scanned[s][1]:
            if public(nd):
                definitions.setdefault(nd.name, []).append(nd)

    result = {}
    for h in headers:
        decls, nodes, residual, _ = scanned[h]
        contrib = {}

        def add(key, r, w):
            if r or w:
                cr, cw = contrib.setdefault(key, (set(), set()))
                cr |= r
                cw |= w

        add(('the header\'s own code', h), *uses(residual, blocks, sigs_of(h)))
        for nd in nodes:
            add((nd.name, h), *node_uses(nd))
        mine = decls + [(nd.name, nd.params) for nd in nodes if nd.kind != 'struct']
        for q in sorted({q for q, _ in mine}):
            for nd in definitions.get(q, []):
                if not any(same_routine(nd.params, params) for q2, params in mine if q2 == q):
                    continue  # an overload that another header declares
                for x in reach(nd):
                    reached.add(id(x))
                    add((q, nd.path), *node_uses(x))
        R = set().union(*[c[0] for c in contrib.values()]) if contrib else set()
        W = set().union(*[c[1] for c in contrib.values()]) if contrib else set()
        held = sorted(b for b, d in blocks.items() if d == h)
        result[h] = (sorted(R), sorted(W), held, contrib)

    orphans = []
    for s in sources:
        _, nodes, residual, _ = scanned[s]
        for nd in nodes:
            if id(nd) in reached:
                continue
            r, w = node_uses(nd)
            for b in sorted(w):
                orphans.append('%s: %s writes %s, and no routine that a header declares reaches it' % (s, nd.name, b))
            for b in sorted(r - w):
                orphans.append('%s: %s reads %s, and no routine that a header declares reaches it' % (s, nd.name, b))
        r, w = uses(residual, blocks, sigs_of(s))
        for b in sorted(r | w):
            orphans.append('%s: code outside every routine touches %s' % (s, b))
    return result, orphans


def line_of(R, W, held):
    text = LINE_START + (', '.join(R) or 'none') + '; writes: ' + (', '.join(W) or 'none') + '.'
    if held:
        text += ' Holds: ' + ', '.join(held) + '.'
    return text


def parse_line(line):
    """(reads, writes) of a header's line, or None where it has not the form."""
    m = re.match(r'// Reads: (.*?); writes: (.*?)\.(?: Holds: .*\.)?$', line)
    if not m:
        return None
    names = lambda s: set() if s == 'none' else {x.strip() for x in s.split(',')}
    return names(m.group(1)), names(m.group(2))


def check(h, R, W, held, contrib, lines):
    """The faults of header H's line."""
    want = line_of(R, W, held)
    have = [l for l in lines if l.startswith(LINE_START)]
    if not have:
        return ['%s: no line beginning "%s"; it should be: %s' % (h, LINE_START, want)]
    if have[0] == want:
        return []
    faults = []
    parsed = parse_line(have[0])
    if parsed is None:
        return ['%s: the line has not the form "%s...; writes: ...."; it should be: %s' % (h, LINE_START, want)]
    hr, hw = parsed
    for (routine, where), (r, w) in sorted(contrib.items()):
        for b in sorted(w - hw):
            faults.append('%s: %s (%s) writes %s, not in the line' % (h, routine, where, b))
        for b in sorted(r - hr):
            faults.append('%s: %s (%s) reads %s, not in the line' % (h, routine, where, b))
    for b in sorted(hw - set(W)):
        faults.append('%s: the line says %s is written; none of its routines writes it' % (h, b))
    for b in sorted(hr - set(R)):
        faults.append('%s: the line says %s is read; none of its routines reads it' % (h, b))
    if not faults:
        faults.append('%s: the line should be: %s' % (h, want))
    return faults


def main(argv):
    args = [a for a in argv if not a.startswith('--')]
    write = '--write' in argv
    engine = args[0] if args else os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'engine')
    result, orphans = measure(engine)
    faults = list(orphans)
    for h, (R, W, held, contrib) in result.items():
        path = os.path.join(engine, h)
        with open(path, encoding='utf-8') as fh:
            lines = fh.read().split('\n')
        found = check(h, R, W, held, contrib, lines)
        if not found:
            continue
        if not write:
            faults += found
            continue
        line = line_of(R, W, held)
        print('%s: %s' % (h, line))
        have = [i for i, l in enumerate(lines) if l.startswith(LINE_START)]
        if have:
            lines[have[0]] = line
        else:
            # above the include guard: "#pragma once", or the public header's #ifndef
            at = next(i for i, l in enumerate(lines) if l.strip() == '#pragma once' or l.startswith('#ifndef'))
            lines.insert(at, line)
        with open(path, 'w', encoding='utf-8') as fh:
            fh.write('\n'.join(lines))
    if write:
        faults = orphans
    for f in faults:
        print(f)
    if faults:
        print('%d fault(s); python3 tests/layers/header_blocks.py --write rewrites the lines' % len(faults))
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
