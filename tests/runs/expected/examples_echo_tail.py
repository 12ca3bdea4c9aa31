#!/usr/bin/env python3
"""Check (or rewrite) the tail of the expected echo files of both examples,
from the soil table to the group factors and the printed p-y curves after the
loadings (Table N), and the expected plot files.

The values come from examples_values.py; the report lines are written by a
small Fortran program built here with gfortran, with every layout string
copied verbatim into it, so that neither the values nor the formatting come
from the engine. The field writer of that program implements the
field-choice rule of the shared real-number writer on its own.

  python3 tests/runs/expected/examples_echo_tail.py           compare
  python3 tests/runs/expected/examples_echo_tail.py --write   rewrite

The part of each echo file above the soil table, and whatever the loadings
write between the input echo and the printed p-y curves (nothing yet), are
left as they are.
"""
import os
import subprocess
import sys
import tempfile

from examples_values import *
from examples_py_curves import printed_curve

HERE = os.path.dirname(os.path.abspath(__file__))

FIELD_WRITERS = """
module fw
  implicit none
contains
  subroutine rf(u, w, d, x)
    integer, intent(in) :: u, w, d
    real(8), intent(in) :: x
    real(4) :: lo, hi
    integer :: e, dd
    character(len=40) :: f
    if (x == 0d0 .or. abs(x) < 1d-50) then
      write(f, '(A,I2.2,A,I2.2,A)') '(F', w, '.', d, ')'
      write(u, f, advance='no') 0d0
      return
    end if
    lo = 10.0**(1-d)
    hi = 10.0**d
    if (abs(x) <= dble(lo) .or. abs(x) >= dble(hi)) then
      write(f, '(A,I2.2,A,I2.2,A)') '(1P,E', w, '.', d, ')'
    else
      e = int(log10(abs(x)))
      if (e < 0) e = e - 1
      dd = d - e
      if (dd <= d + 2) then
        write(f, '(A,I2.2,A,I2.2,A)') '(F', w, '.', dd, ')'
      else
        write(f, '(A,I2.2,A,I2.2,A)') '(1P,E', w, '.', d, ')'
      end if
    end if
    write(u, f, advance='no') x
  end subroutine
  subroutine ri(u, w, i)
    integer, intent(in) :: u, w, i
    character(len=20) :: f
    write(f, '(A,I2.2,A)') '(I', w, ')'
    write(u, f, advance='no') i
  end subroutine
  subroutine bl(u, n)
    integer, intent(in) :: u, n
    integer :: k
    do k = 1, n
      write(u, "(' ')", advance='no')
    end do
  end subroutine
  subroutine endl(u)
    integer, intent(in) :: u
    write(u, "(' ')")
  end subroutine
end module
"""


OUT = []


def lit(v):
    if isinstance(v, str):
        return "'" + v.replace("'", "''") + "'"
    if isinstance(v, int):
        return str(v)
    return ('%.17e' % v).replace('e', 'd')


def W(layout, *items, unit=32):
    assert '"' not in layout
    s = 'write(%d, "%s")' % (unit, layout)
    if items:
        s += ' ' + ', '.join(lit(v) for v in items)
    OUT.append('  ' + s)


def RF(w, d, v, unit=32):
    OUT.append('  call rf(%d, %d, %d, %s)' % (unit, w, d, lit(float(v))))


def RI(w, v, unit=32):
    OUT.append('  call ri(%d, %d, %d)' % (unit, w, v))


def BL(n, unit=32):
    OUT.append('  call bl(%d, %d)' % (unit, n))


def END(unit=32):
    OUT.append('  call endl(%d)' % unit)


def LD(*items, unit=17):
    """A list-directed record."""
    OUT.append('  write(%d, *) %s' % (unit, ', '.join(lit(v) for v in items)))


