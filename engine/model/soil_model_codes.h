// The soil model codes of the layers (SOIL_MODEL_CODE, LAYER_SOIL_MODEL) and
// the sets of codes by which each rule of the soil response sorts them. A
// code selects the layer's p-y curve; the axial, torsional and default-value
// rules each sort the fourteen codes into kinds of their own, and those kinds
// differ from rule to rule: every set is written once here, beside the
// others, and where two rules put one code in different kinds the set's
// comment says why.
// Reads: none; writes: none.
#pragma once

// The fourteen soil models.
constexpr int SOIL_SOFT_CLAY = 1;
constexpr int SOIL_STIFF_CLAY_FREE_WATER = 2;
constexpr int SOIL_STIFF_CLAY_NO_WATER = 3;
constexpr int SOIL_SAND = 4;
constexpr int SOIL_USER_PY_CURVES = 5;  // p-y curves given in the input
constexpr int SOIL_VUGGY_LIMESTONE = 6;
constexpr int SOIL_SILT = 7;
constexpr int SOIL_API_SAND = 8;
constexpr int SOIL_WEAK_ROCK = 9;
constexpr int SOIL_STIFF_CLAY_NO_WATER_K = 10;  // code 3 capped by an initial modulus
constexpr int SOIL_LIQUEFIED_SAND = 11;
constexpr int SOIL_ELASTIC_SUBGRADE = 12;
constexpr int SOIL_SOFT_CLAY_USER_J = 13;
constexpr int SOIL_MOD_SOFT_CLAY_K = 14;  // modified soft clay with an initial modulus
constexpr int SOIL_MODEL_CODE_FIRST = SOIL_SOFT_CLAY;
constexpr int SOIL_MODEL_CODE_LAST = SOIL_MOD_SOFT_CLAY_K;

// A set of soil model codes; a code outside 1 to 14 belongs to no set.
struct SoilCodeSet {
    unsigned BITS = 0;
    constexpr bool has(int CODE) const {
        return CODE >= SOIL_MODEL_CODE_FIRST && CODE <= SOIL_MODEL_CODE_LAST && ((BITS >> CODE) & 1u) != 0;
    }
    constexpr SoilCodeSet operator|(SoilCodeSet O) const { return {BITS | O.BITS}; }
    constexpr SoilCodeSet without(SoilCodeSet O) const { return {BITS & ~O.BITS}; }
    constexpr bool operator==(SoilCodeSet O) const { return BITS == O.BITS; }
};

template <class... Codes>
constexpr SoilCodeSet SOIL_CODES(Codes... CODES) {
    return {((1u << CODES) | ... | 0u)};
}

constexpr SoilCodeSet ALL_SOIL_MODEL_CODES = SOIL_CODES(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14);

// ---- The axial and torsional rules (t-z and q-w curves) ----

// Maximum unit side resistance when the input gives none: the strength times
// alpha (driven pile) or 0.55 (drilled shaft). The liquefied sand is here,
// with the clays, while the tip-capacity rule puts it with the rocks: its
// side resistance comes from its strength alone, its tip takes the input
// capacity first.
constexpr SoilCodeSet SIDE_FROM_STRENGTH =
    SOIL_CODES(SOIL_SOFT_CLAY, SOIL_STIFF_CLAY_FREE_WATER, SOIL_STIFF_CLAY_NO_WATER, SOIL_STIFF_CLAY_NO_WATER_K,
               SOIL_LIQUEFIED_SAND, SOIL_SOFT_CLAY_USER_J, SOIL_MOD_SOFT_CLAY_K);
// ... a tenth of the rock's strength.
constexpr SoilCodeSet SIDE_OF_ROCK = SOIL_CODES(SOIL_VUGGY_LIMESTONE, SOIL_WEAK_ROCK);
// ... from the overburden and the friction angle (silt adds its strength).
constexpr SoilCodeSet SIDE_FROM_FRICTION = SOIL_CODES(SOIL_SAND, SOIL_SILT, SOIL_API_SAND);
// ... the input value only (no estimate).
constexpr SoilCodeSet SIDE_AS_GIVEN = SOIL_CODES(SOIL_USER_PY_CURVES, SOIL_ELASTIC_SUBGRADE);

// Tip capacity when the input gives none: 9 c A for a clay tip.
constexpr SoilCodeSet TIP_CLAY = SOIL_CODES(SOIL_SOFT_CLAY, SOIL_STIFF_CLAY_FREE_WATER, SOIL_STIFF_CLAY_NO_WATER,
                                            SOIL_STIFF_CLAY_NO_WATER_K, SOIL_SOFT_CLAY_USER_J, SOIL_MOD_SOFT_CLAY_K);
// ... the bearing factor Nq of the friction angle (silt adds 9 c A).
constexpr SoilCodeSet TIP_BEARING_FACTOR = SOIL_CODES(SOIL_SAND, SOIL_SILT, SOIL_API_SAND);
// ... the input capacity again, or 9 c A when it is none. The liquefied sand
// is here, not with the clays of the side rule (see SIDE_FROM_STRENGTH).
constexpr SoilCodeSet TIP_GIVEN_OR_CLAY =
    SOIL_CODES(SOIL_USER_PY_CURVES, SOIL_VUGGY_LIMESTONE, SOIL_WEAK_ROCK, SOIL_LIQUEFIED_SAND);
// The elastic subgrade alone keeps the input capacity, without an estimate.

