#!/usr/bin/env python3
"""Reference values of the generated pile-head curves tests.

Written from the rules of the load-transfer method, independently of the
engine: the soil profile lookups, the side-resistance and tip rules, the t-z,
q-w and torque-twist curves, and the segment integration from the tip to the
head, all in double precision with the single-precision constants of the
rules taken as the nearest float.

Models (English units: inches, pounds, psi, pci), soil surface at X = 0:
  layer 1, soft clay (code 1), X 0 to 240: unit weight 0.035, strength 2.5
           to 6.0, e50 0.01;
  layer 2, sand (code 4), X 240 to 720: unit weight 0.04, friction angle 32
           to 36 degrees.
  Axial pile (pile 1, property 1): driven, head at X = -24, ground 24 below
  the head, length 480 in 20 increments, diameter 18; section 1 to 240 with
  E 29e6 and area 30, section 2 to 480 with E 4e6 and area 24 at its top,
  20 at its bottom.
  Torsion pile (pile 2, property 2): drilled shaft, head at X = -12, ground
  36 below the head, length 600 in 12 increments, diameter 36, one section
  with GJ 4e11 at the top and 3e11 at the bottom.

Run it to print the numbers of tests/soil/ls_curve_test.cpp and
tests/soil/torsion_curve_test.cpp and to rewrite the expected listings in
tests/soil/expected/ (python3 tests/soil/axial_ls_reference.py --write).
"""

import math
import os
import struct
import sys


def f32(x):
    return struct.unpack('f', struct.pack('f', x))[0]


PI = 3.141592653589793
PI_SP = f32(3.1416)

# ---------------------------------------------------------------- soil ----
LAYERS = [  # code, top, bottom, gamma (top, bottom), c, phi degrees, e50
    dict(code=1, top=0.0, bottom=240.0, gamma=(0.035, 0.035), c=(2.5, 6.0), phi=(0.0, 0.0), e50=(0.01, 0.01)),
    dict(code=4, top=240.0, bottom=720.0, gamma=(0.04, 0.04), c=(0.0, 0.0), phi=(32.0, 36.0), e50=(0.0, 0.0)),
]
DEPTH = []
PROF = {'gamma': [], 'c': [], 'phi': [], 'e50': [], 'side': [], 'tip': []}
for L in LAYERS:
    for r in range(2):
        DEPTH.append(L['top'] if r == 0 else L['bottom'])
        PROF['gamma'].append(L['gamma'][r])
        PROF['c'].append(L['c'][r])
        PROF['phi'].append(L['phi'][r] * PI / 180.0)
        PROF['e50'].append(L['e50'][r])
        PROF['side'].append(0.0)
        PROF['tip'].append(0.0)
N = len(DEPTH)


def lerp(V, i, x):  # points i-1, i (0-based i)
    return V[i - 1] + (V[i] - V[i - 1]) / (DEPTH[i] - DEPTH[i - 1]) * (x - DEPTH[i - 1])


def point(name, x, lower=False):
    V = PROF[name]
    for i in range(1, N):
        if x <= DEPTH[i]:
            break
    else:
        raise ValueError('below the profile')
    if x == DEPTH[N - 1]:
        return V[i]
    if x != DEPTH[i]:
        return lerp(V, i, x)
    if DEPTH[i + 1] != DEPTH[i]:
        return V[i]
    if lower:
        return V[i] if V[i + 1] < 1e-20 else V[i + 1]
    if V[i + 1] < 1e-20:
        return V[i]
    if V[i] < 1e-20:
        return V[i + 1]
    return (V[i] + V[i + 1]) / 2.0


def interval(name, x):
    V = PROF[name]
    for i in range(1, N):
        if x < DEPTH[i]:
            break
    else:
        if x != DEPTH[N - 1]:
            raise ValueError('below the profile')
        i = N - 1
    if DEPTH[i] - DEPTH[i - 1] < 1e-6:
        return (V[i - 1] + V[i]) / 2.0
    return lerp(V, i, x)


