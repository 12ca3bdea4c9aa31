#!/usr/bin/env python3
"""Source of the expected records in curve_file_test.cpp.

Builds, from the formulas alone, every record of the curve file of the test
model (a 2D run with a deflection list and a 3D run without one), in file
order: the header, then per pile the blocks 0, 1, 2 and (3D) 3. Single-
precision constants of the laws are rounded to single precision first.

Each record is printed as a C++ initializer {layout, {ints}, {reals}};
the output is tests/soil/curve_file_reference.h.
"""
import math
import struct


def f(x):
    """The double value of the nearest single-precision number."""
    return struct.unpack('f', struct.pack('f', x))[0]


PI = math.pi
BELOW_MIN = f(1e-6)

# Soil layers (both elastic subgrade, code 12): top, bottom and the values at
# the top and the bottom of each layer.
LAYERS = [
    dict(code=12, top=0.0, bot=120.0, gamma=(0.04, 0.04), smax=(0.0, 0.0), phi=(0.0, 0.0),
         k=(100.0, 220.0), side=(2.0, 3.0), tip=(0.0, 0.0)),
    dict(code=12, top=120.0, bot=600.0, gamma=(0.05, 0.05), smax=(9.0, 9.0), phi=(2.0, 2.0),
         k=(30.0, 54.0), side=(4.0, 6.4), tip=(40.0, 64.0)),
]


def layer_at(x):
    for lay in LAYERS:
        if x < lay['bot']:
            return lay
    return LAYERS[-1]


def lin(lay, key, x):
    a, b = lay[key]
    return a + (x - lay['top']) * (b - a) / (lay['bot'] - lay['top'])


def interval(key, x):
    """Interval lookups: a depth on a boundary takes the lower layer's top."""
    return lin(layer_at(x), key, x)


def phi_rad(x):
    return interval('phi', x) * PI / 180.0


# Piles: property, head, ground, section (one), orientation, multipliers.
PILES = [
    dict(L=240.0, head=0.0, ground=0.0, y=36.0, z=-48.0, vert=0.2, alpha=0.3, beta=1.4,
         d=(24.0, 18.0), area=(300.0, 250.0), iz=(2e4, 1.5e4), iy=(1e4, 8e3), gj=(5e9, 4e9), e=4e6,
         pmult=0.9, ymult=1.1, modset=True),
    dict(L=200.0, head=-90.0, ground=100.0, y=-36.0, z=60.0, vert=0.0, alpha=0.5, beta=0.7,
         d=(12.0, 12.0), area=(100.0, 100.0), iz=(1e3, 1e3), iy=(1e3, 1e3), gj=(1e8, 1e8), e=3e6,
         pmult=1.0, ymult=1.0, modset=False),
]
N = 4
MOD_ROWS = [(0.0, 1.0, 1.0), (90.0, 0.8, 1.25), (150.0, 0.9, 2.0), (600.0, 1.0, 1.0)]
Y_LIST = [0.0, 0.2, 0.5, 1.0]


def sect(pile, key, X):
    a, b = pile[key]
    x = X - pile['head']
    return a + (x - 0.0) * (b - a) / (pile['L'] - 0.0)


def modifiers(pile, x):
    if not pile['modset']:
        return 1.0, 1.0
    r = MOD_ROWS
    if x < r[0][0] or x > r[-1][0]:
        return 1.0, 1.0
    if x == r[0][0]:
        return r[0][1], r[0][2]
    if x == r[-1][0]:
        return r[-1][1], r[-1][2]
    k = 1
    while k < len(r) - 1 and x > r[k][0]:
        k += 1
    w = (x - r[k - 1][0]) / (r[k][0] - r[k - 1][0])
    return r[k - 1][1] + (r[k][1] - r[k - 1][1]) * w, r[k - 1][2] + (r[k][2] - r[k - 1][2]) * w


def py_half_step(pile, xm, s, ylist):
    """The elastic-subgrade curve at xm, as force over half a step."""
    lay = layer_at(xm)
    D = sect(pile, 'd', xm)
    k = lin(lay, 'k', xm)
    smax = lin(lay, 'smax', xm)
    es0 = D * k
    if ylist is None:
        dy = (smax / k) / 10.0 if smax > 0 else f(0.003125) * D
        ys = [(j - 1) * dy for j in range(1, 18)]
    else:
        ys = ylist
    pm, ym = modifiers(pile, xm)
    u, v = [], []
    for y in ys:
        if smax <= 0 or y < smax / k:
            pr = es0 * y
        else:
            pr = D * smax
        pf = pile['pmult'] * pr
        yo = y * pile['ymult']
        po = pf
        if pile['modset']:
            yo = yo * ym
            po = pm * pf
        u.append(yo)
        v.append(po * (s * 0.5))
    return u, v


