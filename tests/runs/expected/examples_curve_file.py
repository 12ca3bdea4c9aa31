#!/usr/bin/env python3
"""Check (or rewrite) tests/runs/expected/example2d.crv, the curve file of
examples/example2d.inp (text form), recomputed independently of the engine.

The values come from examples_values.py (soil profile, side-resistance rule,
t-z laws, tip capacity) and examples_py_curves.py (p-y laws); the records are
written by a small Fortran program built here with gfortran, with the layout
strings copied verbatim, as in examples_echo_tail.py.

  python3 tests/runs/expected/examples_curve_file.py           compare
  python3 tests/runs/expected/examples_curve_file.py --write   rewrite

Per pile: block 0 (length, head, direction rows, section values at the
middle of each depth step), block 1 (p-y springs at the nodes: half the step
above plus half the step below, each the curve at its middle times half the
step), block 2 (axial springs built the same way from the t-z curves, the
tip node with the end bearing on the compression side).
"""
import math
import os
import subprocess
import sys
import tempfile

from examples_values import PI, PI_SP, Soil, clay_tip_qw, f32, model_2d, read_qw, side_rule, tz_driven
from examples_py_curves import BELOW_MIN, curve_at
from examples_echo_tail import lit

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = []


def W(layout, *items):
    assert '"' not in layout
    s = 'write(28, "%s")' % layout
    if items:
        s += ' ' + ', '.join(lit(v) for v in items)
    OUT.append('  ' + s)


def G(*values):
    W("(1P,10X,6(1X,G15.8))", *[float(v) for v in values])


def position(i, x):
    W("(I10,F10.4)", i, float(x))


def mirrored(curve, upper=None):
    """The 2m - 1 points of a curve of m points, mirrored about the origin;
    upper replaces the values of the points m to 2m - 1 (the tip node's end
    bearing)."""
    u, v = curve
    m = len(u)
    w = v if upper is None else upper
    pts = [(-u[m - k], -v[m - k]) for k in range(1, m)] + [(u[k], w[k]) for k in range(m)]
    for k, (a, b) in enumerate(pts, 1):
        W("(1P,I10,2(1X,G15.8))", k, float(a), float(b))


def add_curves(base, other):
    """base plus other read at the base's abscissae (linear interpolation on
    the first interval of other whose end reaches the abscissa)."""
    bu, bv = base
    ou, ov = other
    m = len(bu)
    sv = []
    for k in range(m):
        y = bu[k]
        l = next(l for l in range(1, m) if y <= ou[l])
        sv.append(bv[k] + (ov[l - 1] + (y - ou[l - 1]) * (ov[l] - ov[l - 1]) / (ou[l] - ou[l - 1])))
    return list(bu), sv


def node_sum(above, below):
    """The spring of a node from the half steps above and below it: the curve
    that ends at the smaller abscissa is the base (below when equal)."""
    if below[0][-1] <= above[0][-1]:
        return add_curves(below, above)
    return add_curves(above, below)


# ---------------------------------------------------------- sections ----
def section_value(prop, key, x):
    """Interpolated lookup at x below the head; the example's sections have
    equal top and bottom values and each starts where the one above ends."""
    for sec in prop['sections']:
        if x <= sec['to']:
            return sec[key]
    return prop['sections'][-1][key]


def section_e(prop, x):
    """Next-top search: the first section whose successor starts below x
    (after the last section the sentinel 1.2 times the length)."""
    secs = prop['sections']
    for i, sec in enumerate(secs):
        next_top = secs[i]['to'] if i + 1 < len(secs) else f32(1.2) * prop['length']
        if x < next_top:
            return sec['E']
    return secs[-1]['E']


# ------------------------------------------------------------ blocks ----
def block_properties(m, p, n):
    pile = m['piles'][p - 1]
    prop = m['props'][pile['prop'] - 1]
    L = prop['length']
    s = L / n
    X = pile['x']
    W("(3I10)", p, n, 0)
    G(L)
    G(X, pile['y'])
    g = PI / 2.0 - pile['angle']
    G(math.cos(g), math.sin(g))
    G(-math.sin(g), math.cos(g))
    x = (X - s / 2.0) + s
    for i in range(1, n + 1):
        position(i, x)
        d = x - X
        G(section_value(prop, 'D', d), section_value(prop, 'A', d), section_value(prop, 'Iz', d), section_e(prop, d))
        x += s


