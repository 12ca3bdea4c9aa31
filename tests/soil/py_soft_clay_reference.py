#!/usr/bin/env python3
"""Hand values of the soft clay p-y curves (codes 1, 13, 14) and of the
equivalent depth in layered soil, computed in double precision with the
formulas of the generators written out once more (single-precision constants
as floats widened to double). Prints the expected values used in
py_soft_clay_test.cpp and py_equivalent_depth_test.cpp."""
import math
import struct


def sp(x):
    return struct.unpack('f', struct.pack('f', x))[0]


EPS14 = 1e-14
FRACTIONS = [0, 0.00025, 0.0025, 0.0075, 0.02, 0.04, 0.06, 0.1, 0.15, 0.225, 0.3,
             0.4, 0.5, 0.65, 0.8, 1.0, 1.2]


def default_e50(c, unit):
    if unit not in (1, 2):
        return sp(0.001)
    b = sp(3.4722223) if unit == 1 else sp(23.94013)
    if c < b:
        return sp(0.02)
    if c < 2 * b:
        return sp(0.01)
    if c < 4 * b:
        return sp(0.005)
    if c < 8 * b:
        return sp(0.005)
    return sp(0.004)


def default_k(c, unit, loading):
    b = sp(6.9444447) if unit == 1 else sp(47.88026)
    cls = 0 if c < b else 1 if c < 2 * b else 2 if c < 4 * b else 3
    if unit == 1:
        return [250.0, 500.0, 1000.0, 2000.0][cls] if loading == 1 else [100.0, 200.0, 400.0, 800.0][cls]
    if loading == 1:
        return [sp(67861.781), sp(135723.56), sp(271447.13), sp(542894.25)][cls]
    return [sp(27144.711), sp(54289.422), sp(108578.84), sp(217157.69)][cls]


class SoftClay:
    def __init__(self, code, static, c, g, e50, J, k, D, z, zq, unit=1):
        self.code = code
        self.static = static
        if e50 <= 0:
            e50 = default_e50(c, unit)
        if code == 14 and k <= 0:
            k = default_k(c, unit, 1 if static else 0)
        self.e50, self.k, self.zq = e50, k, zq
        Np = 3.0 + g * z / c + J * zq / D if c > 0 else 0.0
        self.pu = min(Np, 9.0) * c * D
        self.y50 = 2.5 * e50 * D
        num = 6.0 * c * D
        den = g * D + J * c
        zr = 0.0 if num == 0 else math.inf if den == 0 else num / den
        self.zr = D if zr < 1e-6 else zr
        if code == 14:
            self.es0 = k * zq
        else:
            self.es0 = 0.5 * self.pu * (self.y50 / EPS14) ** (2.0 / 3.0) / self.y50

    def p(self, y):
        if y < EPS14 and self.code != 14:
            return y * self.es0
        pu, y50, zq, zr = self.pu, self.y50, self.zq, self.zr
        if y <= 3.0 * y50:
            p = 0.5 * pu * (y / y50) ** (1.0 / 3.0)
        elif self.static:
            p = 0.5 * pu * (y / y50) ** (1.0 / 3.0) if y <= 8.0 * y50 else pu
        elif zr - zq <= 0.0:
            p = 0.72 * pu
        else:
            pr = 0.72 * pu * zq / zr
            if y <= 15.0 * y50:
                p = 0.72 * pu + (y - 3.0 * y50) * (pr - 0.72 * pu) / (15.0 * y50 - 3.0 * y50)
            else:
                p = pr
        if self.code == 14:
            p = min(p, self.k * zq * y)
        return p


def show(name, values):
    print(name, ', '.join(repr(v) for v in values))


