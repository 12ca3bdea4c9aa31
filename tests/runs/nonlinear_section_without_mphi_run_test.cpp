// A nonlinear cross section whose moment-curvature data gives no point in a
// bending direction is analysed at the constant EI of its elastic values:
// the run says so, once per section, in the echo and the runtime log, with
// the EI its piles use (E times the moment of inertia, in the unit the echo
// prints rigidities in). A section with its data says nothing.
#include <gtest/gtest.h>

#include <string>

#include "support/pipe_pile_input.h"
#include "support/run_file_values.h"
#include "support/run_folder.h"
#include "support/whole_run.h"
#include "zorva.h"

namespace {

// Replaces the records of the moment-curvature section (up to the next
// section header) with the given ones.
std::string with_mphi_data(std::string input, const std::string& records) {
    const std::string header = "* MOMENT-CURVATURE DATA OF THE CROSS SECTIONS\n";
    const std::size_t begin = input.find(header);
    EXPECT_NE(begin, std::string::npos);
    const std::size_t first = begin + header.size();
    const std::size_t end = input.find("\n*", first);
    input.replace(first, end + 1 - first, records);
    return input;
}

void expect_one_warning(const WholeRun& r, const std::string& warning) {
    EXPECT_EQ(r.status, ZORVA_STATUS_COMPLETED);
    EXPECT_EQ(COUNT_OF(r.file("run.echo"), warning), 1) << r.file("run.echo");
    EXPECT_EQ(COUNT_OF(r.file("run.log"), warning), 1) << r.file("run.log");
    EXPECT_EQ(COUNT_OF(r.file("run.echo"), "HAS NO MOMENT-CURVATURE DATA"), 1);
}

// The 2D example's top section (a nonlinear 16 in pipe, E = 29.0E6 psi,
// I = 731.94 in^4, forces printed in kips) given no level: EI = 2.1226E10
// lb-in^2 = 2.12263E+07 kip-in^2.
TEST(NonlinearSectionWithoutMphi, TwoDimensionsNamesTheSectionAndItsEI) {
    const std::string example = READ_WHOLE_FILE(ZORVA_SOURCE_DIR "/examples/example2d.inp");
    const WholeRun with_data = RUN_WHOLE_INPUT(example);
    EXPECT_EQ(with_data.status, ZORVA_STATUS_COMPLETED);
    EXPECT_EQ(COUNT_OF(with_data.file("run.echo"), "HAS NO MOMENT-CURVATURE DATA"), 0);
    EXPECT_EQ(COUNT_OF(with_data.file("run.log"), "HAS NO MOMENT-CURVATURE DATA"), 0);

    const std::string warning =
        "     WARNING: NONLINEAR CROSS SECTION 1 (\"PIPE 16 X 0.500 (TOP, NONLINEAR)\") HAS NO MOMENT-CURVATURE DATA: "
        "ITS PILES ARE ANALYSED WITH THE CONSTANT EI OF ITS ELASTIC VALUES, EI = 2.12263E+07 KIP-IN**2.\n";
    expect_one_warning(RUN_WHOLE_INPUT(with_mphi_data(example, "2\n1 0\n2 0\n")), warning);
    // A data section shorter than the cross sections leaves the nonlinear
    // section without a set at all: the same warning.
    expect_one_warning(RUN_WHOLE_INPUT(with_mphi_data(example, "0\n")), warning);
}

// The 3D example with its pipe made nonlinear (610 mm, I = 1.06326E9 mm^4 =
// 1.06326E-3 m^4 about both axes, E = 200.0E6 kPa: EI = 2.12652E+05 kN-m^2),
// with a level about z and none about y: only y is named.
TEST(NonlinearSectionWithoutMphi, ThreeDimensionsNamesTheDirectionWithoutData) {
    const std::string input = REPLACED_ONCE(READ_WHOLE_FILE(ZORVA_SOURCE_DIR "/examples/example3d.inp"),
                                            PIPE_610_ELASTIC_SECTION(), NONLINEAR_PIPE_610_SECTION("PIPE 610 NONLINEAR"));
    const WholeRun r = RUN_WHOLE_INPUT(with_mphi_data(input, "1\n1 1\n0.0\n0.0\n1 3\n0.0 0.0\n200.0 0.001\n400.0 0.003\n1 0\n"));
    expect_one_warning(r,
                       "     WARNING: NONLINEAR CROSS SECTION 1 (\"PIPE 610 NONLINEAR\") HAS NO MOMENT-CURVATURE DATA "
                       "FOR BENDING ABOUT Y: ITS PILES ARE ANALYSED WITH THE CONSTANT EI OF ITS ELASTIC VALUES, EIY = "
                       "2.12652E+05 KN-M**2.\n");
}

}  // namespace
