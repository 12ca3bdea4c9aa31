// Generation of the flexible cap's decks. The plate's axes are the cap's
// plan axes (x along Y, y along Z, z down along X), so the cap load goes to
// the plate freedoms (UX, UY, UZ, ROTX, ROTY) as (F2, F3, F1, -F6, F5): ROTX
// is the slope along x, which the moment about Z turns the other way. The
// moment about the vertical becomes a couple of eight horizontal forces.
#include "capplate/write_cap_plate_decks.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "base/numeric.h"
#include "capplate/plate_deck_reader.h"
#include "fileio/unit_numbers.h"
#include "fileio/units.h"
#include "model/cap_input.h"
#include "model/current_loading_control.h"
#include "model/pile_connection.h"
#include "model/pile_geom.h"
#include "model/run_file_fault.h"
#include "zorva.h"

namespace {

const char* const TITLE = "TEST OF ZORVA5_FC";
// A moment about the vertical of no larger magnitude writes no couple.
const double COUPLE_FLOOR = sp(1.0E-10f);
// Direction cosines below this are written as 0.
const double COSINE_FLOOR = sp(1.0E-10f);
constexpr double HALF_ROOT2 = 0.7071067811865476;

struct Deck {
    CapPlateMesh mesh;
    double T = 0.0;
    FArray<double, 6> load;  // the resultant's plate values
    int nclod = 1;
    FArray<double, 4, 8> couple;
};

void write_controls(int unit, const Deck& d, bool numeric) {
    const CurrentLoadingControl& c = CURRENT_LOADING_CONTROL;
    if (numeric) {
        WRITE_LAYOUT(unit, "(20I8)", d.mesh.NPOIN, d.mesh.NELEM, 1, 8, 2, 0, 0, 0, 0, 0, d.nclod, 0, 0, 0,
                     PILE_GEOM.NPILE, 1);
    }
    WRITE_LAYOUT(unit, "(4F10.4,I10,E13.5)", c.LOAD_INCREMENT, 0.0, 1.0, c.MIN_LOAD_INCREMENT, c.MAX_CAP_ITER,
                 c.TOL_CAP_MOVEMENT);
}

void write_elements(int unit, const Deck& d, bool numeric) {
    for (int j = 1; j <= d.mesh.NY; ++j)
        for (int i = 1; i <= d.mesh.NX; ++i) {
            const int e = (j - 1) * d.mesh.NX + i;
            FArray<int, 8> n;
            CAP_PLATE_ELEMENT_NODES(d.mesh.NX, i, j, n);
            if (numeric)
                WRITE_LAYOUT(unit, "(20I8)", e, e, 1, n(1), n(2), n(3), n(4), n(5), n(6), n(7), n(8));
            else
                WRITE_LAYOUT(unit, "('*',20I8)", e, 1, n(1), n(2), n(3), n(4), n(5), n(6), n(7), n(8));
        }
}

// The node lines from the largest ordinate down, each by increasing x; the
// abscissa and ordinate advance by steps as the lines are walked.
void write_nodes(int unit, const Deck& d, bool numeric) {
    const CapPlateMesh& m = d.mesh;
    const double dx = m.L / (2.0 * m.NX);
    const double dy = m.W / (2.0 * m.NY);
    double y = m.W / 2.0 - m.Y0;
    int n = 0;
    for (int k = 0; k <= 2 * m.NY; ++k) {
        const bool corner = k % 2 == 0;
        const int count = corner ? 2 * m.NX + 1 : m.NX + 1;
        const double step = corner ? dx : 2.0 * dx;
        double x = m.X0 - m.L / 2.0;
        for (int q = 0; q < count; ++q) {
            n += 1;
            if (numeric)
                WRITE_LAYOUT(unit, "(2I8,3F12.4)", n, n, x, y);
            else
                WRITE_LAYOUT(unit, "('*',I8,3F12.4)", n, 0.0, x, y);
            x += step;
        }
        y -= dy;
    }
}

void write_loads(int unit, const Deck& d, bool numeric) {
    const char* layout = numeric ? "(10E13.5)" : "('*',10E13.5)";
    const FArray<double, 6>& f = d.load;
    if (numeric)
        WRITE_LAYOUT(unit, layout, 0.0, 0.0, f(1), f(2), f(3), f(4), f(5), f(6));
    else
        WRITE_LAYOUT(unit, layout, 0.0, 0.0, 0.0, f(1), f(2), f(3), f(4), f(5), f(6));
    if (d.nclod == 1) return;
    for (int k = 1; k <= 8; ++k) {
        const FArray<double, 4, 8>& c = d.couple;
        if (numeric)
            WRITE_LAYOUT(unit, layout, c(1, k), c(2, k), c(3, k), c(4, k), 0.0, 0.0, 0.0, 0.0);
        else
            WRITE_LAYOUT(unit, layout, 0.0, c(1, k), c(2, k), c(3, k), c(4, k), 0.0, 0.0, 0.0, 0.0);
    }
}

void write_piles(int unit, bool numeric) {
    const PileGeom& g = PILE_GEOM;
    for (int p = 1; p <= g.NPILE; ++p) {
        if (numeric) {
            WRITE_LAYOUT(unit, "(10E13.5)", g.PILE_HEAD_Y(p), g.PILE_HEAD_Z(p));
            continue;
        }
        double ca = std::fabs(std::cos(g.PILE_ALPHA(p)));
        double cb = std::fabs(std::cos(g.PILE_BETA(p)));
        if (ca < COSINE_FLOOR) ca = 0.0;
        if (cb < COSINE_FLOOR) cb = 0.0;
        const double s = PILE_CONNECTION.PILE_CONN_1(p) == 1 ? 0.0 : 1.0;
        WRITE_LAYOUT(unit, "('*',10E13.5)", g.PILE_COORD_X(p), g.PILE_HEAD_Y(p), g.PILE_HEAD_Z(p), ca, cb, 0.0, s, s,
                     s);
    }
}

// The value V as a deck written with LAYOUT (one edit descriptor) carries
// it, so that a check before the deck is written judges what the plate will
// read. A field the value does not fit reads as itself.
double deck_value(const char* layout, double v) {
    std::string text;
    FORMAT_LAYOUT_ARGS(text, layout, v);
    char* end = nullptr;
    const double read = std::strtod(text.c_str(), &end);
    return end == text.c_str() ? v : read;
}

// Opens a deck for writing; a failure sets status 41 (48 when the system had
// no storage for it) naming the deck.
bool open_deck(const std::string& path, const char* role, int& STATUS) {
    const int err = UNIT_OPEN(PLATE_DECK_FILE, path, UnitMode::WRITE_NEW);
    if (err == 0) return true;
    return NAME_RUN_FILE_FAILURE(STATUS, role, path, err);
}

// Closes a deck; a write that failed (a full disk, the file size limit) ends
// the loading here with the deck and the system's reason named, before a
// truncated deck can be read back as a malformed one.
bool close_deck(int& STATUS) {
    UNIT_CLOSE(PLATE_DECK_FILE);
    const UnitFault fault = UNIT_FAULT(PLATE_DECK_FILE);
    return fault.unit == 0 || NAME_UNIT_FAULT(STATUS, fault);
}

void write_numeric(const Deck& d) {
    const int u = PLATE_DECK_FILE;
    WRITE_FREE(u, TITLE);
    write_controls(u, d, true);
    write_elements(u, d, true);
    write_nodes(u, d, true);
    WRITE_LAYOUT(u, "(I8,3E13.5)", 1, CAP_PLATE_INPUT.CAP_PLATE_E, CAP_PLATE_INPUT.CAP_PLATE_NU, d.T);
    write_loads(u, d, true);
    write_piles(u, true);
}

void write_keyword(int u, const Deck& d) {
    WRITE_FREE(u, "ZORVA5_FC");
    WRITE_FREE(u, "TITLE");
    WRITE_FREE(u, TITLE);
    WRITE_FREE(u, "ELEMENT_DATA");
    WRITE_FREE(u, "QUAD8  REDUCED_INTEGRATION");
    write_elements(u, d, false);
    WRITE_FREE(u, "END_ELEMENT_DATA");
    WRITE_FREE(u, "NODE_DATA");
    write_nodes(u, d, false);
    WRITE_FREE(u, "END_NODE_DATA");
    WRITE_FREE(u, "MATERIAL_DATA");
    WRITE_LAYOUT(u, "('*','    ALL',3E13.5)", CAP_PLATE_INPUT.CAP_PLATE_E, CAP_PLATE_INPUT.CAP_PLATE_NU, d.T);
    WRITE_FREE(u, "END_MATERIAL_DATA");
    WRITE_FREE(u, "CONCENTRATED_LOAD_DATA");
    write_loads(u, d, false);
    WRITE_FREE(u, "END_CONCENTRATED_LOAD_DATA");
    WRITE_FREE(u, "TOTAL_CONCENTRATED_STIFFNESS_DATA");
    write_piles(u, false);
    WRITE_FREE(u, "END_TOTAL_CONCENTRATED_STIFFNESS_DATA");
    WRITE_FREE(u, "TIME_STEPPING_DATA");
    write_controls(u, d, false);
    WRITE_FREE(u, "END_TIME_STEPPING_DATA");
    WRITE_FREE(u, "END_DATA");
}

}  // namespace