def curve_cases():
    print('--- curve cases (English: D 24 in, X 60 or 300 in; SI: D 0.6 m, X 1.5 m)')
    cases = [
        # name, code, static, c, g, e50, J, k, D, z, ys, unit
        ('c1 static shallow', 1, True, 5.0, 0.03, 0.01, 0.5, 0, 24.0, 60.0,
         [5e-15, 0.001, 0.05, 1.8, 3.0, 4.8, 6.0, 20.0], 1),
        ('c1 static deep', 1, True, 5.0, 0.03, 0.0, 0.5, 0, 24.0, 300.0,
         [5e-15, 0.02, 1.8, 4.8, 7.0], 1),
        ('c1 cyclic shallow', 1, False, 5.0, 0.03, 0.01, 0.5, 0, 24.0, 60.0,
         [5e-15, 0.01, 1.8, 2.0, 5.0, 9.0, 12.0], 1),
        ('c1 cyclic deep', 1, False, 5.0, 0.03, 0.01, 0.5, 0, 24.0, 300.0,
         [0.3, 1.8, 3.0, 12.0, 40.0], 1),
        ('c1 SI static', 1, True, 30.0, 8.0, 0.0, 0.5, 0, 0.6, 1.5,
         [5e-15, 0.001, 0.045, 0.1, 0.12, 0.2], 2),
        ('c1 SI cyclic', 1, False, 30.0, 8.0, 0.0, 0.5, 0, 0.6, 1.5,
         [0.001, 0.045, 0.1, 0.2, 0.225, 0.3], 2),
        ('c13 static J0.8', 13, True, 3.0, 0.03, 0.0, 0.8, 0, 24.0, 60.0,
         [5e-15, 0.01, 3.6, 6.0, 9.6, 12.0], 1),
        ('c13 cyclic J0.8', 13, False, 3.0, 0.03, 0.0, 0.8, 0, 24.0, 60.0,
         [0.01, 3.6, 6.0, 18.0, 30.0], 1),
        ('c13 cyclic no weight J0', 13, False, 5.0, 0.0, 0.01, 0.0, 0, 24.0, 60.0,
         [0.01, 1.8, 5.0, 8.0, 12.0], 1),
        ('c13 SI cyclic J0.25', 13, False, 30.0, 8.0, 0.012, 0.25, 0, 0.6, 1.5,
         [5e-15, 0.01, 0.054, 0.2, 0.27, 0.5], 2),
        ('c14 static default k', 14, True, 5.0, 0.03, 0.01, 0.5, 0, 24.0, 60.0,
         [5e-15, 0.001, 0.002, 0.01, 1.8, 3.0, 6.0], 1),
        ('c14 cyclic k 40', 14, False, 5.0, 0.03, 0.01, 0.5, 40.0, 24.0, 60.0,
         [5e-15, 0.001, 0.02, 0.1, 1.8, 5.0, 12.0], 1),
        ('c14 SI static default k', 14, True, 30.0, 8.0, 0.0, 0.5, 0, 0.6, 1.5,
         [5e-15, 1e-5, 1e-4, 0.001, 0.1, 0.2], 2),
        ('c14 SI cyclic default k', 14, False, 30.0, 8.0, 0.0, 0.5, 0, 0.6, 1.5,
         [5e-15, 1e-5, 1e-4, 0.001, 0.1, 0.3], 2),
    ]
    for name, code, static, c, g, e50, J, k, D, z, ys, unit in cases:
        m = SoftClay(code, static, c, g, e50, J, k, D, z, z, unit)
        print(name, 'pu', repr(m.pu), 'y50', repr(m.y50), 'zr', repr(m.zr), 'es0', repr(m.es0),
              'e50', repr(m.e50), 'k', repr(m.k))
        show('  y', ys)
        show('  p', [m.p(y) for y in ys])


def default_points():
    print('--- default points, code 1 static, English shallow')
    m = SoftClay(1, True, 5.0, 0.03, 0.01, 0.5, 0, 24.0, 60.0, 60.0)
    ys = [f * 8.0 * m.y50 for f in FRACTIONS]
    show('  y', ys)
    show('  p', [m.p(y) for y in ys])


def analysis():
    print('--- analysis: head X 10, ground 0 (PILE_GROUND -10), D 24, h 20, stations X 10..410')
    # layer 1 code 1, c 5, g 0.03, e50 0.01; Y = 0.3 except station 5 (0) and 6 (-2)
    for static in (True, False):
        total = 0.0
        out = []
        for i in range(1, 22):
            X = 10.0 + 20.0 * (i - 1)
            z = X
            m = SoftClay(1, static, 5.0, 0.03, 0.01, 0.5, 0, 24.0, z, z)
            if i == 1:
                total = -0.5 * m.pu * -10.0
            total += 20.0 * (m.pu if static else 0.72 * m.pu)
            Y = 0.0 if i == 5 else (-2.0 if i == 6 else 0.3)
            y = abs(Y)
            if y >= EPS14:
                p = m.p(y)
                es = p / y
            else:
                p = y * m.es0
                es = m.es0
            P = -p if Y > 0 else p
            out.append((i, es, P))
        print('static' if static else 'cyclic', 'integral', repr(total))
        for i, es, P in out:
            if i in (1, 2, 5, 6, 12, 21):
                print('  ', i, repr(es), repr(P))


def cap_pass():
    print('--- cap pass: station 1 at X 10 (z 10), cap width 120, Y(1) 0.3, static')
    for code in (1, 14):
        m = SoftClay(code, True, 5.0, 0.03, 0.01, 0.5, 0, 120.0, 10.0, 10.0)
        print(code, 'cap resistance', repr(m.p(0.3)))


