#!/usr/bin/env python3
"""Expected values of tests/soil/py_rock_test.cpp, computed from the rock
p-y laws in double precision (single-precision constants as floats).

Run: python3 tests/soil/py_rock_reference.py
"""
import struct


def f32(x):
    return struct.unpack('f', struct.pack('f', x))[0]


def arr(vals):
    return '{' + ', '.join(repr(float(v)) for v in vals) + '}'


def point(depths, vals, x):
    for i in range(2, len(depths) + 1):
        if x <= depths[i - 1]:
            break
    if x == depths[-1] or x == depths[i - 1]:
        return vals[i - 1]
    return vals[i - 2] + (vals[i - 1] - vals[i - 2]) / (depths[i - 1] - depths[i - 2]) * (x - depths[i - 2])


def average(depths, vals, x):
    h = x - depths[0]
    s = 0.0
    for i in range(2, len(depths) + 1):
        d0, d1 = depths[i - 2], depths[i - 1]
        if d1 > x:
            if not (d1 - d0 < 1e-6):
                s += (x - d0) / 2 * (2 * vals[i - 2] + (x - d0) * (vals[i - 1] - vals[i - 2]) / (d1 - d0)) / h
            return s
        s += (vals[i - 2] + vals[i - 1]) / 2 * (d1 - d0) / h
    return s


def modifiers(x):
    rows = [(15.0, 0.8, 1.25), (60.0, 0.6, 1.5), (105.0, 0.5, 2.0), (200.0, 0.9, 1.1)]
    if x < rows[0][0] or x > rows[-1][0]:
        return 1.0, 1.0
    for k in range(1, len(rows)):
        if x <= rows[k][0]:
            d0 = rows[k - 1][0]
            w = (x - d0) / (rows[k][0] - d0)
            return (rows[k - 1][1] + (rows[k][1] - rows[k - 1][1]) * w,
                    rows[k - 1][2] + (rows[k][2] - rows[k - 1][2]) * w)


PM, YM = 0.7, 1.3  # group multipliers
D = 36.0


class Vuggy:
    def __init__(self, s, D):
        self.Esi = 2000 * s
        self.yA = f32(0.0004) * D
        self.pA = self.Esi * self.yA
        self.yB = (D * s - self.pA) / (100 * s) + self.yA
        self.s, self.D = s, D

    def p(self, y):
        if y < self.yA:
            return self.Esi * y
        if y < self.yB:
            return self.pA + 100 * self.s * (y - self.yA)
        return self.D * self.s  # beyond yB: the ultimate resistance


def vuggy():
    print('// --- vuggy limestone, qu 1000 -> 1800 over X 0..400 ---')
    dq = [0.0, 400.0]
    qu = [1000.0, 1800.0]
    # curve file at X = 60: 17 default points, factored
    s = point(dq, qu, 60.0) / 2
    v = Vuggy(s, D)
    ys = [(j - 1) * (v.yB / 15) for j in range(1, 18)]
    print('// X 60: s %r Esi %r yA %r yB %r' % (s, v.Esi, v.yA, v.yB))
    pm, ym = modifiers(60.0)  # output points (1.3 y ym, 0.7 p pm)
    print('Y', arr([y * YM * ym for y in ys]))
    print('P', arr([pm * (PM * v.p(y) if y >= 1e-14 else PM * (v.Esi * y)) for y in ys]))
    # analysis: stations X = 30 .. 300 with Y, multipliers and the set
    Y = [0.0, 0.005, 0.0, -0.02, 0.04, 1.0, -0.09, 0.1, 0.03, -0.5, 0.2]
    es_out, p_out = [], []
    for i in range(2, 12):
        x = 30.0 * (i - 1)
        v = Vuggy(point(dq, qu, x) / 2, D)
        pm, ym = modifiers(x)
        y = abs(Y[i - 1])
        if y >= 1e-14:
            pf = PM * v.p(y)
            es = pf / y / YM
        else:
            pf = PM * (v.Esi * y)
            es = v.Esi / YM
        es = es * pm / ym
        es_out.append(es)
        p_out.append((-pf if Y[i - 1] > 0 else pf) * pm)
        br = 'zero' if y == 0 else 'A' if y < v.yA else 'B' if y < v.yB else 'C'
        print('// X %g: s %r yA %r yB %r branch %s pm %r ym %r' % (x, v.s, v.yA, v.yB, br, pm, ym))
    print('Y ', arr(Y))
    print('ES', arr(es_out))
    print('P ', arr(p_out))


class WeakRock:
    def __init__(self, zr, sbar, rqd, Er, krm, D):
        ar = 1 - rqd * f32(0.0066666668)
        if zr <= 3 * D:
            self.pur = 2 * ar * (1.4 * zr + D) * sbar
            self.Kir = (100 + 400 * zr / (3 * D)) * Er
        else:
            self.pur = f32(10.4) * ar * sbar * D
            self.Kir = 500 * Er
        self.yrm = krm * D
        self.yA = ((self.pur / 2) / (self.yrm ** 0.25 * self.Kir)) ** (4 / 3)

    def p(self, y):
        if y < self.yA:
            return self.Kir * y
        return min(self.pur, 0.5 * self.pur * (y / self.yrm) ** 0.25)


