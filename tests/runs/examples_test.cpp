// Whole runs of the two example input files. The steps of a run are called one
// by one so that the storage can be looked at as read and as converted; every
// expected value is taken by hand from the example file. Then one complete run
// of each example through the entry.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "base/storage_reset.h"
#include "fileio/units.h"
#include "input/convert_input_units.h"
#include "input/read_input.h"
#include "model/cap_input.h"
#include "model/cross_section_input.h"
#include "model/curve_file_options.h"
#include "model/curve_gen_lists.h"
#include "model/dist_load_sets.h"
#include "model/envelope_options.h"
#include "model/input_control_record.h"
#include "model/input_py_curves.h"
#include "model/load_case_table.h"
#include "model/load_combination_table.h"
#include "model/pile_geom.h"
#include "model/pile_group_input.h"
#include "model/pile_property_input.h"
#include "model/py_curve_table.h"
#include "model/py_modifier_table.h"
#include "model/py_requests.h"
#include "model/run_title.h"
#include "model/section_mphi_input.h"
#include "model/soil_layer_input.h"
#include "model/soil_movement_input.h"
#include "run/run_steps.h"
#include "support/input_fixture.h"
#include "support/run_folder.h"
#include "zorva.h"

namespace {

// The section header lines of each example, in file order.
const std::vector<std::string> HEADERS_2D = {
    "* CONTROL PARAMETERS",   "* PILE CAP",        "* LOAD CASES",
    "* LOAD COMBINATIONS",    "* DISTRIBUTED LOAD SETS",
    "* PILE GROUPS",          "* PILE PROPERTIES", "* CROSS SECTIONS",
    "* SOIL LAYERS",          "* PRINTED P-Y CURVES",
    "* LOAD-SETTLEMENT CURVES TO GENERATE",
    "* MOMENT-CURVATURE DATA OF THE CROSS SECTIONS",
    "* CURVE FILE OPTIONS",
};
const std::vector<std::string> HEADERS_3D = {
    "* CONTROL PARAMETERS",   "* PILE CAP",        "* LOAD CASES",
    "* LOAD COMBINATIONS",    "* DISTRIBUTED LOAD SETS",
    "* PILE GROUPS",          "* PILE PROPERTIES", "* CROSS SECTIONS",
    "* SOIL LAYERS",          "* USER P-Y CURVES",
    "* LOAD-SETTLEMENT CURVES TO GENERATE",
    "* TORQUE-ROTATION CURVES TO GENERATE",
    "* MOMENT-CURVATURE DATA OF THE CROSS SECTIONS",
    "* P-Y MODIFICATION FACTORS",
    "* FREE-FIELD SOIL MOVEMENT",
};

const char* const FIXED_CLOCK = "2016 03 05 09 07 03";
const char* const DATE_LINE = "               Date:  March 05, 2016     Time:  09:07:03\n";

std::string pad80(const std::string& s) { return s + std::string(80 - s.size(), ' '); }

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

// The "READING" lines of a runtime log, in order.
std::vector<std::string> reading_lines(const std::string& log) {
    std::vector<std::string> out;
    for (const std::string& line : lines_of(log)) {
        if (line.rfind("     READING ", 0) == 0) out.push_back(line);
    }
    return out;
}

std::vector<std::string> expected_reading_lines(const std::vector<std::string>& headers) {
    std::vector<std::string> out = {"     READING * TITLE AND VERSION"};
    for (const std::string& h : headers) out.push_back("     READING " + pad80(h));
    return out;
}

class Examples : public ::testing::Test {
protected:
    void SetUp() override {
        const char* old = std::getenv("ZORVA_DATE_TIME");
        had_clock_ = old != nullptr;
        if (had_clock_) old_clock_ = old;
        setenv("ZORVA_DATE_TIME", FIXED_CLOCK, 1);
    }
    void TearDown() override {
        // A failed check must not leave run files open for the next test.
        UNIT_CLOSE_ALL();
        if (had_clock_)
            setenv("ZORVA_DATE_TIME", old_clock_.c_str(), 1);
        else
            unsetenv("ZORVA_DATE_TIME");
    }

    // Copies the example into the run folder as run.inp and writes Names.dat
    // with the full paths of the folder's files.
    void prepare(const char* example) {
        const std::string text = READ_WHOLE_FILE(std::string(ZORVA_SOURCE_DIR "/examples/") + example);
        ASSERT_FALSE(text.empty()) << example;
        folder.write_file("run.inp", text);
        std::vector<std::string> names = folder.default_names();
        for (int rec = 5; rec <= 27; ++rec) names[rec - 1] = folder.path(names[rec - 1]);
        folder.write_names(names);
    }