# ---------------------------------------------------------------- equivalent depth

def root(c, g, D, S):
    a = 0.25 * c + 0.5 * g * D
    b = 3.0 * c * D
    return (math.sqrt(b * b + 4.0 * a * S) - b) / (2.0 * a)


def eq_soft(c, g, D, S, static, J=None):
    if J is None:
        a = 0.25 * c + 0.5 * g * D
        b = 3.0 * c * D
        zr = 6.0 * c * D / (0.5 * c + g * D)
        Ir = (a * zr + b) * zr
    else:
        zr = 6.0 * c * D / (J * c + g * D)
        Ir = ((J * D * g + 0.25 * c) * zr + 3.0 * c * D) * zr
    pd = 9.0 * c * D
    if not static:
        Ir *= 0.72
        pd *= 0.72
    branch = 'root' if S <= Ir else 'deep'
    z = root(c, g, D, S) if S <= Ir else zr + (S - Ir) / pd
    return z, branch, zr, Ir


def eq_stiff(c, ca, g, D, S):
    a = 0.25 * c + 0.5 * g * D
    b = 3.0 * c * D
    zr = (9.0 * c - 3.0 * ca) * D / (0.5 * c + g * D)
    Ir = (a * zr + b) * zr
    branch = 'root' if S <= Ir else 'deep'
    z = root(c, g, D, S) if S <= Ir else zr + (S - Ir) / (9.0 * c * D)
    return z, branch, zr, Ir


def table_at(V, ZD, r):
    n = len(V)
    i = 2
    while i < n and not (ZD[i - 1] > r):
        i += 1
    return V[i - 2] + (V[i - 1] - V[i - 2]) / (ZD[i - 1] - ZD[i - 2]) * (r - ZD[i - 2])


AS = [sp(0.223), sp(0.46), sp(0.55), sp(0.59), sp(0.6), sp(0.6)]
AS_ZD = [0.0, 1.0, 2.0, 3.0, 4.0, 5.0]
AC = [sp(0.2), sp(0.29), sp(0.3), sp(0.3)]
AC_ZD = [0.0, 1.0, 2.0, 3.0]
SAND_ZD = [0.0, 0.5, 1.0, 1.5, 2.0, 2.5, 3.0, 4.0, 5.0, 6.0]
SAND_AS = [2.83, 2.48, 2.11, 1.76, 1.48, 1.23, 1.06, 0.9, 0.88, 0.88]
SAND_AC = [0.75, 0.93, 1.07, 1.11, 1.03, 0.98, 0.94, 0.9, 0.88, 0.88]


def eq_free_water(c, ca, g, D, S, static):
    # ground level 0: z/D = zi / D
    zr = (11.0 * c - 2.0 * ca) * D / (g * D + 2.83 * ca)
    step = zr / 40
    I = 0.0
    F = 0.0
    for i in range(1, 41):
        zi = i * step
        As = table_at(AS, AS_ZD, zi / D)
        Ac = table_at(AC, AC_ZD, zi / D)
        F = 1.225 * math.sqrt(As) - 0.411 - 0.75 * As if static else 0.936 * Ac - 0.418 * As
        prev = I
        I = prev + step * F * ((g * D + 2.83 * ca) * zi + 2.0 * ca * D)
        if I > S:
            return zi - step * (I - S) / (I - prev), 'step %d' % i, zr, I
    return zr + (S - I) / (11.0 * c * F * D), 'beyond', zr, I


def sand_angles(phi_deg):
    phi = phi_deg * 3.141592653589793 / 180.0
    alpha = phi / 2
    beta = 3.141592653589793 / 4 + phi / 2
    K0 = 0.4
    KA = math.tan(3.141592653589793 / 4 - phi / 2) ** 2
    T = math.tan(beta) ** 2
    return phi, alpha, beta, K0, KA, T


