#!/usr/bin/env python3
"""Expected values of tests/soil/py_silt_test.cpp, computed from the silt
p-y law in double precision (single-precision constants as floats).

Run: python3 tests/soil/py_silt_reference.py
"""
import math
import struct


def f32(x):
    return struct.unpack('f', struct.pack('f', x))[0]


PI = 3.141592653589793
ZD = [0, 0.5, 1, 1.5, 2, 2.5, 3, 4, 5, 6]
AS = [2.83, 2.48, 2.11, 1.76, 1.48, 1.23, 1.06, 0.9, 0.88, 0.88]
BS = [2.14, 1.83, 1.54, 1.27, 1.05, 0.86, 0.71, 0.53, 0.5, 0.5]
AC = [0.75, 0.93, 1.07, 1.11, 1.03, 0.98, 0.94, 0.9, 0.88, 0.88]
BC = [0.53, 0.72, 0.83, 0.86, 0.82, 0.77, 0.7, 0.55, 0.55, 0.55]


def table(V, r):
    i = 10
    for j in range(2, 11):
        if ZD[j - 1] > r:
            i = j
            break
    return V[i - 2] + (V[i - 1] - V[i - 2]) / (ZD[i - 1] - ZD[i - 2]) * (r - ZD[i - 2])


def default_k_silt(gamma, c, phi, k, iunit, static):
    """k of silt: cohesive class (replaces k for static 0/1) plus frictional part."""
    if iunit not in (1, 2):
        return k
    s1 = f32(6.9444447) if iunit == 1 else f32(47.88026)
    coh = {1: {1: [250, 500, 1000, 2000], 0: [100, 200, 400, 800]},
           2: {1: [f32(67861.781), f32(135723.56), f32(271447.13), f32(542894.25)],
               0: [f32(27144.711), f32(54289.422), f32(108578.84), f32(217157.69)]}}
    cls = 0 if c < s1 else 1 if c < 2 * s1 else 2 if c < 4 * s1 else 3
    if static in (0, 1):
        k = coh[iunit][static][cls]
    phid = 180 * phi / PI
    above = gamma > (f32(0.045) if iunit == 1 else f32(12.225))
    fr = {1: {True: [25, 90, 225], False: [20, 60, 125]},
          2: {True: [f32(6786.1802), f32(24430.24), f32(61075.602)],
              False: [f32(5428.9399), f32(16286.83), f32(33930.898)]}}
    fc = 0 if phid <= 30 else 1 if phid <= 36 else 2
    return k + fr[iunit][above][fc]


class Silt:
    """The silt curve at one station (depth below ground z = zq, diameter D)."""

    def __init__(self, gamma, c, phi, k, z, zq, D, static=True):
        al = phi / 2
        be = PI / 4 + phi / 2
        K0 = 0.4
        Ka = math.tan(PI / 4 - phi / 2) ** 2
        tp, tb, sb, ta = math.tan(phi), math.tan(be), math.sin(be), math.tan(al)
        tbp = math.tan(be - phi)
        # wedge and flow around: gamma z outside, zq inside the bracket
        self.Pst = gamma * z * (K0 * zq * tp * sb / (math.cos(al) * tbp) - Ka * D
                                + (tb / tbp) * (D + zq * tb * ta) + K0 * zq * tb * (tp * sb - ta))
        self.Psd = gamma * z * D * (Ka * (tb ** 8 - 1) + K0 * tp * tb ** 4)
        self.Ps = min(self.Pst, self.Psd)
        self.A = table(AS if static else AC, zq / D)
        self.B = table(BS if static else BC, zq / D)
        Np = gamma * z / c + 3 + 0.5 * zq / D
        self.pc = 9 * c * D if Np >= 9 else Np * c * D
        self.pu = self.A * self.Ps
        self.pm = 1.5 * self.Ps + self.pc
        self.ym = D / 60
        self.yu = 3 * D / 80
        self.m = (self.pu - self.pm) / (self.yu - self.ym)
        self.es0 = k * zq
        self.n = self.pm / (abs(self.m) * self.ym)
        self.Cp = self.pm / self.ym ** (1 / self.n)
        self.yk = (self.Cp / self.es0) ** (self.n / (self.n - 1))
        self.yi = self.yp = None
        if 0 <= self.yk < self.ym:
            self.case = 1
        else:
            self.yi = (self.pm - self.ym * self.m) / (self.es0 - self.m)
            if self.ym <= self.yi < self.yu:
                self.case = 2
            else:
                self.yp = self.pu / self.es0
                self.case = 3 if self.yp >= self.yu else 1

    def p(self, y):
        if y < 1e-14:
            return y * self.es0
        pm, pu, ym, yu, m, e = self.pm, self.pu, self.ym, self.yu, self.m, self.es0
        if self.case == 1:
            if y <= self.yk:
                p = e * y
            elif y <= ym:
                p = self.Cp * y ** (1 / self.n)
            elif y <= yu:
                p = pm + m * (y - ym)
            else:
                p = pu
        elif self.case == 2:
            if y <= self.yi:
                p = e * y
            elif y <= yu:
                p = e * self.yi + m * (y - self.yi)
            else:
                p = pu
        else:
            p = e * y if y <= self.yp else pu
        return min(p, e * y)

    def default_y(self):
        ym, yu, yk, yi, yp = self.ym, self.yu, self.yk, self.yi, self.yp
        tail = [ym, (yu + 2 * ym) / 3, (2 * yu + ym) / 3, yu, 1.2 * yu]
        if self.case == 1 and yk > 0.75 * ym:
            return [0] + [yk * j / 6 for j in range(1, 7)] + [yk + (ym - yk) * j / 6 for j in range(1, 6)] + tail
        if self.case == 1:
            return [0, yk / 2, yk] + [yk + (ym - yk) * j / 10 for j in range(1, 10)] + tail
        if self.case == 2:
            return ([0] + [yi * f for f in (0.125, 0.25, 0.375, 0.5, 0.625, 0.875)] + [yi, yi]
                    + [yi + (yu - yi) * j / 6 for j in range(1, 6)] + [yu, 1.1 * yu, 1.2 * yu])
        return [0] + [yp * j / 12 for j in range(1, 12)] + [yp, 1.05 * yp, 1.1 * yp, 1.15 * yp, 1.2 * yp]


