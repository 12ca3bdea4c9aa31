/*
 * Takes the title and the two control records of the plate deck into PLATE_FE_CONTROL and turns
 * the counts found there into allocated arrays in PLATE_FE_ARRAYS. The reading comes first,
 * because the sizing works from the counts and derived values it leaves behind. Both routines
 * report through STATUS and give up at the first failure. Some bad counts are deliberately let
 * through here with arrays of size 0, so that the later control-value check can report them.
 */
#include "capplate/read_plate_controls.h"

#include <climits>
#include <string>
#include <string_view>

#include "capplate/plate_deck_reader.h"
#include "fileio/unit_numbers.h"
#include "fileio/units.h"
#include "model/plate_fe_arrays.h"
#include "model/plate_fe_control.h"
#include "model/plate_fe_work.h"
#include "model/run_error_detail.h"
#include "zorva.h"

namespace {

// The work arrays are refused beyond this many bytes: a deck whose counts
// ask for more is not a cap a plate of this kind can describe.
constexpr double MAX_WORK_BYTES = 4.0 * 1024 * 1024 * 1024;

// The 72 characters go out as twelve pieces of six, one per A6 field: piece 0 starts at character
// 0, piece 11 at character 66. substr throws when its start lies beyond the end, so the view must
// hold at least 66 characters.
void write_title(const FText<72>& title) {
    const std::string_view t = title.view();
    FmtArg parts[12];
    for (int k = 0; k < 12; ++k) parts[k] = fmt_arg(t.substr(std::size_t(6 * k), 6));
    std::string out;
    FORMAT_LAYOUT(out, "(12A6)", parts, 12);
    UNIT_WRITE_TEXT(PLATE_ECHO_FILE, out);
}

}  // namespace

void READ_PLATE_CONTROLS(int& STATUS) {
    // The records are read straight into the shared control block, so values already stored stay
    // there when a later check returns early.
    PlateFeControl& c = PLATE_FE_CONTROL;
    PLATE_DECK_SECTION("TITLE");
    FText<72> title;
    if (!PLATE_DECK_TITLE(STATUS, title)) return;
    write_title(title);

    PLATE_DECK_SECTION("FIRST CONTROL RECORD");
    if (!PLATE_DECK_RECORD(STATUS, c.NPOIN, c.NELEM, c.NMATS, c.NNODE, c.NGAUS, c.NVFIX, c.NNLOD, c.NNSTI, c.NDLOD,
                           c.NDSTI, c.NCLOD, c.NCSTI, c.NEDLD, c.NEDST, c.NCTSTI, c.PILE_COUPLING_SWITCH)) {
        return;
    }
    // The counts of the optional sections size their arrays and are judged
    // by no later check.
    const struct {
        const char* name;
        int value;
    } optional[] = {{"NNLOD", c.NNLOD}, {"NNSTI", c.NNSTI}, {"NDLOD", c.NDLOD},  {"NDSTI", c.NDSTI},
                    {"NCLOD", c.NCLOD}, {"NCSTI", c.NCSTI}, {"NEDLD", c.NEDLD},  {"NEDST", c.NEDST},
                    {"NCTSTI", c.NCTSTI}};
    // A count of 0 is valid and means the section is absent. With INT_MAX as the upper limit only
    // negative counts are refused, and the first one in the table's order is reported.
    for (const auto& o : optional) {
        if (!PLATE_DECK_CHECK_NUMBER(STATUS, o.name, o.value, 0, INT_MAX)) return;
    }

    // The element has shape functions for four, eight and nine nodes; a count
    // outside 3 .. 9 is left to the control-value check.
    if (c.NNODE >= 3 && c.NNODE <= 9 &&
        !PLATE_DECK_CHECK_VALUE(STATUS, "NNODE", c.NNODE, c.NNODE == 4 || c.NNODE == 8 || c.NNODE == 9,
                                "4, 8 OR 9")) {
        return;
    }

    PLATE_DECK_SECTION("SECOND CONTROL RECORD");
    double unused = 0.0;
    if (!PLATE_DECK_RECORD(STATUS, c.DT, c.TINI, c.TEND, c.DTMIN, c.MAXITER, unused)) return;
    // A step of 0 or less never ends the stepping; a minimum of 0 or less
    // never ends the halving of a failed step.
    if (!PLATE_DECK_CHECK_VALUE(STATUS, "DT", c.DT, c.DT > 0.0, "ABOVE 0")) return;
    // With DT 0.25 and DTMIN 0.1 a failed step is retried at 0.125; a second failure gives 0.0625,
    // which is below DTMIN and ends the stepping.
    if (!PLATE_DECK_CHECK_VALUE(STATUS, "DTMIN", c.DTMIN, c.DTMIN > 0.0, "ABOVE 0")) return;
    if (!PLATE_DECK_CHECK_VALUE(STATUS, "TEND", c.TEND, c.TEND >= c.TINI, "AT LEAST TINI")) return;

    // Reached only when every check above has passed. The sizing needs the result, since NSTRE is
    // a dimension of NODAL_STRESS_SUM.
    SET_PLATE_FIXED_CONTROL_VALUES();
}