def avg_gamma(x):
    s = DEPTH[0]
    if x < s:
        return 0.0
    h = x - s
    V = PROF['gamma']
    if h < 1e-6:
        return next((v for v in V if v > 0.0), V[-1])
    total = 0.0
    for i in range(1, N):
        if DEPTH[i] > x:
            if not DEPTH[i] - DEPTH[i - 1] < 1e-6:
                total += (x - DEPTH[i - 1]) / 2.0 * (
                    2.0 * V[i - 1] + (x - DEPTH[i - 1]) * (V[i] - V[i - 1]) / (DEPTH[i] - DEPTH[i - 1])) / h
            return total
        total += (V[i - 1] + V[i]) / 2.0 * (DEPTH[i] - DEPTH[i - 1]) / h
    return total


def code_below(x):
    for L in LAYERS:
        if L['bottom'] > x:
            return L['code']
    return LAYERS[-1]['code']


# --------------------------------------------------------------- rules ----
def side_resistance(x, z, code, method, zbeta=None):
    tin = interval('side', x)
    if tin >= f32(1e-10):
        return tin
    gamma = avg_gamma(x)
    phi = point('phi', x)
    c = point('c', x, lower=True)
    if method == 1:
        if z < f32(1e-10):
            z = 1.0
        psi = max(c / z / gamma, f32(1e-10))
        alpha = f32(0.5) / psi ** f32(0.5) if psi <= 1.0 else f32(0.5) / psi ** f32(0.25)
        if alpha < f32(0.5) and c < f32(3.47):
            alpha = 1.0
        if code in (1, 2, 3, 10, 11, 13, 14):
            return alpha * c
        if code in (4, 8):
            return f32(0.8) * gamma * z * math.tan(phi - f32(0.087))
        raise NotImplementedError(code)
    if code in (1, 2, 3, 10, 11, 13, 14):
        return f32(0.55) * c
    if code in (4, 8):
        zft = max((z if zbeta is None else zbeta) / 12.0, f32(1e-7))
        beta = f32(1.5) - f32(0.135) * math.sqrt(zft)
        beta = min(max(beta, f32(0.25)), f32(1.2))
        return beta * gamma * z
    raise NotImplementedError(code)


DRIVEN_CLAY_Z = [0, 0.01, 0.02, 0.04, 0.06, 0.08, 0.12, 0.16, 0.5, 10.0]
DRIVEN_CLAY_T = [0, 0.18, 0.38, 0.79, 0.97, 1.0, 0.97, 0.93, 0.93, 0.93]
DRIVEN_SAND_Z = [0, 0.01, 0.02, 0.04, 0.06, 0.08, 0.12, 0.16, 0.5, 2.5]
DRILLED_Z = [0, 0.001, 0.002, 0.003, 0.005, 0.006, 0.008, 0.012, 0.016, 0.1]
DRILLED_SAND_T = [0, 0.335, 0.58, 0.72, 0.86, 0.91, 0.95, 0.965, 0.96, 0.95]
DRILLED_CLAY_T = [0, 0.51, 0.72, 0.9, 0.925, 0.945, 0.955, 0.925, 0.9, 0.835]


def sand_modulus(phi):
    k = f32(1333.3)
    if phi <= 28.0:
        return 6000.0
    if phi <= 31.0:
        return 6000.0 + (phi - 28.0) * k
    if phi <= 32.0:
        return 10000.0
    if phi <= 34.0:
        return 10000.0 + (phi - 32.0) * k
    if phi <= 35.0:
        return 14000.0
    if phi <= 38.0:
        return 14000.0 + (phi - 35.0) * k
    return 18000.0