# English with forces in kips (example 2D), and SI.
LABELS = {
    1: dict(LEN=' IN', LEN2='IN', COORD=' FT', COORD2='FT', FOUT='KIP', FOUT4='KIPS', FORCE4=' LBS', DIM3=' IN', DIM2='IN'),
    2: dict(LEN='  M', LEN2=' M', COORD='  M', COORD2=' M', FOUT=' KN', FOUT4='  KN', FORCE4='  KN', DIM3=' MM', DIM2='MM'),
}
SLASH, DASH, POW, TWO, THREE = '/', '-', '**', '2', '3  '


def div12(m, x):
    return x / 12.0 if m['unit'] != 2 else x


def mul144(m, x):
    return x * 12.0 * 12.0 if m['unit'] != 2 else x


def mul1728(m, x):
    return x * 12.0 * 12.0 * 12.0 if m['unit'] != 2 else x


def mul1e3(m, x):
    return x * 1000.0 if m['unit'] == 2 else x


def fout(m, x):
    return x / 1000.0 if m['unit'] == 1 and m['kips'] == 1 else x


MODEL_LINES = {
    1: "(9X,'THE SOIL IS A SOFT CLAY')",
    2: "(9X,'THE SOIL IS A STIFF CLAY WITH FREE WATER')",
    3: "(9X,'THE SOIL IS A STIFF CLAY WITHOUT FREE WATER')",
    4: "(9X,'THE SOIL IS A SAND')",
    5: "(9X,'THE SOIL-RESISTANCE CURVES SPECIFIED BY THE USER')",
    8: "(9X,'THE SOIL IS A SAND USING API CRITERIA')",
}