def block_py(m, soil, p, n, ys, static):
    pile = m['piles'][p - 1]
    prop = m['props'][pile['prop'] - 1]
    s = prop['length'] / n
    W("(3I10)", p, n + 1, 1)
    mpts = len(ys)
    zero = ([0.0] * mpts, [0.0] * mpts)
    half = zero
    last_below = 0
    model = 0
    x = pile['x']
    for j in range(1, n + 2):
        prev_below, last_below = last_below, 0
        node = half
        half = zero
        position(j, x)
        depth = x
        if j <= n:
            xm = x + s / 2.0
            c = curve_at(m, soil, pile, xm, ys, static)
            model = c['model']
            depth = c['z']
            last_below = 1 if c['z'] >= BELOW_MIN else 0
            gu = [a for a, _ in c['points']] or [0.0] * mpts
            gv = [b * (s * 0.5) for _, b in c['points']] or [0.0] * mpts
            half = (gu, gv)
            node = half if prev_below == 0 else node_sum(node, half)
        flag = 1 if depth >= BELOW_MIN else 0
        W("(3I10)", flag, 2 * mpts - 1 if flag else 0, model)
        if flag:
            mirrored(node)
        x += s


def axial_half_step(m, soil, pile, prop, xm, d, s):
    """The t-z curve at the middle of a depth step times the shaft area of
    half the step."""
    code = next((L['code'] for L in m['layers'] if xm < L['bottom']), m['layers'][0]['code'])
    D = section_value(prop, 'D', xm - pile['x'])
    tmax = side_rule(soil, code, xm, d, prop['method'])
    phi = soil.interval('phi', xm) * 180.0 / PI_SP
    zs, ts = tz_driven(code, m['unit'], D, tmax, phi)
    assert prop['method'] == 1
    s_half = [t * PI * D * s / 2.0 for t in ts]
    return code, (list(zs), s_half)


def tip_qw(soil, prop, x_tip, code):
    """Reader of the clay-like driven q-w curve at the tip (the example's tip
    is in clay)."""
    qs, ws = clay_tip_qw(soil, x_tip, code, prop['sections'][-1]['A'], prop['sections'][-1]['D'])
    return lambda w: read_qw(qs, ws, w)


def block_axial(m, soil, p, n):
    pile = m['piles'][p - 1]
    prop = m['props'][pile['prop'] - 1]
    s = prop['length'] / n
    W("(3I10)", p, n + 1, 2)
    half = None
    last_below = 0
    qw = None
    x = pile['x']
    for j in range(1, n + 2):
        prev_below, last_below = last_below, 0
        node = half
        position(j, x)
        xm = x + s / 2.0
        d = xm - pile['ground'] - pile['x']
        if d < BELOW_MIN:
            W("(3I10)", 0, 0)
            x += s
            half = None
            continue
        W("(3I10)", 1, 19)
        last_below = 1
        if j <= n:
            code, new = axial_half_step(m, soil, pile, prop, xm, d, s)
            if j == n:
                qw = tip_qw(soil, prop, x + s, code)
            node = new if prev_below == 0 else node_sum(node, new)
            half = new
        if j == n + 1:
            u, v = node
            mirrored(node, [vk + qw(uk) for uk, vk in zip(u, v)])
        else:
            mirrored(node)
        x += s


def curve_file_2d():
    m = model_2d()
    soil = Soil(m)
    n = 10                                  # depth steps per pile
    ys = [0.1, 0.25, 0.5, 1.0, 2.0]         # the y list of the curve-file section
    W("(3I10)", len(m['piles']), 2, m['unit'])
    for p in range(1, len(m['piles']) + 1):
        block_properties(m, p, n)
        block_py(m, soil, p, n, ys, static=True)
        block_axial(m, soil, p, n)


def run_fortran():
    src = '\n'.join(['program crv', '  implicit none', "  open(28, file='run.crv', status='replace')"] + OUT +
                    ['end program']) + '\n'
    with tempfile.TemporaryDirectory() as d:
        with open(os.path.join(d, 'crv.f90'), 'w') as f:
            f.write(src)
        subprocess.run(['gfortran', '-ffree-line-length-none', 'crv.f90', '-o', 'crv'], cwd=d, check=True)
        subprocess.run(['./crv'], cwd=d, check=True)
        with open(os.path.join(d, 'run.crv')) as f:
            return f.read()


def main():
    curve_file_2d()
    text = run_fortran()
    path = os.path.join(HERE, 'example2d.crv')
    if '--write' in sys.argv:
        with open(path, 'w') as f:
            f.write(text)
        return 0
    have = open(path).read() if os.path.exists(path) else ''
    print('example2d.crv: %s' % ('agrees' if have == text else 'DIFFERS'))
    return 0 if have == text else 1


if __name__ == '__main__':
    sys.exit(main())