def force_at(U, V, y):
    for l in range(1, len(U)):
        if y <= U[l]:
            return V[l - 1] + (y - U[l - 1]) * (V[l] - V[l - 1]) / (U[l] - U[l - 1])
    return V[-1]


def sum_half_steps(nu, nv, gu, gv):
    if gu[-1] <= nu[-1]:
        bu, bv, ou, ov = gu, gv, nu, nv
    else:
        bu, bv, ou, ov = nu, nv, gu, gv
    return list(bu), [bv[k] + force_at(ou, ov, bu[k]) for k in range(len(bu))]


OTHER_Z = [f(v) for v in [0, 0.0016, 0.0031, 0.0057, 0.008, 0.01, 0.02, 0.03, 0.05, 0.1]]
OTHER_T = [f(v) for v in [0, 0.3, 0.5, 0.75, 0.9, 1.0, 0.8, 0.8, 0.8, 0.8]]
QW_W = [f(v) for v in [1e-4, 0.005, 0.01, 0.05, 0.1, 0.2, 0.4, 0.8, 5.0]]


def tz_half_step(pile, xm, s, torsion):
    """Driven pile, code 12: the t-z law of 'other' soils with the input tmax."""
    D = sect(pile, 'd', xm)
    tmax = interval('side', xm)
    r = D / 2.0
    u, v = [], []
    for z, t in zip(OTHER_Z, OTHER_T):
        zz = z * D
        tt = t * tmax
        if torsion:
            u.append(zz / r)
            v.append(tt * PI * D * s * r / 2.0)
        else:
            u.append(zz)
            v.append(tt * PI * D * s / 2.0)
    return u, v


def qw_curve(pile, xtip, ztip, phi_last_deg):
    """Variant B capacity and the sand-like driven q-w law (code 12 tips)."""
    A = pile['area'][1]
    qin = interval('tip', xtip) * A
    Q = qin
    if Q < f(1e-10):
        # Friction rule: Nq 8 below 20 degrees, the average unit weight of
        # these layers is their own (constant in the first layer).
        assert phi_rad(xtip) * f(57.296) <= 20.0
        gamma = layer_at(xtip)['gamma'][0]
        Q = 8.0 * ztip * A * gamma
    n = f(0.5) if phi_last_deg <= 31.0 else (f(0.333) if phi_last_deg <= 38.0 else f(0.25))
    D = pile['d'][0]
    W = [0.0] + QW_W
    Qs = [0.0] + [Q * (w / (f(0.05) * D)) ** n for w in QW_W]
    return W, Qs


def read_qw(W, Qs, w):
    k = 1
    while k < 9 and W[k] < w:
        k += 1
    return Qs[k - 1] + (w - W[k - 1]) * (Qs[k] - Qs[k - 1]) / (W[k] - W[k - 1])


def mirrored(u, v, vpos=None):
    vpos = vpos or v
    m = len(u)
    recs = []
    for k in range(1, m):
        r = m + 1 - k
        recs.append(('K', [k], [-u[r - 1], -v[r - 1]]))
    for k in range(m, 2 * m):
        r = k - m + 1
        recs.append(('K', [k], [u[r - 1], vpos[r - 1]]))
    return recs