def fmt(v):
    return repr(float(v))


def arr(vals):
    return '{' + ', '.join(fmt(v) for v in vals) + '}'


def curve_cases():
    print('// --- curve cases: 17 default points (y, p) ---')
    cases = [
        # name, units, z, D, gamma, c, phi(deg), k (0: default), static
        ('case 1, yk > 0.75 ym, rising line', 1, 12.0, 24.0, 0.04, 0.1, 32.0, 20.0, 1),
        ('case 1, yk <= 0.75 ym', 1, 12.0, 24.0, 0.04, 0.1, 32.0, 100.0, 1),
        ('case 1, deep (A = 0.88): pm above pu, falling line', 1, 150.0, 24.0, 0.04, 5.0, 32.0, 560.0, 1),
        ('case 2, falling line', 1, 12.0, 24.0, 0.04, 2.0, 32.0, 20.0, 1),
        ('case 2, rising line', 1, 30.0, 24.0, 0.04, 0.1, 32.0, 20.0, 1),
        ('case 3, soft initial line', 1, 60.0, 24.0, 0.04, 5.0, 32.0, 5.0, 1),
        ('cyclic', 1, 30.0, 24.0, 0.04, 0.5, 32.0, 100.0, 0),
        ('default k 500 + 60', 1, 30.0, 24.0, 0.04, 10.0, 32.0, 0.0, 1),
        ('SI, static, default k', 2, 1.5, 0.6, 18.0, 20.0, 35.0, 0.0, 1),
        ('SI, cyclic, default k', 2, 1.5, 0.6, 18.0, 20.0, 35.0, 0.0, 0),
    ]
    for name, units, z, D, g, c, phd, k, st in cases:
        phi = phd * PI / 180
        kk = k if k > 0 else default_k_silt(g, c, phi, k, units, st)
        s = Silt(g, c, phi, kk, z, z, D, st == 1)
        ys = s.default_y()
        ps = [s.p(y) for y in ys]
        print('// %s: k %r, case %d, yk %r, yi %r, yp %r' % (name, kk, s.case, s.yk, s.yi, s.yp))
        print('{"%s", %d, %r, %r, %r, %r, %r, %r, %d, %d,' % (name, units, z, D, g, c, phd, k, st, s.case))
        print('  %s,' % arr(ys))
        print('  %s},' % arr(ps))


def profile_point(depths, vals, x):
    n = len(depths)
    for i in range(2, n + 1):
        if x <= depths[i - 1]:
            break
    else:
        raise ValueError
    if x == depths[n - 1]:
        return vals[i - 1]
    if x != depths[i - 1]:
        return vals[i - 2] + (vals[i - 1] - vals[i - 2]) / (depths[i - 1] - depths[i - 2]) * (x - depths[i - 2])
    return vals[i - 1]  # not used on boundaries here


def profile_avg(depths, vals, x):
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


