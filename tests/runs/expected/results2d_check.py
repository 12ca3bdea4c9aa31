#!/usr/bin/env python3
"""Check the expected reports of the whole 2D run of results2d.inp.

  python3 tests/runs/expected/results2d_check.py

The numbers are read from the expected plot-data file (eight or nine digits),
except the global iteration counts, which only the results file carries. A
Fortran program, built here with gfortran, writes every line of the four
reports after the report header (results, summary, plot data, summary tables)
from those numbers, with the layout strings of the reports copied into it;
its own field writers implement the field-choice rule of the real-number
writers. Pile-top values of the summary pass through the records of the
pile results scratch file (written G12.5 / E12.5 and read back) as the run
does. It also checks that every envelope in the plot-data file is the
entry-wise minimum or maximum of the loadings of its series. What the run writes before the analysis (the report header, up to the
date line) is taken from the files; it has its own tests. The script prints the first difference
of each file, or OK.
"""
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
H = 36.0                       # increment length, inches

FW = open(os.path.join(HERE, 'results2d_fields.f90')).read()

OUT, SUM, PDAT, STAB = 10, 11, 12, 13
S = []


def lit(v):
    if isinstance(v, str):
        return "'" + v.replace("'", "''") + "'"
    if isinstance(v, int):
        return str(v)
    return ('%.17e' % v).replace('e', 'd')


def W(u, layout, *items):
    assert '"' not in layout
    s = 'write(%d, "%s")' % (u, layout)
    if items:
        s += ' ' + ', '.join(lit(v) for v in items)
    S.append('  ' + s)


def RF(u, w, d, v, fn=None):
    arg = lit(float(v)) if fn is None else '%s(%s)' % (fn, lit(float(v)))
    S.append('  call rf(%d, %d, %d, %s)' % (u, w, d, arg))


def RA(u, w, d, v):
    S.append('  call ra(%d, %d, %d, %s)' % (u, w, d, lit(float(v))))


def RI(u, w, v):
    S.append('  call ri(%d, %d, %d)' % (u, w, v))


def BL(u, n):
    S.append('  call bl(%d, %d)' % (u, n))


def END(u):
    S.append('  call endl(%d)' % u)


# English units, forces in kips.
FO, FO4, LEN2, COORD2, RAD = 'KIP', 'KIPS', 'IN', 'FT', 'RAD'


def kip(x):
    return x / 1000.0


def ft(x):
    return x / 12.0


HEAD1 = {2: '  DISPL.  ', 9: '  BENDING ', 12: '   SHEAR  ', 15: '   SOIL   ', 19: '   TOTAL  ',
         20: ' FLEXURAL ', 22: 'DISTRIBUT.', 24: ' DEM./CAP.', 25: ' DEM./CAP.'}
HEAD2 = {2: '   y-DIR  ', 9: '  MOMENT  ', 12: '   FORCE  ', 15: ' REACTION ', 19: '  STRESS  ',
         20: ' RIGIDITY ', 22: '   LOAD   ', 24: '  MOMENT  ', 25: '   SHEAR  '}
UNITS = {2: '    IN    ', 9: '  KIP-IN  ', 12: '    KIP   ', 15: '  KIP/IN  ', 19: ' KIP/IN**2',
         20: ' KIP-IN**2', 22: '  KIP/IN  ', 24: ' ' * 10, 25: ' ' * 10}
FORCE_Q = set(range(9, 24))


def scaled(q, v):
    return kip(v) if q in FORCE_Q else v


