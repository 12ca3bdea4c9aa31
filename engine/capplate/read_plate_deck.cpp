/*
 * Fills the plate's work arrays from the data sections of the deck and echoes what was read to the
 * plate echo. READ_PLATE_DECK first has the control values checked, then calls one reader per
 * section in the order the sections stand in the deck. A reader returns false once STATUS holds a
 * failure, which ends the chain of calls. Loads, springs and piles given by plan position are
 * matched to elements as they are read, but a point without an element is reported only after the
 * mesh check has passed. The arrays must have been sized from the same PLATE_FE_CONTROL counts
 * beforehand.
 */
#include "capplate/read_plate_deck.h"

#include <string>

#include "capplate/check_plate_deck.h"
#include "capplate/gauss_points.h"
#include "capplate/locate_points_in_mesh.h"
#include "capplate/plate_deck_reader.h"
#include "fileio/unit_numbers.h"
#include "fileio/units.h"
#include "model/plate_fe_control.h"
#include "model/run_error_detail.h"
#include "zorva.h"

namespace {

// Called before CHECK1, so the echo shows the control values even when the check refuses them.
void echo_controls() {
    const PlateFeControl& c = PLATE_FE_CONTROL;
    WRITE_LAYOUT(PLATE_ECHO_FILE,
                 "(/,/,' NPOIN =',I4,4X,' NELEM =',I4,4X,' NVFIX =',I4,4X,' NCASE =',I4,4X,' NTYPE =',I4,4X,"
                 "' NNODE =',I4,4X,' NDOFN =',I4,/,/,' NMATS =',I4,4X,' NPROP =',I4,4X,' NGAUS =',I4,4X,"
                 "' NDIME =',I4,4X,' NSTRE =',I4,4X,' NEVAB =',I4)",
                 c.NPOIN, c.NELEM, c.NVFIX, c.NCASE, c.NTYPE, c.NNODE, c.NDOFN, c.NMATS, c.NPROP, c.NGAUS, c.NDIME,
                 c.NSTRE, c.NEVAB);
    WRITE_LAYOUT(PLATE_ECHO_FILE,
                 "(/,' NNLOD =',I4,4X,' NNSTI =',I4,4X,' NDLOD =',I4,4X,' NDSTI =',I4,4X,' NCLOD =',I4,4X,"
                 "' NCSTI =',I4,' NCTSTI =',I4)",
                 c.NNLOD, c.NNSTI, c.NDLOD, c.NDSTI, c.NCLOD, c.NCSTI, c.NCTSTI);
    WRITE_LAYOUT(PLATE_ECHO_FILE,
                 "(/,'    DT =',F10.4,4X,'  TINI =',F10.4,4X,' TEND  =',F10.4,4X,' DTMIN =',F10.4,4X,"
                 "' MAXITER =',I5)",
                 c.DT, c.TINI, c.TEND, c.DTMIN, c.MAXITER);
}

// The element number on the record, not the record's position, picks the column filled. Records
// may therefore come in any order, and a number given twice keeps the later record. Exactly NELEM
// records are read.
bool read_elements(PlateFeArrays& a, int& STATUS) {
    const PlateFeControl& c = PLATE_FE_CONTROL;
    PLATE_DECK_SECTION("ELEMENTS");
    WRITE_LAYOUT(PLATE_ECHO_FILE, "(/,/,' ELEMENT',3X,'PROPERTY',6X,'NODE NUMBERS')");
    // Element number, label, material and the node numbers.
    int v[3 + 9] = {};
    // The items are tied to the entries of v once, so each record read overwrites the same
    // numbers. Both arrays have room for nine nodes; NNODE must not exceed 9 here.
    FreeItem items[3 + 9];
    for (int k = 0; k < 3 + c.NNODE; ++k) items[k] = free_item(v[k]);
    for (int r = 1; r <= c.NELEM; ++r) {
        if (!PLATE_DECK_RECORD_ITEMS(STATUS, items, 3 + c.NNODE)) return false;
        const int e = v[0];
        // Checked before e is used as a position in the arrays below.
        if (!PLATE_DECK_CHECK_NUMBER(STATUS, "ELEMENT NUMBER", e, 1, c.NELEM)) return false;
        if (!PLATE_DECK_CHECK_NUMBER(STATUS, "MATERIAL NUMBER", v[2], 1, c.NMATS)) return false;
        // A node number 0 or a repeated one is left to the mesh check.
        for (int k = 1; k <= c.NNODE; ++k) {
            // The node numbers start at v[3]: with four nodes they are v[3] to v[6].
            if (!PLATE_DECK_CHECK_NUMBER(STATUS, "NODE NUMBER", v[2 + k], 0, c.NPOIN)) return false;
        }
        a.ELEMENT_LABEL(e) = v[1];
        a.ELEMENT_PROPERTY(e) = v[2];
        for (int k = 1; k <= c.NNODE; ++k) a.ELEMENT_NODES(k, e) = v[2 + k];
        // The echo starts at v[1], so a line shows the label, the material and the nodes but not
        // the element number. Nine nodes give 11 fields, within the 12 of the layout.
        FmtArg out[2 + 9];
        for (int k = 0; k < 2 + c.NNODE; ++k) out[k] = fmt_arg(v[1 + k]);
        std::string line;
        FORMAT_LAYOUT(line, "(12I8)", out, 2 + c.NNODE);
        UNIT_WRITE_TEXT(PLATE_ECHO_FILE, line);
    }
    return true;
}

// There is no record count: nodes may be left out or come in any order as long as node NPOIN comes
// last.
bool read_nodes(PlateFeArrays& a, int& STATUS) {
    const PlateFeControl& c = PLATE_FE_CONTROL;
    PLATE_DECK_SECTION("NODES");
    // A node without a record of its own keeps the coordinates 0, 0 set here.
    a.NODE_COORDS.fill(0.0);
    WRITE_LAYOUT(PLATE_ECHO_FILE, "(/,/,'   NODAL POINT COORDINATES')");
    WRITE_LAYOUT(PLATE_ECHO_FILE, "('     NODE',10X,'X',12X,'Y')");
    // The node records end with the one of node NPOIN.
    for (int n = 0; n != c.NPOIN;) {
        int label = 0;
        double x = 0.0, y = 0.0;
        // The range check must pass before n is used as a position. Without a record for node
        // NPOIN the loop reads on into the next section and may fail there, so the detail line
        // reminds the user of the rule.
        if (!PLATE_DECK_RECORD(STATUS, n, label, x, y) ||
            !PLATE_DECK_CHECK_NUMBER(STATUS, "NODE NUMBER", n, 1, c.NPOIN)) {
            ADD_ERROR_DETAIL("    (THE NODE RECORDS END WITH THE ONE OF NODE " + std::to_string(c.NPOIN) + ")");
            return false;
        }
        a.NODE_LABEL(n) = label;
        a.NODE_COORDS(1, n) = x;
        a.NODE_COORDS(2, n) = y;
    }
    // Echoed in a second pass, so the nodes appear in number order whatever the order of their
    // records.
    for (int n = 1; n <= c.NPOIN; ++n) {
        WRITE_LAYOUT(PLATE_ECHO_FILE, "(1X,I8,3F13.4)", a.NODE_LABEL(n), a.NODE_COORDS(1, n), a.NODE_COORDS(2, n));
    }
    return true;
}

// Restraint i is simply the i-th record; the node number is stored as data and is not used to pick
// the column.
bool read_restraints(PlateFeArrays& a, int& STATUS) {
    const PlateFeControl& c = PLATE_FE_CONTROL;
    PLATE_DECK_SECTION("RESTRAINTS");
    WRITE_LAYOUT(PLATE_ECHO_FILE, "(/,/,' RESTRAINED NODES')");
    WRITE_LAYOUT(PLATE_ECHO_FILE, "('    NODF',1X,' CODF ',6X,'FIXED VALUES')");
    for (int i = 1; i <= c.NVFIX; ++i) {
        int& node = a.RESTRAINED_NODE(i);
        // The first index runs fastest in storage, so code[0] to code[5] are rows 1 to 6 of column
        // i, one per DOF. The values use the same scheme.
        int* code = &a.RESTRAINT_CODE(1, i);
        double* value = &a.RESTRAINT_VALUE(1, i);
        if (!PLATE_DECK_RECORD(STATUS, node, code[0], code[1], code[2], code[3], code[4], code[5], value[0], value[1],
                               value[2], value[3], value[4], value[5])) {
            return false;
        }
        // The node is judged by the mesh check (its errors 22 and 24); the
        // echo shows the number as read when it names no node.
        const int shown = (node >= 1 && node <= c.NPOIN) ? a.NODE_LABEL(node) : node;
        WRITE_LAYOUT(PLATE_ECHO_FILE, "(1X,I7,2X,6I1,6E13.5)", shown, code[0], code[1], code[2], code[3], code[4],
                     code[5], value[0], value[1], value[2], value[3], value[4], value[5]);
    }
    return true;
}

// As with the elements, the material number on the record picks the column, and a repeated number
// replaces the earlier values.
bool read_materials(PlateFeArrays& a, int& STATUS) {
    const PlateFeControl& c = PLATE_FE_CONTROL;
    PLATE_DECK_SECTION("MATERIALS");
    WRITE_LAYOUT(PLATE_ECHO_FILE, "(/,/,'  MATERIAL PROPERTIES')");
    WRITE_LAYOUT(PLATE_ECHO_FILE, "('  NUMBER',7X,'YOUNG MODULUS POISSON RATIO','   THICKNESS   ')");
    for (int r = 1; r <= c.NMATS; ++r) {
        int m = 0;
        double young = 0.0, poisson = 0.0, thick = 0.0;
        if (!PLATE_DECK_RECORD(STATUS, m, young, poisson, thick)) return false;
        if (!PLATE_DECK_CHECK_NUMBER(STATUS, "MATERIAL NUMBER", m, 1, c.NMATS)) return false;
        // The element divides by the thickness and by 1 - nu and 1 + nu, and
        // is singular without a positive modulus.
        if (!PLATE_DECK_CHECK_VALUE(STATUS, "YOUNG'S MODULUS", young, young > 0.0, "ABOVE 0") ||
            !PLATE_DECK_CHECK_VALUE(STATUS, "POISSON'S RATIO", poisson, poisson > -1.0 && poisson < 0.5,
                                    "ABOVE -1 AND BELOW 0.5") ||
            !PLATE_DECK_CHECK_VALUE(STATUS, "THICKNESS", thick, thick > 0.0, "ABOVE 0")) {
            return false;
        }
        // The rows are fixed as modulus, Poisson's ratio and thickness, matching the three rows
        // the array is allocated with.
        a.MATERIAL_PROPS(1, m) = young;
        a.MATERIAL_PROPS(2, m) = poisson;
        a.MATERIAL_PROPS(3, m) = thick;
        WRITE_LAYOUT(PLATE_ECHO_FILE, "(1X,I5,7X,5E14.6)", m, young, poisson, thick);
    }
    return true;
}

// The section of one kind of nodal or distributed entries: a node or element
// number (1 .. `limit`) and six values per entry, echoed with the node's or
// element's label.
struct NumberedSection {
    const char* section;         // name in messages
    const char* heading;         // layout of the section heading
    const char* column_heading;  // layout of the column heading
    const char* number_name;     // "NODE NUMBER" or "ELEMENT NUMBER"
    int limit;                   // NPOIN or NELEM
    // Must have an entry for every number from 1 to limit. It is held by reference, so the array
    // has to outlive the section description.
    const DArray<int, 1>& labels;
};

bool read_numbered_values(const NumberedSection& s, int count, DArray<int, 1>& number, DArray<double, 2>& values,
                          int& STATUS) {
    // An absent section takes no record from the deck and leaves no heading in the echo.
    if (count <= 0) return true;
    PLATE_DECK_SECTION(s.section);
    WRITE_LAYOUT(PLATE_ECHO_FILE, s.heading);
    WRITE_LAYOUT(PLATE_ECHO_FILE, s.column_heading);
    for (int i = 1; i <= count; ++i) {
        double* v = &values(1, i);
        if (!PLATE_DECK_RECORD(STATUS, number(i), v[0], v[1], v[2], v[3], v[4], v[5])) return false;
        // Must come before the echo line, which uses the number as a position in the labels.
        if (!PLATE_DECK_CHECK_NUMBER(STATUS, s.number_name, number(i), 1, s.limit)) return false;
        WRITE_LAYOUT(PLATE_ECHO_FILE, "(1X,I7,2X,6E13.5)", s.labels(number(i)), v[0], v[1], v[2], v[3], v[4], v[5]);
    }
    return true;
}

// Concentrated loads or stiffnesses: plan x, y and six values per entry;
// then the points are located in the mesh.
bool read_point_values(const char* section, const char* heading, int count, DArray<int, 1>& element,
                       DArray<double, 2>& point, DArray<double, 2>& values, const PlateFeArrays& a, int& STATUS) {
    if (count <= 0) return true;
    PLATE_DECK_SECTION(section);
    WRITE_LAYOUT(PLATE_ECHO_FILE, heading);
    WRITE_LAYOUT(PLATE_ECHO_FILE, "('     X        Y ',6X,'     VALUES')");
    for (int i = 1; i <= count; ++i) {
        double* v = &values(1, i);
        // The record names no element; the element array stays untouched until the points are
        // located after the loop.
        if (!PLATE_DECK_RECORD(STATUS, point(1, i), point(2, i), v[0], v[1], v[2], v[3], v[4], v[5])) return false;
        WRITE_LAYOUT(PLATE_ECHO_FILE, "(1X,2F10.4,2X,6E13.5)", point(1, i), point(2, i), v[0], v[1], v[2], v[3], v[4],
                     v[5]);
    }
    // Needs the element nodes and coordinates, so the element and node sections must have been
    // read already. A point for which no element is found has element 0 and is not reported here,
    // because the mesh itself has not been checked yet.
    LOCATE_POINTS_IN_MESH(count, point, element, a.ELEMENT_NODES, a.NODE_COORDS);
    return true;
}

// Edge loads or stiffnesses: element, side, DOF and three values per entry.
bool read_edge_values(const char* section, const char* heading, int count, DArray<int, 2>& key,
                      DArray<double, 2>& values, int& STATUS) {
    if (count <= 0) return true;
    PLATE_DECK_SECTION(section);
    WRITE_LAYOUT(PLATE_ECHO_FILE, heading);
    WRITE_LAYOUT(PLATE_ECHO_FILE, "('   ELEM    SIDE    DOF  ',6X,'     VALUES')");
    for (int i = 1; i <= count; ++i) {
        // The three key rows are element, side and DOF in that order; the three values go to the
        // column of the same entry.
        int* k = &key(1, i);
        double* v = &values(1, i);
        if (!PLATE_DECK_RECORD(STATUS, k[0], k[1], k[2], v[0], v[1], v[2])) return false;
        // The side runs from 1 to 4 whatever the node count of the element, and the DOF from 1 to
        // 6 as in the nodal vector, UX first and ROTZ last.
        if (!PLATE_DECK_CHECK_NUMBER(STATUS, "ELEMENT NUMBER", k[0], 1, PLATE_FE_CONTROL.NELEM) ||
            !PLATE_DECK_CHECK_NUMBER(STATUS, "SIDE", k[1], 1, 4) ||
            !PLATE_DECK_CHECK_NUMBER(STATUS, "DOF", k[2], 1, 6)) {
            return false;
        }
        // This echo shows the element number itself, where the distributed sections show the
        // element's label.
        WRITE_LAYOUT(PLATE_ECHO_FILE, "(3I8,2X,6E13.5)", k[0], k[1], k[2], v[0], v[1], v[2]);
    }
    return true;
}

// Pile points carry only a plan position. The head displacement, force and stiffness arrays of the
// same count are not filled from the deck.
bool read_pile_points(PlateFeArrays& a, int& STATUS) {
    const int count = PLATE_FE_CONTROL.NCTSTI;
    if (count <= 0) return true;
    PLATE_DECK_SECTION("PILE POINTS");
    WRITE_LAYOUT(PLATE_ECHO_FILE, "(/,/,' CONCENTRATED TOTAL STIFFNESSES')");
    WRITE_LAYOUT(PLATE_ECHO_FILE, "('       X          Y ')");
    for (int i = 1; i <= count; ++i) {
        if (!PLATE_DECK_RECORD(STATUS, a.PILE_POINT(1, i), a.PILE_POINT(2, i))) return false;
        WRITE_LAYOUT(PLATE_ECHO_FILE, "(1X,2F10.4,2X,6E13.5)", a.PILE_POINT(1, i), a.PILE_POINT(2, i));
    }
    LOCATE_POINTS_IN_MESH(count, a.PILE_POINT, a.PILE_POINT_ELEMENT, a.ELEMENT_NODES, a.NODE_COORDS);
    return true;
}

// A point that lies in no element cannot carry its load, spring or pile:
// the first one is reported, section by section in deck order.
bool check_points_located(const char* section, int count, const DArray<int, 1>& element,
                          const DArray<double, 2>& point, int& STATUS) {
    for (int i = 1; i <= count; ++i) {
        // Element 0 marks a point that was not found. The loop ends at the first such entry, and
        // the result of the report becomes this function's own result.
        if (element(i) == 0) return PLATE_DECK_POINT_OUTSIDE(STATUS, section, i, point(1, i), point(2, i));
    }
    return true;
}

}  // namespace