def tz_curve(code, method, D, tmax, phi):
    """(z list, t list, tmax possibly replaced)"""
    sand = code in (4, 7, 8)
    if method == 1:
        if sand:
            if tmax <= f32(1e-15):
                tmax = f32(0.001)
            cm = sand_modulus(phi)
            zs = [f32(v) for v in DRIVEN_SAND_Z]
            ts = [0.0] + [z / (z / tmax + 144.0 / cm) for z in zs[1:]]
            return zs, ts, tmax
        zs = [f32(v) for v in DRIVEN_CLAY_Z]
        return zs, [f32(f) * tmax for f in DRIVEN_CLAY_T], tmax
    zs = [f32(v) * D for v in DRILLED_Z]
    table = DRILLED_SAND_T if sand else DRILLED_CLAY_T
    return zs, [f32(f) * tmax for f in table], tmax


def read_tz(curve, r):
    zs, ts = curve
    for k in range(len(zs)):
        if zs[k] > r:
            if k == 0:
                return ts[0]
            return ts[k - 1] + (r - zs[k - 1]) * (ts[k] - ts[k - 1]) / (zs[k] - zs[k - 1])
    return ts[-1]


def nq_factor(phideg):
    if phideg <= 20.0:
        return 8.0
    if phideg <= 25.0:
        return 8.0 + (phideg - 20.0) * 4.0 / 5.0
    if phideg <= 30.0:
        return 12.0 + (phideg - 25.0) * 8.0 / 5.0
    if phideg <= 35.0:
        return 20.0 + (phideg - 30.0) * 20.0 / 5.0
    if phideg <= 40.0:
        return 40.0 + (phideg - 35.0) * 10.0 / 5.0
    return 50.0


SAND_DRIVEN_W = [1e-4, 0.005, 0.01, 0.05, 0.1, 0.2, 0.4, 0.8, 5.0]


def tip_capacity_sand_driven(xtip, area, ztip):
    """Tip capacity of a driven pile in sand (the test tip), either rule."""
    q = interval('tip', xtip) * area
    phi = point('phi', xtip)
    assert code_below(xtip) == 4 and point('c', xtip, lower=True) == 0.0
    nq = nq_factor(f32(57.296) * phi)
    gamma = avg_gamma(xtip)
    if q < f32(1e-10):
        q = nq * ztip * area * gamma
    return q


def qw_sand_driven(Q, D, philast):
    n = f32(0.5)
    if philast > 38.0:
        n = f32(0.25)
    elif philast > 31.0:
        n = f32(0.333)
    ws = [0.0] + [f32(w) for w in SAND_DRIVEN_W]
    qs = [0.0] + [Q * (w / (f32(0.05) * D)) ** n for w in ws[1:]]
    return qs, ws


def read_qw(qs, ws, w):
    k = 1
    while k < 9 and ws[k] < w:
        k += 1
    return qs[k - 1] + (w - ws[k - 1]) * (qs[k] - qs[k - 1]) / (ws[k] - ws[k - 1])


def shaft_t(grid, curves, x, r):
    for i, xi in enumerate(grid):
        if xi == x:
            return read_tz(curves[i], r)
        if xi > x:
            if i == 0:
                return 0.0
            t1 = read_tz(curves[i - 1], r)
            t2 = read_tz(curves[i], r)
            return t1 + (t2 - t1) * (x - grid[i - 1]) / (xi - grid[i - 1])
    return read_tz(curves[-1], r)


def section_value(table, x):
    """table: list of (top position, bottom position, top value, bottom value)"""
    for p0, p1, v0, v1 in table:
        if x <= p1:
            return v0 + (v1 - v0) * (x - p0) / (p1 - p0)
    return table[-1][3]


# -------------------------------------------------------- axial curve ----
AX = dict(head=-24.0, ground=24.0, length=480.0, n=20, D=18.0, method=1,
          sections=[(0.0, 240.0, 29e6 * 30.0, 29e6 * 30.0), (240.0, 480.0, 4e6 * 24.0, 4e6 * 20.0)],
          area_bot=20.0)


