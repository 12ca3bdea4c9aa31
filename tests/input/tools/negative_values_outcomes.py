#!/usr/bin/env python3
"""The outcome (status 0 or 46) of changing each real of the example inputs to -1,
derived apart from the program: the inputs are walked record by record as
docs/input.md lays them out, each real is named by its record and place, and
the sign rules of docs/input.md ("Values whose sign is fixed", the soil-model
table, and the older checks of a record that the sections describe) give the
outcome. With --check FILE the statuses of FILE (the list the input test
compares with) must be these, and a refusal that names the value's place in
its record ("VALUE k OF THE RECORD IS") must name the place found here. A
soil layer's depths refused (a layer written bottom first, or beginning
above the bottom of the layer before it) must name, as docs/input.md says,
the layer, its depths as written with -1.0 in place and the input's unit,
and for an overlap the layer before, its depths and its line; the rest of
each message's wording is not checked.
"""
import re
import sys

INPUTS = [
    "examples/example2d.inp", "examples/example3d.inp", "examples/example3d_plate.inp",
    "tests/runs/one_pile_2d.inp", "tests/runs/results2d.inp",
]

# Soil layer values: the soil models in which value k is read as a magnitude
# (refused below 0), from the table of docs/input.md. A code outside 1 to 14
# is written as 0 here.
MAGNITUDE = {
    1: set(range(0, 15)),
    2: {1, 2, 3, 6, 7, 9, 10, 13, 14, 0},
    3: {4, 7, 8},
    4: {12},
    5: {9},
    6: {9, 12, 0},
    7: {13, 14, 9},
    8: {5, 12, 0},
    9: {12, 0},
}


def written_as_real(t):
    digit = mark = False
    for k, c in enumerate(t):
        if c.isdigit():
            digit = True
        elif c == ".":
            mark = True
        elif c in "Ee" and digit and k + 1 < len(t):
            mark = True
        elif not (c in "+-" and (k == 0 or t[k - 1] in "Ee")):
            return False
    return digit and mark


class Walk:
    """Reads the records of one input file. Each value is (line, index,
    text, place in its record); a record starts on a new line, goes on to the next lines until
    it has its values, and drops the rest of its last line."""

    def __init__(self, text):
        self.lines = text.split("\n")
        self.at = 0
        self.rules = {}  # (line, index) -> (what, outcome of -1, place in the record)

    def header(self):
        assert self.lines[self.at].startswith("*"), (self.at + 1, self.lines[self.at])
        self.at += 1

    def text(self):
        self.at += 1

    def record(self, n):
        out = []
        while len(out) < n:
            line = self.lines[self.at]
            toks = [t for t in re.split(r"[ ,\t]+", line.strip()) if t]
            for i, t in enumerate(toks, 1):
                if len(out) < n:
                    out.append((self.at + 1, i, t, len(out) + 1))
            self.at += 1
        return out

    def ints(self, n):
        return [int(float(v[2])) for v in self.record(n)]

    def rule(self, value, what, outcome, names=()):
        """NAMES: texts a refusal's message must hold."""
        line, index, text, place = value
        if written_as_real(text):
            self.rules[(line, index)] = (what, outcome, place, tuple(names))

    def rules_of(self, values, table):
        """table: per value (1-based) a (what, outcome) or None (integer)."""
        for v, r in zip(values, table):
            if r:
                self.rule(v, *r)


ANY, REFUSED = 0, 46


def num(v):
    return float(v[2])


def control_reals(w, what):
    # tolerances (any sign); initial increment: above 0 at least 1.0E-3, so
    # -1 is taken; smallest increment: at least 1.0E-3 when the initial one
    # is above 0.
    r = w.record(4)
    w.rule(r[0], what + " cap tolerance", ANY)
    w.rule(r[1], what + " pile tolerance", ANY)
    w.rule(r[2], what + " initial increment", ANY)
    w.rule(r[3], what + " smallest increment", REFUSED if num(r[2]) > 0 else ANY)


def loadings(w, what):
    """The section's head, then for each loading its control integers,
    control reals and name; yields once per loading for the rest."""
    w.header()
    n, env = w.ints(5)[:2]
    if env > 0:
        w.record(25)
    for _ in range(n):
        w.record(7)
        control_reals(w, what)
        w.text()
        yield


