/*
 * Builds complete solver input as text, runs it and hands back the output files as strings, with
 * two helpers that turn printed lines into numbers. Both pile builders write a heading and control
 * records, then the generated load cases, then fixed sections for the pile and its soil, so tests
 * vary little beyond the cases. The text goes to a run folder that lives for one call, and the
 * results outlive it only as copies.
 */
#include "runs/stiffness_estimation_fixture.h"

#include <sstream>

#include "support/pipe_pile_input.h"
#include "support/run_folder.h"
#include "zorva.h"

namespace {

// The load cases section: count, then per case its records.
std::string cases_section(const std::vector<EstimationCase>& cases, const char* tolerances) {
    std::ostringstream s;
    s << "* LOAD CASES\n" << cases.size() << " 0 0 0 0\n";
    for (const EstimationCase& c : cases) {
        s << "0 0 " << c.threads << " 1 0 " << c.max_cap_iter << " 100\n";
        s << tolerances << " " << c.increment << " " << c.min_increment << "\n";
        s << "ESTIMATION CASE\n" << c.options << "\n";
        s << "2 0 1.0 0 0.0 0.0 0 0 0\n0\n1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1\n";
        // The count covers the control values appended to the levels as well: two levels with
        // twelve control values give 14.
        s << "1\n" << c.load << "\n0\n" << c.levels.size() << "\n";
        // Default stream format keeps six significant digits, so 4.0 goes out as 4 and a longer
        // value is rounded.
        for (const double v : c.levels) s << v << "\n";
    }
    return s.str();
}

// LINEAR_PILE_2D searches this text for the line "40 60.0 1"; change both together.
const char* const LINEAR_2D_TAIL = R"(* LOAD COMBINATIONS
0 0 0 0 0
* DISTRIBUTED LOAD SETS
0
* PILE GROUPS
1
2 1 1 0 1 0 0
0.0 4.0 1.0 1.0 1.0
0.0 0.0 0.0 -0.001
* PILE PROPERTIES
1
1 1
40 60.0 1
0.0 60.0 1
* CROSS SECTIONS
1
1 2 1 0
'PIPE 16 X 0.375 (ELASTIC)'
16.0 15.25 0.0 0.0 0.0 0.0 0.0 0.0
11.2E6 18.408 562.08 562.08 0.0 1.2591E10 4.5785E6 2.7612E5 29.0E6 0.0 0
0 0 0.0 0 0
NONE
* SOIL LAYERS
1
1 12
0.0 100.0
2 9
60.0 0.0 0.0 100.0 0.0 0.0 0.0 0.0 0.0
60.0 0.0 0.0 100.0 0.0 0.0 0.0 0.0 0.0
* LOAD-SETTLEMENT CURVES TO GENERATE
0
* USER LOAD-SETTLEMENT CURVES
1
1 2
0.0 0.0
1.0E7 1.0
* MOMENT-CURVATURE DATA OF THE CROSS SECTIONS
1
1 0
)";

const char* const SAND_3D_GROUP = R"(* LOAD COMBINATIONS
0 0 0 0 0
* DISTRIBUTED LOAD SETS
0
* PILE GROUPS
1
2 2 1 0 0 0 0 0 1 1
0.0 0.0 1.0 1.0 1.0 1.0 1.0
0.0 0.0 0.0 0.0 90.0 0.0 0.0
)";

const char* const SAND_3D_CURVES = R"(* LOAD-SETTLEMENT CURVES TO GENERATE
1
1
* TORQUE-ROTATION CURVES TO GENERATE
1
1
* MOMENT-CURVATURE DATA OF THE CROSS SECTIONS
1
1 0
1 0
)";

}  // namespace

std::string LINEAR_PILE_2D(const std::vector<EstimationCase>& cases, int increments) {
    std::ostringstream s;
    s << "ONE LONG ELASTIC PILE ON A LINEAR SUBGRADE\nSTIFFNESS OF THE FOUNDATION\n* CONTROL PARAMETERS\n"
         "1 2 0 0 0 1 0 0 0 0 0 0 0 1 0 0 1 0 0 0 0\n* PILE CAP\n4.0 4.0 3.0 0.0 0.0 0\n";
    s << cases_section(cases, "1.0E-7 1.0E-8") << LINEAR_2D_TAIL;
    std::string text = s.str();
    const std::string forty = "\n40 60.0 1\n";
    // With 20 increments the line becomes "20 60.0 1". If the line is absent, find gives npos and
    // replace throws std::out_of_range.
    text.replace(text.find(forty), forty.size(), "\n" + std::to_string(increments) + " 60.0 1\n");
    return text;
}

std::string SAND_PILE_3D(const std::vector<EstimationCase>& cases) {
    std::ostringstream s;
    s << "ONE PIPE PILE IN SAND OVER CLAY\nSI UNITS\n* CONTROL PARAMETERS\n"
         "2 3 0 0 0 0 0 0 0 0 0 0 0 1 0 0 0 0 0 0 0\n* PILE CAP\n6.0 4.0 1.2 0.0 0.0 0\n";
    s << cases_section(cases, "1.0E-6 1.0E-7") << SAND_3D_GROUP << PIPE_610_PILE(40) << SAND_OVER_CLAY_LAYERS()
      << SAND_3D_CURVES;
    return s.str();
}

EstimationRun RUN_ESTIMATION(const std::string& input) {
    RunFolder folder;
    folder.write_file("run.inp", input);
    // IZORVA receives only a request code, so the input and the file names must be in place before
    // the call.
    folder.write_names(folder.default_names());
    EstimationRun r;
    r.status = IZORVA(ZORVA_REQUEST_CODE);
    // Files are read whatever the status, since tests of refused input need the log.
    r.out = folder.read_file("run.out");
    r.sum = folder.read_file("run.sum");
    r.pdat = folder.read_file("run.pdat");
    r.stat = folder.read_file("run.stat");
    r.log = folder.read_file("run.log");
    r.trace = folder.read_file("run.str");
    r.capk = folder.read_file("run.capk");
    r.ktr = folder.read_file("run.ktr");
    r.eqk = folder.read_file("run.eqk");
    r.flex = folder.read_file("run.fsc1");
    return r;
}

std::vector<double> LINE_NUMBERS(const std::string& line) {
    std::vector<double> out;
    std::istringstream in(line);
    std::string word;
    while (in >> word) {
        try {
            size_t used = 0;
            const double v = std::stod(word, &used);
            // stod stops quietly at the first foreign character: "12FT" uses 2 of 4, so the whole
            // line is rejected.
            if (used != word.size()) return {};
            out.push_back(v);
        } catch (...) {
            return {};
        }
    }
    return out;
}

std::vector<std::vector<double>> PLOT_MATRIX_AFTER(const std::vector<std::string>& lines, size_t line, int n) {
    std::vector<std::vector<double>> k;
    // Running out of lines leaves fewer than n rows, so callers check the size.
    for (int i = 1; i <= n && line + i < lines.size(); ++i) {
        std::vector<double> v = LINE_NUMBERS(lines[line + i]);
        // For n = 3, row 2 must hold four numbers starting with 2; otherwise the whole matrix is
        // dropped.
        if (v.size() != size_t(n) + 1 || v[0] != i) return {};
        k.emplace_back(v.begin() + 1, v.end());
    }
    return k;
}