def table_f(m, soil):
    lab = LABELS[m['unit']]
    W("(/,/,/,5X,'* TABLE F *   SOIL DATA')")
    W("(/,/,5X,'SOILS INFORMATION')")
    W("(/,8X,' GROUND SURFACE          =',$)")
    RF(13, 5, div12(m, m['layers'][0]['top']))
    W("(' ',A3)", lab['COORD'])
    W("(/,9X,I1,' LAYER(S) OF SOIL')", len(m['layers']))
    u2 = lambda l2: W("('(',A3,A1,A2,A2,A1,') ',$)", lab['FOUT'], SLASH, l2, POW, TWO)
    u3 = lambda l2: W("('(',A3,A1,A2,A2,A1,') ',$)", lab['FOUT'], SLASH, l2, POW, THREE)
    marks = set()
    # Both examples have driven piles only, all with generated axial curves:
    # the estimates shown are the driven ones, marked (P) and (R).
    assert all(prop['method'] == 1 for prop in m['props'])
    for li, L in enumerate(m['layers']):
        code = L['code']
        i0, i1 = 2 * li, 2 * li + 1
        tip_in = any(L['top'] <= p['x'] + m['props'][p['prop'] - 1]['length'] <= L['bottom'] for p in m['piles'])
        W("(/,9X,'LAYER',I3)", li + 1)
        W(MODEL_LINES[code])
        W("(9X,'                              ',15X,' TOP OF LAYER    BOTTOM OF LAYER ')")

        def plain(v0, v1):
            RF(14, 5, v0); BL(4); RF(14, 5, v1); END()

        W("(8X,' X COORDINATE                  ',$)")
        W("(7X,'(',A2,') ',$)", lab['COORD2'])
        plain(div12(m, L['top']), div12(m, L['bottom']))
        W("(8X,' EFFECTIVE UNIT WEIGHT         ',$)")
        u3(lab['COORD2'])
        plain(fout(m, mul1728(m, soil.V['gamma'][i0])), fout(m, mul1728(m, soil.V['gamma'][i1])))
        if code in (1, 2, 3, 7, 10, 13, 14):
            W("(8X,' UNDRAINED COHESION, C         ',$)")
            u2(lab['COORD2'])
            plain(fout(m, mul144(m, soil.V['c'][i0])), fout(m, mul144(m, soil.V['c'][i1])))
        if code in (4, 7, 8):
            W("(8X,' FRICTION ANGLE                ',$)")
            W("(2X,'(DEGREES) ',$)")
            plain(soil.V['phi'][i0] * 180.0 / PI, soil.V['phi'][i1] * 180.0 / PI)
        if code in (2, 4, 7, 8, 10, 14):
            assert soil.V['k'][i0] > 0 and soil.V['k'][i1] > 0
            W("(8X,' P-Y SUBGRADE MODULUS          ',$)")
            u3(lab['LEN2'])
            plain(fout(m, soil.V['k'][i0]), fout(m, soil.V['k'][i1]))
        if code in (1, 2, 3, 7, 10, 13, 14):
            assert soil.V['e50'][i0] > 0 and soil.V['e50'][i1] > 0
            W("(8X,' STRAIN AT 50% STRESS          ',$)")
            W("(8X,'    ',$)")
            plain(soil.V['e50'][i0], soil.V['e50'][i1])
        top = unit_resistance(soil, code, L['top'])
        bot = unit_resistance(soil, code, L['bottom'])
        conv = lambda x: fout(m, mul144(m, x))
        # side friction
        W("(8X,' ULTIMATE UNIT SIDE FRICTION   ',$)")
        u2(lab['COORD2'])
        if not top[0] and not bot[0]:
            plain(conv(soil.V['side'][i0]), conv(soil.V['side'][i1]))
        else:
            if top[0]:
                RF(14, 5, conv(top[1])); W("(' (P)',$)")
            else:
                RF(14, 5, conv(soil.V['side'][i0])); BL(4)
            if bot[0]:
                RF(14, 5, conv(bot[1])); W("(' (P)',$)")
            else:
                RF(14, 5, conv(soil.V['side'][i1]))
            END()
            marks.add('P')
        W("(8X,' ULTIMATE UNIT TIP RESISTANCE  ',$)")
        u2(lab['COORD2'])
        if not tip_in or (not top[2] and not bot[2]):
            plain(conv(soil.V['tip'][i0]), conv(soil.V['tip'][i1]))
        else:
            if top[2]:
                RF(14, 5, conv(top[3])); W("(' (R)',$)")
            else:
                RF(14, 5, conv(soil.V['tip'][i0])); BL(4)
            if bot[2]:
                RF(14, 5, conv(bot[3])); W("(' (R)',$)")
            else:
                RF(14, 5, conv(soil.V['tip'][i1]))
            END()
            marks.add('R')
    if marks:
        W("(/,5X,'  Notes :  Program estimated values for listed parameters',/,5X,'           if zero input values were entered:')")
        assert marks <= {'P', 'R'}
        if 'P' in marks:
            W("(5X,'           (P) ULTIMATE UNIT SIDE FRICTION for ','Driven Piles')")
        if 'R' in marks:
            W("(5X,'           (R) ULTIMATE UNIT TIP RESISTANCE for ','Driven Piles')")


def py_requests(m, reqs):
    lab = LABELS[m['unit']]
    W("(/,/,5X,'* DATA TO PRINT GENERATED P-Y CURVES *')")
    W("(/,5X,' NUMBER OF CURVES TO PRINT : ',I5)", len(reqs))
    W("(/,5X,'  CURVE NUMBER  ','   PILE GROUP   ','      DEPTH (',A2,')   ')", lab['COORD2'])
    for i, (pile, depth) in enumerate(reqs, 1):
        BL(5); RI(8, i); BL(8); RI(8, pile); BL(10); RF(14, 5, div12(m, depth)); END()