# ---------------------------------------------------------------- plot data
def parse_pdat(text):
    """The loadings and envelopes of the plot-data file, in order."""
    lines = text.split('\n')
    blocks, i = [], 0
    while i < len(lines):
        l = lines[i]
        if l.startswith('LOAD CASE :') or l.startswith('LOAD COMB. :') or 'ENV :' in l:
            b = dict(head=l, piles=[])
            b['load'] = [float(x) for x in lines[i + 3].split()]
            b['disp'] = [float(x) for x in lines[i + 5].split()]
            j = i + 7
            while j < len(lines) and lines[j].startswith('* PILE GROUP *'):
                p = dict(glob=[float(x) for x in lines[j + 2].split()],
                         loc=[float(x) for x in lines[j + 4].split()])
                flags = [int(x) for x in lines[j + 6].split()][1:]
                p['flags'] = flags
                cols = [q for q in range(1, 26) if flags[q - 1] == 1]
                rows, k = [], j + 7
                while k < len(lines) and lines[k].startswith('      ') and not lines[k].startswith('       *'):
                    v = [float(x) for x in lines[k].split()]
                    rows.append(dict(zip(cols, v[1:])))
                    k += 1
                p['cols'], p['rows'] = cols, rows
                b['piles'].append(p)
                j = k
            blocks.append(b)
            i = j
        else:
            i += 1
    return blocks


# ------------------------------------------------------------- the writers
def table_l_env(u, b):
    W(u, "(/,/,/,5X,'* TABLE L *   COMPUTATION ON PILE CAP')")
    W(u, "(/,/,5X,'* EQUIVALENT CONCENTRATED LOAD AT ORIGIN *')")
    W(u, "(/,13X,'VERT. LOAD,',A4,4X,'HORI. LOAD,',A4,4X,'MOMENT,',A3,A1,A2)", FO4, FO4, FO, '-', LEN2)
    BL(u, 8)
    for v in b['load']:
        RF(u, 18, 5, kip(v))
    END(u)
    W(u, "(/,/,5X,'* DISPLACEMENT OF GROUPED PILE ','FOUNDATION AT ORIGIN *')")
    W(u, "(/,16X,'VERTICAL,',A2,6X,'HORIZONTAL,',A2,4X,'ROTATION,',A3)", LEN2, LEN2, RAD)
    BL(u, 8)
    for v in b['disp']:
        RF(u, 18, 5, v)
    END(u)


def table_l_loading(b, iterations):
    W(OUT, "(/,/,/,5X,'* TABLE L *   COMPUTATION ON PILE CAP')")
    for u in (OUT, SUM):
        if u == SUM:
            W(u, "(/,/,/,5X,'* TABLE L *   COMPUTATION ON PILE CAP')")
        W(u, "(/,/,5X,'* EQUIVALENT CONCENTRATED LOAD AT ORIGIN *')")
        W(u, "(/,13X,'VERT. LOAD,',A4,4X,'HORI. LOAD,',A4,4X,'MOMENT,',A3,A1,A2)", FO4, FO4, FO, '-', LEN2)
        BL(u, 10)
        for v in b['load']:
            RF(u, 18, 5, kip(v))
        END(u)
        W(u, "(/,/,5X,'* DISPLACEMENT OF GROUPED PILE ','FOUNDATION AT ORIGIN *')")
        W(u, "(/,16X,'VERTICAL,',A2,6X,'HORIZONTAL,',A2,5X,'ROTATION,',A3)", LEN2, LEN2, RAD)
        BL(u, 10)
        for v in b['disp']:
            RF(u, 18, 5, v)
        END(u)
        if u == OUT:
            W(OUT, "(/,/,10X,'NUMBER OF ITERATIONS = ',I3)", iterations)
            W(STAB, "(/,5X,'* EQUIVALENT CONCENTRATED LOAD AT ORIGIN *')")
            W(STAB, "(8X,3X,'LOAD X,',A3,2X,3X,'LOAD Y,',A3,2X,1X,' MOM Z,',A3,A1,A2)", FO, FO, FO, '-', LEN2)
            BL(STAB, 7)
            for v in b['load']:
                RF(STAB, 15, 5, kip(v))
            END(STAB)
            W(STAB, "(/,5X,'* DISPLACEMENT OF GROUPED PILE ','FOUNDATION AT ORIGIN *')")
            W(STAB, "(8X,4X,'DISP X,',A2,2X,4X,'DISP Y,',A2,2X,3X,' ROT Z,',A3)", LEN2, LEN2, RAD)
            BL(STAB, 7)
            for v in b['disp']:
                RF(STAB, 15, 5, v)
            END(STAB)


