/*
 * Turns a PlateModel into a plate ready for the stiffness pass. The model functions return plain
 * data; the PlateFixture constructor copies it into the global plate storage, which form_stiffness
 * then works on. Because that storage is global and cleared by each constructor, only one fixture
 * can be in use at a time.
 */
#include "capplate/plate_fixture.h"

#include "base/storage_reset.h"
#include "capplate/gauss_points.h"
#include "capplate/plate_stiffness.h"
#include "fileio/unit_numbers.h"
#include "fileio/units.h"
#include "model/plate_fe_arrays.h"
#include "model/plate_fe_control.h"
#include "model/plate_fe_work.h"

namespace {
// Corners 1 to 4 counterclockwise, mid-side nodes 5 to 8 starting on the side from 1 to 2, then
// the centre as node 9.
constexpr double NODE_XI[] = {-1, 1, 1, -1, 0, 1, 0, -1, 0};
constexpr double NODE_ETA[] = {-1, -1, 1, 1, -1, 0, 1, 0, 0};
}  // namespace

std::array<double, 2> NODE_NATURAL(int node) { return {NODE_XI[node - 1], NODE_ETA[node - 1]}; }

PlateModel RECTANGLE_MODEL(int nnode, double a, double b, double x0, double y0, bool clockwise) {
    PlateModel m;
    m.nnode = nnode;
    std::vector<int> nodes;
    for (int k = 1; k <= nnode; ++k) {
        auto [xi, eta] = NODE_NATURAL(k);
        // Corner 1 moves to the upper left and corner 4 to the lower left; each mid-side node
        // stays between the same two corners.
        if (clockwise) eta = -eta;  // mirror: the node order runs clockwise
        m.coords.push_back({x0 + a * (xi + 1.0) / 2.0, y0 + b * (eta + 1.0) / 2.0});
        nodes.push_back(k);
    }
    m.elements.push_back(nodes);
    return m;
}

// Node 5, for example, is at (1.15, 0.05), while the middle of corners 1 and 2 is (1.1, 0.15).
PlateModel DISTORTED_MODEL() {
    PlateModel m;
    m.nnode = 8;
    // Corners of a skewed quadrilateral, mid-side nodes moved off the chords.
    m.coords = {{0.0, 0.0}, {2.2, 0.3}, {2.6, 1.9}, {-0.3, 1.6},
                {1.15, 0.05}, {2.45, 1.05}, {1.2, 1.85}, {-0.1, 0.85}};
    m.elements.push_back({1, 2, 3, 4, 5, 6, 7, 8});
    return m;
}

PlateFixture::PlateFixture(const PlateModel& model) {
    RESET_ALL_STORAGE();
    PlateFeControl& c = PLATE_FE_CONTROL;
    c.NPOIN = int(model.coords.size());
    c.NELEM = int(model.elements.size());
    c.NMATS = 1;
    c.NNODE = model.nnode;
    c.NGAUS = model.ngaus;
    // Must follow the counts above and precede the allocations below: NEVAB, which sizes the
    // element arrays, is not assigned in this constructor.
    SET_PLATE_FIXED_CONTROL_VALUES();
    SET_GAUSS_POINTS();

    PlateFeArrays& a = PLATE_FE_ARRAYS;
    a.NODE_COORDS.allocate(2, c.NPOIN);
    for (int n = 1; n <= c.NPOIN; ++n) {
        a.NODE_COORDS(1, n) = model.coords[n - 1][0];
        a.NODE_COORDS(2, n) = model.coords[n - 1][1];
    }
    a.ELEMENT_NODES.allocate(c.NNODE, c.NELEM);
    a.ELEMENT_PROPERTY.allocate(c.NELEM);
    for (int e = 1; e <= c.NELEM; ++e) {
        for (int k = 1; k <= c.NNODE; ++k) a.ELEMENT_NODES(k, e) = model.elements[e - 1][k - 1];
        a.ELEMENT_PROPERTY(e) = 1;
    }
    a.MATERIAL_PROPS.allocate(3, 1);
    a.MATERIAL_PROPS(1, 1) = model.E;
    a.MATERIAL_PROPS(2, 1) = model.nu;
    a.MATERIAL_PROPS(3, 1) = model.t;
    a.ASDIS.allocate(6 * c.NPOIN);
    a.TSDIS.allocate(6 * c.NPOIN);
    a.DSDIS.allocate(6 * c.NPOIN);
    a.NODAL_RHS.allocate(6 * c.NPOIN);
    a.ELEMENT_VECTORS.allocate(c.NEVAB, c.NELEM);
    a.ELEMENT_STIFFNESS.allocate(c.NEVAB, c.NEVAB, c.NELEM);
    a.PLATE_STRESS_RECORDS.allocate(PLATE_STRESS_RECORD_LENGTH, c.NELEM);
    UNIT_OPEN(PLATE_ECHO_FILE, folder.path("plate.echo"), UnitMode::WRITE_NEW);
}

// The body runs before the folder member is destroyed, so the echo is closed while its folder
// still exists.
PlateFixture::~PlateFixture() {
    UNIT_CLOSE(PLATE_ECHO_FILE);
    RELEASE_PLATE_FE_ARRAYS();
}

// ELEMENT_VECTORS, ASDIS and TSDIS go in as they stand; nothing is cleared between calls, so a
// test that repeats the pass must reset them itself.
int PlateFixture::form_stiffness() {
    PlateFeArrays& a = PLATE_FE_ARRAYS;
    int status = 0;
    FORM_PLATE_STIFFNESS(a.NODE_COORDS, a.MATERIAL_PROPS, a.ASDIS, a.TSDIS, a.ELEMENT_VECTORS, a.ELEMENT_STIFFNESS,
                         a.ELEMENT_NODES, a.ELEMENT_PROPERTY, a.PLATE_STRESS_RECORDS, status);
    return status;
}

// The unit is not reopened, so call this after the last pass that may write to the echo.
std::string PlateFixture::echo() {
    UNIT_CLOSE(PLATE_ECHO_FILE);
    return folder.read_file("plate.echo");
}