void SIZE_PLATE_WORK_ARRAYS(int& STATUS) {
    PlateFeArrays& a = PLATE_FE_ARRAYS;
    const PlateFeControl& c = PLATE_FE_CONTROL;
    auto count = [](int n) { return n > 0 ? n : 0; };
    // Values that the control-value check rejects size nothing: the check
    // stops the reading before any of them is used.
    const int nnode = (c.NNODE >= 3 && c.NNODE <= 9) ? c.NNODE : 0;
    const int nelem = count(c.NELEM);
    // Ten elements of four nodes can name at most 40 nodes, so NPOIN 50 sizes nothing. The product
    // is formed in double because two large counts could overflow an int.
    const int npoin = (double(nelem) * nnode >= double(c.NPOIN)) ? count(c.NPOIN) : 0;
    // Compared with the adjusted npoin, so an NPOIN that sizes nothing leaves no restraint arrays
    // either.
    const int nvfix = (c.NVFIX <= npoin) ? count(c.NVFIX) : 0;
    const int nmats = (c.NMATS <= nelem) ? count(c.NMATS) : 0;
    const int nevab = 6 * nnode;

    const double ints = double(npoin) + double(nnode + 2) * nelem + 7.0 * nvfix + c.NNLOD + c.NNSTI + c.NDLOD +
                        c.NDSTI + c.NCLOD + c.NCSTI + c.NCTSTI + 3.0 * (c.NEDLD + c.NEDST);
    // Each pile point takes 50 reals: 2 for its position, 6 displacements, 6 forces and a 6 by 6
    // stiffness. Element stiffnesses grow fastest: nine nodes give nevab 54, so 2916 reals or
    // 23328 bytes per element. A new array in the chain below needs its term here or in ints.
    const double reals = 2.0 * npoin + 3.0 * nmats + 6.0 * nvfix + 6.0 * (c.NNLOD + c.NNSTI + c.NDLOD + c.NDSTI) +
                         8.0 * (c.NCLOD + c.NCSTI) + 50.0 * c.NCTSTI + 3.0 * (c.NEDLD + c.NEDST) + 24.0 * npoin +
                         double(nevab) * nelem + double(nevab) * nevab * nelem +
                         double(PLATE_STRESS_RECORD_LENGTH) * nelem + 9.0 * npoin;
    const double bytes = 4.0 * ints + 8.0 * reals;
    if (bytes > MAX_WORK_BYTES) {
        STATUS = ZORVA_STATUS_PLATE_NO_MEMORY;
        ADD_ERROR_DETAIL("    THE PLATE'S WORK ARRAYS WOULD NEED " + std::to_string((long long)(bytes / 1048576.0)) +
                         " MBYTES (NPOIN " + std::to_string(c.NPOIN) + ", NELEM " + std::to_string(c.NELEM) + ")");
        return;
    }
    // The chain stops at the first allocation that fails. PRESCRIBED_CORRECTION is not among these
    // arrays; the caller obtains it after the deck has been read.
    const bool ok =
        a.NODE_COORDS.allocate(2, npoin) && a.NODE_LABEL.allocate(npoin) && a.ELEMENT_NODES.allocate(nnode, nelem) &&
        a.ELEMENT_PROPERTY.allocate(nelem) && a.ELEMENT_LABEL.allocate(nelem) && a.MATERIAL_PROPS.allocate(3, nmats) &&
        a.RESTRAINED_NODE.allocate(nvfix) && a.RESTRAINT_CODE.allocate(6, nvfix) &&
        a.RESTRAINT_VALUE.allocate(6, nvfix) && a.NODAL_LOAD_NODE.allocate(c.NNLOD) &&
        a.NODAL_LOAD.allocate(6, c.NNLOD) && a.NODAL_STIFF_NODE.allocate(c.NNSTI) &&
        a.NODAL_STIFF.allocate(6, c.NNSTI) && a.DIST_LOAD_ELEMENT.allocate(c.NDLOD) &&
        a.DIST_LOAD.allocate(6, c.NDLOD) && a.DIST_STIFF_ELEMENT.allocate(c.NDSTI) &&
        a.DIST_STIFF.allocate(6, c.NDSTI) && a.CONC_LOAD_ELEMENT.allocate(c.NCLOD) &&
        a.CONC_LOAD_POINT.allocate(2, c.NCLOD) && a.CONC_LOAD.allocate(6, c.NCLOD) &&
        a.CONC_STIFF_ELEMENT.allocate(c.NCSTI) && a.CONC_STIFF_POINT.allocate(2, c.NCSTI) &&
        a.CONC_STIFF.allocate(6, c.NCSTI) && a.PILE_POINT_ELEMENT.allocate(c.NCTSTI) &&
        a.PILE_POINT.allocate(2, c.NCTSTI) && a.PILE_HEAD_DISP.allocate(6, c.NCTSTI) &&
        a.PILE_HEAD_FORCE.allocate(6, c.NCTSTI) && a.PILE_HEAD_STIFF.allocate(6, 6, c.NCTSTI) &&
        a.EDGE_LOAD_KEY.allocate(3, c.NEDLD) &&
        a.EDGE_LOAD.allocate(3, c.NEDLD) && a.EDGE_STIFF_KEY.allocate(3, c.NEDST) &&
        a.EDGE_STIFF.allocate(3, c.NEDST) && a.ASDIS.allocate(6 * npoin) && a.TSDIS.allocate(6 * npoin) &&
        a.DSDIS.allocate(6 * npoin) && a.NODAL_RHS.allocate(6 * npoin) && a.ELEMENT_VECTORS.allocate(nevab, nelem) &&
        a.ELEMENT_STIFFNESS.allocate(nevab, nevab, nelem) &&
        a.PLATE_STRESS_RECORDS.allocate(PLATE_STRESS_RECORD_LENGTH, nelem) &&
        a.NODAL_STRESS_SUM.allocate(c.NSTRE, npoin) && a.NODAL_STRESS_WEIGHT.allocate(npoin);
    // Arrays obtained before the failing one are still held, so all are released before the
    // failure is reported.
    if (!ok) {
        RELEASE_PLATE_FE_ARRAYS();
        STATUS = ZORVA_STATUS_PLATE_NO_MEMORY;
        ADD_ERROR_DETAIL("    THE PLATE'S WORK ARRAYS CANNOT BE OBTAINED (NPOIN " + std::to_string(c.NPOIN) +
                         ", NELEM " + std::to_string(c.NELEM) + ")");
    }
}
