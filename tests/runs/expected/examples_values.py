#!/usr/bin/env python3
"""Values of the echo tail of examples/example2d.inp and example3d.inp,
recomputed from the input files independently of the engine: the soil table
(unit weights, strengths, friction angles, k, e50 and the estimated unit side
friction and tip resistance), the generated pile-head load-settlement and
torque-rotation curves (t-z and q-w curves integrated segment by segment from
the tip to the head) and the reduction factors of closely spaced piles. The
models also carry what the printed p-y curves and the curve file read (the
multipliers of the group rows, the moments of inertia of the sections), and
the soil lookups and t-z laws serve examples_py_curves.py and
examples_curve_file.py too.

Everything is double precision; the constants of the soil laws are taken as
the nearest single-precision numbers where the rules say so (f32). Used by
examples_echo_tail.py, which lays the values out in the report lines.
"""
import math
import struct
def f32(x):
    return struct.unpack('f', struct.pack('f', x))[0]


PI = 3.141592653589793
PI_SP = f32(3.1416)


# ------------------------------------------------------------- models ----
def model_2d():
    ft = lambda v: v * 12.0
    pcf = lambda v: v / 12.0 / 12.0 / 12.0
    psf = lambda v: v / 12.0 / 12.0
    # code, top, bottom, rows of (gamma, c, phi, k, rock, e50, J, side, tip)
    raw = [
        (1, 10.0, 25.0, [(50.0, 400.0, 0, 0, 0, 0.02, 0, 0, 0), (52.0, 700.0, 0, 0, 0, 0.02, 0, 0, 0)]),
        (4, 25.0, 50.0, [(60.0, 0, 34.0, 60.0, 0, 0, 0, 0, 0), (62.5, 0, 36.0, 60.0, 0, 0, 0, 0, 0)]),
        (3, 50.0, 90.0, [(62.5, 2000.0, 0, 0, 0, 0.005, 0, 0, 0), (62.5, 2500.0, 0, 0, 0, 0.005, 0, 0, 0)]),
    ]
    layers = []
    for code, top, bot, rows in raw:
        conv = []
        for r in rows:
            g, c, phi, k, rock, e50, J, side, tip = r
            conv.append((pcf(g), psf(c) if code not in (6, 9) else c, phi, k, rock, e50, J, psf(side), psf(tip)))
        layers.append(dict(code=code, top=ft(top), bottom=ft(bot), rows=conv))
    # piles: head X, Y, slope degrees, ground, property, ls-gen
    piles = []
    # The P- and Y-factors of the group rows are the multipliers in use
    # (reduction factors as given, control item 8 is 0).
    for y, slope, gen, pm in ((-7.5, -14.0, 2, 0.3), (-2.5, 0.0, 1, 0.3), (2.5, 0.0, 1, 0.4), (7.5, 14.0, 2, 0.8)):
        piles.append(dict(x=0.0, y=ft(y), z=0.0, angle=PI * slope / 180.0, ground=ft(10.0), prop=1,
                          count=6.0, spacing=ft(5.0), pmult=pm, ymult=1.0))
    prop = dict(length=ft(70.0), n=100, method=1,
                sections=[dict(to=ft(20.0), D=16.0, A=24.347, Iz=731.94, E=29.0e6, GJ=1.6396e10),
                          dict(to=ft(70.0), D=16.0, A=18.408, Iz=562.08, E=29.0e6, GJ=1.2591e10)])
    return dict(unit=1, kips=1, layers=layers, piles=piles, props=[prop], ls_gen=[2, 1], tr_gen=[])