void READ_PLATE_DECK(PlateFeArrays& a, int& STATUS) {
    const PlateFeControl& c = PLATE_FE_CONTROL;
    echo_controls();
    // The sizing gave some rejected counts arrays of size 0, so no section may be read with these
    // counts unless the check has passed.
    CHECK1(STATUS);
    if (STATUS != 0) return;

    // Elements and nodes come first because later sections depend on them: restraints and nodal
    // entries are echoed with node labels, and point entries need the mesh. The || chain stops at
    // the first reader that returns false.
    if (!read_elements(a, STATUS) || !read_nodes(a, STATUS) || !read_restraints(a, STATUS) ||
        !read_materials(a, STATUS)) {
        return;
    }
    const char* const node_columns = "('    NODE,',6X,'     VALUES')";
    const char* const element_columns = "('  ELEMENT',6X,'     VALUES')";
    // In each description the limit and the labels belong together: NPOIN with NODE_LABEL, NELEM
    // with ELEMENT_LABEL. Mixing them would let a number pass the range check and still lie
    // outside the label array.
    const NumberedSection nodal_loads{"NODAL LOADS", "(/,/,' NODAL LOADS')", node_columns, "NODE NUMBER", c.NPOIN,
                                      a.NODE_LABEL};
    const NumberedSection nodal_stiff{"NODAL STIFFNESSES", "(/,/,' NODAL STIFFNESSES')", node_columns, "NODE NUMBER",
                                      c.NPOIN, a.NODE_LABEL};
    const NumberedSection dist_loads{"DISTRIBUTED LOADS", "(/,/,' DISTRIBUTED LOADS')", element_columns,
                                     "ELEMENT NUMBER", c.NELEM, a.ELEMENT_LABEL};
    const NumberedSection dist_stiff{"DISTRIBUTED STIFFNESSES", "(/,/,' DISTRIBUTED STIFFNESSES')", element_columns,
                                     "ELEMENT NUMBER", c.NELEM, a.ELEMENT_LABEL};
    // The calls follow the order of the sections in the deck. Exchanging two of them would read
    // one section's records as another's. A count of 0 makes its reader return true at once, and
    // the chain goes on.
    if (!read_numbered_values(nodal_loads, c.NNLOD, a.NODAL_LOAD_NODE, a.NODAL_LOAD, STATUS) ||
        !read_numbered_values(nodal_stiff, c.NNSTI, a.NODAL_STIFF_NODE, a.NODAL_STIFF, STATUS) ||
        !read_numbered_values(dist_loads, c.NDLOD, a.DIST_LOAD_ELEMENT, a.DIST_LOAD, STATUS) ||
        !read_numbered_values(dist_stiff, c.NDSTI, a.DIST_STIFF_ELEMENT, a.DIST_STIFF, STATUS) ||
        !read_point_values("CONCENTRATED LOADS", "(/,/,' CONCENTRATED LOADS')", c.NCLOD, a.CONC_LOAD_ELEMENT,
                           a.CONC_LOAD_POINT, a.CONC_LOAD, a, STATUS) ||
        !read_point_values("CONCENTRATED STIFFNESSES", "(/,/,' CONCENTRATED STIFFNESSES')", c.NCSTI,
                           a.CONC_STIFF_ELEMENT, a.CONC_STIFF_POINT, a.CONC_STIFF, a, STATUS) ||
        !read_edge_values("EDGE LOADS", "(/,/,' EDGE LOADS')", c.NEDLD, a.EDGE_LOAD_KEY, a.EDGE_LOAD, STATUS) ||
        !read_edge_values("EDGE STIFFNESSES", "(/,/,' EDGE STIFFNESS')", c.NEDST, a.EDGE_STIFF_KEY, a.EDGE_STIFF,
                          STATUS) ||
        !read_pile_points(a, STATUS)) {
        return;
    }

    SET_GAUSS_POINTS();
    // Judges what the readers let through: node numbers of 0 or repeated within an element, and
    // restrained nodes outside 1 to NPOIN.
    CHECK2(a.NODE_COORDS, a.RESTRAINED_NODE, a.RESTRAINT_CODE, a.ELEMENT_NODES, a.ELEMENT_PROPERTY, STATUS);
    if (STATUS != 0) return;
    // With the mesh judged sound, a point left in no element lies outside it.
    if (check_points_located("CONCENTRATED LOADS", c.NCLOD, a.CONC_LOAD_ELEMENT, a.CONC_LOAD_POINT, STATUS) &&
        check_points_located("CONCENTRATED STIFFNESSES", c.NCSTI, a.CONC_STIFF_ELEMENT, a.CONC_STIFF_POINT, STATUS)) {
        // The result is not needed here, since STATUS already carries a failure to the caller and
        // nothing follows.
        check_points_located("PILE POINTS", c.NCTSTI, a.PILE_POINT_ELEMENT, a.PILE_POINT, STATUS);
    }
}
