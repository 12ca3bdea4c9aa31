// Section values at a point of a pile. The position X is a coordinate
// measured like PILE_HEAD_X; X - PILE_HEAD_X(p) is the distance from the head
// of pile p (1 to NPILE+1) that is compared with the sections of type t.
//
// The lookups only read PILE_SECTIONS and PILE_GEOM, store nothing and may
// run in any number of threads at once.
// Reads: PILE_GEOM, PILE_SECTIONS; writes: none.
#pragma once

// Interpolated between the top and the bottom value of the section that
// holds the point; the top value of the first section above it, the bottom
// value of the last section below it.
double SECT_DIAMETER_AT(const int& p, const int& t, const double& X);  // a tiny result gives the last top diameter
double SECT_AREA_AT(const int& p, const int& t, const double& X);
double SECT_IZ_AT(const int& p, const int& t, const double& X);
double SECT_IY_AT(const int& p, const int& t, const double& X);
double SECT_GJ_AT(const int& p, const int& t, const double& X);
double SECT_MN_AT(const int& p, const int& t, const double& X);
double SECT_VN_AT(const int& p, const int& t, const double& X);
double SECT_EIZ_AT(const int& p, const int& t, const double& X);
double SECT_EIY_AT(const int& p, const int& t, const double& X);

// The value of the section chosen as above, not interpolated.
int SECT_SHAPE_AT(const int& p, const int& t, const double& X);
double SECT_DEPTH_Z_AT(const int& p, const int& t, const double& X);
double SECT_DEPTH_Y_AT(const int& p, const int& t, const double& X);

// The value of the first section whose successor starts below the point: at
// a boundary the lower section, between sections the upper one.
double SECT_E_AT(const int& p, const int& t, const double& X);
int SECT_EIZ_INDEX_AT(const int& p, const int& t, const double& X);
int SECT_EIY_INDEX_AT(const int& p, const int& t, const double& X);