def model_3d():
    raw = [
        (5, 0.0, 3.0, [(18.0, 0, 30.0, 0, 0, 0, 0, 15.0, 0), (18.0, 0, 30.0, 0, 0, 0, 0, 25.0, 0)]),
        (8, 3.0, 12.0, [(10.0, 0, 33.0, 16300.0, 0, 0, 0, 0, 0), (10.0, 0, 35.0, 16300.0, 0, 0, 0, 0, 0)]),
        (2, 12.0, 30.0, [(9.0, 100.0, 0, 136000.0, 0, 0.007, 0, 0, 0), (9.0, 150.0, 0, 136000.0, 0, 0.007, 0, 0, 0)]),
    ]
    layers = [dict(code=c, top=t, bottom=b, rows=rows) for c, t, b, rows in raw]
    piles = []
    for y, z, alpha, beta in ((-2.0, -1.2, 180.0, 80.0), (-2.0, 1.2, 180.0, 80.0), (0.0, -1.2, 0.0, 90.0),
                              (0.0, 1.2, 0.0, 90.0), (2.0, -1.2, 0.0, 80.0), (2.0, 1.2, 0.0, 80.0)):
        b = PI * beta / 180.0
        piles.append(dict(x=0.0, y=y, z=z, angle=PI / 2.0 - b, ground=0.0, prop=1, count=1.0))
    mm = lambda v: v / 1000.0
    mm2 = lambda v: v / 1000.0 / 1000.0
    prop = dict(length=20.0, n=80, method=1,
                sections=[dict(to=20.0, D=mm(610.0), A=mm2(23831.2), E=200.0e6, GJ=1.64167e5)])
    return dict(unit=2, kips=0, layers=layers, piles=piles, props=[prop], ls_gen=[3, 1], tr_gen=[3])


# ------------------------------------------------------- soil profile ----
PROFILE_FIELDS = {  # which input values a code keeps (others 0)
    1: 'c e50', 3: 'c e50', 2: 'c k e50', 10: 'c k e50', 4: 'phi k', 8: 'phi k', 5: '', 11: '',
    6: 'c', 7: 'c phi k e50', 9: 'c rock e50 J', 12: 'c phi k rock e50 J', 13: 'c e50 J', 14: 'c k e50 J'}


class Soil:
    def __init__(self, m):
        self.unit = m['unit']
        self.layers = m['layers']
        self.D = []
        self.V = {n: [] for n in ('gamma', 'c', 'phi', 'k', 'rock', 'e50', 'J', 'side', 'tip')}
        for L in self.layers:
            keep = PROFILE_FIELDS[L['code']].split()
            for r in range(2):
                g, c, phi, k, rock, e50, J, side, tip = L['rows'][r]
                self.D.append(L['top'] if r == 0 else L['bottom'])
                self.V['gamma'].append(g)
                self.V['side'].append(side)
                self.V['tip'].append(tip)
                self.V['c'].append(c if 'c' in keep else 0.0)
                self.V['phi'].append(phi * PI / 180.0 if 'phi' in keep else 0.0)
                self.V['k'].append(k if 'k' in keep else 0.0)
                self.V['rock'].append(rock if 'rock' in keep else 0.0)
                self.V['e50'].append(e50 if 'e50' in keep else 0.0)
                self.V['J'].append(J if 'J' in keep else 0.0)
        self.n = len(self.D)

    def _lerp(self, V, i, x):
        D = self.D
        return V[i - 1] + (V[i] - V[i - 1]) / (D[i] - D[i - 1]) * (x - D[i - 1])

    def point(self, name, x, rule):
        V, D, n = self.V[name], self.D, self.n
        i = None
        for j in range(1, n):
            if x <= D[j]:
                i = j
                break
        if i is None:
            raise ValueError('below profile %s %r' % (name, x))
        if x == D[n - 1]:
            return V[i]
        if x != D[i]:
            return self._lerp(V, i, x)
        if D[i + 1] != D[i]:
            return V[i]
        if rule == 'lower':
            return V[i] if V[i + 1] < 1e-20 else V[i + 1]
        if V[i + 1] < 1e-20:
            return V[i]
        if V[i] < 1e-20:
            return V[i + 1]
        return (V[i] + V[i + 1]) / 2.0

    def strength(self, x):
        return self.point('c', x, 'lower')

    def phi(self, x):
        return self.point('phi', x, 'mean')

    def e50(self, x):
        return self.point('e50', x, 'mean')

    def k(self, x):
        return self.point('k', x, 'mean')

    def interval(self, name, x):
        V, D, n = self.V[name], self.D, self.n
        i = None
        for j in range(1, n):
            if x < D[j]:
                i = j
                break
        if i is None:
            if x == D[n - 1]:
                i = n - 1
            else:
                raise ValueError('below profile')
        if D[i] - D[i - 1] < 1e-6:
            return (V[i - 1] + V[i]) / 2.0
        return self._lerp(V, i, x)

    def avg_gamma(self, x):
        D, V = self.D, self.V['gamma']
        s = self.layers[0]['top']
        if x < s:
            return 0.0
        h = x - s
        if h < 1e-6:
            for v in V:
                if v > 0.0:
                    return v
            return V[-1]
        tot = 0.0
        for i in range(1, self.n):
            if D[i] > x:
                if not (D[i] - D[i - 1] < 1e-6):
                    tot += (x - D[i - 1]) / 2.0 * (2.0 * V[i - 1] + (x - D[i - 1]) * (V[i] - V[i - 1]) / (D[i] - D[i - 1])) / h
                return tot
            tot += (V[i - 1] + V[i]) / 2.0 * (D[i] - D[i - 1]) / h
        if x == D[-1]:
            return tot
        raise ValueError('below profile')