def analysis_pile():
    """Two silt layers, 24-in pile, stations X = 0, 30, ..., 300."""
    print('// --- analysis mode: stations 2..11: ES, P ---')
    depths = [0.0, 100.0, 100.0, 400.0]
    gam = [0.04, 0.04, 0.05, 0.05]
    coh = [0.5, 1.0, 2.0, 3.0]
    phis = [32.0, 32.0, 34.0, 34.0]
    ks = [100.0, 200.0, 0.0, 0.0]
    D = 24.0
    pmult, ymult = 0.7, 1.3
    Y = [0, 0.3, 0.0, -0.05, 0.5, 1.2, 0.02, -0.6, 0.45, 2.0, 0.004]
    es_out, p_out = [], []
    pus = []
    for i in range(2, 12):
        x = 30.0 * (i - 1)
        g = profile_avg(depths, gam, x)
        c = profile_point(depths, coh, x)
        phi = profile_point(depths, [v * PI / 180 for v in phis], x)
        k = profile_point(depths, ks, x)
        if k <= 0:
            k = default_k_silt(g, c, phi, k, 1, 1)
        s = Silt(g, c, phi, k, x, x, D, True)
        pus.append(s.pu)
        pm_, ym_ = modifiers(x)
        y = abs(Y[i - 1])
        if y >= 1e-14:
            pr = s.p(y)
            pf = pr * pmult
            es = pf / y / ymult * pm_ / ym_
        else:
            pf = pmult * (y * s.es0)
            es = s.es0
        p = (-pf if Y[i - 1] > 0 else pf) * pm_
        es_out.append(es)
        p_out.append(p)
        print('// X %g: gamma %r c %r k %r case %d, y %r, pm %r ym %r' % (x, g, c, k, s.case, y, pm_, ym_))
    print('Y  ', arr(Y))
    print('ES ', arr(es_out))
    print('P  ', arr(p_out))
    # Running integrals: trapezoids of pu over the section's increments (300/10),
    # the rest of the layer below its last station; layer 2's first station adds
    # nothing (its pu_prev starts a new call).
    i1 = 0.0
    prev = 0.0
    for j, pu in enumerate(pus[:3]):  # stations 2..4 of layer 1 (X 30..90)
        i1 += 0.5 * (prev + pu) * 300.0 / 10
        prev = pu
    i1 += (100.0 - 90.0) * pus[2]
    i2 = 0.0
    prev = pus[3]
    for pu in pus[4:]:  # stations 6..11 (X 150..300)
        i2 += 0.5 * (prev + pu) * 300.0 / 10
        prev = pu
    i2 += (400.0 - 300.0) * pus[-1]
    print('PU_INTEGRAL', fmt(i1), fmt(i2))
    # Pile head 12 below the ground (head X = 12, stations X = 12, 42, 72 in
    # layer 1): layer 1 is 0.5 (3 c D + pu) times its thickness, with the
    # values of its last station X = 72 (z = 72).
    x = 72.0
    g = profile_avg(depths, gam, x)
    c = profile_point(depths, coh, x)
    k = profile_point(depths, ks, x)
    s = Silt(g, c, 32 * PI / 180, k, x, x, D, True)
    print('buried head integral', fmt(0.5 * (3 * c * D + s.pu) * 100.0))


def equivalent_depth():
    """Code 7 equivalent depth of the top of layer 2 (X = 100) below a layer of
    another code whose PU_INTEGRAL is S."""
    print('// --- equivalent depth ---')
    D = 24.0
    depths = [0.0, 100.0, 100.0, 400.0]
    gam = [0.04, 0.04, 0.05, 0.05]
    x = 120.0  # the layer's first station
    coh = [0.5, 1.0, 2.0, 3.0]
    g = profile_avg(depths, gam, x)
    c = profile_point(depths, coh, x)
    phi = 34 * PI / 180
    al, be, K0 = phi / 2, PI / 4 + phi / 2, 0.4
    Ka = math.tan(PI / 4 - phi / 2) ** 2
    T = math.tan(be) ** 2
    C1 = math.tan(be) * (T * math.tan(al) + K0 * (math.sin(be) * math.tan(phi) * (1 + 1 / math.cos(al)) - math.tan(al)))
    C2 = T - Ka
    C3 = T * T * (T + K0 * math.tan(phi)) - Ka
    zc = (C3 - C2) * D / C1
    step = zc / 50
    for S in (5000.0, 60000.0, 3.0e6):
        I = 0.0
        zeq = None
        for i in range(1, 51):
            zi = i * step
            A = table(AS, zi / D)
            prev = I
            I = prev + step * (c * (3 * D + 0.5 * zi) + A * g * D * D * (C1 * (zi / D) ** 2 + C2 * zi / D) + g * D * zi)
            if I > S:
                zeq = zi - step * (I - S) / (I - prev)
                break
        if zeq is None:
            zeq = zc + (S - I) / (0.88 * x * C3 * g * D + 9 * c * D)
        print('S %r: gamma %r zc %r zeq %r' % (S, g, zc, zeq))
    # transition: Pst(z) > Psd(z) at the top
    s = Silt(g, c, phi, 1.0, x, x, D)
    print('at the top: Pst %r Psd %r' % (s.Pst, s.Psd))


if __name__ == '__main__':
    curve_cases()
    analysis_pile()
    equivalent_depth()