    // Opens the run files and reads the input: the storage holds the values as read.
    static void open_and_read() {
        RESET_ALL_STORAGE();
        int st = 0;
        OPEN_RUN_FILES(st);
        ASSERT_EQ(st, 0);
        READ_INPUT(st);
        ASSERT_EQ(st, 0) << InputFixture::error_detail();
    }

    static void convert() {
        int st = 0;
        CONVERT_INPUT_UNITS(st);
        EXPECT_EQ(st, 0);
    }

    static void finish() {
        int st = 0;
        FINISH_RUN(st);
        EXPECT_EQ(st, 0);
    }

    // The log lists every header in file order; the results, plot-data and
    // echo files name the files of Names.dat; every report has the date line
    // of the fixed clock.
    void check_log_and_headers(const std::vector<std::string>& headers, const std::string& title1) {
        const std::string log = folder.read_file("run.log");
        EXPECT_EQ(reading_lines(log), expected_reading_lines(headers)) << log;
        EXPECT_NE(log.find("\n            " + pad80(title1) + "\n"), std::string::npos) << log;

        const std::string block = "     Path to file locations      : " + folder.dir() + "/\n" +
                                  "     Name of input data file     : run.inp\n"
                                  "     Name of output echo file    : run.echo\n"
                                  "     Name of output results file : run.out\n"
                                  "     Name of output summary file : run.sum\n"
                                  "     Name of plot output file    : run.plot\n"
                                  "     Name of runtime file        : run.log\n";
        for (const char* file : {"run.out", "run.pdat", "run.echo"}) {
            const std::string text = folder.read_file(file);
            const std::size_t at = text.find(block);
            EXPECT_NE(at, std::string::npos) << file << ":\n" << text;
            EXPECT_EQ(text.rfind("     " + std::string(73, '='), at), at - 5 - 73 - 3) << file;
        }
        for (const char* file : {"run.log", "run.out", "run.pdat", "run.echo", "run.sum"}) {
            EXPECT_NE(folder.read_file(file).find(DATE_LINE), std::string::npos) << file;
        }
        EXPECT_EQ(log.find("ERROR"), std::string::npos) << log;
    }