def pdat_cap(b):
    W(PDAT, "(5X,'* TABLE L *   COMPUTATION ON PILE CAP')")
    W(PDAT, "('* EQUIVALENT CONCENTRATED LOAD AT ORIGIN *')")
    for v in b['load']:
        RF(PDAT, 18, 8, v); BL(PDAT, 5)
    END(PDAT)
    W(PDAT, "('* DISPLACEMENT OF PILE CAP AT ORIGIN *')")
    for v in b['disp']:
        RF(PDAT, 18, 8, v); BL(PDAT, 5)
    END(PDAT)


def pdat_pile(n, p):
    W(PDAT, "('* PILE GROUP *',I6)", n)
    for title, vals in (('GLOBAL', p['glob']), ('LOCAL', p['loc'])):
        W(PDAT, "(7X,'* PILE TOP DISP. AND REACT. %s')" % title)
        BL(PDAT, 5)
        for v in vals[:3]:
            RF(PDAT, 15, 8, v); BL(PDAT, 2)
        BL(PDAT, 5)
        for v in vals[3:6]:
            RF(PDAT, 15, 8, v); BL(PDAT, 2)
        RF(PDAT, 15, 8, vals[6])
        END(PDAT)
    W(PDAT, "(8X,'* EFFECTS FOR LATERALLY LOADED PILE *   ')")
    W(PDAT, "(I10,25I5)", 25, *p['flags'])
    for r, row in enumerate(p['rows']):
        vals = [r * H] + [row[q] if abs(row[q]) >= 1e-50 else 0.0 for q in p['cols']]
        W(PDAT, "(6X,1P,26G16.8)", *vals)


def pile_top_tables(p, n):
    u = OUT
    W(u, "(/,/,7X,'* PILE GROUP *',I6)", n)
    W(u, "(/,/,8X,'* PILE TOP DISPLACEMENTS AND REACTIONS *',/)")
    W(u, "(/,7X,'THE GLOBAL STRUCTURAL COORDINATE SYSTEM',/,7X,'---------------------------------------',/)")
    W(u, "(8X,'DISP.X,',A2,3X,'DISP.Y,',A2,5X,'SLOPE',5X,'FOR.X,',A3,3X,'FOR.Y,',A3,3X,'BM,',A3,A1,A2,3X,"
         "'STRESS,',A3,A1,A2,A2,A1,/)", LEN2, LEN2, FO, FO, FO, '-', LEN2, FO, '/', LEN2, '**', '2')
    top_values(p['glob'])
    W(u, "(/,/,7X,'THE PILE COORDINATE SYSTEM (LOCAL AXES)',/,7X,'---------------------------------------',/)")
    W(u, "(8X,'DISP.x,',A2,3X,'DISP.y,',A2,5X,'SLOPE',5X,'AXIAL,',A3,4X,'LAT,',A3,4X,'BM,',A3,A1,A2,3X,"
         "'STRESS,',A3,A1,A2,A2,A1,/)", LEN2, LEN2, FO, FO, FO, '-', LEN2, FO, '/', LEN2, '**', '2')
    top_values(p['loc'])


def top_values(v):
    BL(OUT, 6)
    for x in v[:3]:
        RF(OUT, 12, 4, x)
    for x in v[3:6]:
        RF(OUT, 12, 4, kip(x))
    BL(OUT, 4)
    RF(OUT, 12, 4, kip(v[6]))
    END(OUT)


def profile_headings(u, target, cols):
    W(u, "(' ')")
    first = [('     x    ', ' PILE '), (' ' * 10, ' ' * 6), ('    ' + COORD2 + '    ', ' ' * 6), ('*' * 10, '*' * 6)]
    texts = [HEAD1, HEAD2, UNITS, None]
    for k in range(4):
        if target == 0:
            BL(u, 2); W(u, "(' ',A10,' ',$)", first[k][0])
        else:
            BL(u, 3); W(u, "(' ',A6,' ',$)", first[k][1])
        for q in cols:
            W(u, "(' ',A10,' ',$)", texts[k][q] if texts[k] is not None else '*' * 10)
        END(u)