# --------------------------------------------------------------- rules ----
COHESIVE = (1, 2, 3, 10, 11, 13, 14)


def alpha_of(c, z, gamma, unit):
    psi = c / z / gamma
    if psi < f32(1e-10):
        psi = f32(1e-10)
    a = f32(0.5) / psi ** f32(0.5) if psi <= 1.0 else f32(0.5) / psi ** f32(0.25)
    if unit == 1 and a < f32(0.5) and c < f32(3.47):
        a = 1.0
    if unit == 2 and a < f32(0.5) and c < f32(24.0):
        a = 1.0
    return a


def driven_side(soil, code, x, z, s_in):
    """tmax for a driven pile when the input gives none."""
    gamma = soil.avg_gamma(x)
    phi = soil.phi(x)
    c = soil.strength(x)
    if z < f32(1e-10):
        z = 1.0
    a = alpha_of(c, z, gamma, soil.unit)
    if code in COHESIVE:
        return a * c
    if code in (6, 9):
        return f32(0.1) * c
    if code in (4, 8):
        return f32(0.8) * gamma * z * math.tan(phi - f32(0.087))
    if code == 7:
        return f32(0.8) * gamma * z * math.tan(phi - f32(0.087)) + a * c
    return s_in


def side_rule(soil, code, x, z, method):
    s_in = soil.interval('side', x)
    if s_in >= f32(1e-10):
        return s_in
    assert method == 1
    return driven_side(soil, code, x, z, s_in)


def nq_factor(p):
    if p <= 20: return 8.0
    if p <= 25: return 8 + (p - 20) * 4 / 5
    if p <= 30: return 12 + (p - 25) * 8 / 5
    if p <= 35: return 20 + (p - 30) * 20 / 5
    if p <= 40: return 40 + (p - 35) * 10 / 5
    return 50.0


def unit_resistance(soil, code, x):
    """(side estimated, driven side, tip estimated, driven tip) at X."""
    z = x - soil.layers[0]['top']
    s_in = soil.interval('side', x)
    fs_est, fs = 0, 0.0
    if not s_in >= 1e-10:
        fs_est = 1
        if z < 1e-10:
            z = 1.0
        fs = driven_side(soil, code, x, z, s_in)
    qb_est, qb = 0, 0.0
    if not soil.interval('tip', x) >= 1e-10:
        c = soil.strength(x)
        phi = soil.phi(x)
        b = code
        if c > 0.1 and phi < 1e-4:
            b = 3
        if b in (1, 2, 3, 10, 13, 14):
            qb = 9.0 * c
        elif b in (4, 7, 8):
            qb = nq_factor(f32(57.296) * phi) * soil.avg_gamma(x) * z
            if b == 7:
                qb += 9.0 * c
        elif b in (5, 6, 9, 11):
            qb = 9.0 * c
        qb_est = 1
    return fs_est, fs, qb_est, qb


