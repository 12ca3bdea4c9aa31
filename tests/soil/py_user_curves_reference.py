#!/usr/bin/env python3
"""Expected values of tests/soil/py_user_curves_test.cpp, in double precision.

The user curves of set 1 (vertical coordinate X of the curve; points (y, p)):
  curve 1, X =  70: (0, 0) (0.5, 100) (2.0, 250)
  curve 2, X = 120: (0, 0) (0.4, 200) (1.0, 380) (3.0, 500)
  curve 3, X = 180: (0, 0) (0.25, 300) (1.5, 900)
  curve 4, X = 270: (0, 0) (1.0, 1200) (4.0, 2000)
Pile 1: stations at X = -30, 0, 30, ..., 270 (increment 30).

Formulas (each value printed with the formula that gives it):
  reaction of curve h at y, between points k-1 and k (first k >= 2 with
  y <= y(k)): p(k) - (p(k) - p(k-1)) (y(k) - y) / (y(k) - y(k-1)), the point's
  own p when y = y(k), the last point's p beyond the last point;
  Es_h = pmult p_h / (y ymult) * pm / ym (the last factor with a modification set);
  w = (X_j - x) / (X_j - X_jl); ES = Es_j - (Es_j - Es_jl) w;
  code 5: P = -/+ pmult p_j; PU_INTEGRAL = sum of (u_j - (u_j - u_jl) w) * 30;
  pile curves (the lateral pile analysis on its own curves): stations at
  the distances d = 30 (s - 1) from the head, x = -30 + d; a station at x < 0
  has ES = 0; u = max(|y|, 1e-6) read on the curves at ymult u; Es_h = pmult
  p_h / (ymult u) * pm / ym; ES interpolated in depth as above; P = -/+
  pmult p_j pm (the deeper curve only).
"""
import struct

CURVES = [
    (70.0, [(0.0, 0.0), (0.5, 100.0), (2.0, 250.0)]),
    (120.0, [(0.0, 0.0), (0.4, 200.0), (1.0, 380.0), (3.0, 500.0)]),
    (180.0, [(0.0, 0.0), (0.25, 300.0), (1.5, 900.0)]),
    (270.0, [(0.0, 0.0), (1.0, 1200.0), (4.0, 2000.0)]),
]


def f32(x):
    return struct.unpack('f', struct.pack('f', x))[0]


def react(h, y):
    pts = CURVES[h - 1][1]
    for k in range(1, len(pts)):
        yk, pk = pts[k]
        if y <= yk:
            if y == yk:
                return pk
            yk1, pk1 = pts[k - 1]
            return pk - (pk - pk1) * (yk - y) / (yk - yk1)
    return pts[-1][1]


def bracket(x, j):
    while j <= len(CURVES) and CURVES[j - 1][0] < x:
        j += 1
    assert j <= len(CURVES)
    dj = CURVES[j - 1][0]
    if dj == x:
        return j, j, 0.0
    return j, j - 1, (dj - x) / (dj - CURVES[j - 2][0])


def station(x, yd, j, pmult=1.0, ymult=1.0, pm=1.0, ym=1.0, has_set=False, ys=0.0,
            movement=False):
    y = abs(yd - ys) if movement else abs(yd)
    if y < 1e-14:
        y = 1e-14
    j, jl, w = bracket(x, j)
    pj, pl = react(j, y), react(jl, y)
    esj = pmult * pj / (y * ymult)
    esl = pmult * pl / (y * ymult)
    if has_set:
        esj = esj * pm / ym
        esl = esl * pm / ym
    es = esj - (esj - esl) * w
    uj, ul = CURVES[j - 1][1][-1][1], CURVES[jl - 1][1][-1][1]
    u = uj - (uj - ul) * w
    pf5 = pmult * pj
    p5 = -pf5 if yd > ys else pf5
    pint = pj - (pj - pl) * w
    pfp = pmult * pint
    pp = -pfp if yd > ys else pfp
    if has_set:
        pp = pp * pm
    return dict(j=j, es=es, p5=p5, u=u, pp=pp, pint=pint, esmove=es * ys)


def pile_station(x, yd, j, pmult, ymult, pm, ym):
    u = max(abs(yd), 1e-6)
    j, jl, w = bracket(x, j)
    pj, pl = react(j, ymult * u), react(jl, ymult * u)
    esj = pmult * pj / (ymult * u) * pm / ym
    esl = pmult * pl / (ymult * u) * pm / ym
    es = esj - (esj - esl) * w
    pf = pmult * pj * pm
    return dict(j=j, es=es, pp=-pf if yd > 0.0 else pf)


def main():
    xs = [-30.0 + 30.0 * (i - 1) for i in range(1, 12)]
    # Code-5 layer, stations 4..11, plain.
    Y = {4: 0.3, 5: -0.7, 6: 0.0, 7: 2.0, 8: 0.25, 9: -5.0, 10: 0.6, 11: 1.0}
    print('plain code 5 (es, P):')
    j = 2
    run = 0.0
    for i in range(4, 12):
        r = station(xs[i - 1], Y[i], j)
        j = r['j']
        run += r['u'] * 30.0
        print(f'  {i}: {r["es"]!r}, {r["p5"]!r}')
    print('  PU_INTEGRAL', repr(run))
    print('multipliers 0.7/1.3, set 0.8/1.25 (es, P):')
    j = 2
    for i in range(4, 12):
        r = station(xs[i - 1], Y[i], j, 0.7, 1.3, 0.8, 1.25, True)
        j = r['j']
        print(f'  {i}: {r["es"]!r}, {r["p5"]!r}')
    # Soil movement ys = 0.2 at every station.
    YM = {4: 0.5, 5: 0.1, 6: 0.2, 7: -1.0}
    print('soil movement 0.2 (es, P, esmove):')
    j = 2
    for i in range(4, 8):
        r = station(xs[i - 1], YM[i], j, ys=0.2, movement=True)
        j = r['j']
        print(f'  {i}: {r["es"]!r}, {r["p5"]!r}, {r["esmove"]!r}')
    # Cap pass: layer from station 1, Y(1) = 0.8, x = 0.99 * (-30).
    xc = f32(0.99) * -30.0
    r = station(xc, 0.8, 2)
    print('cap pass x', repr(xc), 'resistance', repr(r['pint']))
    # Below the deepest curve: curve 4 moved to X = 200; stations 4..8 of
    # the plain case are evaluated, 9 (X = 210) is not.
    # Pile curves: all stations, multipliers 0.7/1.3, set 0.8/1.25.
    YP = {1: 0.1, 2: -0.2, 3: 0.45, 4: 0.3, 5: -0.7, 6: 0.0, 7: 2.0, 8: 0.25, 9: -5.0,
          10: 0.6, 11: 1.0}
    print('pile curves (es, P):')
    j = 2
    for i in range(1, 12):
        if xs[i - 1] < 0.0:
            print(f'  {i}: 0.0 (negative position)')
            continue
        r = pile_station(xs[i - 1], YP[i], j, 0.7, 1.3, 0.8, 1.25)
        j = r['j']
        print(f'  {i}: {r["es"]!r}, {r["pp"]!r}')
    r = station(xc, 0.35, 2)
    print('pile cap x', repr(xc), 'disp 0.35 resistance', repr(r['pint']))


main()
