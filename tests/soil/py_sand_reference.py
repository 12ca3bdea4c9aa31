#!/usr/bin/env python3
"""Source of the expected values in py_sand_test.cpp.

Evaluates the sand p-y laws (sand, API sand, liquefied sand) and the default
modulus of sand in double precision, every single-precision constant of the
laws rounded to single precision first, and prints the C++ tables of the test.
The laws are written out here from their definitions, independently of the
engine's code.
"""
import math
import struct

PI = 3.141592653589793


def f(x):
    """The double value of the nearest single-precision number."""
    return struct.unpack('f', struct.pack('f', x))[0]


def num(x):
    return repr(float(x))


def arr(xs):
    return '{' + ', '.join(num(x) for x in xs) + '}'


# ---------------------------------------------------------------- default k
def default_k_sand(phi_rad, gamma, iunit, k_in=-1.0):
    if iunit not in (1, 2):
        return k_in
    phid = 180.0 * phi_rad / PI
    si = iunit == 2
    above = gamma > (f(12.225) if si else f(0.045))
    if above:
        if phid > 45:
            return f(107143.7109375) if si else f(394.713)
        if phid < f(27.6423):
            k = phid * f(10.206787109375) / f(27.6423)
        else:
            k = (f(0.4168) * phid - f(8.1254)) * phid - f(83.664)
    else:
        if phid > 45:
            return f(62097.7578125) if si else f(228.76556)
        if phid < f(27.6423):
            k = phid * f(10.20672607421875) / f(27.6423)
        else:
            k = ((f(0.0166) * phid - f(1.55262)) * phid + f(58.42955)) * phid - f(769.1835)
    return k * f(271.4471435546875) if si else k


def rad(deg):
    return deg * PI / 180.0


# ---------------------------------------------------------------- code 4
ZD = [0, 0.5, 1, 1.5, 2, 2.5, 3, 4, 5, 6]
AS = [2.83, 2.48, 2.11, 1.76, 1.48, 1.23, 1.06, 0.9, 0.88, 0.88]
BS = [2.14, 1.83, 1.54, 1.27, 1.05, 0.86, 0.71, 0.53, 0.5, 0.5]
AC = [0.75, 0.93, 1.07, 1.11, 1.03, 0.98, 0.94, 0.9, 0.88, 0.88]
BC = [0.53, 0.72, 0.83, 0.86, 0.82, 0.77, 0.7, 0.55, 0.55, 0.55]


def table(v, r):
    i = 2
    while i < 10 and not ZD[i - 1] > r:
        i += 1
    return v[i - 2] + (v[i - 1] - v[i - 2]) / (ZD[i - 1] - ZD[i - 2]) * (r - ZD[i - 2])


def angles(phi):
    return dict(alpha=phi / 2, beta=PI / 4 + phi / 2, K0=0.4,
                Ka=math.tan(PI / 4 - phi / 2) ** 2, T=math.tan(PI / 4 + phi / 2) ** 2)


class Sand:
    def __init__(self, gamma, phid, k, D, z, zq, static, iunit=1):
        phi = rad(phid)
        a = angles(phi)
        al, be, K0, Ka = a['alpha'], a['beta'], a['K0'], a['Ka']
        if k <= 0:
            k = default_k_sand(phi, gamma, iunit, k)
        self.k = k
        tp, tb, ta = math.tan(phi), math.tan(be), math.tan(al)
        sb, tbp = math.sin(be), math.tan(be - phi)
        self.pst = gamma * z * (K0 * zq * tp * sb / (math.cos(al) * tbp) - Ka * D
                                + (tb / tbp) * (D + zq * tb * ta) + K0 * zq * tb * (tp * sb - ta))
        self.psd = gamma * z * D * (Ka * (tb ** 8 - 1) + K0 * tp * tb ** 4)
        ps = min(self.pst, self.psd)
        self.A = table(AS if static else AC, zq / D)
        self.B = table(BS if static else BC, zq / D)
        self.pu = self.A * ps
        self.pm = self.B * ps
        self.yu = 3 * D / 80
        self.ym = D / 60
        self.es0 = k * zq
        self.m = (self.pu - self.pm) / (self.yu - self.ym)
        self.n = self.pm / (self.m * self.ym)
        self.cp = self.pm / self.ym ** (1 / self.n)
        self.yk = (self.cp / self.es0) ** (self.n / (self.n - 1))

    def p(self, y):
        if y < 1e-14:
            return y * self.es0
        if y >= self.ym:
            p = self.pm + self.m * (y - self.ym) if y < self.yu else self.pu
        elif y <= self.yk:
            p = self.es0 * y
        else:
            p = self.cp * y ** (1 / self.n)
        return min(p, self.es0 * y)

    def default_y(self):
        b0 = self.yk if self.yk <= self.ym else self.ym / 10
        ys = [0.0, b0 / 2, b0] + [b0 + j * (self.ym - b0) / 10 for j in range(1, 10)]
        ys += [self.ym, (self.yu + 2 * self.ym) / 3, (2 * self.yu + self.ym) / 3, self.yu,
               1.2 * self.yu]
        return ys


