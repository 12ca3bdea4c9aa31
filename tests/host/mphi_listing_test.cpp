// The moment-curvature listing the host writes from the input data file: the
// data of each nonlinear cross section as the input gives it, numbered as the
// analysis numbers its sets, and no listing for an input that cannot be read
// that far.
#include "mphi_listing.h"

#include <gtest/gtest.h>

#include "host/host_files.h"
#include "support/pipe_pile_input.h"
#include "support/run_file_values.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

using zorva_host::mphi_listing_text;

std::string example(const char* name) { return host_test::read_file(std::string(ZORVA_SOURCE_DIR "/examples/") + name); }

// The listing of the 2D example, written by hand from its section of
// moment-curvature data: cross section 1 (nonlinear, a steel pipe) has two
// levels of 7 points; cross section 2 is elastic and gets no set.
std::string example2d_listing(int set) {
  const std::string levels =
      "       LEVEL  1   AXIAL LOAD   0.0000000E+00 LB   7 POINTS\n"
      "            POINT          MOMENT       CURVATURE\n"
      "                           LB-IN            1/IN\n"
      "                1   0.0000000E+00   0.0000000E+00\n"
      "                2   2.2870000E+06   1.0780000E-04\n"
      "                3   4.5750000E+06   2.1550000E-04\n"
      "                4   5.5200000E+06   4.3100000E-04\n"
      "                5   5.8500000E+06   8.6200000E-04\n"
      "                6   5.9800000E+06   2.1550000E-03\n"
      "                7   6.0050000E+06   4.3100000E-03\n"
      "\n"
      "       LEVEL  2   AXIAL LOAD   2.0000000E+05 LB   7 POINTS\n"
      "            POINT          MOMENT       CURVATURE\n"
      "                           LB-IN            1/IN\n"
      "                1   0.0000000E+00   0.0000000E+00\n"
      "                2   1.9120000E+06   9.0050000E-05\n"
      "                3   3.8230000E+06   1.8010000E-04\n"
      "                4   4.9500000E+06   4.3100000E-04\n"
      "                5   5.4800000E+06   8.6200000E-04\n"
      "                6   5.7600000E+06   2.1550000E-03\n"
      "                7   5.8050000E+06   4.3100000E-03\n"
      "\n";
  return "     MOMENT-CURVATURE DATA OF THE NONLINEAR CROSS SECTIONS AS THE INPUT GIVES THEM\n"
         "     (AXIAL LOAD IN LB, MOMENT IN LB-IN, CURVATURE IN 1/IN)\n"
         "\n"
         "     SET   " + std::to_string(set) + "   CROSS SECTION   1   PIPE 16 X 0.500 (TOP, NONLINEAR)\n"
         "               BENDING ABOUT Z, 2 AXIAL-LOAD LEVELS\n"
         "\n" + levels;
}

TEST(MphiListing, TheTwoDimensionalExampleListsItsNonlinearSection) {
  EXPECT_EQ(mphi_listing_text(example("example2d.inp")), std::optional<std::string>(example2d_listing(1)));
}

// User sets come first in the numbering: with one user set the section's
// set is number 2, as the analysis numbers it.
TEST(MphiListing, UserSetsComeFirstInTheNumbering) {
  std::string input = REPLACED_ONCE(example("example2d.inp"), "1 2 0 0 0 0 0 0 0 0 1", "1 2 0 0 0 0 0 0 1 0 1");
  input = REPLACED_ONCE(input, "* MOMENT-CURVATURE DATA OF THE CROSS SECTIONS",
                        "* USER MOMENT-CURVATURE SETS\n1\n5 1\n0.0\n0 2\n0.0 0.0\n1.0E6 1.0E-4\n"
                        "* MOMENT-CURVATURE DATA OF THE CROSS SECTIONS");
  EXPECT_EQ(mphi_listing_text(input), std::optional<std::string>(example2d_listing(2)));
}

