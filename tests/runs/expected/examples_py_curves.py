#!/usr/bin/env python3
"""P-y curves of examples/example2d.inp recomputed from the soil laws,
independently of the engine: the requested curves printed after the loadings
(Table N of the echo, the generated p-y curves of the plot file) and the
p-y curves of the curve file.

A curve is one station of the pile at a depth x, evaluated by the law of the
layer whose bottom lies below x, with the pile's p- and y-multipliers. After
the loadings the laws read the loading words left by the echo of the last
combination (static in the example). The equivalent depth of a lower layer is
computed only while a loading is analysed; none is analysed yet, so a lower
layer uses the stored 0 (zq = x - top of the layer).
"""
import math

from examples_values import PI, Soil, f32, model_2d

TINY_Y = 1e-14
BELOW_MIN = f32(1e-6)
SOFT_CLAY_F = [0.0, 0.00025, 0.0025, 0.0075, 0.02, 0.04, 0.06, 0.1, 0.15, 0.225, 0.3, 0.4, 0.5, 0.65, 0.8,
               1.0, 1.2]
SAND_ZD = [0.0, 0.5, 1.0, 1.5, 2.0, 2.5, 3.0, 4.0, 5.0, 6.0]
SAND_AS = [2.83, 2.48, 2.11, 1.76, 1.48, 1.23, 1.06, 0.9, 0.88, 0.88]
SAND_BS = [2.14, 1.83, 1.54, 1.27, 1.05, 0.86, 0.71, 0.53, 0.5, 0.5]
SAND_AC = [0.75, 0.93, 1.07, 1.11, 1.03, 0.98, 0.94, 0.9, 0.88, 0.88]
SAND_BC = [0.53, 0.72, 0.83, 0.86, 0.82, 0.77, 0.7, 0.55, 0.55, 0.55]


def layer_holding(m, x):
    """(index of the first layer whose range holds x, index of the first layer
    whose bottom lies below x): the criteria layer and the curve's layer."""
    crit = next(i for i, L in enumerate(m['layers']) if L['top'] <= x <= L['bottom'])
    curve = next(i for i, L in enumerate(m['layers']) if x < L['bottom'])
    return crit, curve


def station(m, pile, x, equiv_depth=0.0):
    """Layer, depth below ground z, depth for the layered-soil terms zq and
    diameter of a station at x."""
    li = next(i for i, L in enumerate(m['layers']) if x < L['bottom'])
    z = x - pile['x'] - pile['ground']
    zq = z if li == 0 else equiv_depth - m['layers'][li]['top'] + x
    D = m['props'][pile['prop'] - 1]['sections'][0]['D']
    return li, z, zq, D


def curve_frame(m, pile, x, model):
    """station() at x and the curve record that the model fills in: no points
    above the ground."""
    li, z, zq, D = station(m, pile, x)
    return li, z, zq, D, dict(model=model, z=z, zq=zq, D=D, points=[])


def output_points(pile, ys, curve, small):
    """(y times the y-multiplier, p times the p-multiplier) for each y; below
    a deflection of 1e-14 the reaction is small(y)."""
    pts = []
    for y in ys:
        pf = curve(y) * pile['pmult'] if y >= TINY_Y else pile['pmult'] * small(y)
        pts.append((y * pile['ymult'], pf))
    return pts


def soft_clay(m, soil, pile, x, ys, static):
    li, z, zq, D, out = curve_frame(m, pile, x, 1)
    if z < 1e-6:
        return out
    c = soil.strength(x)
    gamma = soil.avg_gamma(x)
    e50 = soil.e50(x)
    assert e50 > 0  # no default needed in the example
    J = 0.5
    Np = 3.0 + gamma * z / c + J * zq / D if c > 0 else 0.0
    pu = min(Np, 9.0) * c * D
    y50 = 2.5 * e50 * D
    zr = 6.0 * c * D / (gamma * D + J * c)
    if zr < 1e-6:
        zr = D
    es0 = 0.5 * pu * (y50 / TINY_Y) ** (2.0 / 3.0) / y50

    def curve(y):
        if y <= 3.0 * y50:
            return 0.5 * pu * (y / y50) ** (1.0 / 3.0)
        if static:
            return 0.5 * pu * (y / y50) ** (1.0 / 3.0) if y <= 8.0 * y50 else pu
        if zr - zq <= 0.0:
            return 0.72 * pu
        pr = 0.72 * pu * zq / zr
        if y <= 15.0 * y50:
            return 0.72 * pu + (y - 3.0 * y50) * (pr - 0.72 * pu) / (15.0 * y50 - 3.0 * y50)
        return pr

    if not ys:
        ys = [f * 8.0 * y50 for f in SOFT_CLAY_F]
    out.update(c=c, gamma=gamma, e50=e50, es0=es0,
               points=output_points(pile, ys, curve, lambda y: y * es0))
    # The small-deflection warning, printed for a point after the first.
    out['warn'] = [k > 0 and yo < TINY_Y for k, (yo, _) in enumerate(out['points'])]
    return out