    RunFolder folder;

private:
    bool had_clock_ = false;
    std::string old_clock_;
};

TEST_F(Examples, TwoDimensionalExampleAsReadAndConverted) {
    ASSERT_NO_FATAL_FAILURE(prepare("example2d.inp"));
    ASSERT_NO_FATAL_FAILURE(open_and_read());

    // Titles and control record.
    EXPECT_EQ(RUN_TITLE(0), "END ");
    EXPECT_EQ(RUN_TITLE(1), "EXAM");
    EXPECT_EQ(RUN_TITLE(21), "ENGL");
    const InputControlRecord& c = INPUT_CONTROL_RECORD;
    EXPECT_EQ(c.UNIT_SYSTEM, 1);
    EXPECT_EQ(c.ANALYSIS_DIM, 2);
    EXPECT_EQ(c.PY_PRINT_FLAG, 1);
    EXPECT_EQ(c.BATTER_DEPTH_FLAG, 1);
    EXPECT_EQ(c.KIPS_FLAG, 1);
    EXPECT_EQ(c.CURVE_FILE_FLAG, 1);
    EXPECT_EQ(c.CURVE_FILE_BINARY, 0);
    EXPECT_EQ(GROUP_MOVEMENT_YZ(1), 1.0);
    EXPECT_EQ(GROUP_MOVEMENT_YZ(2), 1.0);

    // Pile cap, in feet as read.
    EXPECT_EQ(CAP_DIMENSIONS(1), 22.0);
    EXPECT_EQ(CAP_DIMENSIONS(2), 30.0);
    EXPECT_EQ(CAP_DIMENSIONS(3), 4.0);

    // Load cases, envelopes, combinations, distributed loads.
    const LoadCaseTable& t = LOAD_CASE_TABLE;
    EXPECT_EQ(t.NUM_LOAD_CASES, 2);
    EXPECT_EQ(ENVELOPE_OPTIONS.CASE_ENV_FLAG, 1);
    EXPECT_EQ(ENVELOPE_OPTIONS.CASE_ENV_STEP, 2);
    EXPECT_EQ(ENVELOPE_OPTIONS.CASE_ENV_COLUMNS(24), 1);
    EXPECT_EQ(ENVELOPE_OPTIONS.CASE_ENV_COLUMNS(19), 0);
    EXPECT_EQ(t.CASE_NAME(1), "DEAD LOAD OF SUPERSTRUCTURE ON TWO GIRDER LINES");
    EXPECT_EQ(t.CASE_CONTROL_INT(1, 4), 1);
    EXPECT_EQ(t.CASE_CONTROL_INT(1, 7), 100);
    EXPECT_EQ(t.CASE_CONTROL_REAL(1, 1), 1.0E-4);
    EXPECT_EQ(t.CASE_PRINT_OPTION(1), 2);
    EXPECT_EQ(t.CASE_COLUMNS(1, 18), 1);
    EXPECT_EQ(t.CASE_NCONC(1), 2);
    EXPECT_EQ(t.CASE_CONC_LOAD(1, 2, 1), 600000.0);
    EXPECT_EQ(t.CASE_CONC_LOAD(1, 2, 7), -4.0);
    EXPECT_EQ(t.CASE_CONC_LOAD(1, 2, 8), 5.0);
    EXPECT_EQ(t.CASE_NDIST(1), 0);
    EXPECT_EQ(t.CASE_OPTION_INT(2, 1), 5);
    EXPECT_EQ(t.CASE_OPTION_INT(2, 7), 1);
    EXPECT_EQ(t.CASE_CONC_LOAD(2, 1, 2), 45000.0);
    EXPECT_EQ(t.CASE_CONC_LOAD(2, 1, 7), -6.0);
    EXPECT_EQ(t.CASE_NDIST(2), 1);
    EXPECT_EQ(t.CASE_DIST_INT(2, 1, 2), 1);
    EXPECT_EQ(t.CASE_DIST_INT(2, 1, 4), 4);
    EXPECT_EQ(t.CASE_DIST_INT(2, 1, 6), 1);
    EXPECT_EQ(t.CASE_DIST_FACTOR_Y(2, 1), 1.0);
    EXPECT_EQ(t.CASE_NLEVEL(2), 0);
    const LoadCombinationTable& b = LOAD_COMBINATION_TABLE;
    EXPECT_EQ(b.NUM_LOAD_COMBS, 2);
    EXPECT_EQ(ENVELOPE_OPTIONS.COMB_ENV_FLAG, 1);
    EXPECT_EQ(b.COMB_NAME(2), "SERVICE I: 1.00 DL + 1.00 WA");
    EXPECT_EQ(b.COMB_RF(1, 1), 0.9);
    EXPECT_EQ(b.COMB_NCASES(1), 2);
    EXPECT_EQ(b.COMB_CASE_NO(1, 2), 2);
    EXPECT_EQ(b.COMB_CASE_FACTOR(1, 1), 1.25);
    EXPECT_EQ(b.COMB_PRINT_INT(2, 1), 1);
    const DistLoadSets& d = DIST_LOAD_SETS;
    EXPECT_EQ(d.NUM_DLSETS, 1);
    EXPECT_EQ(d.DLSET_NPTS(1), 3);
    EXPECT_EQ(d.DLSET_DEPTH(1, 2), 5.0);
    EXPECT_EQ(d.DLSET_LOAD(1, 2), 20.0);

    // Group rows, property, cross sections.
    const PileGroupInput& g = PILE_GROUP_INPUT;
    EXPECT_EQ(g.NUM_GROUPS_2D, 4);
    EXPECT_EQ(g.NUM_GROUPS_3D, 0);
    const int row1[7] = {2, 6, 1, 0, 0, 0, 2};
    for (int k = 1; k <= 7; ++k) EXPECT_EQ(g.GROUP2D_INT(1, k), row1[k - 1]) << k;
    EXPECT_EQ(g.GROUP2D_INT(2, 7), 1);
    EXPECT_EQ(g.GROUP2D_REAL_A(1, 2), 5.0);
    EXPECT_EQ(g.GROUP2D_REAL_A(4, 3), 0.8);
    EXPECT_EQ(g.GROUP2D_REAL_B(1, 2), -7.5);
    EXPECT_EQ(g.GROUP2D_REAL_B(1, 3), -14.0);
    EXPECT_EQ(g.GROUP2D_REAL_B(4, 4), 10.0);
    const PilePropertyInput& p = PILE_PROPERTY_INPUT;
    EXPECT_EQ(p.NUM_PILE_PROPS, 1);
    EXPECT_EQ(p.PROP_NSECT(1), 2);
    EXPECT_EQ(p.PROP_NINC(1), 100);
    EXPECT_EQ(p.PROP_LENGTH(1), 70.0);
    EXPECT_EQ(p.PROP_PILE_TYPE(1), 1);
    EXPECT_EQ(p.PROP_SECT_FROM(1, 2), 20.0);
    EXPECT_EQ(p.PROP_SECT_TO(1, 2), 70.0);
    EXPECT_EQ(p.PROP_SECT_XSEC(1, 2), 2);
    const CrossSectionInput& x = CROSS_SECTION_INPUT;
    EXPECT_EQ(x.NUM_CROSS_SECTIONS, 2);
    EXPECT_EQ(x.XSEC_NUMBER(1), 1);
    EXPECT_EQ(x.XSEC_NONLINEAR(1), 1);
    EXPECT_EQ(x.XSEC_NAME(1), "PIPE 16 X 0.500 (TOP, NONLINEAR)");
    EXPECT_EQ(x.XSEC_ELASTIC(1, 11), 731.94);
    EXPECT_EQ(x.XSEC_ELASTIC(1, 29), 731.94);  // bottom = top
    EXPECT_EQ(x.XSEC_NL_KIND(1), 7);
    EXPECT_EQ(x.XSEC_NL_REAL(1, 10), 16.0);
    EXPECT_EQ(x.XSEC_NL_REAL(1, 11), 0.5);
    EXPECT_EQ(x.XSEC_NL_REAL(1, 14), 50000.0);
    EXPECT_EQ(x.XSEC_NL_NAME(1), "NONE");
    EXPECT_EQ(x.XSEC_NONLINEAR(2), 0);
    EXPECT_EQ(x.XSEC_ELASTIC(2, 2), 15.25);
    EXPECT_EQ(x.XSEC_ELASTIC(2, 20), 15.25);
    EXPECT_EQ(x.XSEC_ELASTIC(2, 17), 29.0E6);
    EXPECT_EQ(x.XSEC_AISC_NAME(2), "NONE");

    // Soil layers (feet, lb/ft^3, lb/ft^2 as read).
    const SoilLayerInput& s = SOIL_LAYER_INPUT;
    EXPECT_EQ(s.NUM_SOIL_LAYERS_IN, 3);
    EXPECT_EQ(s.LAYER_SOIL_MODEL(1), 1);
    EXPECT_EQ(s.LAYER_SOIL_MODEL(2), 4);
    EXPECT_EQ(s.LAYER_SOIL_MODEL(3), 3);
    EXPECT_EQ(s.LAYER_NROWS(2), 2);
    EXPECT_EQ(s.LAYER_NVALS(2), 9);
    EXPECT_EQ(s.LAYER_DATA(1, 1), 10.0);
    EXPECT_EQ(s.LAYER_DATA(3, 2), 90.0);
    EXPECT_EQ(s.LAYER_DATA(1, layer_value_column(1, 1)), 50.0);
    EXPECT_EQ(s.LAYER_DATA(1, layer_value_column(2, 1)), 52.0);
    EXPECT_EQ(s.LAYER_DATA(1, layer_value_column(2, 2)), 700.0);
    EXPECT_EQ(s.LAYER_DATA(2, layer_value_column(1, 3)), 34.0);
    EXPECT_EQ(s.LAYER_DATA(2, layer_value_column(2, 3)), 36.0);
    EXPECT_EQ(s.LAYER_DATA(2, layer_value_column(1, 4)), 60.0);
    EXPECT_EQ(s.LAYER_DATA(3, layer_value_column(1, 6)), 0.005);

    // Printed p-y curves, generation list, moment-curvature data, curve file.
    const PyRequests& q = PY_REQUESTS;
    EXPECT_EQ(q.NUM_PY_REQUESTS, 2);
    EXPECT_EQ(q.PYREQ_PILE(1), 1);
    EXPECT_EQ(q.PYREQ_NY(1), 0);
    EXPECT_EQ(q.PYREQ_PILE(2), 4);
    EXPECT_EQ(q.PYREQ_DEPTH(2), 30.0);
    EXPECT_EQ(q.PYREQ_NY(2), 5);
    EXPECT_EQ(q.PYREQ_Y(2, 5), 1.0);
    EXPECT_EQ(CURVE_GEN_LISTS.NUM_LS_GEN, 2);
    EXPECT_EQ(CURVE_GEN_LISTS.LS_GEN_PILE(1), 2);
    EXPECT_EQ(CURVE_GEN_LISTS.LS_GEN_PILE(2), 1);
    EXPECT_EQ(CURVE_GEN_LISTS.NUM_TR_GEN, 0);
    const SectionMphiInput& m = SECTION_MPHI_INPUT;
    EXPECT_EQ(m.NUM_SEC_MPHI, 2);
    EXPECT_EQ(m.SMPHI_NPTS1(1, 0), 2);
    EXPECT_EQ(m.SMPHI_AXIAL1(1, 2), 200000.0);
    EXPECT_EQ(m.SMPHI_A1(1, 1, 0), 6.008E6);
    EXPECT_EQ(m.SMPHI_NPTS1(1, 2), 7);
    EXPECT_EQ(m.SMPHI_A1(1, 2, 3), 3.823E6);
    EXPECT_EQ(m.SMPHI_B1(1, 2, 3), 1.801E-4);
    EXPECT_EQ(m.SMPHI_ITEM_2(1), 0);
    EXPECT_EQ(m.SMPHI_NPTS2(1, 0), 0);
    EXPECT_EQ(m.SMPHI_NPTS1(2, 0), 0);
    const CurveFileOptions& o = CURVE_FILE_OPTIONS;
    EXPECT_EQ(o.CURVE_FILE_PARAM, 10);
    EXPECT_EQ(o.CURVE_FILE_YLIST_FLAG, 1);
    EXPECT_EQ(o.CURVE_FILE_LIST2_FLAG, 0);
    EXPECT_EQ(o.CURVE_FILE_NY, 5);
    EXPECT_EQ(o.CURVE_FILE_Y(5), 2.0);
    EXPECT_EQ(SOIL_MOVEMENT_INPUT.NUM_SOILMOVE_POINTS, 0);

    convert();

    // Feet to inches; per cubic and square foot to per cubic and square inch;
    // forces, angles, factors and the cross sections (inches) unchanged.
    EXPECT_EQ(PILE_GEOM.NPILE, 4);
    EXPECT_EQ(CAP_DIMENSIONS(1), 22.0 * 12.0);
    EXPECT_EQ(CAP_DIMENSIONS(3), 4.0 * 12.0);
    EXPECT_EQ(t.CASE_CONC_LOAD(1, 2, 1), 600000.0);
    EXPECT_EQ(t.CASE_CONC_LOAD(1, 2, 7), -4.0 * 12.0);
    EXPECT_EQ(t.CASE_CONC_LOAD(1, 2, 8), 5.0 * 12.0);
    EXPECT_EQ(t.CASE_CONC_LOAD(2, 1, 7), -6.0 * 12.0);
    EXPECT_EQ(d.DLSET_DEPTH(1, 3), 10.0 * 12.0);
    EXPECT_EQ(d.DLSET_LOAD(1, 3), 10.0);
    EXPECT_EQ(g.GROUP2D_REAL_A(1, 2), 5.0 * 12.0);
    EXPECT_EQ(g.GROUP2D_REAL_A(4, 3), 0.8);
    EXPECT_EQ(g.GROUP2D_REAL_B(1, 2), -7.5 * 12.0);
    EXPECT_EQ(g.GROUP2D_REAL_B(1, 3), -14.0);
    EXPECT_EQ(g.GROUP2D_REAL_B(4, 4), 10.0 * 12.0);
    EXPECT_EQ(p.PROP_LENGTH(1), 70.0 * 12.0);
    EXPECT_EQ(p.PROP_SECT_FROM(1, 0), 0.0);
    EXPECT_EQ(p.PROP_SECT_FROM(1, 2), 20.0 * 12.0);
    EXPECT_EQ(p.PROP_SECT_TO(1, 2), 70.0 * 12.0);
    EXPECT_EQ(x.XSEC_ELASTIC(1, 11), 731.94);
    EXPECT_EQ(x.XSEC_ELASTIC(2, 2), 15.25);
    EXPECT_EQ(x.XSEC_NL_REAL(1, 10), 16.0);
    EXPECT_EQ(s.LAYER_DATA(1, 1), 10.0 * 12.0);
    EXPECT_EQ(s.LAYER_DATA(3, 2), 90.0 * 12.0);
    EXPECT_EQ(s.LAYER_DATA(1, layer_value_column(1, 1)), 50.0 / 12.0 / 12.0 / 12.0);
    EXPECT_EQ(s.LAYER_DATA(1, layer_value_column(2, 1)), 52.0 / 12.0 / 12.0 / 12.0);
    EXPECT_EQ(s.LAYER_DATA(1, layer_value_column(1, 2)), 400.0 / 12.0 / 12.0);
    EXPECT_EQ(s.LAYER_DATA(3, layer_value_column(2, 2)), 2500.0 / 12.0 / 12.0);
    EXPECT_EQ(s.LAYER_DATA(2, layer_value_column(1, 3)), 34.0);
    EXPECT_EQ(s.LAYER_DATA(2, layer_value_column(1, 4)), 60.0);
    EXPECT_EQ(s.LAYER_DATA(3, layer_value_column(1, 6)), 0.005);
    EXPECT_EQ(q.PYREQ_DEPTH(1), 15.0 * 12.0);
    EXPECT_EQ(q.PYREQ_DEPTH(2), 30.0 * 12.0);
    EXPECT_EQ(q.PYREQ_Y(2, 5), 1.0);
    EXPECT_EQ(m.SMPHI_A1(1, 2, 3), 3.823E6);
    EXPECT_EQ(o.CURVE_FILE_Y(5), 2.0);

    finish();
    check_log_and_headers(HEADERS_2D,
                          "EXAMPLE 2D: BRIDGE BENT ON FOUR ROWS OF DRIVEN STEEL PIPE PILES");
}

TEST_F(Examples, ThreeDimensionalExampleAsReadAndConverted) {
    ASSERT_NO_FATAL_FAILURE(prepare("example3d.inp"));
    ASSERT_NO_FATAL_FAILURE(open_and_read());

    EXPECT_EQ(RUN_TITLE(21), "SI U");
    const InputControlRecord& c = INPUT_CONTROL_RECORD;
    EXPECT_EQ(c.UNIT_SYSTEM, 2);
    EXPECT_EQ(c.ANALYSIS_DIM, 3);
    EXPECT_EQ(c.PY_INPUT_FLAG, 1);
    EXPECT_EQ(c.GROUP_FACTOR_MODE, 3);
    EXPECT_EQ(c.PY_PRINT_FLAG, 0);
    EXPECT_EQ(c.PY_MODIFIER_FLAG, 1);
    EXPECT_EQ(c.SOIL_MOVEMENT_FLAG, 1);
    EXPECT_EQ(c.CURVE_FILE_FLAG, 0);
    // Mode 3 reads the predefined movement record.
    EXPECT_EQ(GROUP_MOVEMENT_YZ(1), 1.0);
    EXPECT_EQ(GROUP_MOVEMENT_YZ(2), 0.0);
    EXPECT_EQ(CAP_DIMENSIONS(3), 1.2);

    const LoadCaseTable& t = LOAD_CASE_TABLE;
    EXPECT_EQ(t.NUM_LOAD_CASES, 2);
    EXPECT_EQ(ENVELOPE_OPTIONS.CASE_ENV_FLAG, 0);
    EXPECT_EQ(t.CASE_NAME(2), "EARTHQUAKE, LONGITUDINAL WITH 30 PERCENT TRANSVERSE");
    EXPECT_EQ(t.CASE_CONTROL_INT(2, 4), 0);  // cyclic
    EXPECT_EQ(t.CASE_CONTROL_INT(2, 5), 10);
    EXPECT_EQ(t.CASE_CONTROL_REAL(2, 2), 1.0E-6);
    EXPECT_EQ(t.CASE_OPTION_INT(2, 1), 2);
    EXPECT_EQ(t.CASE_CONC_LOAD(1, 1, 1), 4500.0);
    EXPECT_EQ(t.CASE_CONC_LOAD(2, 1, 2), 600.0);
    EXPECT_EQ(t.CASE_CONC_LOAD(2, 1, 4), 180.0);
    EXPECT_EQ(t.CASE_CONC_LOAD(2, 1, 6), 150.0);
    EXPECT_EQ(t.CASE_CONC_LOAD(2, 1, 7), -6.0);
    EXPECT_EQ(t.CASE_CONC_LOAD(2, 1, 9), 0.5);
    EXPECT_EQ(LOAD_COMBINATION_TABLE.NUM_LOAD_COMBS, 1);
    EXPECT_EQ(LOAD_COMBINATION_TABLE.COMB_NAME(1), "EXTREME EVENT I: 1.00 DL + 1.00 EQ");
    EXPECT_EQ(LOAD_COMBINATION_TABLE.COMB_CASE_NO(1, 2), 2);
    EXPECT_EQ(DIST_LOAD_SETS.NUM_DLSETS, 0);

    const PileGroupInput& g = PILE_GROUP_INPUT;
    EXPECT_EQ(g.NUM_GROUPS_3D, 6);
    EXPECT_EQ(g.NUM_GROUPS_2D, 0);
    const int row1[10] = {2, 2, 1, 1, 0, 0, 1, 0, 2, 1};
    for (int k = 1; k <= 10; ++k) EXPECT_EQ(g.GROUP3D_INT(1, k), row1[k - 1]) << k;
    EXPECT_EQ(g.GROUP3D_INT(3, 9), 1);
    EXPECT_EQ(g.GROUP3D_REAL_A(6, 7), 1.0);
    EXPECT_EQ(g.GROUP3D_REAL_B(1, 2), -2.0);
    EXPECT_EQ(g.GROUP3D_REAL_B(2, 3), 1.2);
    EXPECT_EQ(g.GROUP3D_REAL_B(1, 4), 180.0);
    EXPECT_EQ(g.GROUP3D_REAL_B(1, 5), 80.0);
    EXPECT_EQ(g.GROUP3D_REAL_B(3, 5), 90.0);
    EXPECT_EQ(PILE_PROPERTY_INPUT.PROP_NINC(1), 80);
    EXPECT_EQ(PILE_PROPERTY_INPUT.PROP_LENGTH(1), 20.0);

    const CrossSectionInput& x = CROSS_SECTION_INPUT;
    EXPECT_EQ(x.NUM_CROSS_SECTIONS, 1);
    EXPECT_EQ(x.XSEC_NAME(1), "PIPE 610 X 12.7");
    EXPECT_EQ(x.XSEC_SHAPE(1), 1);
    EXPECT_EQ(x.XSEC_NONLINEAR(1), 0);
    EXPECT_EQ(x.XSEC_TAPERED(1), 0);
    EXPECT_EQ(x.XSEC_ELASTIC(1, 1), 610.0);
    EXPECT_EQ(x.XSEC_ELASTIC(1, 10), 23831.2);
    EXPECT_EQ(x.XSEC_ELASTIC(1, 11), 1.06326E9);
    EXPECT_EQ(x.XSEC_ELASTIC(1, 30), 1.06326E9);  // bottom = top

    const SoilLayerInput& s = SOIL_LAYER_INPUT;
    EXPECT_EQ(s.NUM_SOIL_LAYERS_IN, 3);
    EXPECT_EQ(s.LAYER_SOIL_MODEL(1), 5);
    EXPECT_EQ(s.LAYER_SOIL_MODEL(2), 8);
    EXPECT_EQ(s.LAYER_SOIL_MODEL(3), 2);
    EXPECT_EQ(s.LAYER_DATA(2, 1), 3.0);
    EXPECT_EQ(s.LAYER_DATA(1, layer_value_column(1, 8)), 15.0);
    EXPECT_EQ(s.LAYER_DATA(1, layer_value_column(2, 8)), 25.0);
    EXPECT_EQ(s.LAYER_DATA(3, layer_value_column(2, 2)), 150.0);

    const InputPyCurves& u = INPUT_PY_CURVES;
    EXPECT_EQ(u.NUM_PY_SETS, 1);
    EXPECT_EQ(u.PYSET_NCURVE(1, 0), 5);
    EXPECT_EQ(u.PYSET_NCURVE(1, 3), 5);
    EXPECT_EQ(u.PYSET_P(1, 2, 0), 1.5);
    EXPECT_EQ(u.PYSET_P(1, 3, 5), 160.0);
    EXPECT_EQ(u.PYSET_Y(1, 3, 5), 0.06);
    EXPECT_EQ(u.PYSET_P(1, 5, 0), 30.0);
    EXPECT_EQ(u.PYSET_P(1, 5, 5), 1600.0);
    EXPECT_EQ(PY_CURVE_TABLE.PYC_NSETS, 0);  // set by the conversion
    EXPECT_EQ(CURVE_GEN_LISTS.NUM_LS_GEN, 2);
    EXPECT_EQ(CURVE_GEN_LISTS.LS_GEN_PILE(1), 3);
    EXPECT_EQ(CURVE_GEN_LISTS.NUM_TR_GEN, 1);
    EXPECT_EQ(CURVE_GEN_LISTS.TR_GEN_PILE(1), 3);
    const SectionMphiInput& m = SECTION_MPHI_INPUT;
    EXPECT_EQ(m.NUM_SEC_MPHI, 1);
    EXPECT_EQ(m.SMPHI_ITEM_1(1), 1);
    EXPECT_EQ(m.SMPHI_NPTS1(1, 0), 0);
    EXPECT_EQ(m.SMPHI_ITEM_2(1), 1);  // direction 2 is read in three dimensions
    EXPECT_EQ(m.SMPHI_NPTS2(1, 0), 0);
    const PyModifierTable& f = PY_MODIFIER_TABLE;
    EXPECT_EQ(f.NUM_PYMOD_SETS, 1);
    EXPECT_EQ(f.PYMOD_NROWS(1), 3);
    EXPECT_EQ(f.PYMOD_DEPTH(1, 2), 2.0);
    EXPECT_EQ(f.PYMOD_PMULT(1, 2), 0.75);
    const SoilMovementInput& v = SOIL_MOVEMENT_INPUT;
    EXPECT_EQ(v.NUM_SOILMOVE_POINTS, 4);
    EXPECT_EQ(v.SOILMOVE_DEPTH(3), 6.0);
    EXPECT_EQ(v.SOILMOVE_Y(2), 0.04);
    EXPECT_EQ(v.SOILMOVE_Z(2), 0.015);
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(v.SOILMOVE_Y_INPUT(k), v.SOILMOVE_Y(k)) << k;
        EXPECT_EQ(v.SOILMOVE_Z_INPUT(k), v.SOILMOVE_Z(k)) << k;
    }
    EXPECT_EQ(CURVE_FILE_OPTIONS.CURVE_FILE_PARAM, 0);  // no curve-file section