# ------------------------------------------------------------ t-z laws ----
CLAY_Z = [0, 0.01, 0.02, 0.04, 0.06, 0.08, 0.12, 0.16, 0.5, 10.0]
CLAY_T = [0, 0.18, 0.38, 0.79, 0.97, 1.0, 0.97, 0.93, 0.93, 0.93]
SAND_Z = [0, 0.01, 0.02, 0.04, 0.06, 0.08, 0.12, 0.16, 0.5, 2.5]
OTHER_Z = [0, 0.0016, 0.0031, 0.0057, 0.008, 0.01, 0.02, 0.03, 0.05, 0.1]
OTHER_T = [0, 0.3, 0.5, 0.75, 0.9, 1.0, 0.8, 0.8, 0.8, 0.8]


def sand_modulus(phi):
    k = f32(1333.3)
    if phi <= 28.0: return 6000.0
    if phi <= 31.0: return 6000.0 + (phi - 28.0) * k
    if phi <= 32.0: return 10000.0
    if phi <= 34.0: return 10000.0 + (phi - 32.0) * k
    if phi <= 35.0: return 14000.0
    if phi <= 38.0: return 14000.0 + (phi - 35.0) * k
    return 18000.0


def tz_driven(code, unit, D, tmax, phi):
    if code in (4, 7, 8):
        if tmax <= f32(1e-15):
            tmax = f32(0.001)
        cm = sand_modulus(phi)
        zi = [f32(v) for v in SAND_Z]
        if unit == 1:
            return zi, [0.0] + [z / (z / tmax + 144.0 / cm) for z in zi[1:]]
        g = f32(20.88)
        ts = [0.0] + [(z / (z / (g * tmax) + 1.0 / cm)) / g for z in zi[1:]]
        return [f32(0.0254) * z for z in zi], ts
    if code in (5, 12):
        return [f32(v) * D for v in OTHER_Z], [f32(v) * tmax for v in OTHER_T]
    zs = [f32(v) for v in CLAY_Z]
    if unit != 1:
        zs = [f32(0.0254) * z for z in zs]
    return zs, [f32(v) * tmax for v in CLAY_T]


def read_tz(curve, r):
    zs, ts = curve
    for k in range(len(zs)):
        if zs[k] > r:
            if k == 0:
                return ts[0]
            return ts[k - 1] + (r - zs[k - 1]) * (ts[k] - ts[k - 1]) / (zs[k] - zs[k - 1])
    return ts[-1]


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


def read_qw(qs, ws, w):
    k = 1
    while k < 9 and ws[k] < w:
        k += 1
    return qs[k - 1] + (w - ws[k - 1]) * (qs[k] - qs[k - 1]) / (ws[k] - ws[k - 1])


def clay_tip_qw(soil, x_tip, code, A, Dtip):
    """Clay-like driven q-w curve at a tip in clay (the examples' tips are):
    the points (qs, ws), read with read_qw."""
    e50 = soil.e50(x_tip)
    c = soil.strength(x_tip)
    assert e50 > 0
    Q = soil.interval('tip', x_tip) * A
    phi = soil.phi(x_tip)
    if c > f32(0.1) and phi < f32(1e-4):
        code = 3
    assert code in (1, 2, 3, 10, 13, 14)
    if Q < f32(1e-10):
        Q = 9.0 * c * A
    kq = 0.5 * Q / math.sqrt(2.0 * Dtip * e50)
    ws = [0.0] + [k * Dtip * e50 for k in range(1, 8)] + [(Q / kq) ** 2, 80.0 * Dtip * e50]
    qs = [0.0] + [kq * math.sqrt(w) for w in ws[1:8]] + [Q, Q]
    return qs, ws