def pile_records(p, pile, dim, ylist):
    recs = []
    L = pile['L']
    s = L / N
    X = pile['head']
    ground = pile['ground']
    # Block 0.
    recs.append(('H', [p, N, 0], []))
    recs.append(('V', [], [L]))
    if dim == 2:
        recs.append(('V', [], [X, pile['y']]))
        g = PI / 2.0 - pile['vert']
        recs.append(('V', [], [math.cos(g), math.sin(g)]))
        recs.append(('V', [], [-math.sin(g), math.cos(g)]))
    else:
        recs.append(('V', [], [X, pile['y'], pile['z']]))
        a, b = pile['alpha'], pile['beta']
        recs.append(('V', [], [math.sin(b), math.cos(b) * math.cos(a), math.cos(b) * math.sin(a)]))
        recs.append(('V', [], [-math.cos(b), math.sin(b) * math.cos(a), math.sin(b) * math.sin(a)]))
        recs.append(('V', [], [0.0, -math.sin(a), math.cos(a)]))
    x = (X - s / 2.0) + s
    for i in range(1, N + 1):
        recs.append(('P', [i], [x]))
        vals = [sect(pile, 'd', x), sect(pile, 'area', x), sect(pile, 'iz', x)]
        if dim == 2:
            vals += [pile['e']]
        else:
            vals += [sect(pile, 'iy', x), pile['e'], sect(pile, 'gj', x)]
        recs.append(('V', [], vals))
        x = x + s

    # Block 1.
    m = len(ylist) if ylist else 17
    recs.append(('H', [p, N + 1, 1], []))
    last = 0
    half = ([0.0] * m, [0.0] * m)
    x = X
    for j in range(1, N + 2):
        prev = last
        last = 0
        node = half
        recs.append(('P', [j], [x]))
        xm = x + s / 2.0
        z = xm - X - ground
        if j <= N:
            u, v = py_half_step(pile, xm, s, ylist)
            if z < BELOW_MIN:
                u, v = [0.0] * m, [0.0] * m
            else:
                last = 1
            half = (u, v)
            node = (u, v) if prev == 0 else sum_half_steps(node[0], node[1], u, v)
        flag = 1 if z >= BELOW_MIN else 0
        recs.append(('H', [flag, 2 * m - 1 if flag else 0, 6], []))
        if flag:
            recs += mirrored(node[0], node[1])
        x = x + s

    # Blocks 2 and 3.
    for kind in ([2] if dim == 2 else [2, 3]):
        torsion = kind == 3
        recs.append(('H', [p, N + 1, kind], []))
        prev_half = ([0.0] * 10, [0.0] * 10)
        last = 0
        tip = None
        x = X
        for j in range(1, N + 2):
            prev = last
            last = 0
            node = prev_half
            recs.append(('P', [j], [x]))
            xm = x + s / 2.0
            d = xm - ground - X
            flag = 1 if d >= BELOW_MIN else 0
            recs.append(('H', [flag, 19 if flag else 0], []))
            if not flag:
                x = x + s
                continue
            last = 1
            if j <= N:
                cur = tz_half_step(pile, xm, s, torsion)
                if not torsion and j == N:
                    phi_last = phi_rad(xm) * 180.0 / f(3.1416)
                    xtip = x + s
                    tip = qw_curve(pile, xtip, xtip - ground - X, phi_last)
                prev_half = cur
                node = cur if prev == 0 else sum_half_steps(node[0], node[1], cur[0], cur[1])
            vpos = None
            if not torsion and j == N + 1 and tip is not None:
                vpos = [node[1][k] + read_qw(tip[0], tip[1], node[0][k]) for k in range(10)]
            recs += mirrored(node[0], node[1], vpos)
            x = x + s
    return recs


def run_records(dim, ylist):
    recs = [('H', [len(PILES), dim, 1], [])]
    for p, pile in enumerate(PILES, start=1):
        recs += pile_records(p, pile, dim, ylist)
    return recs


def emit(name, recs):
    print(f'const std::vector<RefRecord> {name} = {{')
    for lay, ints, reals in recs:
        i = ', '.join(str(v) for v in ints)
        r = ', '.join(repr(float(v)) for v in reals)
        print(f"    {{'{lay}', {{{i}}}, {{{r}}}}},")
    print('};')


if __name__ == '__main__':
    print('// Generated by tests/soil/curve_file_reference.py (python3 curve_file_reference.py >')
    print('// curve_file_reference.h): every record of the curve file of the test model,')
    print('// computed from the formulas. H (3I10), P (I10,F10.4), V (1P,10X,6(1X,G15.8)),')
    print('// K (1P,I10,2(1X,G15.8)).')
    print('#pragma once')
    print()
    print('#include <vector>')
    print()
    print('struct RefRecord {')
    print('    char layout;')
    print('    std::vector<long long> ints;')
    print('    std::vector<double> reals;')
    print('};')
    print()
    emit('REFERENCE_2D', run_records(2, Y_LIST))
    print()
    emit('REFERENCE_3D', run_records(3, None))