int CAP_PLATE_NODE_COUNT(const int& NX, const int& NY) { return (2 * NX + 1) * (NY + 1) + NY * (NX + 1); }

void CAP_PLATE_ELEMENT_NODES(const int& NX, const int& I, const int& J, FArray<int, 8>& NODES) {
    const int band = 3 * NX + 2;
    const int a = 1 + (J - 1) * band + 2 * (I - 1);  // upper line, smaller x
    const int b = a + band;                          // lower line, smaller x
    const int c = (J - 1) * band + 2 * NX + 1 + I;   // mid line, smaller x
    // Counterclockwise in plate axes: the lower line has the smaller y.
    const int order[8] = {b, b + 2, a + 2, a, b + 1, c + 1, a + 1, c};
    for (int k = 1; k <= 8; ++k) NODES(k) = order[k - 1];
}

double CAP_PLATE_COUPLE(const double& F4, const double& L, const double& W, const double& T, const double& X0,
                        const double& Y0, FArray<double, 4, 8>& POINTS) {
    const double dist = std::min(L / 2.0 - std::fabs(X0), W / 2.0 - std::fabs(Y0));
    const double D = std::min(T, dist / 2.0);
    // Eight tangential forces f at the distance D (four on the axes, four on
    // the diagonals) give the moment 8 D f.
    const double f = D > 0.0 ? F4 / (8.0 * D) : 0.0;
    const double a = HALF_ROOT2 * f;
    const double b = HALF_ROOT2 * D;
    const double rows[8][4] = {{D, 0.0, 0.0, f},  {0.0, D, -f, 0.0},  {-D, 0.0, 0.0, -f}, {0.0, -D, f, 0.0},
                               {b, b, -a, a},     {-b, b, -a, -a},    {-b, -b, a, -a},    {b, -b, a, a}};
    for (int k = 1; k <= 8; ++k)
        for (int i = 1; i <= 4; ++i) POINTS(i, k) = rows[k - 1][i - 1];
    return D;
}