def code_below(layers, x):
    for L in layers:
        if L['bottom'] > x:
            return L['code']
    return layers[-1]['code']


# ------------------------------------------------------- axial curves ----
def ea_table(prop):
    rows, top = [], 0.0
    for s in prop['sections']:
        rows.append((top, s['to'], s['E'] * s['A'], s['E'] * s['A']))
        top = s['to']
    return rows


def table_value(rows, x):
    for p0, p1, v0, v1 in rows:
        if p0 <= x <= p1:
            return v0 + (v1 - v0) * (x - p0) / (p1 - p0)
    raise ValueError('outside the sections')


def axial_half(m, soil, pile, mode, consts):
    prop = m['props'][pile['prop'] - 1]
    unit = m['unit']
    D = prop['sections'][0]['D']
    x0 = pile['x'] + pile['ground']
    H = consts['H'][unit]
    grid = [x0, x0]
    codes = [m['layers'][0]['code']] * 2
    for li, L in enumerate(m['layers']):
        top = x0 if li == 0 else L['top']
        grid += [top + H, (top + H + L['bottom']) / 2.0, L['bottom'] - H]
        codes += [L['code']] * 3
    curves = []
    for i, (x, code) in enumerate(zip(grid, codes)):
        z = x - pile['ground'] - pile['x']
        tmax = side_rule(soil, code, x, z, prop['method'])
        if i < 2:
            tmax = consts['tmax12']
        phi = soil.interval('phi', x) * 180.0 / PI_SP
        curves.append(tz_driven(code, unit, D, tmax, phi))
    # tip
    Dtip = prop['sections'][-1]['D']
    A = consts['area1'] if mode == 1 else prop['sections'][-1]['A']
    L = prop['length']
    Lv = L * math.cos(pile['angle'])
    xtip = pile['x'] + Lv
    qs, ws = clay_tip_qw(soil, xtip, code_below(m['layers'], xtip), A, Dtip)
    if unit == 1:
        moves = consts['moves'] + [max(2.0, 0.05 * D)]
    else:
        moves = [w * consts['inch'] for w in consts['moves']] + [max(0.0508, 0.05 * D)]
    n = prop['n']
    dL = L / n
    dV = Lv / n
    Ps = consts['pi'] * D * dL
    eat = ea_table(prop)
    pts = []
    for w in moves:
        qk = read_qw(qs, ws, w)
        pb, wb, r = qk, w, w
        xmid = pile['x'] + Lv - 0.5 * dV
        for j in range(1, n + 1):
            ea = table_value(eat, xmid - pile['x'])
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
            xmid -= dV
        pts.append((pb, wb))
    return pts


def axial_curve(m, soil, pile_no, consts):
    pile = m['piles'][pile_no - 1]
    up = axial_half(m, soil, pile, 1, consts)
    down = axial_half(m, soil, pile, 2, consts)
    disp = [-up[8 - j][1] for j in range(9)] + [0.0] + [down[j][1] for j in range(9)]
    load = [-up[8 - j][0] for j in range(9)] + [0.0] + [down[j][0] for j in range(9)]
    return disp, load