def axial_grid(P):
    x0 = P['head'] + P['ground']
    H = 0.1
    grid = [x0, x0]
    codes = [LAYERS[0]['code']] * 2
    for li, L in enumerate(LAYERS):
        top = x0 if li == 0 else L['top']
        grid += [top + H, (top + H + L['bottom']) / 2.0, L['bottom'] - H]
        codes += [L['code']] * 3
    return grid, codes


def axial_curves(P):
    grid, codes = axial_grid(P)
    curves, phis, tmaxs = [], [], []
    for i, (x, code) in enumerate(zip(grid, codes)):
        z = x - P['ground'] - P['head']
        tmax = side_resistance(x, z, code, P['method'])
        if i < 2:
            tmax = 1e-6
        phi = interval('phi', x) * 180.0 / PI_SP
        zs, ts, tmax = tz_curve(code, P['method'], P['D'], tmax, phi)
        curves.append((zs, ts))
        phis.append(phi)
        tmaxs.append(tmax)
    return grid, curves, phis


def axial_half(P, mode):
    grid, curves, phis = axial_curves(P)
    area = 1e-4 if mode == 1 else P['area_bot']
    xtip = P['head'] + P['length']
    ztip = P['length'] - P['ground']
    Q = tip_capacity_sand_driven(xtip, area, ztip)
    qs, ws = qw_sand_driven(Q, P['D'], phis[-1])
    moves = [1e-4, 0.001, 0.005, 0.01, 0.05, 0.1, 0.5, 1.0, max(2.0, 0.05 * P['D'])]
    n = P['n']
    dL = P['length'] / n
    Ps = PI_SP * P['D'] * dL
    points, segment_lines = [], []
    for w in moves:
        qk = read_qw(qs, ws, w)
        pb, wb, r = qk, w, w
        xmid = P['head'] + P['length'] - 0.5 * dL
        lines = []
        for j in range(1, n + 1):
            ea = section_value(P['sections'], xmid - P['head'])
            while True:
                t = shaft_t(grid, curves, xmid, r)
                dp = t * Ps
                pt = pb + dp
                wt = wb + (pb + 0.5 * dp) * dL / ea
                rn = wb + ((pb + pt) * 0.5 + pb) * 0.25 * dL / ea
                if abs(rn - r) > 1e-4:
                    r = rn
                    continue
                break
            lines.append((j, P['length'] - (j - 1) * dL, pb, wb))
            pb, wb, r = pt, wt, wt
            xmid -= dL
        lines.append((n + 1, P['length'] - n * dL, pb, wb))
        points.append((pb, wb, w, qk))
        segment_lines.append(lines)
    return dict(grid=grid, curves=curves, qs=qs, ws=ws, points=points, segments=segment_lines)


def axial_shot(P, grid, curves, qs, ws, K):
    """Head movement and load of one integration from the tip movement K."""
    n = P['n']
    dL = P['length'] / n
    Ps = PI_SP * P['D'] * dL
    pb, wb, r = read_qw(qs, ws, K), K, K
    xmid = P['head'] + P['length'] - 0.5 * dL
    for j in range(1, n + 1):
        ea = section_value(P['sections'], xmid - P['head'])
        while True:
            t = shaft_t(grid, curves, xmid, r)
            dp = t * Ps
            pt = pb + dp
            wt = wb + (pb + 0.5 * dp) * dL / ea
            rn = wb + ((pb + pt) * 0.5 + pb) * 0.25 * dL / ea
            if abs(rn - r) > 1e-4:
                r = rn
                continue
            break
        pb, wb, r = pt, wt, wt
        xmid -= dL
    return wb, pb


