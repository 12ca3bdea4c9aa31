#!/usr/bin/env python3
"""Source of the expected points in tz_qw_curves_test.cpp.

Evaluates the t-z and q-w laws in double precision with every constant of the
laws rounded to single precision first, and prints the C++ tables of the test.
"""
import math
import struct


def f(x):
    """The double value of the nearest single-precision number."""
    return struct.unpack('f', struct.pack('f', x))[0]


def fl(xs):
    return [f(x) for x in xs]


DRILLED_Z = fl([0, 0.001, 0.002, 0.003, 0.005, 0.006, 0.008, 0.012, 0.016, 0.1])
DRILLED_SAND_T = fl([0, 0.335, 0.58, 0.72, 0.86, 0.91, 0.95, 0.965, 0.96, 0.95])
DRILLED_CLAY_T = fl([0, 0.51, 0.72, 0.9, 0.925, 0.945, 0.955, 0.925, 0.9, 0.835])
OTHER_Z = fl([0, 0.0016, 0.0031, 0.0057, 0.008, 0.01, 0.02, 0.03, 0.05, 0.1])
OTHER_T = fl([0, 0.3, 0.5, 0.75, 0.9, 1.0, 0.8, 0.8, 0.8, 0.8])
CLAY_Z_IN = fl([0, 0.01, 0.02, 0.04, 0.06, 0.08, 0.12, 0.16, 0.5, 10.0])
CLAY_T = fl([0, 0.18, 0.38, 0.79, 0.97, 1.0, 0.97, 0.93, 0.93, 0.93])
SAND_Z_IN = fl([0, 0.01, 0.02, 0.04, 0.06, 0.08, 0.12, 0.16, 0.5, 2.5])
M_PER_IN = f(0.0254)


def sand_modulus(phi):
    s = f(1333.3)
    if phi <= 28: return 6000.0
    if phi <= 31: return 6000 + (phi - 28) * s
    if phi <= 32: return 10000.0
    if phi <= 34: return 10000 + (phi - 32) * s
    if phi <= 35: return 14000.0
    if phi <= 38: return 14000 + (phi - 35) * s
    return 18000.0


def tz_laws(iunit, d, tmax, phi):
    out = {}
    out['DRILLED_SAND'] = [(z * d, t * tmax) for z, t in zip(DRILLED_Z, DRILLED_SAND_T)]
    out['DRILLED_CLAY'] = [(z * d, t * tmax) for z, t in zip(DRILLED_Z, DRILLED_CLAY_T)]
    out['DRIVEN_OTHER'] = [(z * d, t * tmax) for z, t in zip(OTHER_Z, OTHER_T)]
    sc = 1.0 if iunit == 1 else M_PER_IN
    out['DRIVEN_CLAY'] = [(z * sc, t * tmax) for z, t in zip(CLAY_Z_IN, CLAY_T)]
    cm = sand_modulus(phi)
    pts = [(0.0, 0.0)]
    for z in SAND_Z_IN[1:]:
        if iunit == 1:
            pts.append((z, z / (z / tmax + 144 / cm)))
        else:
            k = f(20.88)
            pts.append((M_PER_IN * z, z / (z / (k * tmax) + 1 / cm) / k))
    out['DRIVEN_SAND'] = pts
    return out


SAND_DRIVEN_W = fl([1e-4, 0.005, 0.01, 0.05, 0.1, 0.2, 0.4, 0.8, 5.0])
DRILLED_W = fl([0.005, 0.01, 0.015, 0.025, 0.03, 0.04, 0.05, 0.07, 0.1])
SAND_DRILLED_Q = fl([0.175, 0.345, 0.485, 0.65, 0.73, 0.88, 1.015, 1.195, 1.46])
CLAY_DRILLED_Q = fl([0.395, 0.56, 0.7, 0.865, 0.9, 0.95, 0.97, 0.98, 0.99])
C5_W = fl([0.002, 0.013, 0.042, 0.073, 0.1, 0.12, 0.15, 0.18, 0.2])
C5_Q = fl([0.25, 0.5, 0.75, 0.9, 1.0, 1.0, 1.0, 1.0, 1.0])


def qw_laws(iunit, q, d, dtip, e50, philast):
    out = {}
    n = f(0.5) if philast <= 31 else (f(0.333) if philast <= 38 else f(0.25))
    sc = M_PER_IN if iunit == 2 else 1.0
    ws = [w * sc for w in SAND_DRIVEN_W]
    out['SAND_DRIVEN'] = [(0.0, 0.0)] + [(w, q * (w / (f(0.05) * d)) ** n) for w in ws]
    out['SAND_DRILLED'] = [(0.0, 0.0)] + [(w * d, a * q) for w, a in zip(DRILLED_W, SAND_DRILLED_Q)]
    out['CLAY_DRILLED'] = [(0.0, 0.0)] + [(w * d, a * q) for w, a in zip(DRILLED_W, CLAY_DRILLED_Q)]
    out['CODE5_DRIVEN'] = [(0.0, 0.0)] + [(w * d, a * q) for w, a in zip(C5_W, C5_Q)]
    kq = 0.5 * q / math.sqrt(2 * dtip * e50)
    pts = [(0.0, 0.0)]
    for k in range(1, 8):
        w = k * dtip * e50
        pts.append((w, kq * math.sqrt(w)))
    pts.append(((q / kq) ** 2, q))
    pts.append((80 * dtip * e50, q))
    out['CLAY_DRIVEN'] = pts
    return out


def show(prefix, name, pts):
    print('    {%s, "%s", {' % (prefix, name))
    for i in range(0, len(pts), 2):
        print('        ' + ' '.join('{%r, %r},' % p for p in pts[i:i + 2]))
    print('    }},')


# Parameters of the test (kept equal to TZ_PARAMS and QW_PARAMS there).
TZ_PARAMS = {1: (24.0, 5.5, 33.0), 2: (0.61, 38.0, 36.5)}
QW_PARAMS = {1: (150000.0, 24.0, 30.0, 0.007), 2: (650.0, 0.61, 0.75, 0.005)}

if __name__ == '__main__':
    print('const TzCase TZ_CASES[] = {')
    for iunit in (1, 2):
        for k, v in tz_laws(iunit, *TZ_PARAMS[iunit]).items():
            show('%d' % iunit, k, v)
    print('};')
    print('const QwCase QW_CASES[] = {')
    for iunit, phis in ((1, (30.0, 35.0, 40.0)), (2, (33.0,))):
        for phi in phis:
            for k, v in qw_laws(iunit, *QW_PARAMS[iunit], phi).items():
                if phi == phis[0] or k == 'SAND_DRIVEN':
                    show('%d, %r' % (iunit, phi), k, v)
    print('};')