CapPlateMesh CAP_PLATE_MESH() {
    const CapPlateInput& in = CAP_PLATE_INPUT;
    CapPlateMesh m;
    m.NX = in.CAP_PLATE_NX;
    m.NY = in.CAP_PLATE_NY;
    m.NPOIN = CAP_PLATE_NODE_COUNT(m.NX, m.NY);
    m.NELEM = m.NX * m.NY;
    m.L = CAP_DIMENSIONS(1);
    m.W = in.CAP_PLATE_WIDTH;
    m.X0 = in.CAP_PLATE_X0;
    m.Y0 = in.CAP_PLATE_Y0;
    return m;
}

void CHECK_PILES_ON_CAP_PLATE(int& STATUS) {
    const CapPlateMesh m = CAP_PLATE_MESH();
    // The plate's edges as the deck carries them: the first and the last
    // node of a corner line (x), the first and the last corner line (y),
    // walked by the steps the node records are written with.
    double x_last = m.X0 - m.L / 2.0;
    for (int q = 0; q < 2 * m.NX; ++q) x_last += m.L / (2.0 * m.NX);
    double y_last = m.W / 2.0 - m.Y0;
    for (int k = 0; k < 2 * m.NY; ++k) y_last -= m.W / (2.0 * m.NY);
    const double x_low = deck_value("(F12.4)", m.X0 - m.L / 2.0), x_high = deck_value("(F12.4)", x_last);
    const double y_low = deck_value("(F12.4)", y_last), y_high = deck_value("(F12.4)", m.W / 2.0 - m.Y0);
    const PileGeom& g = PILE_GEOM;
    for (int p = 1; p <= g.NPILE; ++p) {
        // The pile point as the deck carries it: plate x along cap Y, y along cap Z.
        const double x = deck_value("(E13.5)", g.PILE_HEAD_Y(p)), y = deck_value("(E13.5)", g.PILE_HEAD_Z(p));
        if (x >= x_low && x <= x_high && y >= y_low && y <= y_high) continue;
        PLATE_PILE_OFF_PLATE(STATUS, p, g.PILE_HEAD_Y(p), g.PILE_HEAD_Z(p), m.X0 - m.L / 2.0, m.X0 + m.L / 2.0,
                             -m.Y0 - m.W / 2.0, -m.Y0 + m.W / 2.0);
        return;
    }
}

void WRITE_CAP_PLATE_DECKS(const FArray<double, 6>& LOAD, const std::string& NUMERIC_PATH,
                           const std::string& KEYWORD_PATH, int& STATUS) {
    Deck d;
    d.mesh = CAP_PLATE_MESH();
    d.T = CAP_DIMENSIONS(3);
    d.load(1) = LOAD(2);
    d.load(2) = LOAD(3);
    d.load(3) = LOAD(1);
    d.load(4) = -LOAD(6);
    d.load(5) = LOAD(5);
    d.load(6) = 0.0;
    if (std::fabs(LOAD(4)) > COUPLE_FLOOR) {
        d.nclod = 9;
        CAP_PLATE_COUPLE(LOAD(4), d.mesh.L, d.mesh.W, d.T, d.mesh.X0, d.mesh.Y0, d.couple);
    }

    if (!open_deck(NUMERIC_PATH, "PLATE DECK FILE", STATUS)) return;
    write_numeric(d);
    if (!close_deck(STATUS)) return;
    if (!open_deck(KEYWORD_PATH, "PLATE KEYWORD DECK FILE", STATUS)) return;
    write_keyword(PLATE_DECK_FILE, d);
    close_deck(STATUS);
}