// In three dimensions each nonlinear section has a set for bending about Z
// and one about Y, numbered one after the other; SI units.
TEST(MphiListing, ThreeDimensionsListBothBendingDirectionsInSiUnits) {
  std::string input = REPLACED_ONCE(example("example3d.inp"), PIPE_610_ELASTIC_SECTION(),
                                    NONLINEAR_PIPE_610_SECTION("PIPE 610 (NONLINEAR)"));
  input = REPLACED_ONCE(input, "* MOMENT-CURVATURE DATA OF THE CROSS SECTIONS\n1\n1 0\n1 0\n",
                        "* MOMENT-CURVATURE DATA OF THE CROSS SECTIONS\n1\n"
                        "1 1\n-250.5\n1563.4\n1 3\n0.0 0.0\n1200.0 0.004\n1500.0 0.05\n"
                        "1 1\n0.0\n1563.4\n1 2\n0.0 0.0\n1100.0 0.0045\n");
  const std::string expected =
      "     MOMENT-CURVATURE DATA OF THE NONLINEAR CROSS SECTIONS AS THE INPUT GIVES THEM\n"
      "     (AXIAL LOAD IN KN, MOMENT IN KN-M, CURVATURE IN 1/M)\n"
      "\n"
      "     SET   1   CROSS SECTION   1   PIPE 610 (NONLINEAR)\n"
      "               BENDING ABOUT Z, 1 AXIAL-LOAD LEVEL\n"
      "\n"
      "       LEVEL  1   AXIAL LOAD  -2.5050000E+02 KN   3 POINTS\n"
      "            POINT          MOMENT       CURVATURE\n"
      "                            KN-M             1/M\n"
      "                1   0.0000000E+00   0.0000000E+00\n"
      "                2   1.2000000E+03   4.0000000E-03\n"
      "                3   1.5000000E+03   5.0000000E-02\n"
      "\n"
      "     SET   2   CROSS SECTION   1   PIPE 610 (NONLINEAR)\n"
      "               BENDING ABOUT Y, 1 AXIAL-LOAD LEVEL\n"
      "\n"
      "       LEVEL  1   AXIAL LOAD   0.0000000E+00 KN   2 POINTS\n"
      "            POINT          MOMENT       CURVATURE\n"
      "                            KN-M             1/M\n"
      "                1   0.0000000E+00   0.0000000E+00\n"
      "                2   1.1000000E+03   4.5000000E-03\n"
      "\n";
  EXPECT_EQ(mphi_listing_text(input), std::optional<std::string>(expected));
  // Elastic sections only: nothing to list.
  EXPECT_EQ(mphi_listing_text(example("example3d.inp")), std::optional<std::string>(""));
}

// An input that ends anywhere before its moment-curvature data is complete
// gives no listing (and never a partial one); one that ends after it gives
// the whole listing.
TEST(MphiListing, AnInputCutShortGivesNoListing) {
  const std::string input = example("example2d.inp");
  std::vector<std::size_t> line_ends;
  for (std::size_t at = input.find('\n'); at != std::string::npos; at = input.find('\n', at + 1))
    line_ends.push_back(at + 1);
  // The last record of the data is cross section 2's empty set ("2 0"),
  // just before the curve file options.
  const std::size_t data_end = input.find("\n2 0\n* CURVE FILE OPTIONS\n");
  ASSERT_NE(data_end, std::string::npos);
  const std::size_t last_data_line =
      static_cast<std::size_t>(std::count(input.begin(), input.begin() + static_cast<long>(data_end) + 1, '\n')) + 1;
  ASSERT_EQ(last_data_line, 153u);
  EXPECT_EQ(mphi_listing_text(""), std::nullopt);
  for (std::size_t lines = 1; lines <= line_ends.size(); ++lines) {
    SCOPED_TRACE(lines);
    const std::optional<std::string> listing = mphi_listing_text(input.substr(0, line_ends[lines - 1]));
    if (lines < last_data_line)
      EXPECT_EQ(listing, std::nullopt);
    else
      EXPECT_EQ(listing, std::optional<std::string>(example2d_listing(1)));
  }
}

// What the engine refuses gives no listing: a value of the wrong type, a
// count beyond its storage, points the analysis cannot use, a control
// character in a section's name.
TEST(MphiListing, WhatTheEngineRefusesGivesNoListing) {
  const std::string input = example("example2d.inp");
  const std::vector<std::pair<std::string, std::string>> faults = {
      {"\n1 7\n0.0 0.0\n2.287E6", "\n1 7.5\n0.0 0.0\n2.287E6"},          // an integer written as a real
      {"\n1 2\n0.0\n6.008E6", "\n1 26\n0.0\n6.008E6"},                   // 26 levels, 25 at most
      {"\n1 7\n0.0 0.0\n2.287E6", "\n1 200\n0.0 0.0\n2.287E6"},          // 200 points, 199 at most
      {"4.575E6 2.155E-4", "4.575E6 1.0E-4"},                            // curvatures that do not increase
      {"'PIPE 16 X 0.500 (TOP, NONLINEAR)'", "'PIPE 16 X 0.500\t(TOP)'"},  // a tab in the name
      {"1 2 0 0 0 0 0 0 0 0 1", "1 4 0 0 0 0 0 0 0 0 1"},                // neither 2 nor 3 dimensions
      {"2\n1 1 1 1\n'PIPE 16", "101\n1 1 1 1\n'PIPE 16"},                // 101 cross sections
  };
  for (const auto& [from, to] : faults) {
    SCOPED_TRACE(to);
    EXPECT_EQ(mphi_listing_text(REPLACED_ONCE(input, from, to)), std::nullopt);
  }
}

} // namespace
