#!/usr/bin/env python3
"""Source of the expected values of the side-resistance, bearing-factor,
tip-capacity and unit-resistance tests (tz_qw_curves_test.cpp and
unit_resistance_test.cpp): the rules evaluated in double precision with every
constant rounded to single precision first."""
import math
import struct


def f(x):
    return struct.unpack('f', struct.pack('f', x))[0]


COHESIVE = (1, 2, 3, 10, 11, 13, 14)


def driven_side(code, z, gamma, phi, c, tin, iunit):
    if z < f(1e-10): z = 1.0
    psi = c / z / gamma
    if psi < f(1e-10): psi = f(1e-10)
    alpha = f(0.5) / psi ** f(0.5) if psi <= 1.0 else f(0.5) / psi ** f(0.25)
    if iunit == 1 and alpha < f(0.5) and c < f(3.47): alpha = 1.0
    if iunit == 2 and alpha < f(0.5) and c < f(24.0): alpha = 1.0
    if code in COHESIVE: return alpha * c
    if code in (6, 9): return f(0.1) * c
    if code in (4, 8): return f(0.8) * gamma * z * math.tan(phi - f(0.087))
    if code == 7: return f(0.8) * gamma * z * math.tan(phi - f(0.087)) + alpha * c
    return tin


def drilled_side(code, z, zbeta, gamma, c, tin, iunit):
    if code in COHESIVE: return f(0.55) * c
    if code in (6, 9): return f(0.1) * c
    if code not in (4, 7, 8): return tin
    zft = zbeta / 12.0 if iunit == 1 else (zbeta / f(0.3048) if iunit == 2 else 0.0)
    if zft < f(1e-7): zft = f(1e-7)
    beta = f(1.5) - f(0.135) * math.sqrt(zft)
    beta = min(beta, f(1.2))
    beta = max(beta, f(0.25))
    if code == 7: return f(0.55) * c + beta * gamma * z
    return beta * gamma * z


def nq(p):
    if p <= 20: return 8.0
    if p <= 25: return 8 + (p - 20) * 4 / 5
    if p <= 30: return 12 + (p - 25) * 8 / 5
    if p <= 35: return 20 + (p - 30) * 20 / 5
    if p <= 40: return 40 + (p - 35) * 10 / 5
    return 50.0


DEG = f(57.296)

DRIVEN_CASES = [
    (1, 120.0, 0.04, 0.0, 10.0, 0.0, 1),
    (1, 10.0, 0.05, 0.0, 3.0, 0.0, 1),
    (2, 200.0, 0.06, 0.0, 2.0, 0.0, 1),
    (3, 1.0, 1.0, 0.0, 1e-12, 0.0, 1),
    (10, 0.0, 0.04, 0.0, 10.0, 0.0, 1),
    (11, 5.0, 9.0, 0.0, 20.0, 0.0, 2),
    (13, 1.0, 8.0, 0.0, 20.0, 0.0, 2),
    (14, 1.0, 12.0, 0.0, 30.0, 0.0, 2),
    (1, 1.0, 8.0, 0.0, 20.0, 0.0, 3),
    (6, 100.0, 0.04, 0.5, 12.0, 0.0, 1),
    (9, 100.0, 0.04, 0.5, 12.0, 0.0, 2),
    (4, 240.0, 0.045, 0.6, 0.0, 0.0, 1),
    (8, 0.0, 0.045, 0.6, 0.0, 0.0, 1),
    (7, 240.0, 0.045, 0.6, 2.0, 0.0, 1),
    (4, 6.0, 10.0, 0.6, 0.0, 0.0, 2),
    (5, 240.0, 0.045, 0.6, 2.0, 3e-11, 1),
    (12, 240.0, 0.045, 0.6, 2.0, 3e-11, 2),
]

DRILLED_CASES = [
    (1, 240.0, 240.0, 0.04, 10.0, 0.0, 1),
    (13, 5.0, 5.0, 9.0, 20.0, 0.0, 2),
    (6, 240.0, 240.0, 0.04, 12.0, 0.0, 1),
    (9, 240.0, 240.0, 0.04, 12.0, 0.0, 2),
    (4, 24.0, 24.0, 0.045, 0.0, 0.0, 1),
    (4, 12 * 4.9, 12 * 4.9, 0.045, 0.0, 0.0, 1),
    (4, 12 * 5.0, 12 * 5.0, 0.045, 0.0, 0.0, 1),
    (8, 480.0, 480.0, 0.045, 0.0, 0.0, 1),
    (4, 12 * 85.7, 12 * 85.7, 0.045, 0.0, 0.0, 1),
    (4, 12 * 85.8, 12 * 85.8, 0.045, 0.0, 0.0, 1),
    (4, 1200.0, 1200.0, 0.045, 0.0, 0.0, 1),
    (7, 480.0, 480.0, 0.045, 3.0, 0.0, 1),
    (4, 12.0, 12.0, 10.0, 0.0, 0.0, 2),
    (7, 12.0, 12.0, 10.0, 15.0, 0.0, 2),
    (4, 12.0, 12.0, 10.0, 0.0, 0.0, 3),
    (4, 0.0, 0.0, 0.045, 0.0, 0.0, 1),
    (4, 600.0, 120.0, 0.045, 0.0, 0.0, 1),
    (5, 240.0, 240.0, 0.045, 2.0, 5e-11, 1),
    (12, 240.0, 240.0, 0.045, 2.0, 5e-11, 2),
]

NQ_CASES = [0.0, 20.0, 21.0, 22.5, 25.0, 27.5, 30.0, 32.0, 33.75, 35.0, 37.5, 40.0, 41.0, 90.0]

if __name__ == '__main__':
    print('// driven: code, z, gamma, phi, c, tin, iunit, tmax')
    for c in DRIVEN_CASES:
        print('{%d, %r, %r, %r, %r, %r, %d, %r},' % (c + (driven_side(*c),)))
    print('// drilled: code, z, zbeta, gamma, c, tin, iunit, tmax')
    for c in DRILLED_CASES:
        print('{%d, %r, %r, %r, %r, %r, %d, %r},' % (c + (drilled_side(*c),)))
    print('// Nq')
    for p in NQ_CASES:
        print('{%r, %r},' % (p, nq(p)))