# ---------------------------------------------------------------- code 8
class ApiSand:
    def __init__(self, gamma, phid, k, D, z, zq, static, iunit=1):
        phi = rad(phid)
        a = angles(phi)
        al, be, K0, Ka, T = a['alpha'], a['beta'], a['K0'], a['Ka'], a['T']
        tp, tb, ta = math.tan(phi), math.tan(be), math.tan(al)
        C1 = tb * (T * ta + K0 * (tp * math.sin(be) * (1 / math.cos(al) + 1) - ta))
        C2 = T - Ka
        C3 = T * T * (T + K0 * tp) - Ka
        if k <= 0:
            k = default_k_sand(phi, gamma, iunit, k)
        self.k = k
        self.es0 = k * zq
        zc = (C3 - C2) * D / C1
        self.zc = zc
        self.pus = gamma * z * (C2 * D + C1 * zq)
        self.pud = gamma * z * C3 * D
        pu = self.pud if zq > zc else self.pus
        self.A = max(0.9, 3 - 0.8 * zq / D) if static else 0.9
        self.apu = self.A * pu
        if zq >= f(1e-10):
            self.yref = self.apu / (k * zq)
            self.pr = self.apu * math.tanh((3 * D / 80) / self.yref)
        else:
            self.yref = 0.0
            self.pr = 0.0

    def p(self, y):
        if y < 1e-14:
            return y * self.es0
        return self.apu * math.tanh(y / self.yref) if self.yref != 0 else 0.0

    def default_y(self):
        y95 = f(1.8317806720733643) * self.yref
        y99 = f(2.646652936935425) * self.yref
        y9999 = f(4.951635837554932) * self.yref
        return ([0.0] + [j * y95 / 10 for j in range(1, 10)]
                + [y95, (y95 + y99) / 2, y99, (y9999 + 2 * y99) / 3, (2 * y9999 + y99) / 3,
                   y9999, 1.2 * y9999])


# ---------------------------------------------------------------- code 11
FRACTIONS = [f(1e-4), f(0.02), f(0.04), f(0.08), f(0.1), f(0.15), f(0.2), 0.25, f(0.3), f(0.4),
             0.5, f(0.6), f(0.7), f(0.8), f(0.9), 1.0, f(1.1)]


class Liquefied:
    def __init__(self, units, z, D):
        self.units = units
        english = units == 1
        zm = f(0.0254) * z + 1 if english else z + 1
        Dm = f(0.0254) * D if english else D
        self.cL = f(2.85) * zm ** f(-0.41)
        self.bL = f(2.80) * zm ** f(0.11)
        self.aL = f(3e-7) * zm ** f(6.05)
        self.lam = Dm / f(0.3) if Dm < f(0.3) else f(3.81) * math.log(Dm) + f(5.6)
        aL, bL, cL, lam = self.aL, self.bL, self.cL, self.lam
        cap = aL * (150 * bL) ** cL
        if units >= 2:
            self.pu = lam * min(cap, 15, aL * (500 * bL * D) ** cL)
        elif english:
            self.pu = f(5.7143) * lam * min(cap, 15, aL * (f(12.7) * D * bL) ** cL)
        else:
            self.pu = lam * min(cap, aL * (500 * bL * D) ** cL)
        self.ymax = min(150, (15 / aL) ** (1 / cL) / bL) / 1000

    def fmm(self, ymm):
        aL, bL, cL = self.aL, self.bL, self.cL
        return min(aL * (150 * bL) ** cL, 15, aL * (bL * ymm) ** cL)

    def p(self, y):
        aL, bL, cL, lam = self.aL, self.bL, self.cL, self.lam
        if self.units >= 2:
            law = lam * self.fmm(1000 * y)
        elif self.units == 1:
            law = f(5.7143) * lam * self.fmm(f(25.4) * y)
        else:
            law = lam * min(aL * (150 * bL) ** cL, aL * (1000 * bL * y) ** cL)
        return min(self.pu, law)

    def default_y(self):
        ys = [self.ymax * c for c in FRACTIONS]
        if self.units == 1:
            ys = [y * 1000 / f(25.4) for y in ys]
        return ys