def load_cases(w):
    for _ in loadings(w, "case"):
        opts = w.ints(8)
        pr = w.record(9)
        w.rule(pr[2], "scale factor", ANY)
        w.rule(pr[4], "alternative tolerance", ANY)
        w.rule(pr[5], "alternative tolerance", ANY)
        w.record(1)
        w.record(25)
        for v in sum((w.record(9) for _ in range(w.ints(1)[0])), []):
            w.rule(v, "concentrated load or its point", ANY)
        for _ in range(w.ints(1)[0]):
            e = w.record(9)
            w.rule(e[6], "factor on set Y", ANY)
            w.rule(e[8], "factor on set Z", ANY)
        nlev = w.ints(1)[0]
        assert nlev == 0, "levels: not in these inputs"
        if opts[7] == 1:
            raise AssertionError("point of definition: not in these inputs")


def combinations(w):
    for _ in loadings(w, "combination"):
        rf = w.record(3)
        w.rule(rf[0], "resistance factor", ANY)
        w.rule(rf[1], "resistance factor", ANY)
        pr = w.record(8)
        w.rule(pr[3], "alternative tolerance", ANY)
        w.rule(pr[4], "alternative tolerance", ANY)
        w.record(1)
        w.record(25)
        for _ in range(w.ints(1)[0]):
            w.rule(w.record(2)[1], "factor of a case", ANY)


def distributed_sets(w):
    w.header()
    for _ in range(w.ints(1)[0]):
        for _ in range(w.ints(1)[0]):
            p = w.record(2)
            w.rule(p[0], "distance along the pile", REFUSED)
            w.rule(p[1], "load intensity", ANY)


def pile_groups(w, dim):
    w.header()
    for _ in range(w.ints(1)[0]):
        if dim == 2:
            w.record(7)
            w.rules_of(w.record(5), [("rotational spring", REFUSED), ("spacing", REFUSED),
                                     ("p-multiplier", REFUSED), ("y-multiplier", REFUSED),
                                     ("axial load factor", ANY)])
            w.rules_of(w.record(4), [("head X", ANY), ("head Y", ANY), ("batter", ANY),
                                     ("ground distance", ANY)])
        else:
            w.record(10)
            w.rules_of(w.record(7), [("spring", REFUSED)] * 2 + [("multiplier", REFUSED)] * 4 +
                       [("axial load factor", ANY)])
            w.rules_of(w.record(7), [("coordinate or angle", ANY)] * 6 + [("ground distance", ANY)])


def pile_properties(w):
    w.header()
    for _ in range(w.ints(1)[0]):
        nsec = w.ints(2)[1]
        inc = w.record(3)
        w.rule(inc[1], "pile length (above 0)", REFUSED)
        for _ in range(nsec):
            s = w.record(3)
            w.rule(s[0], "section start", REFUSED)
            w.rule(s[1], "section end", REFUSED)


def cross_sections(w):
    w.header()
    for _ in range(w.ints(1)[0]):
        flag = w.ints(4)[3]
        w.text()
        if flag == 0:
            w.rules_of(w.record(8), [("dimension", REFUSED)] * 8)
            # values 9 to 18 and the tapered flag
            m = w.record(11)
            w.rules_of(m, [("G", REFUSED), ("area", REFUSED), ("Iz", REFUSED), ("Iy", REFUSED),
                           ("not used", ANY), ("GJ", REFUSED), ("Mn", REFUSED), ("Vn", REFUSED),
                           ("E", REFUSED), ("not used", ANY), None])
            assert int(float(m[10][2])) <= 0, "tapered: not in these inputs"
            a = w.record(5)
            w.rule(a[2], "wall thickness", REFUSED)
            w.text()
        else:
            w.rules_of(w.record(8), [("elastic value", REFUSED)] * 8)
            w.rules_of(w.record(11), [None] + [("R1 to R10", REFUSED)] * 10)
            w.rules_of(w.record(10), [("R11 to R14", REFUSED)] * 4 + [("R15, R16 kept", ANY)] * 2)
            w.text()
            rb = w.record(11)
            w.rules_of(rb, [None] * 5 + [("bar area", REFUSED), ("bar diameter", REFUSED),
                                         ("R19 kept", ANY), ("bar modulus", REFUSED),
                                         ("bar yield", REFUSED), None])
            w.rules_of(w.record(10), [None] * 6 + [("kept", ANY)] * 4)
            for _ in range(int(float(rb[4][2]))):
                w.rules_of(w.record(2), [("bar coordinate", ANY)] * 2)
            st = w.record(10)
            w.rules_of(st, [None] * 5 + [("strand area", REFUSED), ("strand diameter", REFUSED),
                                         ("R28 kept", ANY), ("strand strength", REFUSED),
                                         ("prestressing force", ANY)])
            for _ in range(int(float(st[4][2]))):
                w.rules_of(w.record(2), [("strand coordinate", ANY)] * 2)
            lst = w.record(5)
            w.rules_of(lst, [None] * 3 + [("kept", ANY)] * 2)
            for _ in range(int(float(lst[0][2]))):
                w.rules_of(w.record(1), [("kept", ANY)])
            w.rules_of(w.record(11), [None] * 8 + [("kept", ANY)] * 3)


