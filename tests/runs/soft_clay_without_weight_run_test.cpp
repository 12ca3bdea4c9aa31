// Soft clay with the layer's J (code 13) whose unit weight and J are both 0:
// its resistance 3 + gamma z / c + J z / D stays 3 at every depth and never
// reaches 9, so the layer has no transition depth. The whole 2D example runs
// with its first layer so, in the sanitizer build too (where a division by
// zero in the engine ends the run), and completes.
#include <gtest/gtest.h>

#include <string>

#include "support/run_file_values.h"
#include "support/run_folder.h"
#include "support/whole_run.h"
#include "zorva.h"

TEST(SoftClayWithoutWeight, ExampleWithSuchALayerCompletes) {
    const std::string input = REPLACED_ONCE(READ_WHOLE_FILE(ZORVA_SOURCE_DIR "/examples/example2d.inp"),
                                            "1 1\n10.0 25.0\n2 9\n"
                                            "50.0 400.0 0.0 0.0 0.0 0.02 0.0 0.0 0.0\n"
                                            "52.0 700.0 0.0 0.0 0.0 0.02 0.0 0.0 0.0\n",
                                            "1 13\n10.0 25.0\n2 9\n"
                                            "0.0 400.0 0.0 0.0 0.0 0.02 0.0 0.0 0.0\n"
                                            "0.0 700.0 0.0 0.0 0.0 0.02 0.0 0.0 0.0\n");
    const WholeRun r = RUN_WHOLE_INPUT(input);
    EXPECT_EQ(r.status, ZORVA_STATUS_COMPLETED) << r.file("run.log");
    const std::string stat = r.file("run.stat");
    EXPECT_GT(COUNT_OF(stat, "    1 ANALYSIS COMPLETED\n"), 0) << stat;
    EXPECT_EQ(COUNT_OF(stat, " SOLUTION AT "), 0) << stat;
}