def profile_report(p, cols, step):
    rows = p['rows']
    R = len(rows) + 3
    s = min(R - 4, step)
    r = 4
    while True:
        BL(OUT, 1)
        RA(OUT, 12, 4, ft((r - 4) * H))
        for q in cols:
            RA(OUT, 12, 4, scaled(q, rows[r - 4][q]))
        S.append("  write(%d, '(A)')" % OUT)
        if s <= 0 or r + s > R:
            break
        r += s


def cols_of(kind_is_comb):
    # 2D drop, axial drop (no axial variation) and, for load cases, 24 and 25.
    dropped = {3, 4, 7, 8, 10, 11, 13, 14, 16, 17, 21, 23} | {1, 5, 6, 7, 8, 18}
    if not kind_is_comb:
        dropped |= {24, 25}
    return [q for q in range(1, 26) if q not in dropped]


def extremes(p, q):
    """Minimum and maximum of quantity q over the stations and their depths."""
    rows = p['rows']
    lo = hi = rows[0][q]
    dlo = dhi = 0.0
    for r, row in enumerate(rows):
        if row[q] < lo:
            lo, dlo = row[q], r * H
        if row[q] > hi:
            hi, dhi = row[q], r * H
    return lo, dlo, hi, dhi


def summary(b, cols):
    """The pile-top summary tables of one loading or envelope."""
    def heading(u, text):
        W(u, "(7X,'%s')" % text)

    # Pile-top tables: (title, stab title, heading, values, n of values)
    dis_g = "(6X,'%s',' DISP. X,',A2,3X,'DISP. Y,',A2,3X,'ROT. Z,',A3,2X)"
    dis_l = "(6X,'%s',' DISP. x,',A2,3X,'DISP. y,',A2,3X,'ROT. z,',A3,2X)"
    rea_g = "(6X,'%s',' FOR. X,',A3,3X,'FOR. Y,',A3,3X,'MOM Z,',A3,A1,A2,2X,'STRESS,',A3,A1,A2,A2,A1)"
    rea_l = "(6X,'%s','  AXIAL,',A3,3X,'LAT. y,',A3,3X,'MOM z,',A3,A1,A2,2X,'STRESS,',A3,A1,A2,A2,A1)"
    dis_items = (LEN2, LEN2, RAD)
    rea_items = (FO, FO, FO, '-', LEN2, FO, '/', LEN2, '**', '2')
    dis_star = "(7X,'%s',2X,'***********',2X,'***********',2X,'***********')"
    rea_star = "(7X,'%s',2X,'***********',2X,'***********',2X,'************',2X,'****************')"

    W(SUM, "(/,/,7X,'THE GLOBAL STRUCTURAL COORDINATE SYSTEM',/,7X,'---------------------------------------',/)")
    tables = [('glob', 0, dis_g, dis_items, dis_star, 'GLOBAL'), ('glob', 1, rea_g, rea_items, rea_star, 'GLOBAL'),
              ('loc', 0, dis_l, dis_items, dis_star, 'LOCAL'), ('loc', 1, rea_l, rea_items, rea_star, 'LOCAL')]
    for k, (axes, table, head, items, star, name) in enumerate(tables):
        if k == 2:
            W(SUM, "(/,/,7X,'THE PILE COORDINATE SYSTEM (LOCAL AXES)',/,7X,'---------------------------------------',/)")
        if table == 0:
            heading(SUM, '* PILE TOP DISPLACEMENTS *')
            W(STAB, "(/,7X,'* PILE TOP DISPLACEMENTS, %s *')" % name)
        else:
            W(SUM, "(/,7X,'* PILE TOP REACTIONS *')")
            W(STAB, "(/,7X,'* PILE TOP REACTIONS, %s *')" % name)
        W(SUM, "(/," + head[1:] % ' PILE GROUP ', *items)
        W(SUM, star % '**********')
        W(STAB, "(/," + head[1:] % '            ', *items)
        W(STAB, star % '          ')
        allv = []
        for n, p in enumerate(b['piles'], 1):
            v = p[axes][:3] if table == 0 else [kip(x) for x in p[axes][3:7]]
            BL(SUM, 7); RI(SUM, 6, n); BL(SUM, 6)
            for x in v:
                RF(SUM, 11, 4, x, 'g125'); BL(SUM, 2)
            END(SUM)
            allv.append(v)
        W(SUM, "()")
        ext_lines(allv)