def axial_distribution(P, rows, E):
    """Head movement, head load and passes of the shooting for the head
    movement E from the generated curve rows (head movement, head load, tip
    movement, tip load)."""
    grid, curves, phis = axial_curves(P)
    area = 1e-4 if E < 0 else P['area_bot']
    Q = tip_capacity_sand_driven(P['head'] + P['length'], area, P['length'] - P['ground'])
    qs, ws = qw_sand_driven(Q, P['D'], phis[-1])
    h = [r[0] for r in rows] + [0.0]
    u = [r[2] for r in rows] + [0.0]
    beyond = False
    if h[0] > E:
        g, beyond = u[0], True
    elif E > h[18]:
        g, beyond = u[18], True
    else:
        r = 1
        while r <= 18 and not E < h[r]:
            r += 1
        hlo, ulo, hup, uup = h[r - 1], u[r - 1], h[r], u[r]
        g = ulo + (E - hlo) * (uup - ulo) / (hup - hlo)
    passes = 0
    while True:
        K0 = abs(g)
        a = 0.5 * K0 if K0 < 1e-6 else 1e-6
        sgn = 1.0 if g > 0 else -1.0
        I = sgn * axial_shot(P, grid, curves, qs, ws, K0 - a)[0]
        J = sgn * axial_shot(P, grid, curves, qs, ws, K0 + a)[0]
        wh, ph = axial_shot(P, grid, curves, qs, ws, K0)
        H = sgn * wh
        passes += 1
        d = E - H
        if beyond or (abs(E) >= 1e-14 and (abs(d / E) <= 1e-4 or (passes - 1 > 10 and abs(d / E) <= 1e-3))) \
                or (abs(E) < 1e-14 and abs(d) <= 1e-4):
            return H, sgn * ph, passes
        if passes > 25:
            raise RuntimeError('no convergence')
        if H > E:
            hup, uup = H, g
        else:
            hlo, ulo = H, g
        g = ulo + (E - hlo) * (uup - ulo) / (hup - hlo)
        if I != J:
            s = -1.0 if E < 0 else 1.0
            gn = s * (K0 + 2.0 * a * d / (J - I))
            if ulo <= gn <= uup:
                g = gn


# ------------------------------------------------------ torsion curve ----
TR = dict(head=-12.0, ground=36.0, length=600.0, n=12, D=36.0, method=2, gj=[(0.0, 600.0, 4e11, 3e11)])


def torsion_half(P):
    x0 = P['head'] + P['ground']
    H = f32(0.1)
    grid, codes = [], []
    for li, L in enumerate(LAYERS):
        top = x0 if li == 0 else L['top']
        grid += [top + H, (top + H + L['bottom']) / 2.0, L['bottom'] - H]
        codes += [L['code']] * 3
    curves = []
    for i, (x, code) in enumerate(zip(grid, codes)):
        z = x - P['ground'] - P['head']
        tmax = side_resistance(x, z, code, P['method'], zbeta=x - grid[0])
        if i == 0:
            tmax = f32(1e-6)
        phi = interval('phi', x) * 180.0 / PI_SP
        zs, ts, tmax = tz_curve(code, P['method'], P['D'], tmax, phi)
        curves.append((zs, ts))
    listing_grid = list(grid)
    grid = [x - P['head'] for x in grid]
    r = P['D'] / 2.0
    thetas = [f32(w) / r for w in (1e-4, 0.001, 0.005, 0.01, 0.05, 0.1, 0.5, 1.0, 2.0)]
    n = P['n']
    h = P['length'] / n
    S = PI_SP * P['D'] * h * r
    points = []
    for th in thetas:
        tb, pb, trial = 0.0, th, th
        x = P['length'] - 0.5 * h
        for j in range(1, n + 1):
            gj = section_value(P['gj'], x)
            while True:
                t = shaft_t(grid, curves, x, r * trial)
                dt = t * S
                tt = tb + dt
                pt = pb + (tb + 0.5 * dt) * h / gj
                nxt = pb + ((tb + tt) * 0.5 + tb) * 0.25 * h / gj
                if abs(nxt - trial) > f32(1e-4):
                    trial = nxt
                    continue
                break
            tb, pb, trial = tt, pt, pt
            x -= h
        points.append((tb, pb, th))
    return dict(grid=listing_grid, curves=curves, r=r, points=points)


