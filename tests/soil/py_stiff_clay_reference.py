#!/usr/bin/env python3
"""Hand values of the stiff clay p-y curves (codes 2, 3, 10), computed in
double precision with the formulas of the curves written out once more
(single-precision constants as floats widened to double). Prints the
expected values used in py_stiff_clay_test.cpp."""
import math
import struct


def sp(x):
    return struct.unpack('f', struct.pack('f', x))[0]


EPS14 = 1e-14
FRACTIONS = [0, 0.00025, 0.0025, 0.0075, 0.02, 0.04, 0.06, 0.1, 0.15, 0.225, 0.3,
             0.4, 0.5, 0.65, 0.8, 1.0, 1.2]


def stiff_class(c, unit):
    b = sp(6.9444447) if unit == 1 else sp(47.88026)
    return 0 if c < b else 1 if c < 2 * b else 2 if c < 4 * b else 3


def default_e50(c, unit):
    return [sp(0.011), sp(0.007), sp(0.005), sp(0.004)][stiff_class(c, unit)]


def default_k(c, unit, static):
    cls = stiff_class(c, unit)
    if unit == 1:
        return [250.0, 500.0, 1000.0, 2000.0][cls] if static else [100.0, 200.0, 400.0, 800.0][cls]
    if static:
        return [sp(67861.781), sp(135723.56), sp(271447.13), sp(542894.25)][cls]
    return [sp(27144.711), sp(54289.422), sp(108578.84), sp(217157.69)][cls]


def table(values, zd, r):
    i = 2
    while i < len(zd) and not zd[i - 1] > r:
        i += 1
    return values[i - 2] + (values[i - 1] - values[i - 2]) / (zd[i - 1] - zd[i - 2]) * (r - zd[i - 2])


def factor_as(r):
    return table([sp(0.223), sp(0.46), sp(0.55), sp(0.59), sp(0.6), sp(0.6)], [0, 1, 2, 3, 4, 5], r)


def factor_ac(r):
    return table([sp(0.2), sp(0.29), sp(0.3), sp(0.3)], [0, 1, 2, 3], r)


class NoWater:
    """Codes 3 and 10 at one station."""

    def __init__(self, code, loading, cycles, c, ca, g, e50, k, D, z, zq, unit=1):
        if e50 <= 0 and unit in (1, 2):
            e50 = default_e50(c, unit)
        if code == 10 and k <= 0 and unit in (1, 2) and loading in (0, 1):
            k = default_k(c, unit, loading == 1)
        self.code, self.loading = code, loading
        self.pu = min(3.0 * ca * D + g * D * z + 0.5 * ca * zq, 9.0 * c * D)
        self.y50 = 2.5 * e50 * D
        N = cycles if cycles >= 1.0 else 1.0
        if loading == 0:
            self.yu = (9.6 * math.log10(N) + 16.0) * self.y50
            self.y50c = (1.0 + 0.6 * math.log10(N)) * self.y50
        else:
            self.yu = 16.0 * self.y50
        self.kz = k * zq
        if code == 10:
            self.es0 = self.kz
        elif self.y50 > 0:
            self.es0 = 0.5 * self.pu * (self.y50 / EPS14) ** 0.75 / self.y50
        else:
            self.es0 = self.pu / EPS14

    def p(self, y):
        if self.y50 <= 0:
            p = self.pu if y > 0 else 0.0
        elif self.loading == 0:
            p = min(self.pu, 0.5 * self.pu * (y / self.y50c) ** 0.25)
        else:
            p = 0.5 * self.pu * (y / self.y50) ** 0.25 if y <= self.yu else self.pu
        if self.code == 10:
            p = min(p, self.kz * y)
        return p


