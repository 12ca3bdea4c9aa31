// Generated pile-head axial load-settlement curves.
// Reads: INPUT_CONTROL_RECORD, PILE_SECTIONS, UNIT_LABELS; writes: AXIAL_LS_CURVE.
#pragma once

#include "base/farray.h"

// Points of one half of a generated head curve.
constexpr int LS_HALF_POINTS = 9;
using LS_HALF_ARRAY = FArray<double, LS_HALF_POINTS>;

// One half of the load-settlement curve of pile PILE (section type ITYPE) by
// the t-z segment method: nine movements imposed on the tip, the axial force
// and the elastic shortening integrated segment by segment up to the head.
// MODE 1 is uplift (tip area 1e-4, so no end bearing), MODE 2 compression.
// Returns NPTS = 9 with the head loads LOAD and head movements MOVE, both
// positive in either mode, and keeps the points, with their tip movements
// and tip loads, in AXIAL_LS_CURVE of ITYPE (mode 1 negated into rows 9..1,
// mode 2 into rows 11..19).
//
// Lists the t-z curves (mode 1) or the q-w curve (mode 2) and the resulting
// table on the soil-curves listing file, and the load distribution of every
// tip movement on the axial detail file; K, the number of the generated
// curve, heads the listings.
//
// STATUS: a soil-profile lookup's code (the routine returns at once); 32 or
// 33 for a clay tip of a driven pile without e50 or capacity (with their
// warning block), before the q-w listing; 36 when a segment does not settle.
// Nothing is stored in AXIAL_LS_CURVE and NPTS, LOAD, MOVE are not set then.
// Runs on the calling thread only.
void COMPUTE_AXIAL_LS_CURVE(const int& ITYPE, const int& MODE, const int& K, const int& PILE, int& STATUS, int& NPTS,
                            LS_HALF_ARRAY& LOAD, LS_HALF_ARRAY& MOVE);