# ------------------------------------------------- report formatting ----
def fe(x, w, d):
    """Ew.d as the reference compiler writes it."""
    if x == 0.0:
        mant, exp = '0' * d, 0
        neg = math.copysign(1.0, x) < 0
    else:
        s = '%.*e' % (d - 1, abs(x))
        digits, e = s.split('e')
        mant = digits.replace('.', '')
        exp = int(e) + 1
        neg = x < 0
    ex = ('E%+03d' % exp) if abs(exp) <= 99 else '%+04d' % exp
    body = '0.' + mant + ex
    if neg:
        body = '-' + body
    if len(body) > w:
        body = body.replace('0.', '.', 1)
    if len(body) > w:
        return '*' * w
    return body.rjust(w)


def ff(x, w, d):
    s = '%.*f' % (d, x)
    return s.rjust(w) if len(s) <= w else '*' * w


def unit20_axial(K, half1, half2):
    out = []
    out += ['', '', '     T-Z CURVES, PILE PROPERTY:%3d' % K, '']
    out.append(' ' * 10 + 'CURVE' + ' ' * 3 + 'N. POINTS' + ' ' * 5 + 'DEPTH' + ' ' * 11 + 'T Value' + ' ' * 9 + 'Z Value')
    out.append(' ' * 32 + '( IN)' + ' ' * 11 + '( PSI )' + ' ' * 10 + '( IN)')
    for i, (x, (zs, ts)) in enumerate(zip(half1['grid'], half1['curves'])):
        out.append(' ' * 8 + '%5d%11d' % (i + 1, 10) + fe(x, 16, 4))
        for z, t in zip(zs, ts):
            out.append(' ' * 40 + fe(t, 17, 4) + fe(z, 16, 4))
    for mode, half in ((1, half1), (2, half2)):
        sign = -1.0 if mode == 1 else 1.0
        if mode == 2:
            out += ['', '     Q-W CURVE, PILE PROPERTY:%3d' % K, '']
            out.append(' ' * 9 + 'Q Value' + ' ' * 12 + 'W Value')
            out.append(' ' * 10 + '(LBS)' + ' ' * 14 + '( IN)')
            for q, w in zip(half['qs'], half['ws']):
                out.append(fe(q, 18, 4) + fe(w, 19, 4))
        out += ['', '', '', ' ' * 8 + 'TOP  LOAD     TOP MOVEMENT     TIP MOVEMENT' + ' ' * 5 + 'TIP  LOAD']
        out.append(' ' * 11 + 'LBS' + ' ' * 13 + ' IN' + ' ' * 14 + ' IN' + ' ' * 12 + 'LBS')
        for p in half['points']:
            out.append(' ' * 5 + ''.join(fe(sign * v, 15, 7) for v in p))
    return '\n'.join(out) + '\n'


def unit27_axial(K, P, half1, half2):
    out = ['', '     T-Z CURVES, PILE PROPERTY:%5d' % K, '']
    # The free-form record 9 1 9 n L/n as the reference compiler lists it.
    out.append('%12d%12d%12d%12d   %.15f     ' % (9, 1, 9, P['n'], P['length'] / P['n']))
    for mode, half in ((1, half1), (2, half2)):
        sign = -1.0 if mode == 1 else 1.0
        for lines in half['segments']:
            out += ['', '     ' + '  N  ' + '  DEPTH ' + ' ' * 5 + 'AXIAL LOAD' + ' ' * 11 + 'MOVEMENT']
            out.append(' ' * 13 + ' IN' + ' ' * 12 + 'LBS' + ' ' * 16 + ' IN')
            for j, depth, p, w in lines:
                out.append('   %5d' % j + ff(depth, 10, 3) + '  ' + fe(sign * p, 15, 7) + ' ' * 5 + fe(sign * w, 15, 7))
    return '\n'.join(out) + '\n'