def curve_row(what, model, ys, extra):
    ps = [model.p(y) for y in ys]
    print('        {"%s", %s,\n         %s,\n         %s},' % (what, extra, arr(ys), arr(ps)))


def main():
    print('// DEFAULT_K_SAND: {units, phi (degrees), gamma, K}')
    for iunit, phid, gamma in [(1, 20, 0.03), (1, 20, 0.05), (1, 27.6, 0.03), (1, 30, 0.03),
                               (1, 30, 0.05), (1, 40, f(0.045)), (1, 45, 0.05), (1, 46, 0.03),
                               (1, 46, 0.05), (2, 20, 10.0), (2, 33, f(12.225)),
                               (2, 33, 18.0), (2, 50, 11.0), (2, 50, 19.0)]:
        print('        {%d, %s, %s, %s},' % (iunit, num(phid), num(gamma),
                                              num(default_k_sand(rad(phid), gamma, iunit))))

    ys_in = [0.0, 0.02, 0.2, 0.6, 0.9, 2.0]
    print('// Code 4 curves')
    sand_cases = [
        ('static, wedge, the five pieces', 1, 1, 24, 0.0361, 35, 90, 60, ys_in),
        ('cyclic, wedge', 0, 1, 24, 0.0361, 35, 90, 60, ys_in),
        ('static, z/D beyond 6', 1, 1, 24, 0.0361, 35, 90, 200, ys_in),
        ('static, flow around', 1, 1, 24, 0.0361, 35, 90, 480, ys_in),
        ('cyclic, z/D between the table points', 0, 1, 24, 0.0361, 30, 60, 18, ys_in),
        ('static, the initial line below the curve', 1, 1, 24, 0.0361, 35, 2, 6,
         [0.1, 0.5, 2.0, 4.7, 5.0, 10.0]),
        ('static, default k below the water table', 1, 1, 24, 0.03, 33, 0, 60, ys_in),
        ('SI static, default k above the water table', 1, 2, 0.6, 18.0, 36, 0, 1.5,
         [0.0, 0.0005, 0.005, 0.015, 0.0225, 0.05]),
        ('SI cyclic, default k below the water table', 2, 2, 0.6, 9.0, 31, 0, 0.75,
         [0.0, 0.0005, 0.005, 0.015, 0.0225, 0.05]),
    ]
    for what, loading, units, D, gamma, phid, k, z, ys in sand_cases:
        s = Sand(gamma, phid, k, D, z, z, loading == 1, units)
        print('// yk %r ym %r yu %r es0 %r pu %r pm %r pst %r psd %r' % (
            s.yk, s.ym, s.yu, s.es0, s.pu, s.pm, s.pst, s.psd))
        curve_row(what, s, ys, '%d, %d, %s, %s, %s, %s, %s' % (
            loading, units, num(D), num(gamma), num(phid), num(k), num(z)))
    print('// Code 4 default lists')
    for idx in (0, 5):
        what, loading, units, D, gamma, phid, k, z, _ = sand_cases[idx]
        s = Sand(gamma, phid, k, D, z, z, loading == 1, units)
        curve_row(what, s, s.default_y(), '%d' % idx)

    print('// Code 8 curves')
    ys8 = [0.0, 0.01, 0.05, 0.2, 0.5, 3.0]
    api_cases = [
        ('static, A from the depth, wedge', 1, 1, 24, 0.0361, 32, 80, 12, ys8),
        ('static, A = 0.9 deep, flow around', 1, 1, 24, 0.0361, 32, 80, 240, ys8),
        ('cyclic, A = 0.9, wedge', 0, 1, 24, 0.0361, 32, 80, 12, ys8),
        ('cyclic, default k above the water table', 0, 1, 24, 0.05, 38, 0, 100, ys8),
        ('SI static, default k below the water table', 1, 2, 0.6, 9.0, 34, 0, 1.2,
         [0.0, 0.0002, 0.001, 0.004, 0.01, 0.05]),
    ]
    for what, loading, units, D, gamma, phid, k, z, ys in api_cases:
        s = ApiSand(gamma, phid, k, D, z, z, loading == 1, units)
        print('// A %r zc %r pus %r pud %r yref %r' % (s.A, s.zc, s.pus, s.pud, s.yref))
        curve_row(what, s, ys, '%d, %d, %s, %s, %s, %s, %s' % (
            loading, units, num(D), num(gamma), num(phid), num(k), num(z)))
    print('// Code 8 default list')
    what, loading, units, D, gamma, phid, k, z, _ = api_cases[0]
    s = ApiSand(gamma, phid, k, D, z, z, loading == 1, units)
    curve_row(what, s, s.default_y(), '0')

    print('// Code 11 default lists')
    for what, units, D, z in [('SI, 0.3 m pile (below the single-precision 0.3)', 2, 0.3, 2.0),
                              ('SI, 0.2 m pile', 2, 0.2, 5.0),
                              ('SI, 1.2 m pile, deep', 2, 1.2, 9.0),
                              ('English, 24 in pile', 1, 24.0, 100.0),
                              ('unit system 0, no 15 cut-off', 0, 0.5, 3.0)]:
        s = Liquefied(units, z, D)
        print('// lambda %r pu %r ymax %r aL %r bL %r cL %r' % (s.lam, s.pu, s.ymax, s.aL, s.bL,
                                                              s.cL))
        curve_row(what, s, s.default_y(), '%d, %s, %s' % (units, num(D), num(z)))

    analysis()