def sand_table(values, r):
    i = next((i for i in range(1, 10) if SAND_ZD[i] > r), 9)
    return values[i - 1] + (values[i] - values[i - 1]) / (SAND_ZD[i] - SAND_ZD[i - 1]) * (r - SAND_ZD[i - 1])


def sand(m, soil, pile, x, ys, static):
    li, z, zq, D, out = curve_frame(m, pile, x, 4)
    if z < 1e-6:
        return out
    ground = pile['x'] + pile['ground']
    gamma = soil.avg_gamma(x)
    phi = soil.phi(x)
    k = soil.k(x)
    assert k > 0  # no default modulus needed in the example
    t = math.tan
    a = phi / 2.0
    b = PI / 4.0 + phi / 2.0
    K0 = 0.4
    Ka = t(PI / 4.0 - phi / 2.0) ** 2
    Pst = gamma * z * (K0 * zq * t(phi) * math.sin(b) / (math.cos(a) * t(b - phi)) - Ka * D
                       + (t(b) / t(b - phi)) * (D + zq * t(b) * t(a)) + K0 * zq * t(b) * (t(phi) * math.sin(b) - t(a)))
    Psd = gamma * z * D * (Ka * (t(b) ** 8 - 1.0) + K0 * t(phi) * t(b) ** 4)
    Ps = min(Pst, Psd)
    r = ((ground + zq) - ground) / D
    A = sand_table(SAND_AS if static else SAND_AC, r)
    B = sand_table(SAND_BS if static else SAND_BC, r)
    pu, pm, yu, ym = A * Ps, B * Ps, 3.0 * D / 80.0, D / 60.0
    es0 = k * zq
    assert zq > 0
    mm = (pu - pm) / (yu - ym)
    n = pm / (mm * ym)
    Cp = pm / ym ** (1.0 / n)
    yk = (Cp / es0) ** (n / (n - 1.0))

    def curve(y):
        if y >= ym:
            p = pm + mm * (y - ym) if y < yu else pu
        else:
            p = es0 * y if y <= yk else Cp * y ** (1.0 / n)
        return min(p, es0 * y)

    if not ys:
        b0 = yk if yk <= ym else ym / 10.0
        ys = [0.0, b0 / 2.0, b0] + [b0 + j * (ym - b0) / 10.0 for j in range(1, 10)] + \
             [ym, (yu + 2.0 * ym) / 3.0, (2.0 * yu + ym) / 3.0, yu, 1.2 * yu]
    out.update(phi=phi, gamma=gamma, A=A, B=B, Pst=Pst, Psd=Psd,
               points=output_points(pile, ys, curve, lambda y: y * es0))
    out['warn'] = [False] * len(out['points'])
    return out


def stiff_clay_no_water(m, soil, pile, x, ys, static):
    """Code 3 in an output mode (printing or curve file)."""
    li, z, zq, D, out = curve_frame(m, pile, x, 3)
    if z < 1e-6:
        return out
    c = soil.strength(x)
    # A lower layer in an output mode: the mean of the strength at x and at
    # the layer top. (Layer 1 would take the average from the surface.)
    assert li >= 1
    ca = (c + soil.strength(m['layers'][li]['top'])) / 2.0
    gamma = soil.avg_gamma(x)
    e50 = soil.e50(x)
    assert e50 > 0
    pu = min(3.0 * ca * D + gamma * D * z + 0.5 * ca * zq, 9.0 * c * D)
    y50 = 2.5 * e50 * D
    assert static  # the cyclic law needs the number of cycles
    yu = 16.0 * y50

    def curve(y):
        return 0.5 * pu * (y / y50) ** 0.25 if y <= yu else pu

    if not ys:
        ys = [f * yu for f in SOFT_CLAY_F]
    out.update(c=c, ca=ca, gamma=gamma, e50=e50, points=output_points(pile, ys, curve, curve))
    out['warn'] = [False] * len(out['points'])
    return out


GENERATORS = {1: soft_clay, 3: stiff_clay_no_water, 4: sand}


def curve_at(m, soil, pile, x, ys, static):
    """The curve of the layer whose bottom lies below x."""
    li = next(i for i, L in enumerate(m['layers']) if x < L['bottom'])
    return GENERATORS[m['layers'][li]['code']](m, soil, pile, x, ys, static)


def printed_curve(m, soil, req, static):
    """One accepted request (pile, depth, y list): the code of the criteria
    line and the generator's printed values. Only the plain case of the
    example: a depth below the ground and the pile head, inside the soil, no
    cap, no user curves."""
    pile_no, x, ys = req
    pile = m['piles'][pile_no - 1]
    prop = m['props'][pile['prop'] - 1]
    assert x - pile['ground'] - pile['x'] > 1e-6 and pile['x'] < x <= pile['x'] + prop['length']
    assert m['layers'][0]['top'] < x < m['layers'][-1]['bottom']
    crit = layer_holding(m, x)[0]
    return m['layers'][crit]['code'], curve_at(m, soil, pile, x, ys, static)