def unit20_torsion(K, half):
    out = ['', '', '     T-q CURVES, PILE PROPERTY:%3d' % K, '']
    out.append(' ' * 10 + 'CURVE' + ' ' * 3 + 'N. POINTS' + ' ' * 5 + 'DEPTH' + ' ' * 11 + 'T Value' + ' ' * 9 + 'q Value')
    out.append(' ' * 32 + '( IN)' + ' ' * 10 + '(LBS/ IN)' + ' ' * 9 + '(RAD)')
    r = half['r']
    for i, (x, (zs, ts)) in enumerate(zip(half['grid'], half['curves'])):
        out.append(' ' * 8 + '%5d%11d' % (i + 1, 10) + fe(x, 16, 4))
        for z, t in zip(zs, ts):
            out.append(' ' * 40 + fe(t * r, 17, 4) + fe(z / r, 16, 4))
    for sign in (-1.0, 1.0):
        out += ['', '', '', ' ' * 8 + 'TOP  MOM.     TOP MOVEMENT     TIP MOVEMENT' + ' ' * 5 + 'TIP  MOM.']
        out.append(' ' * 9 + 'LBS- IN' + ' ' * 11 + 'RAD' + ' ' * 14 + 'RAD' + ' ' * 9 + ' IN-LBS')
        for tq, tw, th in half['points']:
            out.append(fe(sign * tq, 17, 4) + fe(sign * tw, 16, 4) + fe(sign * th, 16, 4) + fe(0.0, 16, 4))
    return '\n'.join(out) + '\n'


def main():
    half1 = axial_half(AX, 1)
    half2 = axial_half(AX, 2)
    print('// AXIAL_LS_CURVE rows 1..19: head movement, head load, tip movement, tip load')
    rows = [tuple(-v for v in (p[1], p[0], p[2], p[3])) for p in reversed(half1['points'])]
    rows.append((0.0, 0.0, 0.0, 0.0))
    rows += [(p[1], p[0], p[2], p[3]) for p in half2['points']]
    for row in rows:
        print('    {%s},' % ', '.join(repr(v) for v in row))
    print('// compression profile of tip movement 3 (bottom end of segment j = 1..n, then the head)')
    for j, depth, p, w in half2['segments'][2]:
        print('    {%d, %r, %r},' % (j, p, w))
    print('// distribution: lower row, fraction, head movement, head load (passes)')
    for lower, frac in ((14, 0.3), (4, 0.5), (17, 0.9)):
        E = rows[lower - 1][0] + frac * (rows[lower][0] - rows[lower - 1][0])
        H, load, passes = axial_distribution(AX, rows, E)
        print('    {%d, %r, %r, %r},  // %d passes' % (lower, frac, H, load, passes))
    tr = torsion_half(TR)
    print('// torsion: head torque, head twist, tip twist')
    for p in tr['points']:
        print('    {%s},' % ', '.join(repr(v) for v in p))
    # The same pile with a rigidity that falls linearly to zero at the tip:
    # every segment midpoint still has rigidity.
    tapered = dict(TR, gj=[(0.0, 600.0, 4e11, 0.0)])
    print('// torsion, GJ 4e11 at the top and 0 at the bottom: head torque, head twist, tip twist')
    for p in torsion_half(tapered)['points']:
        print('    {%s},' % ', '.join(repr(v) for v in p))
    if '--write' in sys.argv:
        here = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'expected')
        os.makedirs(here, exist_ok=True)
        with open(os.path.join(here, 'axial_ls_unit20.txt'), 'w') as f:
            f.write(unit20_axial(1, half1, half2))
        with open(os.path.join(here, 'axial_ls_unit27.txt'), 'w') as f:
            f.write(unit27_axial(1, AX, half1, half2))
        with open(os.path.join(here, 'torsion_tr_unit20.txt'), 'w') as f:
            f.write(unit20_torsion(1, tr))


if __name__ == '__main__':
    main()
