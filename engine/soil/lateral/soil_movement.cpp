#include "soil/lateral/soil_movement.h"

#include <algorithm>
#include <cmath>

#include "base/numeric.h"
#include "model/input_control_record.h"
#include "model/numeric_constants.h"
#include "model/pile_geom.h"
#include "model/pile_sections.h"
#include "model/station_arrays.h"

namespace {

// Profile points closer than this in depth are taken as one depth.
constexpr double kJumpDepth = sp(1e-5f);

// Points of the movement profile, never more than the profile arrays hold.
int profile_points() {
    return std::min(SOIL_MOVEMENT_INPUT.NUM_SOILMOVE_POINTS, MAX_SOILMOVE_POINTS);
}

// Stations of pile p: increments of its section type plus one.
int station_count(int p) {
    const int m = PILE_SECTIONS.SECT_TYPE_INCREMENTS(PILE_GEOM.PILE_PROPERTY(p));
    return std::clamp(m, 0, MAX_STATIONS - 2) + 1;  // never beyond the station vectors
}

// The movement at every station of pile p from one component of its profile.
void movement_at_stations(int p, const FArray<double, PILE_ARRAY_DIM, MAX_SOILMOVE_POINTS>& comp,
                          PyStationVector& MOVE) {
    const int n = profile_points();
    const int stations = station_count(p);
    const auto& depth = PILE_SOIL_MOVEMENT.PILE_MOVE_DEPTH;
    const double ground = PILE_GEOM.PILE_HEAD_X(p) + PILE_GEOM.PILE_GROUND(p);
    const double head = PILE_GEOM.PILE_COORD_X(p);
    for (int i = 1; i <= stations; ++i) {
        const double x = STATION_DEPTH(p, i);
        // The profile depths are measured from the pile head, so the station
        // is too; the profile stays where the input puts it for every pile.
        const double xd = x - head;
        if (n < 1 || x < ground || xd < depth(p, 1) || xd > depth(p, n)) {
            MOVE(i) = 0.0;
            continue;
        }
        if (n == 1) {  // the station lies at the only point
            MOVE(i) = comp(p, 1);
            continue;
        }
        // The first interval whose lower point is at or below the station.
        int k = 1;
        while (k < n - 1 && !(xd <= depth(p, k + 1))) ++k;
        // Two points at (almost) the same depth make a jump in the profile; a
        // station exactly at the upper point of a jump lies in the jump, so
        // it takes the mean of the jump's two movements wherever the jump is.
        if (k + 2 <= n && xd == depth(p, k + 1) &&
            std::abs(depth(p, k + 2) - depth(p, k + 1)) < kJumpDepth)
            ++k;
        const double d1 = depth(p, k);
        const double d2 = depth(p, k + 1);
        const double m1 = comp(p, k);
        const double m2 = comp(p, k + 1);
        if (std::abs(d2 - d1) < kJumpDepth)
            MOVE(i) = 0.5 * (m1 + m2);
        else
            MOVE(i) = m1 + (m2 - m1) * (xd - d1) / (d2 - d1);
    }
}

void clear_stations(int p, PyStationVector& V) {
    const int stations = station_count(p);
    for (int i = 1; i <= stations; ++i) V(i) = 0.0;
}

}  // namespace

void SET_PILE_SOIL_MOVEMENT(const int& p) {
    const int n = profile_points();
    if (n < 1) return;
    auto& pm = PILE_SOIL_MOVEMENT;
    const auto& in = SOIL_MOVEMENT_INPUT;
    for (int k = 1; k <= n; ++k) {
        pm.PILE_MOVE_DEPTH(p, k) = 0.0;
        pm.PILE_MOVE_1(p, k) = 0.0;
        pm.PILE_MOVE_2(p, k) = 0.0;
    }
    for (int k = 1; k <= n; ++k) pm.PILE_MOVE_DEPTH(p, k) = in.SOILMOVE_DEPTH(k) - PILE_GEOM.PILE_COORD_X(p);

    if (INPUT_CONTROL_RECORD.ANALYSIS_DIM == 2) {
        // The component normal to the battered pile; the signs of the input
        // movements are kept.
        const double normal = std::sin(NUMERIC_CONSTANTS.PI / 2.0 - PILE_GEOM.PILE_VERT_ANGLE(p));
        for (int k = 1; k <= n; ++k) pm.PILE_MOVE_1(p, k) = in.SOILMOVE_Y(k) * normal;
        return;
    }

    const double ca = std::cos(PILE_GEOM.PILE_ALPHA(p));
    const double sa = std::sin(PILE_GEOM.PILE_ALPHA(p));
    const double sb = std::sin(PILE_GEOM.PILE_BETA(p));
    const double ct = std::cos(PILE_GEOM.PILE_THETA(p));
    const double st = std::sin(PILE_GEOM.PILE_THETA(p));
    for (int k = 1; k <= n; ++k) {
        const double m1 = in.SOILMOVE_Y(k);
        const double m2 = in.SOILMOVE_Z(k);
        const double u = (ca * m1 + sa * m2) * sb;
        const double v = ca * m2 - sa * m1;
        pm.PILE_MOVE_1(p, k) = ct * u + st * v;
        pm.PILE_MOVE_2(p, k) = ct * v - st * u;
    }
}

void SOIL_MOVEMENT_X(const int& p, PyStationVector& MOVE) {
    movement_at_stations(p, PILE_SOIL_MOVEMENT.PILE_MOVE_1, MOVE);
}

void SOIL_MOVEMENT_Y(const int& p, PyStationVector& MOVE) {
    movement_at_stations(p, PILE_SOIL_MOVEMENT.PILE_MOVE_2, MOVE);
}

void CLEAR_STATION_VALUES_1(const int& p, PyStationVector& V) { clear_stations(p, V); }
void CLEAR_STATION_VALUES_2(const int& p, PyStationVector& V) { clear_stations(p, V); }
void CLEAR_STATION_VALUES_3(const int& p, PyStationVector& V) { clear_stations(p, V); }