def analysis():
    """Analysis mode: pile head at X = 12 below the ground surface at X = 0,
    D = 24, stations every 30 from X = 12; the sand layer from 0 to 615."""
    xs = [12.0 + 30 * (i - 1) for i in range(1, 22)]
    ys = [0.3 * math.cos(i) for i in range(1, 22)]
    ys[4] = 0.0
    print('// Analysis, code 4: ES at stations 1, 5, 9, 21; PU_INTEGRAL')
    for loading in (1, 0, 2):
        pus = []
        es = {}
        for i, x in enumerate(xs, start=1):
            s = Sand(0.0361, 35, 90, 24, x, x, loading == 1)
            pus.append(s.pu)
            y = abs(ys[i - 1])
            es[i] = s.es0 if y < 1e-14 else s.p(y) / y
        integral = -0.5 * pus[0] * (-12) + sum(30 * p for p in pus) + (615 - xs[-1]) * pus[-1]
        print('        {%d, %s, %s},' % (loading, arr([es[1], es[5], es[9], es[21]]),
                                         num(integral)))
    print('// Analysis, code 8: PU_INTEGRAL by ground and loading')
    for ground, loading in [(-12.0, 1), (-5e-6, 1), (-5e-6, 0), (-5e-6, 2)]:
        head = -ground
        xs8 = [head + 30 * (i - 1) for i in range(1, 22)]
        models = [ApiSand(0.0361, 32, 80, 24, x, x, loading == 1) for x in xs8]
        if ground < -1e-5:
            integral = 0.5 * models[-1].apu * 615
        else:
            integral = -0.5 * models[0].pr * ground
            if loading in (0, 1):
                integral += sum(30 * m.apu for m in models)
            integral += (615 - xs8[-1]) * models[-1].apu
        es = [models[i - 1].p(abs(ys[i - 1])) / abs(ys[i - 1]) if ys[i - 1] != 0
              else models[i - 1].es0 for i in (1, 5, 9, 21)]
        print('        {%s, %d, %s, %s},' % (num(ground), loading, arr(es), num(integral)))
    print('// Analysis, code 8: the surface triangle of a head 5e-6 below the ground')
    a = ApiSand(0.0361, 32, 0.5, 24, 5e-6, 5e-6, False)
    print('// A pu %r yref %r pr %r integral %r' % (a.apu, a.yref, a.pr, 0.5 * a.pr * 5e-6))
    print('// Analysis, code 11 (SI): ES and P at stations, PU_INTEGRAL')
    # Pile head at the ground surface X = 0, D = 0.4 m, stations every 0.5 m.
    xs11 = [0.5 * (i - 1) for i in range(1, 12)]
    Y = [0.0, 0.02, -0.05, 0.0, 0.001, 0.2, -0.004, 0.1, 0.03, 0.0, 0.07]
    pm, ym = 0.7, 1.3
    out = []
    pus = []
    for i, x in enumerate(xs11, start=1):
        if x < 1e-6:
            continue
        s = Liquefied(2, x, 0.4)
        pus.append(s.pu)
        y = abs(Y[i - 1]) / ym
        if y == 0:
            y = s.default_y()[0]
        pf = pm * s.p(y)
        es = pf / y / ym
        P = -pf if Y[i - 1] > 0 else pf
        out.append((i, es, P))
    # Layer 1 holds stations 1..11 (X 0 to 5), bottom 5.3; station 1 lies at
    # the ground surface and is not evaluated, so the trapezoid of station 2
    # starts from pu = 0; then the rest of the layer below the last station.
    integral = 0.5 * 0.5 * (0.0 + pus[0])
    integral += sum(0.5 * 0.5 * (pus[j - 1] + pus[j]) for j in range(1, len(pus)))
    integral += (5.3 - xs11[-1]) * pus[-1]
    for i, es, P in out:
        print('        {%d, %s, %s},' % (i, num(es), num(P)))
    print('// integral %s' % num(integral))


if __name__ == '__main__':
    main()