def ext_lines(allv):
    """Minimum and maximum lines of a pile-top table (ties keep the first pile)."""
    n = len(allv[0])
    mins, maxs = [], []
    for c in range(n):
        col = [v[c] for v in allv]
        # The run compares the values read back from the records.
        imin = min(range(len(col)), key=lambda i: (READ_BACK(col[i]), i))
        imax = max(range(len(col)), key=lambda i: (READ_BACK(col[i]), -i))
        mins.append((col[imin], imin + 1))
        maxs.append((col[imax], imax + 1))
    for u in (SUM, STAB):
        for label, ext in (('  MINIMUM ', mins), ('  MAXIMUM ', maxs)):
            W(u, "(7X,'%s',$)" % label)
            BL(u, 2)
            for x, _ in ext:
                RF(u, 11, 4, x, 'g125'); BL(u, 2)
            END(u)
            W(u, "(7X,'  Pile G. ',2X,6(I6,7X),I8)", *[i for _, i in ext])


def READ_BACK(x):
    # G12.5 and E12.5 keep five significant digits.
    return float('%.4E' % x)


def along_pile(b, cols):
    for u in (SUM, STAB):
        W(u, "(/,7X,'* EFFECTS FOR LATERALLY LOADED PILE *   ')")
    for which in (0, 1):
        W(SUM, "(/,7X,'* %s VALUES AND LOCATIONS *')" % ('MINIMUM' if which == 0 else 'MAXIMUM'))
        profile_headings(SUM, 1, cols)
        if which == 0:
            profile_headings(STAB, 2, cols)
        best = {}
        for n, p in enumerate(b['piles'], 1):
            BL(SUM, 1); RI(SUM, 8, n); BL(SUM, 1)
            depths = []
            for q in cols:
                lo, dlo, hi, dhi = extremes(p, q)
                v, d = (lo, dlo) if which == 0 else (hi, dhi)
                v = scaled(q, v)
                RF(SUM, 12, 4, v, 'e125')
                depths.append(ft(d))
                key = READ_BACK(v)
                if n == 1 or (which == 0 and key < best[q][0]) or (which == 1 and key > best[q][0]):
                    best[q] = (key, v, n)
            END(SUM)
            W(SUM, "(5X,A5,$)", 'x(' + COORD2 + ')')
            for d in depths:
                RF(SUM, 12, 4, d, 'f114')
            END(SUM)
        W(SUM, "()")
        for u in (SUM, STAB):
            W(u, "(6X,'%s',$)" % ('Min.' if which == 0 else 'Max.'))
            for q in cols:
                RF(u, 12, 4, best[q][1], 'e125')
            END(u)
            W(u, "(3X,'Pile N.  ',$)")
            for q in cols:
                RI(u, 6, best[q][2]); BL(u, 6)
            END(u)


def pile_block(n, p, cols, step, print_top, print_profile):
    pdat_pile(n, p)
    if print_top:
        pile_top_tables(p, n)
    if print_profile:
        W(OUT, "(/,/,8X,'* EFFECTS FOR LATERALLY LOADED PILE *   ',/)")
        profile_headings(OUT, 0, cols)
        profile_report(p, cols, step)