DEPTHS = [0.0, 100.0, 100.0, 400.0]
QU = [400.0, 500.0, 800.0, 1100.0]
ER = [2.0e4, 3.0e4, 5.0e4, 8.0e4]
RQD = [50.0, 50.0, 80.0, 80.0]
KRM = 0.0005


def weak_rock_station(x, layer, sbar):
    zr = x + f32(1e-8)
    return WeakRock(zr, sbar, point(DEPTHS, RQD, x), point(DEPTHS, ER, x), KRM, D)


def weak_rock():
    print('// --- weak rock: layer 1 X 0..100, layer 2 X 100..400 ---')
    Y = [0.0, 0.0005, 0.0, 0.01, 0.3, 0.00002, 0.002, -0.05, 0.0001, 0.8, 1.5]
    es_out, p_out = [], []
    purs = {}
    S = 0.0
    s_prev = 0.0
    for i in range(2, 12):
        x = 30.0 * (i - 1)
        layer = 1 if x < 100 else 2
        s = point(DEPTHS, QU, x) / 2
        if layer == 1:
            sbar = average(DEPTHS, QU, x) / 2
        elif x == 120.0:
            sbar, S = s, 0.0
        else:
            S += 0.5 * (s_prev + s) * 30.0
            sbar = S / (x - 120.0)
        s_prev = s
        w = weak_rock_station(x, layer, sbar)
        purs[x] = w.pur
        pm, ym = modifiers(x)
        y = abs(Y[i - 1])
        if y < w.yA:
            pf = PM * w.Kir * y
            es = w.Kir
            br = 'initial'
        else:
            pf = PM * w.p(y)
            es = pf / y / YM * pm / ym
            br = 'plateau' if w.p(y) == w.pur else 'quarter'
        es_out.append(es)
        p_out.append((-pf if Y[i - 1] > 0 else pf) * pm)
        print('// X %g: sbar %r pur %r Kir %r yA %r branch %s' % (x, sbar, w.pur, w.Kir, w.yA, br))
    print('Y ', arr(Y))
    print('ES', arr(es_out))
    print('P ', arr(p_out))
    # running integrals: h pur at every station but the layer's first (layer
    # 1's first is station 1, X = 0), the rest of the layer below the last
    i1 = 30.0 * (purs[30.0] + purs[60.0] + purs[90.0]) + (100.0 - 90.0) * purs[90.0]
    i2 = 30.0 * sum(purs[x] for x in (150.0, 180.0, 210.0, 240.0, 270.0, 300.0)) + (400.0 - 300.0) * purs[300.0]
    print('PU_INTEGRAL', repr(i1), repr(i2))

    # curve file, station X = 180 alone in layer 2: sbar = (s + s_top) / 2
    x = 180.0
    s = point(DEPTHS, QU, x) / 2
    sbar = (s + 800.0 / 2) / 2
    w = weak_rock_station(x, 2, sbar)
    print('// X 180 printed: sbar %r pur %r Kir %r yA %r yrm %r' % (sbar, w.pur, w.Kir, w.yA, w.yrm))
    mult = [f32(v) for v in (0.0005, 0.001, 0.003, 0.006, 0.009, 0.02, 0.04, 0.06, 0.08, 0.1,
                             0.25, 0.5, 0.75, 1, 4, 8, 12)]
    ys = [m * w.yrm for m in mult]
    pm, ym = modifiers(x)  # output points (1.3 y ym, 0.7 p pm)
    print('// X 180 factors pm %r ym %r' % (pm, ym))
    print('default Y', arr([y * YM * ym for y in ys]))
    print('default P', arr([pm * (PM * w.p(y)) for y in ys]))
    req = [0.0, w.yA / 2, 2 * w.yA, 4 * w.yrm, 20 * w.yrm, 40 * w.yrm]
    print('requested y', arr(req))
    print('requested Y', arr([y * YM * ym for y in req]))
    print('requested P', arr([pm * (PM * w.p(y)) for y in req]))
    # curve file, station X = 60 alone in layer 1: sbar = half the average
    x = 60.0
    w = weak_rock_station(x, 1, average(DEPTHS, QU, x) / 2)
    print('// X 60 printed: pur %r Kir %r yA %r' % (w.pur, w.Kir, w.yA))
    req = [w.yA / 2, 2 * w.yA, 40 * w.yrm]
    pm, ym = modifiers(x)
    print('layer 1 y', arr(req))
    print('layer 1 Y', arr([y * YM * ym for y in req]))
    print('layer 1 P', arr([pm * (PM * w.p(y)) for y in req]))


if __name__ == '__main__':
    vuggy()
    weak_rock()
