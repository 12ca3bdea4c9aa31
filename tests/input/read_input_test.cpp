// The frame of the input reading: title lines, control record, pile cap, and
// the located messages of a malformed file.
#include <gtest/gtest.h>

#include <string>

#include "fileio/unit_numbers.h"
#include "fileio/units.h"
#include "input/read_input.h"
#include "model/cap_input.h"
#include "model/current_loading_control.h"
#include "model/curve_file_settings.h"
#include "model/group_factor_block.h"
#include "model/input_control_record.h"
#include "model/numeric_constants.h"
#include "model/run_file_names.h"
#include "model/run_title.h"
#include "run/run_steps.h"
#include "support/input_fixture.h"
#include "zorva.h"

namespace {

const std::string TITLES = "FIRST TITLE\nSECOND TITLE LINE THAT IS LONGER THAN EIGHTY CHARACTERS, SO IT IS CUT AT ITS 80TH CHAR\n";
const std::string REST =
    "LOAD CASES\n0 0 0 0 0\nLOAD COMBINATIONS\n0 0 0 0 0\nDISTRIBUTED LOADS\n0\nPILE GROUPS\n0\nPILE PROPERTIES\n0\n"
    "CROSS SECTIONS\n0\nSOIL LAYERS\n0\nGENERATION LIST\n0\n";

int read(InputFixture& fx) {
    RUN_FILE_NAMES.PATH(24) = fx.folder.path("run.crv");
    int st = 0;
    READ_INPUT(st);
    return st;
}

TEST(ReadInput, TitlesControlRecordAndCap) {
    // The control record over three lines, text after its last value ignored;
    // movement record for mode 3; cap list, embedded-cap and plate records.
    InputFixture fx(TITLES +
                    "CONTROL SECTION\n2 3 2 1 0 0 0 3 0 0\n0 0 0 0 0 0\n0 0 0 0 7 and a comment\n"
                    "0.5 -0.25\nCAP SECTION\n10 12 2 4 99 1\n2\n1\n5.5\n2\n1\n2\n"
                    "1 2 8 100 20 0.5\n0.5 1.5 4 6 3e7 0.2\n" +
                    REST + "TORSION LIST\n0\n");  // three dimensions: the torsion list too
    EXPECT_EQ(read(fx), 0) << InputFixture::error_detail();
    EXPECT_EQ(RUN_TITLE(0), "END ");
    EXPECT_EQ(RUN_TITLE(1), "FIRS");
    EXPECT_EQ(RUN_TITLE(3), "TLE ");
    EXPECT_EQ(RUN_TITLE(20), "    ");
    EXPECT_EQ(RUN_TITLE(21), "SECO");
    EXPECT_EQ(RUN_TITLE(40), " 80T");  // the line is cut at 80 characters
    const InputControlRecord& c = INPUT_CONTROL_RECORD;
    EXPECT_EQ(c.UNIT_SYSTEM, 2);
    EXPECT_EQ(c.ANALYSIS_DIM, 3);
    EXPECT_EQ(c.GROUP_FACTOR_MODE, 3);
    EXPECT_EQ(c.CURVE_FILE_FLAG, 0);
    EXPECT_EQ(c.CURVE_FILE_BINARY, 7);
    EXPECT_EQ(GROUP_MOVEMENT_YZ(1), 0.5);
    EXPECT_EQ(GROUP_MOVEMENT_YZ(2), -0.25);
    EXPECT_EQ(CAP_DIMENSIONS(1), 10.0);
    EXPECT_EQ(CAP_DIMENSIONS(3), 2.0);
    EXPECT_EQ(CAP_EQ_DIAMETER, 4.0);
    EXPECT_EQ(EMBEDDED_CAP_INPUT.EMB_CAP_MODEL, 1);
    EXPECT_EQ(EMBEDDED_CAP_INPUT.EMB_CAP_INCREMENTS, 8);
    EXPECT_EQ(EMBEDDED_CAP_INPUT.EMB_CAP_FHD_PARAMS(3), 0.5);
    EXPECT_EQ(CAP_PLATE_INPUT.CAP_PLATE_NY, 6);
    EXPECT_EQ(CAP_PLATE_INPUT.CAP_PLATE_E, 3e7);
    // Presets of the reader.
    EXPECT_EQ(NUMERIC_CONSTANTS.PI, 3.141592653589793);
    EXPECT_EQ(GROUP_FACTOR_BLOCK.GROUP_Y_MULT_Y(2501), 1.0);
    EXPECT_EQ(CURVE_FILE_SETTINGS.CURVE_FILE_PY_POINTS, 33);
    EXPECT_EQ(CURVE_FILE_SETTINGS.CURVE_FILE_AXIAL_POINTS, 19);
    EXPECT_EQ(CURRENT_LOADING_CONTROL.CURRENT_STIFFNESS_OPTION, 1);
    EXPECT_TRUE(fx.folder.exists("run.crv"));  // opened whatever the curve-file switch says
    const std::string log = fx.runtime_log();
    // After the short banner and the date: the first title line, then the
    // reading lines.
    EXPECT_NE(log.find("\n\n            FIRST TITLE" + std::string(69, ' ') +
                       "\n\n\n     READING * TITLE AND VERSION\n     READING CONTROL SECTION" + std::string(65, ' ') +
                       "\n"),
              std::string::npos)
        << log;
}

TEST(ReadInput, DefaultsWithoutOptionalCapRecords) {
    InputFixture fx(TITLES + "CONTROL\n1 2 1 0 0 0 0 2 0 0 0 0 0 0 0 0 0 0 0 0 0\nCAP\n0 0 0 0 0 0\n" + REST);
    EMBEDDED_CAP_INPUT.EMB_CAP_MODEL = 5;  // not from this run
    EXPECT_EQ(read(fx), 0);
    EXPECT_EQ(GROUP_MOVEMENT_YZ(1), 1.0);
    EXPECT_EQ(GROUP_MOVEMENT_YZ(2), 1.0);
    EXPECT_EQ(EMBEDDED_CAP_INPUT.EMB_CAP_MODEL, 0);
}

TEST(ReadInput, MalformedFrameRecords) {
    struct Case {
        const char* name;
        std::string text;
        int status;
        std::string detail;  // all detail lines
    };
    const Case cases[] = {
        {"no second title", "ONLY ONE TITLE\n", ZORVA_STATUS_INPUT_ENDS_EARLY,
         "SECTION: TITLE LINES\nRECORD 2 OF THE SECTION (SECOND TITLE LINE), LINE 2 OF THE FILE\n"
         "THE FILE ENDS WHERE A LINE OF TEXT WAS EXPECTED\n"},
        {"no control section", TITLES, ZORVA_STATUS_INPUT_ENDS_EARLY,
         "LINE 3 OF THE FILE: THE FILE ENDS WHERE A SECTION HEADER LINE WAS EXPECTED, THAT OF SECTION 1, THE "
         "CONTROL RECORD (ALWAYS PRESENT)\n"},
        {"short control record", TITLES + "CONTROL\n1 2 0\n", ZORVA_STATUS_INPUT_ENDS_EARLY,
         "SECTION: CONTROL\nRECORD 1 OF THE SECTION (CONTROL RECORD), LINE 4 OF THE FILE\n"
         "THE FILE ENDS WHERE AN INTEGER WAS EXPECTED\n"},
        {"real in the control record", TITLES + "CONTROL\n1 2.0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\n",
         ZORVA_STATUS_INPUT_BAD_VALUE,
         "SECTION: CONTROL\nRECORD 1 OF THE SECTION (CONTROL RECORD), LINE 4 OF THE FILE\n"
         "EXPECTED AN INTEGER, FOUND \"2.0\"\n"},
        {"dimension 4", TITLES + "CONTROL\n1 4 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\n", ZORVA_STATUS_INPUT_OPTION,
         "SECTION: CONTROL\nRECORD 1 OF THE SECTION (ANALYSIS_DIM (ITEM 2 OF THE CONTROL RECORD)), LINE 4 OF THE FILE\n"
         "ANALYSIS_DIM (ITEM 2 OF THE CONTROL RECORD) IS 4; IT MUST BE 2 OR 3\n"},
        {"word in the movement record", TITLES + "CONTROL\n1 2 0 0 0 0 0 4 0 0 0 0 0 0 0 0 0 0 0 0 0\n1.0 north\n",
         ZORVA_STATUS_INPUT_BAD_VALUE,
         "SECTION: CONTROL\nRECORD 2 OF THE SECTION (MOVEMENT RECORD), LINE 5 OF THE FILE\n"
         "EXPECTED A REAL NUMBER, FOUND \"north\"\n"},
        // A real written other than zero that reads as 0 would change the
        // model without a word.
        {"underflowing real in the movement record",
         TITLES + "CONTROL\n1 2 0 0 0 0 0 4 0 0 0 0 0 0 0 0 0 0 0 0 0\n1.0 -2.5e-400\n", ZORVA_STATUS_INPUT_VALUE,
         "SECTION: CONTROL\nRECORD 2 OF THE SECTION (MOVEMENT RECORD), LINE 5 OF THE FILE\n"
         "MOVEMENT RECORD: VALUE 2 OF THE RECORD IS WRITTEN -2.5e-400, WHICH READS AS 0; A VALUE OTHER THAN ZERO "
         "MUST BE AT LEAST 1.0E-30 IN MAGNITUDE\n"},
        // A control character of a title would reach every report raw.
        {"NUL in the first title", std::string("FIRST\0TITLE\n", 12) + "SECOND\n", ZORVA_STATUS_INPUT_BAD_VALUE,
         "SECTION: TITLE LINES\nRECORD 1 OF THE SECTION (FIRST TITLE LINE), LINE 1 OF THE FILE\n"
         "FIRST TITLE LINE: CHARACTER 6 IS THE CONTROL CHARACTER \\x00; A TEXT MAY HOLD ONLY PRINTABLE "
         "CHARACTERS AND BLANKS\n"},
        {"escape and tab in the second title", "FIRST\nSECOND \x1B[2J\tTITLE\n", ZORVA_STATUS_INPUT_BAD_VALUE,
         "SECTION: TITLE LINES\nRECORD 2 OF THE SECTION (SECOND TITLE LINE), LINE 2 OF THE FILE\n"
         "SECOND TITLE LINE: CHARACTER 8 IS THE CONTROL CHARACTER \\x1B; A TEXT MAY HOLD ONLY PRINTABLE "
         "CHARACTERS AND BLANKS\n"},
        {"cap list ends", TITLES + "CONTROL\n1 2 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\nCAP\n1 1 1 1 1 1\n1\n2\n3.5\n",
         ZORVA_STATUS_INPUT_ENDS_EARLY,
         "SECTION: CAP\nRECORD 5 OF THE SECTION (VALUE 2 OF ENTRY 1 OF THE CAP LIST), LINE 10 OF THE FILE\n"
         "THE FILE ENDS WHERE A REAL NUMBER WAS EXPECTED\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InputFixture fx(c.text);
        EXPECT_EQ(read(fx), c.status);
        EXPECT_EQ(InputFixture::error_detail(), c.detail);
    }
}

// A comma between two digits with no blank is read as the free format says
// (two values) and warned of, naming the line, in the runtime log and the
// echo; bytes above the ASCII range (a UTF-8 title) are kept as written.
TEST(ReadInput, DigitCommaIsReadAsTwoValuesWithAWarning) {
    InputFixture fx("TITLE \xC3\xBC\n" + TITLES.substr(TITLES.find('\n') + 1) +
                    "CONTROL\n1 2 0 0 0 0 0 4 0 0 0 0 0 0 0 0 0 0 0 0 0\n0,5 1.5\n" +
                    "CAP\n10 12 2 4 0 0\n" + REST);
    UNIT_OPEN(ECHO_FILE, fx.folder.path("run.echo"), UnitMode::WRITE_NEW);
    EXPECT_EQ(read(fx), 0) << InputFixture::error_detail();
    EXPECT_EQ(RUN_TITLE(2), "E \xC3\xBC");
    EXPECT_EQ(GROUP_MOVEMENT_YZ(1), 0.0);
    EXPECT_EQ(GROUP_MOVEMENT_YZ(2), 5.0);
    const std::string warning =
        "\n     WARNING: LINE 5 OF THE INPUT DATA FILE: \"0,5\" IS READ AS TWO VALUES. A COMMA SEPARATES VALUES; A "
        "DECIMAL NUMBER IS WRITTEN WITH A POINT.\n";
    const std::string log = fx.runtime_log();
    // In the log just after the reading line of its section.
    EXPECT_NE(log.find("READING CONTROL" + std::string(73, ' ') + warning), std::string::npos) << log;
    EXPECT_EQ(log.find("WARNING", log.find(warning) + warning.size()), std::string::npos) << log;
    UNIT_CLOSE(ECHO_FILE);
    // In the echo after the report header that the reading writes there.
    const std::string echo = fx.folder.read_file("run.echo");
    EXPECT_NE(echo.find(warning), std::string::npos) << echo;
    EXPECT_EQ(echo.find("WARNING", echo.find(warning) + warning.size()), std::string::npos) << echo;
}

// A unit system other than 1 and 2 runs as the Parts of the program define
// it (English conversions, generic labels), and one warning line in the
// runtime log and the echo names the value and what it selects; 1 and 2
// write none.
TEST(ReadInput, UnitSystemOtherThanEnglishOrSiIsWarnedOf) {
    for (const int system : {1, 2, 3, 0, -1, 12}) {
        SCOPED_TRACE(system);
        InputFixture fx(TITLES + "CONTROL\n" + std::to_string(system) +
                        " 2 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\nCAP\n0 0 0 0 0 0\n" + REST);
        UNIT_OPEN(ECHO_FILE, fx.folder.path("run.echo"), UnitMode::WRITE_NEW);
        EXPECT_EQ(read(fx), 0) << InputFixture::error_detail();
        EXPECT_EQ(INPUT_CONTROL_RECORD.UNIT_SYSTEM, system);
        const std::string log = fx.runtime_log();
        UNIT_CLOSE(ECHO_FILE);
        const std::string echo = fx.folder.read_file("run.echo");
        if (system == 1 || system == 2) {
            EXPECT_EQ(log.find("WARNING"), std::string::npos) << log;
            EXPECT_EQ(echo.find("WARNING"), std::string::npos) << echo;
            continue;
        }
        const std::string warning = "\n     WARNING: THE UNIT SYSTEM (ITEM 1 OF THE CONTROL RECORD) IS " +
                                    std::to_string(system) +
                                    ", NEITHER 1 (ENGLISH UNITS) NOR 2 (SI UNITS): THE INPUT IS CONVERTED AS IN "
                                    "ENGLISH UNITS (FT, LB, IN) AND THE REPORTS CARRY GENERIC UNIT LABELS.\n";
        // In the log just after the reading line of the control section,
        // once; in the echo once.
        EXPECT_NE(log.find("READING CONTROL" + std::string(73, ' ') + warning), std::string::npos) << log;
        EXPECT_EQ(log.find("WARNING", log.find(warning) + warning.size()), std::string::npos) << log;
        EXPECT_NE(echo.find(warning), std::string::npos) << echo;
        EXPECT_EQ(echo.find("WARNING", echo.find(warning) + warning.size()), std::string::npos) << echo;
    }
}

}  // namespace