# Print controls of results2d.inp.
CASE_STEP = {1: 4, 2: 0}
COMB_STEP = 20
CASE_ENV = dict(print=2, step=4)
COMB_ENV = dict(print=1, step=3)
NAMES = {1: 'VERTICAL LOAD ON THE CAP', 2: 'HORIZONTAL LOAD ABOVE THE CAP'}
TYPES = {1: 'Dead, DL', 2: 'Water, WT'}
COMB_NAME = 'STRENGTH: 1.25 DEAD + 1.50 HORIZONTAL'
TITLE = 'SMALL 2D GROUP: TWO ROWS OF PIPE PILES, ONE BATTERED, IN SAND'


def banner(units, text):
    for u in units:
        W(u, "(/,/,/,/,17X,'*****',5X,A,5X,'*****')", text)


def build(blocks, iterations):
    W(OUT, "(/,/,/,/,17X,'*****',5X,'COMPUTATION RESULTS',5X,'*****',/)")
    W(OUT, "(/,/,5X,A80)", TITLE.ljust(80))
    W(SUM, "(/,/,/,/,17X,'*****',5X,'COMPUTATION RESULTS',5X,'*****',/)")
    W(SUM, "(/,/,5X,A80)", TITLE.ljust(80))
    W(PDAT, "('** COMPUTATION RESULTS **')")
    W(PDAT, "(A80)", TITLE.ljust(80))
    it = iter(iterations)
    for b in blocks:
        h = b['head']
        env = 'ENV' in h
        comb = 'COMB' in h
        n = int(h.split(':')[1])
        if not env and n == 1:
            text = 'LOAD COMBINATIONS RESULTS ' if comb else 'LOAD CASES RESULTS '
            W(STAB, "(/,/,17X,'*****',5X,A,5X,'*****')", text)
            banner((OUT, SUM), text)
            W(PDAT, "(A)", text)
        if env:
            name = 'MINIMUM ENVELOPE' if n == 1 else 'MAXIMUM ENVELOPE'
            for u in (OUT, SUM):
                if comb:
                    W(u, "(/,/,/,5X,'LOAD COMB. ENV : ',A1,/,5X,'COMB. NAME     : ',A)", str(n), name)
                else:
                    W(u, "(/,/,/,5X,'LOAD CASE ENV : ',A1,/,5X,'CASE NAME     : ',A)", str(n), name)
            W(PDAT, "(A,A1)", 'LOAD COMB. ENV : ' if comb else 'LOAD CASE ENV : ', str(n))
            table_l_env(OUT, b)
            table_l_env(SUM, b)
            for u in (OUT, SUM):
                W(u, "(/,/,/,5X,'* TABLE M *   COMPUTATION ON INDIVIDUAL PILE')")
            W(STAB, "(/,5X,'* TABLE M *   COMPUTATION ON INDIVIDUAL PILE')")
            pdat_cap(b)
            ctl = COMB_ENV if comb else CASE_ENV
            top, prof, step = ctl['print'] > 0, ctl['print'] > (1 if comb else 0), ctl['step']
        else:
            for u in (OUT, SUM):
                if comb:
                    W(u, "(/,/,/,5X,'LOAD COMB. : ',I5,/,5X,'COMB. NAME : ',A80)", n, COMB_NAME.ljust(80))
                else:
                    W(u, "(/,/,/,5X,'LOAD CASE : ',I5,/,5X,'CASE NAME : ',A80)", n, NAMES[n].ljust(80))
                    W(u, "(5X,'LOAD TYPE : ',A32)", TYPES[n].ljust(32))
            W(PDAT, "(A,I5)", 'LOAD COMB. : ' if comb else 'LOAD CASE : ', n)
            W(STAB, "(/,5X,A,I5)", 'LOAD COMB : ' if comb else 'LOAD CASE : ', n)
            table_l_loading(b, next(it))
            pdat_cap(b)
            for u in (OUT, SUM):
                W(u, "(/,/,/,5X,'* TABLE M *   COMPUTATION ON INDIVIDUAL PILE')")
            top = prof = True
            step = COMB_STEP if comb else CASE_STEP[n]
        W(PDAT, "('* TABLE M *   COMPUTATION ON INDIVIDUAL PILE')")
        cols = cols_of(comb)
        for k, p in enumerate(b['piles'], 1):
            assert p['cols'] == cols
            pile_block(k, p, cols, step, top, prof)
        summary(b, cols)
        along_pile(b, cols)