    convert();

    // SI: lengths, coordinates and depths stay in metres; the section values
    // go from millimetres (squared, to the fourth) to metres.
    EXPECT_EQ(PILE_GEOM.NPILE, 6);
    EXPECT_EQ(CAP_DIMENSIONS(3), 1.2);
    EXPECT_EQ(t.CASE_CONC_LOAD(2, 1, 7), -6.0);
    EXPECT_EQ(t.CASE_CONC_LOAD(2, 1, 9), 0.5);
    EXPECT_EQ(g.GROUP3D_REAL_B(1, 2), -2.0);
    EXPECT_EQ(g.GROUP3D_REAL_B(1, 5), 80.0);
    EXPECT_EQ(PILE_PROPERTY_INPUT.PROP_LENGTH(1), 20.0);
    EXPECT_EQ(x.XSEC_ELASTIC(1, 1), 610.0 / 1000.0);
    EXPECT_EQ(x.XSEC_ELASTIC(1, 2), 584.6 / 1000.0);
    EXPECT_EQ(x.XSEC_ELASTIC(1, 19), 610.0 / 1000.0);
    EXPECT_EQ(x.XSEC_ELASTIC(1, 10), 23831.2 / 1000.0 / 1000.0);
    EXPECT_EQ(x.XSEC_ELASTIC(1, 11), 1.06326E9 / 1000.0 / 1000.0 / 1000.0 / 1000.0);
    EXPECT_EQ(x.XSEC_ELASTIC(1, 12), 1.06326E9 / 1000.0 / 1000.0 / 1000.0 / 1000.0);
    EXPECT_EQ(x.XSEC_ELASTIC(1, 29), 1.06326E9 / 1000.0 / 1000.0 / 1000.0 / 1000.0);
    EXPECT_EQ(x.XSEC_ELASTIC(1, 9), 77.2E6);
    EXPECT_EQ(x.XSEC_ELASTIC(1, 14), 1.64167E5);
    EXPECT_EQ(x.XSEC_ELASTIC(1, 17), 200.0E6);
    EXPECT_EQ(s.LAYER_DATA(2, 1), 3.0);
    EXPECT_EQ(s.LAYER_DATA(1, layer_value_column(1, 1)), 18.0);
    EXPECT_EQ(s.LAYER_DATA(3, layer_value_column(2, 2)), 150.0);
    EXPECT_EQ(u.PYSET_P(1, 2, 0), 1.5);
    EXPECT_EQ(PY_CURVE_TABLE.PYC_NSETS, 1);
    EXPECT_EQ(f.PYMOD_DEPTH(1, 2), 2.0);
    EXPECT_EQ(v.SOILMOVE_DEPTH(3), 6.0);
    EXPECT_EQ(v.SOILMOVE_Y(1), 0.05);