// The t-z law of a depth point: the sand laws; the table law of a driven
// pile in the two models without a soil law of their own (the drilled shaft
// takes the clay law for them, or for code 5 the sand law from 1 degree of
// friction on); the clay laws for every other code.
constexpr SoilCodeSet TZ_SAND = SOIL_CODES(SOIL_SAND, SOIL_SILT, SOIL_API_SAND);
constexpr SoilCodeSet TZ_TABLE_DRIVEN = SOIL_CODES(SOIL_USER_PY_CURVES, SOIL_ELASTIC_SUBGRADE);

// The q-w law of the tip: sand-like and clay-like tips. The kind of the tip's
// movement law, not of its capacity: the rocks split here (weak rock
// sand-like, vuggy limestone clay-like), so that the torsion tip, which
// checks the clay-like tips, checks the vuggy limestone while its capacity
// comes from the rock's rule (TIP_GIVEN_OR_CLAY).
constexpr SoilCodeSet QW_SAND_LIKE_TIP =
    SOIL_CODES(SOIL_SAND, SOIL_SILT, SOIL_API_SAND, SOIL_WEAK_ROCK, SOIL_LIQUEFIED_SAND, SOIL_ELASTIC_SUBGRADE);
constexpr SoilCodeSet QW_CLAY_LIKE_TIP = ALL_SOIL_MODEL_CODES.without(QW_SAND_LIKE_TIP);
// The clay-like tips whose driven q-w law can fail (no e50, no capacity):
// every one but code 5, whose driven law is a table of the capacity.
constexpr SoilCodeSet QW_CLAY_DRIVEN_CHECKED = QW_CLAY_LIKE_TIP.without(SOIL_CODES(SOIL_USER_PY_CURVES));

// The torsion tip's capacity, which only the checks of the clay-like tips
// read: 9 c A for TIP_CLAY; the input capacity or 9 c A for the rocks;
// nothing for the other codes.
constexpr SoilCodeSet TORSION_TIP_ROCK = SOIL_CODES(SOIL_VUGGY_LIMESTONE, SOIL_WEAK_ROCK);

// ---- Default soil values ----

// Default e50 by model: the clay table and the stiff-clay table.
constexpr SoilCodeSet E50_CLAY_TABLE =
    SOIL_CODES(SOIL_SOFT_CLAY, SOIL_SILT, SOIL_SOFT_CLAY_USER_J, SOIL_MOD_SOFT_CLAY_K);
constexpr SoilCodeSet E50_STIFF_CLAY_TABLE =
    SOIL_CODES(SOIL_STIFF_CLAY_FREE_WATER, SOIL_STIFF_CLAY_NO_WATER, SOIL_STIFF_CLAY_NO_WATER_K);
// Default k: the clay tables (a static and a cyclic k) and the sand rule (one
// k); silt has its own static and cyclic rule.
constexpr SoilCodeSet K_CLAY_TABLES =
    SOIL_CODES(SOIL_STIFF_CLAY_FREE_WATER, SOIL_STIFF_CLAY_NO_WATER_K, SOIL_MOD_SOFT_CLAY_K);
constexpr SoilCodeSet K_SAND_RULE = SOIL_CODES(SOIL_SAND, SOIL_API_SAND);
// The models with a default k for each of the two loadings.
constexpr SoilCodeSet K_STATIC_AND_CYCLIC = K_CLAY_TABLES | SOIL_CODES(SOIL_SILT);

// ---- The p-y curves ----

// The equivalent depth of a lower layer: the soft-clay law with the layer's
// J, the stiff-clay law, and the sand-type law; every other code takes the
// soft-clay law with J = 0.5.
constexpr SoilCodeSet EQ_DEPTH_SOFT_CLAY_USER_J = SOIL_CODES(SOIL_SOFT_CLAY_USER_J, SOIL_MOD_SOFT_CLAY_K);
constexpr SoilCodeSet EQ_DEPTH_STIFF_CLAY = SOIL_CODES(SOIL_STIFF_CLAY_NO_WATER, SOIL_STIFF_CLAY_NO_WATER_K);
constexpr SoilCodeSet EQ_DEPTH_SAND_TYPE = SOIL_CODES(SOIL_SAND, SOIL_SILT, SOIL_API_SAND);

// ---- The input and its echo ----

// Models whose strength is a rock's uniaxial compressive strength: the input
// gives it per square inch (not converted from per square foot) and the soil
// table prints it as such.
constexpr SoilCodeSet ROCK_STRENGTH = SOIL_CODES(SOIL_VUGGY_LIMESTONE, SOIL_WEAK_ROCK);
// Models whose strength is an undrained cohesion and which have an e50 (the
// cohesion and e50 lines of the soil table): the clays and silt.
constexpr SoilCodeSet COHESION_AND_E50 = E50_CLAY_TABLE | E50_STIFF_CLAY_TABLE;
// Models with a friction angle (its line in the soil table).
constexpr SoilCodeSet FRICTION_ANGLE = SOIL_CODES(SOIL_SAND, SOIL_SILT, SOIL_API_SAND);
// Models with a default p-y subgrade modulus (the modulus lines of the soil
// table); those of K_STATIC_AND_CYCLIC print a second, cyclic line.
constexpr SoilCodeSet K_DEFAULT = K_CLAY_TABLES | K_SAND_RULE | SOIL_CODES(SOIL_SILT);
// Models with a J factor given in the input.
constexpr SoilCodeSet J_FACTOR_GIVEN = SOIL_CODES(SOIL_SOFT_CLAY_USER_J, SOIL_MOD_SOFT_CLAY_K);