def table_g(m, sets):
    lab = LABELS[m['unit']]
    W("(/,/,/,5X,'* TABLE G *   INPUT P-Y CURVES')")
    W("(/,7X,'NUM OF SETS :',I3)", len(sets))
    for s, curves in enumerate(sets, 1):
        W("(/,/,7X,'SET',I3,10X,'NUM OF CURVES',I3,/)", s, len(curves))
        for h, (depth, pts) in enumerate(curves, 1):
            W("(/,8X,'CURVE',$)")
            RI(8, h); BL(6)
            W("('DISTANCE FROM ORIGIN (X-COORD.)',$)")
            BL(3); RF(10, 5, div12(m, depth))
            W("(A3)", lab['COORD'])
            END()
            W("(12X,'POINT',13X,'P',A4,17X,'Y',A3)", lab['FORCE4'], lab['LEN'])
            for k, (p, y) in enumerate(pts, 1):
                BL(10); RI(5, k); BL(11); RF(12, 5, p); BL(9); RF(12, 5, y); END()


def table_h(m, curves):
    lab = LABELS[m['unit']]
    W("(/,/,/,5X,'* TABLE H *   AXIAL LOAD VS DISPLACEMENT ')")
    W("(/,5X,'AXIAL LOAD-DISPLACEMENT CURVES',' GENERATED INTERNALLY ')")
    W("(/,7X,'NUM OF CURVES',I3)", len(curves))
    W("(5X,'* AXIAL LOAD-DISPLACEMENT CURVES *')", unit=17)
    W("(5X,I5)", len(curves), unit=17)
    for e, (disp, load) in enumerate(curves, 1):
        W("(/,8X,'CURVE',I3,10X,'NUM OF POINTS',I3,/)", e, len(disp))
        W("(7X,'DISPLACEMENT,',A3,7X,'AXIAL LOAD,',A3)", lab['LEN'], lab['FOUT'])
        for d, l in zip(disp, load):
            BL(10); RF(12, 5, d); BL(9); RF(12, 5, fout(m, l)); END()
        W("(5X,3I5)", e, e, len(disp), unit=17)
        for k, (d, l) in enumerate(zip(disp, load), 1):
            BL(10, 17); RI(5, k, 17); BL(11, 17); RF(15, 8, l, 17); BL(9, 17); RF(15, 8, d, 17); END(17)


def table_i(m, curves):
    lab = LABELS[m['unit']]
    W("(/,/,/,5X,'* TABLE I *   TORS. MOM. VS ANGLE ROT. ')")
    W("(/,5X,'TORQUE-ROTATION CURVES',' GENERATED INTERNALLY ')")
    W("(/,7X,'NUM OF CURVES',I3)", len(curves))
    W("(5X,'* TORQUE-ROTATION CURVES *')", unit=17)
    W("(5X,I5)", len(curves), unit=17)
    for e, (rot, tq) in enumerate(curves, 1):
        W("(/,8X,'CURVE',I3,10X,'NUM OF POINTS',I3,/)", e, len(rot))
        W("(9X,'ROT. ANGLE,','Rad.',5X,'TORS.MOMEN,',A3,A1,A2)", lab['FOUT'], DASH, lab['LEN2'])
        for a, t in zip(rot, tq):
            BL(10); RF(12, 5, a); BL(9); RF(12, 5, fout(m, t)); END()
        W("(5X,3I5)", e, e, len(rot), unit=17)
        for k, (a, t) in enumerate(zip(rot, tq), 1):
            BL(10, 17); RI(5, k, 17); BL(11, 17); RF(15, 8, t, 17); BL(9, 17); RF(15, 8, a, 17); END(17)


def table_j1(m, sets):
    lab = LABELS[m['unit']]
    W("(/,/,/,5X,'* TABLE J1 *  REDUCTION FACTORS ALONG DEPTH  ')")
    W("(/,7X,'NUM OF SETS :',I3)", len(sets))
    for s, rows in enumerate(sets, 1):
        W("(/,8X,'  SET',I3,10X,'NUM OF POINTS',I3,/)", s, len(rows))
        W("(12X,'     DEPTH,',A2,10X,'P-FACTOR   ',10X,'Y-FACTOR   ')", lab['COORD2'])
        for d, p, y in rows:
            BL(11); RF(12, 5, div12(m, d)); BL(9); RF(12, 5, p); BL(9); RF(12, 5, y); END()