    finish();
    check_log_and_headers(HEADERS_3D,
                          "EXAMPLE 3D: SIX-PILE GROUP UNDER A BRIDGE PIER, FOUR BATTERED CORNER PILES");
}

TEST_F(Examples, EachExampleRunsThroughTheEntry) {
    // Both examples are analysed to their last table.
    for (const auto& e : {std::pair{"example2d.inp", &HEADERS_2D}, std::pair{"example3d.inp", &HEADERS_3D}}) {
        SCOPED_TRACE(e.first);
        ASSERT_NO_FATAL_FAILURE(prepare(e.first));
        EXPECT_EQ(IZORVA(ZORVA_REQUEST_CODE), ZORVA_STATUS_COMPLETED);
        const std::string log = folder.read_file("run.log");
        EXPECT_EQ(reading_lines(log), expected_reading_lines(*e.second)) << log;
        EXPECT_NE(log.find("     ANALYSIS COMPLETED\n"), std::string::npos) << log;
        EXPECT_EQ(log.find("ERROR"), std::string::npos) << log;
        EXPECT_NE(folder.read_file("run.out").find("* TABLE M *"), std::string::npos);
    }
    // Every loading of the 3D example is solved for its whole load.
    const std::string stat = folder.read_file("run.stat");
    std::size_t count = 0;
    for (std::size_t at = stat.find("    1 ANALYSIS COMPLETED\n"); at != std::string::npos;
         at = stat.find("    1 ANALYSIS COMPLETED\n", at + 1))
        ++count;
    EXPECT_EQ(count, 3u) << stat;
}

}  // namespace
