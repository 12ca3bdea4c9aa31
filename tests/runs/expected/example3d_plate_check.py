#!/usr/bin/env python3
"""Hand check of example3d_plate.plog, the closing tables of the plate log of
examples/example3d_plate.inp (one load case: 4500 kN down at the cap origin,
the six piles under a 6 x 4 concrete plate).

- The group and the load are symmetric about the plane Z = 0: piles 1 and 2,
  3 and 4, 5 and 6 carry the same values, the components along or about Z
  and about X and Y (DISP Z, ROT X, ROT Y, FOR Z, MOM X, MOM Y) with opposite
  signs; the plate at the origin neither moves along Z nor turns about Y.
- The plate rests on the piles alone: the forces of the pile heads on the
  cap balance the load, 4500 kN down (FOR X = -4500 kN, FOR Y = FOR Z = 0)
  and no moment about the origin (heads at X = 0, at the piles' Y and Z).
- The plate sags under its central load: the origin moves down more than
  the heads of the centre piles 3 and 4 (Y = 0), and these more than the
  corner piles' heads.
Run: python3 example3d_plate_check.py example3d_plate.plog
"""
import sys

lines = open(sys.argv[1] if len(sys.argv) > 1 else "example3d_plate.plog").read().splitlines()
assert lines[0] == " PLATE AT CAP ORIGIN, CAP AXES"
origin = [float(x) for x in lines[2].split()]
assert lines[3].startswith(" PILE HEADS IN CAP AXES AT LOAD FACTOR 1.0000")
rows = [[float(x) for x in l.split()] for l in lines[5:]]
assert [int(r[0]) for r in rows] == [1, 2, 3, 4, 5, 6]
yz = {1: (-2.0, -1.2), 2: (-2.0, 1.2), 3: (0.0, -1.2), 4: (0.0, 1.2), 5: (2.0, -1.2), 6: (2.0, 1.2)}

# Columns after the pile number: DISP Z, ROT X, ROT Y, FOR Z, MOM X, MOM Y
# change sign between the two piles of a pair.
for a, b in ((0, 1), (2, 3), (4, 5)):
    for k in range(12):
        va, vb = rows[a][1 + k], rows[b][1 + k]
        if k in (2, 3, 4, 8, 9, 10):
            assert abs(va + vb) <= 1e-9 + 1e-5 * abs(va), (a + 1, k, va, vb)
        else:
            assert abs(va - vb) <= 1e-5 * abs(va), (a + 1, k, va, vb)
assert abs(origin[2]) < 1e-12 and abs(origin[4]) < 1e-12

fx = sum(r[7] for r in rows)
fy = sum(r[8] for r in rows)
fz = sum(r[9] for r in rows)
mx = sum(yz[int(r[0])][0] * r[9] - yz[int(r[0])][1] * r[8] + r[10] for r in rows)
my = sum(yz[int(r[0])][1] * r[7] + r[11] for r in rows)
mz = sum(-yz[int(r[0])][0] * r[7] + r[12] for r in rows)
print("forces  %.3f %.4f %.4f  moments %.4f %.4f %.4f" % (fx, fy, fz, mx, my, mz))
assert abs(fx + 4500.0) < 0.1 and abs(fy) < 0.05 and abs(fz) < 0.05
assert abs(mx) < 0.05 and abs(my) < 0.05 and abs(mz) < 0.05

assert origin[0] > rows[2][1] > rows[0][1] and rows[2][1] > rows[4][1]
print("example3d_plate.plog: symmetry, equilibrium and sag hold")