def eq_sand(code, c, g, D, ZG, phi_deg, S, static):
    phi, alpha, beta, K0, KA, T = sand_angles(phi_deg)
    C1 = math.tan(beta) * (T * math.tan(alpha) + K0 * (math.sin(beta) * math.tan(phi) * (1 + 1 / math.cos(alpha)) - math.tan(alpha)))
    C2 = T - KA
    C3 = T * T * (T + K0 * math.tan(phi)) - KA
    zc = (C3 - C2) * D / C1
    step = zc / 50
    I = 0.0
    for i in range(1, 51):
        zi = i * step
        prev = I
        if code == 8:
            a = max(0.9, 3 - 0.8 * zi / D) if static else 0.9
            I = prev + (C2 * zi / D + C1 * (zi / D) * (zi / D)) * g * D * D * step * a
        else:
            a = table_at(SAND_AS if static else SAND_AC, SAND_ZD, zi / D)
            if code == 4:
                tb = math.tan(beta)
                tbp = math.tan(beta - phi)
                I = prev + a * g * step * zi * (K0 * zi * math.tan(phi) * math.sin(beta) / (tbp * math.cos(alpha))
                                               - KA * D + (tb / tbp) * (D + zi * tb * math.tan(alpha))
                                               + K0 * tb * (math.tan(phi) * math.sin(beta) - math.tan(alpha)) * zi)
            else:
                I = prev + step * (c * (3 * D + 0.5 * zi) + a * g * D * D * (C1 * (zi / D) * (zi / D) + C2 * zi / D) + g * D * zi)
        if I > S:
            return zi - step * (I - S) / (I - prev), 'step %d' % i, zc, I
    deep = 0.88 * ZG * C3 * g * D
    if code == 7:
        deep = deep + 9 * c * D
    return zc + (S - I) / deep, 'beyond', zc, I


def equivalent_depths():
    print('--- equivalent depth, D 24, ground level 0')
    for S, static in ((50000.0, True), (300000.0, True), (100000.0, False), (200000.0, False)):
        print('code1 c5 g0.03 S', S, 'static' if static else 'cyclic', *map(repr, eq_soft(5.0, 0.03, 24.0, S, static)))
    for S, static in ((50000.0, True), (200000.0, True), (50000.0, False), (150000.0, False)):
        print('code13 c5 g0.03 J0.8 S', S, 'static' if static else 'cyclic', *map(repr, eq_soft(5.0, 0.03, 24.0, S, static, 0.8)))
    for S in (200000.0, 600000.0):
        print('code3 c10 ca6 g0.03 S', S, *map(repr, eq_stiff(10.0, 6.0, 0.03, 24.0, S)))
    for S, static in ((10.0, True), (5000.0, True), (60000.0, True), (5000.0, False), (40000.0, False)):
        print('code2 c10 ca6 g0.03 S', S, 'static' if static else 'cyclic', *map(repr, eq_free_water(10.0, 6.0, 0.03, 24.0, S, static)))
    for code, c, phi in ((8, 0.0, 35.0), (4, 0.0, 35.0), (7, 2.0, 30.0)):
        for S, static in ((100.0, True), (2000.0, True), (3e6, True), (100.0, False), (2000.0, False), (3e6, False)):
            print('code%d c%g phi%g ZG 60 S' % (code, c, phi), S, 'static' if static else 'cyclic',
                  *map(repr, eq_sand(code, c, 0.03, 24.0, 60.0, phi, S, static)))


def layered_generator():
    print('--- layered: code 1 (c 2, g 0.03, X 0..100) over code 13 (c 8, J 0.5), D 24, h 20')
    S = 0.0
    for z in (20.0, 40.0, 60.0, 80.0):
        m = SoftClay(1, True, 2.0, 0.03, 0.02, 0.5, 0, 24.0, z, z)
        S += 20.0 * m.pu
    # first station of layer 2 at X 100: c 8, average unit weight 0.03, J 0.5
    zeq = eq_soft(8.0, 0.03, 24.0, S, True, 0.5)
    print('S', repr(S), 'zeq', *map(repr, zeq))
    # station X 140: average unit weight (0.03*100 + 0.035*40)/140
    g = (0.03 * 100 + 0.035 * 40) / 140
    zq = zeq[0] - 100.0 + 140.0
    m = SoftClay(13, True, 8.0, g, 0.005, 0.5, 0, 24.0, 140.0, zq)
    print('X 140 g', repr(g), 'zq', repr(zq), 'pu', repr(m.pu), 'p(0.5)', repr(m.p(0.5)), 'ES', repr(m.p(0.5) / 0.5))
    zq = 140.0
    m = SoftClay(13, True, 8.0, g, 0.005, 0.5, 0, 24.0, 140.0, zq)
    print('true depth: X 140 pu', repr(m.pu), 'ES', repr(m.p(0.5) / 0.5))


if __name__ == '__main__':
    curve_cases()
    default_points()
    analysis()
    cap_pass()
    equivalent_depths()
    layered_generator()


def tiny_strength():
    print('--- code 1 cyclic, c 4e-9 psi, gamma 0.03, D 24, X 12: zr below 1e-6 is taken as D')
    m = SoftClay(1, False, 4e-9, 0.03, 0.0, 0.5, 0, 24.0, 12.0, 12.0)
    ys = [0.5, 6.0, 30.0]
    print('zr', repr(m.zr), 'pu', repr(m.pu), 'y50', repr(m.y50))
    show('  p', [m.p(y) for y in ys])


tiny_strength()
