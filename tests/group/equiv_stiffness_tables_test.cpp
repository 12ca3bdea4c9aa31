// The equivalent stiffness tables of the piles on the equivalent-stiffness
// file, compared character by character with their layouts: a pile of two
// and a pile of three increments follow one another without separator, the
// two-dimensional table without the torsional secant and the second modulus,
// and no line at all without piles. The numbers follow the field rule of the
// report writers (fixed with D - k decimals in the field width).
#include <gtest/gtest.h>

#include <string>

#include "base/storage_reset.h"
#include "fileio/unit_numbers.h"
#include "fileio/units.h"
#include "group/equiv_stiffness_tables.h"
#include "model/equiv_stiffness_results.h"
#include "model/pile_geom.h"
#include "model/pile_sections.h"
#include "model/run_file_names.h"
#include "support/run_folder.h"

namespace {

class EquivStiffnessTables : public ::testing::Test {
protected:
    void SetUp() override {
        RESET_ALL_STORAGE();
        RUN_FILE_NAMES.PATH(UNIT_RECORD(EQUIV_STIFFNESS_FILE)) = folder.path("run.eqk").c_str();
        UNIT_OPEN(EQUIV_STIFFNESS_FILE, RUN_FILE_NAMES.PATH(UNIT_RECORD(EQUIV_STIFFNESS_FILE)).view(),
                  UnitMode::WRITE_NEW);
        // Pile 1 of property 2 (two increments), pile 2 of property 1 (three).
        PILE_GEOM.NPILE = 2;
        PILE_GEOM.PILE_PROPERTY(1) = 2;
        PILE_GEOM.PILE_PROPERTY(2) = 1;
        PILE_SECTIONS.SECT_TYPE_INCREMENTS(1) = 3;
        PILE_SECTIONS.SECT_TYPE_INCREMENTS(2) = 2;
        EquivStiffnessResults& E = EQUIV_STIFFNESS_RESULTS;
        for (int p = 1; p <= 2; ++p) {
            E.HEAD_AXIAL_FORCE(p) = 1.5 * p;
            E.HEAD_AXIAL_SECANT(p) = 250.0 * p;
            E.STATION_SPACING(p) = 12.5;  // the torsional secant in three dimensions
            E.STATION_POSITION(p, 0) = 2.5;
            for (int r = 4; r <= 7; ++r) {
                E.STATION_POSITION(p, r) = (r - 4) * 2.5;
                E.EQUIV_SOIL_MODULUS_1(p, r) = 0.0;
                E.EQUIV_SOIL_MODULUS_2(p, r) = 7.25;
            }
        }
        EQUIV_STIFFNESS_RESULTS.EQUIV_SOIL_MODULUS_1(1, 5) = 3.5;
    }
    void TearDown() override {
        UNIT_CLOSE_ALL();
        RESET_ALL_STORAGE();
    }
    std::string file() {
        UNIT_CLOSE(EQUIV_STIFFNESS_FILE);
        return folder.read_file("run.eqk");
    }
    RunFolder folder;
};

}  // namespace

TEST_F(EquivStiffnessTables, ThreeDimensions) {
    WRITE_EQUIV_STIFFNESS_3D();
    const std::string expected =
        "* PILE GROUP *     1\n"
        "       * PILE TOP EQUIVALENT STIFFNESSES\n"
        "       1.50000000       250.000000       12.5000000 \n"
        "       * EQUIVALENT STIFFNESSES ALONG PILE\n"
        "            2.50000000 \n"
        "            0.00000000       0.00000000       7.25000000 \n"
        "            2.50000000       3.50000000       7.25000000 \n"
        "            5.00000000       0.00000000       7.25000000 \n"
        "* PILE GROUP *     2\n"
        "       * PILE TOP EQUIVALENT STIFFNESSES\n"
        "       3.00000000       500.000000       12.5000000 \n"
        "       * EQUIVALENT STIFFNESSES ALONG PILE\n"
        "            2.50000000 \n"
        "            0.00000000       0.00000000       7.25000000 \n"
        "            2.50000000       0.00000000       7.25000000 \n"
        "            5.00000000       0.00000000       7.25000000 \n"
        "            7.50000000       0.00000000       7.25000000 \n";
    EXPECT_EQ(file(), expected);
}

TEST_F(EquivStiffnessTables, TwoDimensions) {
    WRITE_EQUIV_STIFFNESS();
    const std::string expected =
        "* PILE GROUP *     1\n"
        "       * PILE TOP EQUIVALENT STIFFNESSES\n"
        "       1.50000000       250.000000 \n"
        "       * EQUIVALENT STIFFNESSES ALONG PILE\n"
        "            12.5000000 \n"
        "            0.00000000       0.00000000 \n"
        "            2.50000000       3.50000000 \n"
        "            5.00000000       0.00000000 \n"
        "* PILE GROUP *     2\n"
        "       * PILE TOP EQUIVALENT STIFFNESSES\n"
        "       3.00000000       500.000000 \n"
        "       * EQUIVALENT STIFFNESSES ALONG PILE\n"
        "            12.5000000 \n"
        "            0.00000000       0.00000000 \n"
        "            2.50000000       0.00000000 \n"
        "            5.00000000       0.00000000 \n"
        "            7.50000000       0.00000000 \n";
    EXPECT_EQ(file(), expected);
}

TEST_F(EquivStiffnessTables, NoPilesNoLines) {
    PILE_GEOM.NPILE = 0;
    WRITE_EQUIV_STIFFNESS_3D();
    WRITE_EQUIV_STIFFNESS();
    EXPECT_EQ(file(), "");
}