def table_j2_3d(m, pts):
    lab = LABELS[m['unit']]
    W("(/,/,/,5X,'* TABLE J2 *  SOIL MOVEMENT DATA       ')")
    W("(12X,'POINT',9X,'DEPTH',13X,'MOVE Y-DIR',13X,'MOVE Z-DIR',/,12X,'     ',9X,2X,A2,18X,A2,18X,A2)",
      lab['COORD2'], lab['LEN2'], lab['LEN2'])
    for i, (d, y, z) in enumerate(pts, 1):
        BL(10); RI(5, i); BL(11); RF(12, 5, div12(m, d)); BL(9); RF(12, 5, y); BL(9); RF(12, 5, z); END()


def table_k_3d_mode3(m, movement):
    lab = LABELS[m['unit']]
    sy = 1.0 if movement[0] >= 0 else -1.0
    sz = 1.0 if movement[1] >= 0 else -1.0
    fy = group_factors(m, True, sy)
    fz = group_factors(m, False, sz)
    D = m['props'][m['piles'][0]['prop'] - 1]['sections'][0]['D']
    sign = lambda v: '(-)' if v < 0 else '(+)'
    W("(/,/,/,5X,'* TABLE K *   REDUCTION FACTORS        ')")
    W("(/,7X,'PILE DIAMETER = ',F10.3,1X,A3)", D, lab['LEN'])
    W("(/,7X,'REDUCTION FACTORS FOR CLOSELY-SPACED PILE GROUPS',1X,'ALONG Y-DIRECTION',/,7X,'ESTIMATED BASED ON DEFINED MOVEMENT IN',1X,'THE Y-DIRECTION OF ',A3,/,7X,'                                 ',/,7X,'     GROUP NO     P-FACTOR     Y-FACTOR        ',/)",
      sign(movement[0]))
    for p, f in enumerate(fy, 1):
        BL(12); RI(5, p); BL(5); RF(12, 4, f); BL(1); RF(12, 4, 1.0); END()
    W("(/,7X,'REDUCTION FACTORS FOR CLOSELY-SPACED PILE GROUPS',1X,'ALONG Z-DIRECTION',/,7X,'ESTIMATED BASED ON DEFINED MOVEMENT IN',1X,'THE Z-DIRECTION OF ',A3,/,7X,'                                 ',/,7X,'     GROUP NO     P-FACTOR     Y-FACTOR        ',/)",
      sign(movement[1]))
    for p, f in enumerate(fz, 1):
        BL(12); RI(5, p); BL(5); RF(12, 4, f); BL(1); RF(12, 4, 1.0); END()


CRITERIA = {
    1: 'SOFT CLAY CRITERIA', 2: 'STIFF CLAY WITH FREE WATER CRITERIA', 3: 'STIFF CLAY WITHOUT FREE WATER CRITERIA',
    4: 'SAND CRITERIA', 6: 'VUGGY LIMESTONE CRITERIA', 7: 'SILT CRITERIA', 8: 'API SAND CRITERIA',
    9: 'WEAK ROCK CRITERIA', 10: 'STIFF CLAY W/O FREE WATER, WITH INITIAL K VALUE', 11: 'LIQUIFIED SAND CRITERIA',
    12: 'ELASTIC SUBGRADE CRITERIA', 13: 'SOFT CLAY WITH USER DEFINED J CRITERIA',
    14: 'MOD. SOFT CLAY WITH INITIAL K VALUE CRITERIA'}