def check_envelopes(blocks):
    """Each envelope is the entry-wise minimum or maximum of its series'
    loadings (as the plot-data file prints them, to its digits); returns the
    number of entries that are not."""
    def close(a, b):
        return abs(a - b) <= 1e-7 * max(abs(a), abs(b), 1e-30)

    bad = 0
    for series in ('LOAD CASE', 'LOAD COMB.'):
        loadings = [b for b in blocks if b['head'].startswith(series + ' :')]
        for b in blocks:
            if not b['head'].startswith(series + ' ENV'):
                continue
            pick = min if b['head'].endswith('1') else max
            pairs = [(b['load'], [l['load'] for l in loadings]), (b['disp'], [l['disp'] for l in loadings])]
            for k, p in enumerate(b['piles']):
                for axes in ('glob', 'loc'):
                    pairs.append((p[axes], [l['piles'][k][axes] for l in loadings]))
                for r, row in enumerate(p['rows']):
                    pairs.append(([row[q] for q in p['cols']],
                                  [[l['piles'][k]['rows'][r][q] for q in p['cols']] for l in loadings]))
            for env, ls in pairs:
                for c, v in enumerate(env):
                    want = pick(l[c] for l in ls)
                    if not close(v, want):
                        print('%s: %r, the loadings give %r' % (b['head'], v, want))
                        bad += 1
    return bad


def header_of(text, first):
    """What the run writes before the analysis: the text before `first`."""
    return text[:text.index(first)]


def main():
    names = ['results2d.out', 'results2d.sum', 'results2d.pdat', 'results2d.stab']
    files = [open(os.path.join(HERE, n)).read() for n in names]
    blocks = parse_pdat(files[2])
    bad = check_envelopes(blocks)
    iterations = [int(l.split('=')[1]) for l in files[0].split('\n') if 'NUMBER OF ITERATIONS =' in l]
    build(blocks, iterations)
    src = ['program check', '  use fw', '  implicit none',
           "  open(10, file='o', status='replace')", "  open(11, file='s', status='replace')",
           "  open(12, file='p', status='replace')", "  open(13, file='t', status='replace')"] + S + ['end program']
    with tempfile.TemporaryDirectory() as d:
        open(os.path.join(d, 'fw.f90'), 'w').write(FW)
        open(os.path.join(d, 'c.f90'), 'w').write('\n'.join(src) + '\n')
        subprocess.run(['gfortran', '-ffree-line-length-none', 'fw.f90', 'c.f90', '-o', 'c'], cwd=d, check=True)
        subprocess.run(['./c'], cwd=d, check=True)
        built = [open(os.path.join(d, x)).read() for x in 'ospt']
    banner_at = '\n\n\n\n' + ' ' * 17 + '*****     COMPUTATION RESULTS'
    built[0] = header_of(files[0], banner_at) + built[0]
    built[2] = header_of(files[2], '** COMPUTATION RESULTS **') + built[2]
    # The summary ends with the summary tables, each line trimmed and ended
    # with one blank.
    copy = ''.join((l.rstrip() or ' ')[:120] + ' \n' for l in built[3].split('\n')[:-1])
    built[1] = header_of(files[1], banner_at) + built[1] + \
        "\n\n\n\n                 *****     SUMMARY FOR LOAD CASES AND COMBINATIONS      *****\n" + copy
    for name, want, got in zip(names, files, built):
        a, b = want.split('\n'), got.split('\n')
        for i in range(max(len(a), len(b))):
            x = a[i] if i < len(a) else '<no line>'
            y = b[i] if i < len(b) else '<no line>'
            if x != y:
                print('%s: line %d\n  file:  [%s]\n  built: [%s]' % (name, i + 1, x, y))
                bad += 1
                break
        else:
            print('%s: OK (%d lines)' % (name, len(a)))
    return 1 if bad else 0


if __name__ == '__main__':
    sys.exit(main())