class FreeWater:
    """Code 2 at one station; As and Ac at r = zq / D (the section's D)."""

    def __init__(self, loading, c, ca, g, e50, k, D, z, zq, unit=1, r=None):
        if e50 <= 0 and unit in (1, 2):
            e50 = default_e50(c, unit)
        if r is None:
            r = zq / D
        if k <= 0 and unit in (1, 2) and loading in (0, 1):
            k = default_k(c, unit, loading == 1)
        self.loading = loading
        self.pc = min((g * z + 2.0 * ca) * D + 2.83 * ca * zq, 11.0 * c * D)
        self.y50 = e50 * D
        self.kz = k * zq
        self.As = factor_as(r)
        self.Ac = factor_ac(r)
        self.ys = self.As * self.y50
        self.yp = 4.1 * self.Ac * self.y50
        self.F = (1.225 * math.sqrt(self.As) - 0.411 - 0.75 * self.As if loading == 1
                  else 0.936 * self.Ac - 0.418 * self.As if loading == 0 else None)

    def curve(self, y):
        pc, As, Ac, y50, ys, yp = self.pc, self.As, self.Ac, self.y50, self.ys, self.yp
        if self.loading == 1:
            if y <= ys:
                return 0.5 * pc * (y / y50) ** 0.5
            if y <= 6 * ys:
                return 0.5 * pc * (y / y50) ** 0.5 - 0.055 * pc * ((y - ys) / ys) ** 1.25
            if y <= 18 * ys:
                return 0.5 * pc * (6 * As) ** 0.5 - 0.411 * pc - 0.0625 * pc * (y - 6 * ys) / y50
            return 0.5 * pc * (6 * As) ** 0.5 - 0.75 * As * pc - 0.411 * pc
        if y <= 0.6 * yp:
            return Ac * pc * (1 - abs((y - 0.45 * yp) / (0.45 * yp)) ** 2.5)
        if y <= 1.8 * yp:
            return 0.936 * Ac * pc - 0.085 * pc * (y - 0.6 * yp) / y50
        if y50 > 0:
            return 0.936 * Ac * pc - 0.102 * pc * yp / y50
        return 0.936 * Ac * pc - 0.102 * pc * (4.1 * Ac)

    def p(self, y):
        if y < EPS14:
            return self.kz * y
        return min(self.curve(y), self.kz * y)


def show(name, law, ys):
    print(f'// {name}: es0 {law.es0 if hasattr(law, "es0") else law.kz!r}')
    for y in ys:
        print(f'    {{{y!r}, {law.p(y)!r}}},')