def soft_clay_header(m, v):
    lab = LABELS[m['unit']]
    W("(/,9X,'DEPTH BELOW GS',6X,'DIAM',9X,'C',9X,'GAMMA',9X,'E50',/,15X,A2,13X,A2,7X,A3,A1,A2,A2,A1,4X,A3,A1,A2,A2,A1)",
      lab['COORD2'], lab['DIM2'], lab['FOUT'], SLASH, lab['COORD2'], POW, TWO,
      lab['FOUT'], SLASH, lab['COORD2'], POW, THREE[0])
    W("(8X,F10.2,6X,F10.3,3X,E11.4,2X,E11.4,1X,E12.4)", div12(m, v['z']), mul1e3(m, v['D']),
      fout(m, mul144(m, v['c'])), fout(m, mul1728(m, v['gamma'])), v['e50'])
    W("(13X,'EQ. DEPTH =',F8.2,1X,A2)", div12(m, v['zq']), lab['COORD2'])
    W("(/,37X,'Y,',A2,13X,'P,',A3,A1,A2)", lab['LEN2'], lab['FOUT'], SLASH, lab['LEN2'])


def sand_header(m, v):
    lab = LABELS[m['unit']]
    W("(/,11X,'DEPTH BELOW GS',6X,'DIAM',6X,'PHI',5X,'GAMMA',10X,'A',9X,'B',15X,'PCT',7X,'PCD',/,17X,A2,13X,A2,13X,A3,A1,A2,A2,A1,/,10X,F10.2,5X,2F10.2,E10.2,2F10.2,10X,2E10.2)",
      lab['COORD2'], lab['DIM2'], lab['FOUT'], SLASH, lab['COORD2'], POW, THREE,
      div12(m, v['z']), mul1e3(m, v['D']), 180.0 * v['phi'] / PI, fout(m, mul1728(m, v['gamma'])), v['A'], v['B'],
      fout(m, v['Pst']), fout(m, v['Psd']))
    W("(13X,'EQ. DEPTH =',F8.2,1X,A2)", div12(m, v['zq']), lab['COORD2'])
    W("(/,38X,'Y',19X,'P',/,38X,A2,15X,A3,A1,A2)", lab['LEN2'], lab['FOUT'], SLASH, lab['LEN2'])


PY_HEADERS = {1: soft_clay_header, 4: sand_header}


def table_n(m, soil, reqs, static):
    """The printed p-y curves after the loadings: Table N on the echo file
    and the generated p-y curve records on the plot output file."""
    lab = LABELS[m['unit']]
    W("(/,/,/,/,/,5X,'* TABLE N *   PRINTED P-Y CURVES')")
    W("(/,/,5X,'* GENERATED P-Y CURVES *',/,/,5X,'NUMBER OF CURVES  :',I5)", len(reqs))
    W("(5X,'* GENERATED P-Y CURVES *',/,5X,I5)", len(reqs), unit=17)
    for i, req in enumerate(reqs, 1):
        pile_no, x, ys = req
        crit, v = printed_curve(m, soil, req, static)
        npts = len(ys) if ys else 17
        W("(/,/,9X,'CURVE NUMBER              =',I5,/,/,9X,'PILE GROUP NUMBER         =',I5,/,/,9X,'DEPTH BELOW ORIGIN        =',F10.2,1X,A2,/,/,9X,'NUMBER OF POINTS ON CURVE =',I5)",
          i, pile_no, div12(m, x), lab['COORD2'], npts)
        W("(I5,I5,I5)", i, pile_no, npts, unit=17)
        W("(/,9X,'P-Y CURVE COMPUTED USING ',%s)" % lit(CRITERIA[crit]))
        PY_HEADERS[v['model']](m, v)
        LD(x)
        for (yo, po), warn in zip(v['points'], v['warn']):
            BL(21); RF(20, 5, yo); RF(20, 5, fout(m, po)); END()
            W("(1P,2(1X,G15.8))", yo, po, unit=17)
            if warn:
                W("(/,29X,'**** WARNING ****',/,5X,'DEFLECTION IS LESS THAN 1.0E-14.  THE PROGRAM',/,5X,'USED A SOIL MODULUS OF ',E12.4)",
                  v['es0'])