# ------------------------------------------------------ torsion curve ----
def torsion_half(m, soil, pile, mode, consts):
    prop = m['props'][pile['prop'] - 1]
    unit = m['unit']
    D = prop['sections'][0]['D']
    r = D / 2.0
    x0 = pile['x'] + pile['ground']
    H = f32(0.00254) if unit == 2 else f32(0.1)
    grid, codes = [], []
    for li, L in enumerate(m['layers']):
        top = x0 if li == 0 else L['top']
        grid += [top + H, (top + H + L['bottom']) / 2.0, L['bottom'] - H]
        codes += [L['code']] * 3
    curves = []
    for i, (x, code) in enumerate(zip(grid, codes)):
        z = x - pile['ground'] - pile['x']
        tmax = side_rule(soil, code, x, z, prop['method'])
        if i == 0:
            tmax = f32(1e-6)
        phi = soil.interval('phi', x) * 180.0 / PI_SP
        curves.append(tz_driven(code, unit, D, tmax, phi))
    grid = [x - pile['x'] for x in grid]
    gjt = []
    top = 0.0
    for s in prop['sections']:
        gjt.append((top, s['to'], s['GJ'], s['GJ']))
        top = s['to']
    thetas = [f32(w) / r for w in (1e-4, 0.001, 0.005, 0.01, 0.05, 0.1, 0.5, 1.0, 2.0)]
    if unit == 2:
        thetas = [t * f32(0.0254) for t in thetas]
    n = prop['n']
    L = prop['length']
    h = L / n
    S = PI_SP * D * h * r
    pts = []
    for th in thetas:
        tb, pb, trial = 0.0, th, th
        x = L - 0.5 * h
        for j in range(1, n + 1):
            gj = table_value(gjt, x)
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
        pts.append((tb, pb))
    return pts


def torsion_curve(m, soil, pile_no):
    pile = m['piles'][pile_no - 1]
    up = torsion_half(m, soil, pile, 1, None)
    down = torsion_half(m, soil, pile, 2, None)
    rot = [-up[8 - j][1] for j in range(9)] + [0.0] + [down[j][1] for j in range(9)]
    tq = [-up[8 - j][0] for j in range(9)] + [0.0] + [down[j][0] for j in range(9)]
    return rot, tq


# -------------------------------------------------------- group factors ----
def group_factors(m, along_y, sense):
    piles = m['piles']
    b = m['props'][piles[0]['prop'] - 1]['sections'][0]['D']
    side = lambda r: min(1.0, f32(0.64) * r ** f32(0.34))
    lead = lambda r: min(1.0, f32(0.7) * r ** f32(0.26))
    trail = lambda r: min(1.0, f32(0.48) * r ** f32(0.38))
    out = []
    for k, pk in enumerate(piles):
        R = 1.0
        for l, pl in enumerate(piles):
            if l == k:
                continue
            if along_y:
                dy, dz = (pk['y'] - pl['y']) / b, (pk['z'] - pl['z']) / b
            else:
                dy, dz = (pk['z'] - pl['z']) / b, (pk['y'] - pl['y']) / b
            if abs(dy) < f32(1e-5):
                f = 1.0 if abs(dz) > 5 else side(abs(dz))
            elif abs(dz) < f32(1e-6):
                if abs(dy) > 8:
                    f = 1.0
                else:
                    f = lead(abs(dy)) if dy * sense > 0 else trail(abs(dy))
            else:
                rr = math.sqrt(dy * dy + dz * dz)
                if rr > 8:
                    f = 1.0
                else:
                    t = math.atan(abs(dz) / abs(dy))
                    g = lead(rr) if dy * sense >= 0 else trail(rr)
                    f = min(1.0, math.sqrt((math.sin(t) * side(rr)) ** 2 + (math.cos(t) * g) ** 2))
            R *= f
        out.append(R)
    return out


# Constants of the load-settlement generator: grid offset H, the maximum
# transfer of the two surface points, the tip area without end bearing, the
# 3.1416 of the perimeter and the imposed tip movements (inches; times inch
# in SI).
DEFAULT_CONSTS = dict(H={1: 0.1, 2: 0.00254}, tmax12=1e-6, area1=1e-4, pi=PI_SP,
                      moves=[1e-4, 0.001, 0.005, 0.01, 0.05, 0.1, 0.5, 1.0], inch=0.0254)