def main():
    # English model: D 24 in, stations every 30 in from the ground surface,
    # gamma 0.04 pci, c 10 psi, e50 0.005.
    D, c, g = 24.0, 10.0, 0.04
    print('// ---- codes 3 and 10, English, X = 90')
    for name, code, loading, cycles, k, ys in [
            ('code 3 static', 3, 1, 7.0, 0.0, [0.0, 5e-15, 0.003, 0.3, 4.8, 6.0]),
            ('code 3 cyclic N 10', 3, 0, 10.0, 0.0, [0.0, 5e-15, 0.003, 0.48, 7.0, 9.0]),
            ('code 3 cyclic N 100', 3, 0, 100.0, 0.0, [0.003, 0.66, 9.0, 12.0]),
            ('code 3 loading 2', 3, 2, 10.0, 0.0, [0.003, 4.8, 6.0]),
            ('code 10 static k 100', 10, 1, 1.0, 100.0, [0.0, 5e-15, 0.01, 0.3, 4.8, 6.0]),
            ('code 10 static default k', 10, 1, 1.0, 0.0, [5e-15, 0.01, 0.3, 6.0]),
            ('code 10 cyclic default k N 10', 10, 0, 10.0, 0.0, [5e-15, 0.01, 0.48, 9.0]),
    ]:
        show(name, NoWater(code, loading, cycles, c, c, g, 0.005, k, D, 90.0, 90.0), ys)
    show('code 3 static X 300 (deep)', NoWater(3, 1, 1, c, c, g, 0.005, 0, D, 300.0, 300.0), [0.3, 6.0])

    # SI model: D 0.6 m, stations every 0.75 m, gamma 8, c 60 kPa, e50 and k
    # from the defaults.
    print('// ---- codes 3 and 10, SI, X = 2.25')
    Ds, cs, gs = 0.6, 60.0, 8.0
    for name, code, loading, cycles, ys in [
            ('SI code 3 static', 3, 1, 1.0, [0.0, 5e-15, 0.001, 0.0105, 0.168, 0.2]),
            ('SI code 10 static', 10, 1, 1.0, [5e-15, 1e-5, 0.001, 0.168, 0.2]),
            ('SI code 10 cyclic N 10', 10, 0, 10.0, [5e-15, 1e-5, 0.001, 0.25, 0.3]),
    ]:
        show(name, NoWater(code, loading, cycles, cs, cs, gs, 0.0, 0.0, Ds, 2.25, 2.25, unit=2), ys)

    print('// ---- code 2, English, X = 30 (z/D 1.25)')
    for name, loading, k, ys in [
            ('code 2 static k 2000', 1, 2000.0, [0.0, 5e-15, 1e-4, 0.03, 0.2, 0.6, 2.0]),
            ('code 2 cyclic k 2000', 0, 2000.0, [0.0, 5e-15, 0.03, None, 0.08, 0.15, 0.5]),
            ('code 2 cyclic k 20', 0, 20.0, [0.03, 0.5]),
            ('code 2 loading 2 k 20', 2, 20.0, [0.03, 0.5]),
    ]:
        law = FreeWater(loading, c, c, g, 0.005, k, D, 30.0, 30.0)
        ys = [0.45 * law.yp if y is None else y for y in ys]
        print(f'// As {law.As!r} Ac {law.Ac!r} ys {law.ys!r} yp {law.yp!r}')
        show(name, law, ys)
    law = FreeWater(1, c, c, g, 0.005, 2000.0, D, 120.0, 120.0)
    print(f'// deep: As {law.As!r} pc {law.pc!r}')
    show('code 2 static X 120 (As 0.6)', law, [5.0])

    print('// ---- code 2, SI, X = 0.75 (z/D 1.25)')
    for name, loading, ys in [
            ('SI code 2 static', 1, [5e-15, 1e-6, 0.001, 0.005, 0.02, 0.05]),
            ('SI code 2 cyclic', 0, [5e-15, 0.001, 0.002, 0.005, 0.02]),
    ]:
        law = FreeWater(loading, cs, cs, gs, 0.0, 0.0, Ds, 0.75, 0.75, unit=2)
        print(f'// As {law.As!r} Ac {law.Ac!r} ys {law.ys!r} yp {law.yp!r} kz {law.kz!r}')
        show(name, law, ys)

    print('// ---- unit system 3, e50 0 (no default): y50 = 0')
    for name, code, loading in [('code 3 static', 3, 1), ('code 3 cyclic', 3, 0),
                                ('code 10 static', 10, 1)]:
        show(name, NoWater(code, loading, 10.0, c, c, g, 0.0, 100.0, D, 90.0, 90.0, unit=3),
             [0.0, 5e-15, 0.3])
    for name, loading in [('code 2 static', 1), ('code 2 cyclic', 0)]:
        show(name, FreeWater(loading, c, c, g, 0.0, 2000.0, D, 30.0, 30.0, unit=3), [0.3])

    # Two layers of code 3, static, pile head 10 below the ground surface:
    # stations X 10, 30, 60, 90 (layer 1, c 10, gamma 0.04) and 120 .. 300
    # every 30 (layer 2 from X 100: c 12 + 0.02 (X - 100), gamma 0.05); e50
    # from the defaults; every deflection 0.5.
    print('// ---- two layers of code 3')
    xs1 = [10.0, 30.0, 60.0, 90.0]
    xs2 = [120.0 + 30.0 * j for j in range(7)]

    def avg_g(x):
        return (0.04 * min(x, 100.0) + 0.05 * max(0.0, x - 100.0)) / x

    def c2(x):
        return 12.0 + 6.0 * (x - 100.0) / 300.0

    ground, head = -10.0, 10.0
    pus1 = []
    for x in xs1:
        z = x - head - ground
        law = NoWater(3, 1, 1, 10.0, 10.0, avg_g(x), 0.0, 0.0, D, z, z)
        pus1.append(law.pu)
    run1 = -0.5 * pus1[0] * ground
    for pu in pus1:
        run1 += 20.0 * pu
    print(f'PU_INTEGRAL(1,1) {run1!r}')
    s = 0.0
    run2 = 0.0
    for j, x in enumerate(xs2):
        z = x - head - ground
        cx = c2(x)
        if j == 0:
            ca, s = cx, 0.0
        else:
            s = s + (c2(xs2[j - 1]) + cx) / 2.0 * (x - xs2[j - 1])
            ca = s / (x - xs2[0])
        law = NoWater(3, 1, 1, cx, ca, avg_g(x), 0.0, 0.0, D, z, z)
        if j > 0:
            run2 += 20.0 * law.pu
        print(f'  X {x}: ca {ca!r} pu {law.pu!r} y50 {law.y50!r} p(0.5) {law.p(0.5)!r}')
    print(f'PU_INTEGRAL(1,2) {run2!r}')

    # Code 2, one layer, head at the ground surface, stations X 0 .. 120 every
    # 30 (station 1 above the ground); PU_INTEGRAL holds the running value
    # at the start of the last station.
    print('// ---- code 2 integral, stations X 0 .. 120')
    for loading in (1, 0, 2):
        run = 0.0
        pc_prev = 0.0
        F = 0.0
        xs = [30.0, 60.0, 90.0, 120.0]
        stored = 0.0
        for x in xs:
            stored = run
            law = FreeWater(loading, 10.0, 10.0, 0.04, 0.005, 2000.0, D, x, x)
            if law.F is not None:
                F = law.F
            run = run + 0.5 * 30.0 * (pc_prev + law.pc) * F
            pc_prev = law.pc
        print(f'loading {loading}: PU_INTEGRAL {stored!r} (running at the end {run!r})')

    # Output modes: default deflections at X = 90 with multipliers p 0.7, y 1.3.
    print('// ---- default deflections, X = 90, pmult 0.7, ymult 1.3')
    law = NoWater(3, 1, 1, c, c, g, 0.005, 0.0, D, 90.0, 90.0)
    for k, f in enumerate(FRACTIONS, 1):
        y = f * law.yu
        print(f'    {{{1.3 * y!r}, {0.7 * law.p(y)!r}}},  // {k}')
    for loading in (1, 0):
        law = FreeWater(loading, c, c, g, 0.005, 2000.0, D, 90.0, 90.0)
        print(f'// code 2 loading {loading}: As {law.As!r} Ac {law.Ac!r} yp {law.yp!r}')
        yo = 0.0
        for k in range(1, 18):
            if k == 1:
                y = 0.0
            elif loading == 1:
                y = yo + (0.5 if k <= 13 else 4.0 if k <= 16 else 8.0) * law.As * law.y50
            else:
                y = 10.0 * law.yp if k == 17 else yo + (0.05 if k <= 13 else 0.4) * law.yp
            yo = y * 1.3
            print(f'    {{{yo!r}, {0.7 * law.p(y)!r}}},  // {k}')

    # Cap pass: pile head at X 10 (10 below the ground), cap width 120.
    print('// ---- cap pass, D 120, z 10')
    law = NoWater(3, 1, 1, c, c, g, 0.005, 0.0, 120.0, 10.0, 10.0)
    print(f'code 3 cap p(5e-15) {law.p(5e-15)!r} p(0.5) {law.p(0.5)!r}')
    law = FreeWater(1, c, c, g, 0.005, 2000.0, 120.0, 10.0, 10.0, r=10.0 / 24.0)
    print(f'code 2 cap kz {law.kz!r} p(5e-15) {law.p(5e-15)!r}')


main()