def program(name, body):
    return '\n'.join(['program %s' % name, '  use fw', '  implicit none',
                      "  open(32, file='tail.echo', status='replace')",
                      "  open(17, file='tail.plot', status='replace')"] + body + ['end program']) + '\n'


# The moment-curvature data of cross section 1 of the 2D example, as its
# input gives it (lb, lb-in, 1/in): per level the axial load and the points,
# copied by hand from examples/example2d.inp. The listing below is the
# program's own (no report layout of the system gives it): its words and
# columns are those of the listing the host program wrote into the echo
# before the engine wrote it, written out here as layout strings.
MPHI_LEVELS_2D = [
    (0.0, [(0.0, 0.0), (2.287e6, 1.078e-4), (4.575e6, 2.155e-4), (5.520e6, 4.310e-4), (5.850e6, 8.620e-4),
           (5.980e6, 2.155e-3), (6.005e6, 4.310e-3)]),
    (200000.0, [(0.0, 0.0), (1.912e6, 9.005e-5), (3.823e6, 1.801e-4), (4.950e6, 4.310e-4), (5.480e6, 8.620e-4),
                (5.760e6, 2.155e-3), (5.805e6, 4.310e-3)]),
]


def mphi_listing_2d():
    """The listing of the section's set in the echo: every line without its
    trailing blanks and ended by one blank (an empty line is one blank)."""
    W("(5X,'MOMENT-CURVATURE DATA OF THE NONLINEAR CROSS SECTIONS AS THE INPUT GIVES THEM ')")
    W("(5X,'(AXIAL LOAD IN LB, MOMENT IN LB-IN, CURVATURE IN 1/IN) ')")
    W("(' ')")
    W("(5X,'SET',I4,3X,'CROSS SECTION',I4,3X,A,' ')", 1, 1, 'PIPE 16 X 0.500 (TOP, NONLINEAR)')
    W("(15X,'BENDING ABOUT Z, ',I1,' AXIAL-LOAD LEVELS ')", len(MPHI_LEVELS_2D))
    for g, (axial, points) in enumerate(MPHI_LEVELS_2D, 1):
        W("(' ')")
        W("(7X,'LEVEL',I3,3X,'AXIAL LOAD ',1P,E15.7,' LB',3X,I1,' POINTS ')", g, axial, len(points))
        W("(12X,'POINT',10X,'MOMENT',7X,'CURVATURE ')")
        W("(27X,'LB-IN',12X,'1/IN ')")
        for k, (moment, curvature) in enumerate(points, 1):
            W("(12X,I5,1X,1P,E15.7,1X,E15.7,' ')", k, moment, curvature)
    W("(' ')")


def tail_2d():
    global OUT
    m = model_2d()
    soil = Soil(m)
    OUT = []
    table_f(m, soil)
    py_requests(m, [(1, 15.0 * 12.0), (4, 30.0 * 12.0)])
    table_h(m, [axial_curve(m, soil, p, DEFAULT_CONSTS) for p in m['ls_gen']])
    # One nonlinear cross section (steel pipe): no user sets, the line of
    # the generated sets, then the listing of its data as the input gives
    # it (no caller's listing here).
    W("(/,/,5X,'  INTERNALLY GENERATED MOMENT CURVATURE',/)")
    mphi_listing_2d()
    # After the loadings (none is analysed yet), the requested p-y curves.
    # The loading words hold the values of the last combination echoed
    # (static). The equivalent depth of a lower layer is computed only while
    # a loading is analysed, so the sand curve uses the stored 0.
    table_n(m, soil, [(1, 15.0 * 12.0, []), (4, 30.0 * 12.0, [0.05, 0.1, 0.25, 0.5, 1.0])], static=True)
    return program('tail2d', OUT)