def soil_layers(w, unit):
    w.header()
    above = None  # the depth record of the layer before
    for n in range(1, w.ints(1)[0] + 1):
        code = w.ints(2)[1]
        model = code if 1 <= code <= 14 else 0
        d = w.record(2)
        top, bottom = num(d[0]), num(d[1])
        # A layer runs downward from its top (bottom above top, or equal:
        # refused) and begins at or below the bottom of the layer before it.
        layer = "SOIL LAYER %d" % n
        if bottom <= -1.0:
            w.rule(d[0], "layer top", REFUSED, [layer, "X = %s %s" % (d[1][2], unit), "X = -1.0 " + unit])
        elif above is not None and -1.0 < num(above[1]):
            w.rule(d[0], "layer top", REFUSED,
                   [layer, "X = -1.0 TO %s %s" % (d[1][2], unit), "SOIL LAYER %d" % (n - 1),
                    "X = %s TO %s %s" % (above[0][2], above[1][2], unit), "(LINE %d)" % above[0][0]])
        else:
            w.rule(d[0], "layer top", ANY)
        w.rule(d[1], "layer bottom", REFUSED if -1.0 <= top else ANY,
               [layer, "X = -1.0 " + unit, "X = %s %s" % (d[0][2], unit)])
        above = d
        rows, per = w.ints(2)
        for _ in range(rows if per > 0 else 0):
            for k, v in enumerate(w.record(per), 1):
                refused = model in MAGNITUDE.get(k, set())
                # weak rock: Er and krm above 0 in both rows
                if model == 9 and k in (5, 6):
                    refused = True
                w.rule(v, "soil value %d of model %d" % (k, code), REFUSED if refused else ANY)


def printed_py(w):
    w.header()
    for _ in range(w.ints(1)[0]):
        r = w.record(2)
        w.rule(r[1], "depth of a printed curve", ANY)
        n = w.ints(1)[0]
        if n > 0:
            for v in w.record(n):
                w.rule(v, "deflection of a printed curve", REFUSED)


def user_py(w):
    w.header()
    for _ in range(w.ints(1)[0]):
        ncurves = w.ints(2)[1]
        for _ in range(ncurves):
            w.rule(w.record(1)[0], "depth of a user curve", ANY)
            for _ in range(w.ints(1)[0]):
                w.rules_of(w.record(2), [("p", ANY), ("y", ANY)])


def counted_rows(w, per):
    w.header()
    for _ in range(w.ints(1)[0]):
        w.record(per)


def user_load_settlement(w):
    # load and displacement of each point: displacements increase; a load
    # never of the sign opposite to its displacement.
    w.header()
    for _ in range(w.ints(1)[0]):
        npts = w.ints(2)[1]
        pts = [w.record(2) for _ in range(npts)]
        for i, (load, disp) in enumerate(pts):
            for which in (0, 1):
                vals = [[num(p[0]), num(p[1])] for p in pts]
                vals[i][which] = -1.0
                increasing = all(vals[j][1] < vals[j + 1][1] for j in range(npts - 1))
                opposite = any(l * d < 0 for l, d in vals)
                w.rule(pts[i][which], "user load-settlement point",
                       REFUSED if (not increasing or opposite) else ANY)


def moment_curvature(w, dim):
    w.header()
    for _ in range(w.ints(1)[0]):
        for direction in range(1 if dim == 2 else 2):
            nlev = w.ints(2)[1]
            for _ in range(nlev):
                w.rule(w.record(1)[0], "axial load of a level", ANY)
                w.rule(w.record(1)[0], "kept value of a level", ANY)
                npts = w.ints(2)[1]
                pts = [w.record(2) for _ in range(npts)]
                for i, (m, phi) in enumerate(pts):
                    w.rule(m, "moment of a point", ANY)
                    curv = [num(p[1]) for p in pts]
                    curv[i] = -1.0
                    ok = all(curv[j] < curv[j + 1] for j in range(npts - 1)) and (npts < 2 or curv[1] > 0)
                    w.rule(phi, "curvature of a point", ANY if ok else REFUSED)


def py_modification(w):
    w.header()
    for _ in range(w.ints(1)[0]):
        for _ in range(w.ints(2)[1]):
            w.rules_of(w.record(3), [("depth", ANY), ("p-multiplier", REFUSED), ("y-multiplier", REFUSED)])


def soil_movement(w):
    w.header()
    for _ in range(w.ints(1)[0]):
        w.rules_of(w.record(3), [("movement row", ANY)] * 3)


def curve_file(w):
    w.header()
    steps, first, second = w.ints(3)
    for present in (first, second):
        if present == 1:
            n = w.ints(1)[0]
            vals = [w.record(1)[0] for _ in range(n)]
            for v in vals:
                w.rule(v, "curve-file deflection (0 or more, increasing)", REFUSED)


def outcomes(path, text):
    w = Walk(text)
    w.text()
    w.text()
    w.header()
    control = w.ints(21)
    dim = control[1]
    if control[7] in (3, 4):
        w.rules_of(w.record(2), [("movement", ANY)] * 2)
    w.header()
    cap = w.record(6)
    w.rules_of(cap, [("cap dimension", REFUSED)] * 3 + [("equivalent diameter", ANY), ("not used", ANY), None])
    assert int(cap[5][2]) != 1 and control[2] < 2, "cap lists and embedded cap: not in these inputs"
    if control[3] > 0:
        w.rules_of(w.record(6), [("X0", ANY), ("Y0", ANY), None, None, ("plate modulus (above 0)", REFUSED),
                                 ("Poisson's ratio (-1 to 0.5)", REFUSED)])
    load_cases(w)
    combinations(w)
    distributed_sets(w)
    pile_groups(w, dim)
    pile_properties(w)
    cross_sections(w)
    soil_layers(w, "FT" if control[0] == 1 else "M")
    # the optional sections in their order, when the control record asks
    if control[10] == 1:
        printed_py(w)
    if control[4] == 1:
        user_py(w)
    counted_rows(w, 1)  # load-settlement curves to generate
    if dim == 3:
        counted_rows(w, 1)  # torque-rotation curves to generate
    if control[5] == 1:
        user_load_settlement(w)
    assert control[6] != 1 and control[8] <= 0, "user torque and moment-curvature sets: not in these inputs"
    moment_curvature(w, dim)
    if control[17] == 1:
        py_modification(w)
    if control[18] == 1:
        soil_movement(w)
    if control[19] == 1:
        curve_file(w)
    return w.rules


def main(argv):
    root = argv[1] if len(argv) > 1 else "."
    expected = {}
    for name in INPUTS:
        with open(root + "/" + name) as f:
            text = f.read()
        for (line, index), (what, outcome, place, names) in sorted(outcomes(name, text).items()):
            expected["%s:%d:%d" % (name, line, index)] = (outcome, what, place, names)
    if len(argv) > 3 and argv[2] == "--check":
        listed = {}
        with open(argv[3]) as f:
            for row in f:
                key = row.split(" ", 1)[0]
                outcome = row.split(" -> ", 1)[1]
                # a refusal that names the value's place in its record
                named = re.search(r"VALUE (\d+) OF THE RECORD IS -1\.0", outcome)
                listed[key] = (int(outcome.split(" ", 1)[0].strip()), int(named.group(1)) if named else None,
                               outcome)
        bad = 0
        for key in sorted(set(listed) | set(expected)):
            ok = key in expected and key in listed and listed[key][0] == expected[key][0]
            ok = ok and listed[key][1] in (None, expected[key][2])
            if ok and listed[key][0] == REFUSED:
                ok = all(t in listed[key][2] for t in expected[key][3])
            if not ok:
                bad += 1
                print("%s: listed %s, derived %s" % (key, listed.get(key), expected.get(key)))
        print("%d reals, %d disagree" % (len(expected), bad))
        return 1 if bad else 0
    for key, (outcome, what, place, names) in expected.items():
        print(key, outcome, "value %d of its record:" % place, what)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