def tail_3d():
    global OUT
    m = model_3d()
    soil = Soil(m)
    OUT = []
    table_f(m, soil)
    table_g(m, [[(0.0, [(0.0, 0.0), (8.0, 0.005), (12.0, 0.01), (18.0, 0.025), (20.0, 0.06)]),
                 (1.5, [(0.0, 0.0), (35.0, 0.005), (50.0, 0.01), (70.0, 0.025), (80.0, 0.06)]),
                 (3.0, [(0.0, 0.0), (70.0, 0.005), (100.0, 0.01), (140.0, 0.025), (160.0, 0.06)])]])
    table_h(m, [axial_curve(m, soil, p, DEFAULT_CONSTS) for p in m['ls_gen']])
    table_i(m, [torsion_curve(m, soil, p) for p in m['tr_gen']])
    # The only cross section is elastic: no moment-curvature table.
    table_j1(m, [[(0.0, 0.5, 1.0), (2.0, 0.75, 1.0), (4.0, 1.0, 1.0)]])
    table_j2_3d(m, [(0.0, 0.05, 0.02), (3.0, 0.04, 0.015), (6.0, 0.01, 0.005), (9.0, 0.0, 0.0)])
    table_k_3d_mode3(m, (1.0, 0.0))
    return program('tail3d', OUT)


def run_fortran(source):
    with tempfile.TemporaryDirectory() as d:
        with open(os.path.join(d, 'fw.f90'), 'w') as f:
            f.write(FIELD_WRITERS)
        with open(os.path.join(d, 'tail.f90'), 'w') as f:
            f.write(source)
        subprocess.run(['gfortran', '-ffree-line-length-none', 'fw.f90', 'tail.f90', '-o', 'tail'], cwd=d, check=True)
        subprocess.run(['./tail'], cwd=d, check=True)
        with open(os.path.join(d, 'tail.echo')) as f:
            echo = f.read()
        with open(os.path.join(d, 'tail.plot')) as f:
            plot = f.read()
    return echo, plot


def echo_head(text):
    """The expected echo up to the line before the soil table's blank lines."""
    at = text.find('\n\n\n\n     * TABLE F *')
    return text if at < 0 else text[:at + 1]


ECHO_REST = '\n\n\n\n\n     * TABLE N *'
PLOT_REST = '     * GENERATED P-Y CURVES *'


def split_at(text, marker):
    """The text before the marker, and the marker with what follows (empty
    when the marker is missing)."""
    at = text.find(marker)
    return (text, '') if at < 0 else (text[:at], text[at:])


def compose(current, written, marker):
    """The expected text: what this script writes before the marker, what the
    current file holds between that and the marker (the output of the
    loadings, none yet), then what this script writes from the marker on."""
    before, after = split_at(written, marker)
    middle = ''
    if current.startswith(before):
        middle = split_at(current[len(before):], marker)[0]
    return before + middle + after


def main():
    write = '--write' in sys.argv
    ok = True
    for name, source in (('example2d', tail_2d()), ('example3d', tail_3d())):
        echo_tail, plot = run_fortran(source)
        echo_path = os.path.join(HERE, name + '.echo')
        plot_path = os.path.join(HERE, name + '.plot')
        with open(echo_path) as f:
            current = f.read()
        current_plot = ''
        if os.path.exists(plot_path):
            with open(plot_path) as f:
                current_plot = f.read()
        head = echo_head(current)
        want = head + compose(current[len(head):], echo_tail, ECHO_REST)
        want_plot = compose(current_plot, plot, PLOT_REST)
        if write:
            with open(echo_path, 'w') as f:
                f.write(want)
            with open(plot_path, 'w') as f:
                f.write(want_plot)
            continue
        for path, have, expect in ((echo_path, current, want), (plot_path, current_plot, want_plot)):
            same = have == expect
            ok = ok and same
            print('%s: %s' % (os.path.relpath(path, HERE), 'agrees' if same else 'DIFFERS'))
    return 0 if ok else 1

if __name__ == '__main__':
    sys.exit(main())
