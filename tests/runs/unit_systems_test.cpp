// One model, two unit systems. Each example runs beside its twin in the other
// unit system (every value of the input converted by exact factors), and
// every number of the echo, the results report and the summary is compared
// with its twin's, both converted to metres and kilonewtons by the unit their
// own labels name (report_numbers.h reads the labels):
// - the echo within print precision: half a unit of the last printed digit
//   of each of the two numbers;
// - what the analysis computes (the results report, the summary, and the
//   generated load-settlement and torque-rotation curves of the echo) within
//   RESULT_BOUND of the largest number of the same unit in the same table;
//   the soil reaction, which steps at layer and curve depths and follows the
//   steep start of the p-y curves where a pile crosses zero deflection, by
//   its own rule (SOIL_REACTION_BOUND, below);
// - where an extreme lies, a depth along the pile: within one station
//   spacing of the twin's (the extreme of a nearly flat stretch may fall on
//   the neighbouring station), unless the extreme's value is rounding noise
//   (within the bound of 0: any station may hold it); one depth per report
//   may lie farther, an extreme that two far stations share within the
//   bound (measured: the minimum envelope of the 2D example's cases, its
//   largest shear of pile 1, 0.3147 kip at 0.7 ft against 1.4025 kN at
//   2.987 m, two peaks 0.2 % apart);
// - which pile holds an extreme: the twin's pile, unless the two piles'
//   values lie within the bound of that number in both reports (a tie,
//   which either system may break its own way);
// - the numbers of global iterations: at least 1 (the two systems may need
//   a different number to converge).
// Two numbers whose labels name units of different kinds fail, and so does a
// number whose label names a unit in one system and none in the other.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "runs/report_numbers.h"
#include "support/run_file_values.h"
#include "support/run_folder.h"
#include "support/scoped_env.h"
#include "support/whole_run.h"

namespace {

// Measured: the largest difference of a computed number is 2.3 % of the
// largest number of its unit in its table (the axial force at the head of
// pile 1 of the 3D example in the combination of dead load and earthquake,
// where the two nearly cancel: a small difference of large forces); the cap
// displacements differ by up to 0.41 %, the
// load-settlement curves by up to 1.0 % of each point. The axial response is
// softer in SI: its integration converges within 1e-4 of the internal length
// unit, which is 39 times looser in metres than in inches.
constexpr double RESULT_BOUND = 0.025;
// The soil reaction at a station lies within the values of the twin at the
// station and its two neighbours, widened by this part of the table's
// largest soil reaction (measured: 9 % in the 2D summary, whose extremes of
// the soil reaction lie where a pile crosses zero deflection).
constexpr double SOIL_REACTION_BOUND = 0.1;

struct Twin {
    const char* name;
    const char* english;  // input files, from the source folder
    const char* si;
    double longest_pile;     // m
    double station_spacing;  // m, the largest of the model's piles
    int highest_pile;        // the highest pile or group number a summary names
};

const Twin TWINS[] = {
    {"2D example", "examples/example2d.inp", "tests/runs/example2d_in_si.inp", 21.336, 21.336 / 100, 4},
    {"3D example", "tests/runs/example3d_in_english.inp", "examples/example3d.inp", 20.0, 20.0 / 80, 6},
};

std::string source(const std::string& path) { return READ_WHOLE_FILE(std::string(ZORVA_SOURCE_DIR "/") + path); }

// Lines of the echo whose numbers the analysis computes before the loadings:
// the generated load-settlement (Table H) and torque-rotation (Table I) curves.
std::vector<bool> computed_echo_lines(const std::string& echo) {
    std::vector<bool> out(1, false);
    bool computed = false;
    for (const std::string& line : TEXT_LINES(echo)) {
        if (line.find("* TABLE ") != std::string::npos)
            computed = line.find("* TABLE H *") != std::string::npos || line.find("* TABLE I *") != std::string::npos;
        out.push_back(computed);
    }
    return out;
}

const char* label(const ReportNumber& n) { return n.unit ? n.unit->label : "(none)"; }

class FileComparison {
public:
    FileComparison(const Twin& twin, const std::string& file, bool echo) : twin_(twin), file_(file), echo_(echo) {}

    // Compares the English report E with the SI report S.
    void run(const std::string& e, const std::string& s) {
        le_ = REPORT_NUMBERS(e);
        ls_ = REPORT_NUMBERS(s);
        const std::vector<ReportLine>& le = le_;
        const std::vector<ReportLine>& ls = ls_;
        ASSERT_FALSE(le.empty()) << where();
        ASSERT_EQ(le.size(), ls.size()) << where() << ": the reports hold different numbers of lines with numbers";
        const std::vector<bool> computed = echo_ ? computed_echo_lines(e) : std::vector<bool>();
        result_line_.assign(le.size(), false);
        for (size_t i = 0; i < le.size(); ++i)
            result_line_[i] = !echo_ || (le[i].line < static_cast<int>(computed.size()) && computed[le[i].line]);
        scales(le, ls);
        for (size_t i = 0; i < le.size(); ++i) {
            const ReportLine& a = le[i];
            const ReportLine& b = ls[i];
            if (a.line != b.line || a.numbers.size() != b.numbers.size()) {
                fail(a, b, "the lines differ in layout");
                continue;
            }
            for (size_t k = 0; k < a.numbers.size(); ++k) compare(le, i, k, b, result_line_[i]);
        }
    }

    int failures() const { return failures_; }
    int with_units() const { return with_units_; }

private:
    std::string where() const { return std::string(twin_.name) + " " + file_; }

    void fail(const ReportLine& a, const ReportLine& b, const std::string& why) {
        if (++failures_ > 12) return;
        ADD_FAILURE() << where() << " line " << a.line << ": " << why << "\n  English: [" << a.text << "]\n  SI:      ["
                      << b.text << "]";
    }

    static std::string key(const ReportNumber& n) { return std::to_string(n.block) + " " + label(n); }

    // The largest number of each unit in each table, both systems.
    void scales(const std::vector<ReportLine>& le, const std::vector<ReportLine>& ls) {
        for (size_t i = 0; i < le.size(); ++i)
            for (size_t k = 0; k < le[i].numbers.size() && k < ls[i].numbers.size(); ++k) {
                const ReportNumber& a = le[i].numbers[k];
                if (a.row != RowKind::Table && a.row != RowKind::OwnUnit) continue;
                double& m = scale_[key(a)];
                m = std::max({m, std::fabs(a.si), std::fabs(ls[i].numbers[k].si)});
            }
    }

    // The English soil reactions in column K at line I of LE and at the
    // lines of the same table just before and after it.
    static std::pair<double, double> neighbour_range(const std::vector<ReportLine>& le, size_t i, size_t k) {
        const ReportNumber& a = le[i].numbers[k];
        double lo = a.si, hi = a.si;
        for (size_t j : {i - 1, i + 1}) {
            if (j >= le.size() || k >= le[j].numbers.size()) continue;
            const ReportNumber& n = le[j].numbers[k];
            if (n.block != a.block || n.row != RowKind::Table || n.unit != a.unit) continue;
            lo = std::min(lo, n.si), hi = std::max(hi, n.si);
        }
        return {lo, hi};
    }

    // How far the twins' numbers of the kind of A (its table and unit) may
    // lie apart beyond print precision: RESULT_BOUND of the table's largest
    // number of the unit for a computed number (SOIL_REACTION_BOUND for a
    // soil reaction of the results), 0 for an echoed one.
    double bound(const ReportNumber& a, bool result) const {
        if (!result) return 0.0;
        const auto at = scale_.find(key(a));
        const double scale = at == scale_.end() ? 0.0 : at->second;
        const bool reaction = a.unit && a.unit->kind == UnitKind::ForcePerLength && !echo_;
        return (reaction ? SOIL_REACTION_BOUND : RESULT_BOUND) * scale;
    }

    // The value of column K of the extreme on line I - 1 of L that pile PILE
    // holds, from the pile's own row above it in the same table (a row that
    // starts with the pile number); false when there is none.
    static bool pile_value(const std::vector<ReportLine>& l, size_t i, size_t k, double pile, ReportNumber& out) {
        if (i == 0) return false;
        const ReportLine& extreme = l[i - 1];
        for (size_t j = i - 1; j-- > 0;) {
            const ReportLine& r = l[j];
            if (r.numbers.empty() || r.numbers[0].block != extreme.numbers[0].block) break;
            if (r.numbers[0].row != RowKind::Table || r.numbers.size() != extreme.numbers.size() + 1) continue;
            if (r.numbers[0].printed != pile) continue;
            out = r.numbers[k + 1];
            return true;
        }
        return false;
    }

    // The twins name piles PA and PB for column K of the extreme above line
    // I: a tie when the extreme is rounding noise (within the bound of 0 in
    // either report, so any pile may hold it), or when, in each report, the
    // two piles' values on their own rows lie within the bound the twins'
    // numbers keep to. A table without the piles' rows (the closing summary
    // of the loadings) has only the first test.
    bool tie(size_t i, size_t k, double pa, double pb) const {
        if (i == 0 || i >= result_line_.size()) return false;
        const double b = bound(le_[i - 1].numbers[k], result_line_[i - 1]);
        for (const std::vector<ReportLine>* l : {&le_, &ls_}) {
            const ReportNumber& v = (*l)[i - 1].numbers[k];
            if (std::fabs(v.si) <= v.half_step + b) return true;
        }
        for (const std::vector<ReportLine>* l : {&le_, &ls_}) {
            ReportNumber va, vb;
            if (!pile_value(*l, i, k, pa, va) || !pile_value(*l, i, k, pb, vb)) return false;
            if (std::fabs(va.si - vb.si) > va.half_step + vb.half_step + b) return false;
        }
        return true;
    }

    // The extreme whose depth line I gives in column K lies on a flat
    // stretch: its value, on the pile's row above, is within the bound of 0
    // in either report (a quantity that the load leaves at rounding noise,
    // whose extreme any station may hold).
    bool flat_extreme(size_t i, size_t k) const {
        if (i == 0) return false;
        for (const std::vector<ReportLine>* l : {&le_, &ls_}) {
            const ReportLine& row = (*l)[i - 1];
            if (row.numbers.size() != (*l)[i].numbers.size() + 1) return false;
            const ReportNumber& v = row.numbers[k + 1];
            if (std::fabs(v.si) <= v.half_step + bound(le_[i - 1].numbers[k + 1], result_line_[i - 1])) return true;
        }
        return false;
    }

    void compare(const std::vector<ReportLine>& le, size_t i, size_t k, const ReportLine& lb, bool result) {
        const ReportLine& la = le[i];
        const ReportNumber& a = la.numbers[k];
        const ReportNumber& b = lb.numbers[k];
        if ((a.unit == nullptr) != (b.unit == nullptr) || (a.unit && a.unit->kind != b.unit->kind)) {
            fail(la, lb, std::string("number ") + std::to_string(k + 1) + " is labelled " + label(a) + " and " +
                             label(b) + ", units of different kinds");
            return;
        }
        if (a.unit) ++with_units_;
        const double steps = a.half_step + b.half_step + 1e-12 * std::fabs(a.si);
        const double diff = std::fabs(a.si - b.si);
        switch (a.row) {
            case RowKind::WhichPile:
                for (const ReportNumber* n : {&a, &b})
                    if (n->printed != std::floor(n->printed) || n->printed < 1 || n->printed > twin_.highest_pile)
                        return fail(la, lb, "a pile number outside the model");
                if (a.printed != b.printed && !tie(i, k, a.printed, b.printed))
                    fail(la, lb, "number " + std::to_string(k + 1) + ": the twins name different piles, not tied");
                return;
            case RowKind::Where:
                for (const ReportNumber* n : {&a, &b})
                    if (n->si < -n->half_step || n->si > twin_.longest_pile + n->half_step)
                        return fail(la, lb, "a depth outside the piles");
                if (diff <= steps + twin_.station_spacing || flat_extreme(i, k)) return;
                // Two far stations whose values tie within the bound: the
                // summary does not print the profile to tell them apart, so
                // one such depth per report passes; a unit factor moves all.
                if (++far_depths_ > 1)
                    fail(la, lb, "depth " + std::to_string(k + 1) + " lies more than one station spacing from its twin");
                return;
            case RowKind::Text:
                if (la.text.find("ITERATIONS") != std::string::npos) {
                    if (a.printed < 1 || b.printed < 1) fail(la, lb, "no iteration");
                } else if (diff > steps) {
                    fail(la, lb, "number " + std::to_string(k + 1) + " differs");
                }
                return;
            case RowKind::Table:
            case RowKind::OwnUnit: break;
        }
        if (!result) {
            if (diff > steps) fail(la, lb, std::string("number ") + std::to_string(k + 1) + " (" + label(a) + ", " +
                                               label(b) + ") differs beyond print precision");
            return;
        }
        const double scale = scale_[key(a)];
        if (diff <= steps + RESULT_BOUND * scale) return;
        if (a.unit && a.unit->kind == UnitKind::ForcePerLength && !echo_) {
            const auto [lo, hi] = neighbour_range(le, i, k);
            const double widen = steps + SOIL_REACTION_BOUND * scale;
            if (b.si >= lo - widen && b.si <= hi + widen) return;
        }
        std::ostringstream why;
        why << "number " << k + 1 << " (" << label(a) << ", " << label(b) << ") differs by " << diff / scale * 100
            << " % of the largest such number of its table";
        fail(la, lb, why.str());
    }

    const Twin& twin_;
    std::string file_;
    bool echo_;
    std::map<std::string, double> scale_;
    std::vector<ReportLine> le_, ls_;  // the English and the SI report's lines
    std::vector<bool> result_line_;    // per line of le_: its numbers are computed
    int far_depths_ = 0;               // depths farther than a station spacing from the twin's
    int failures_ = 0;
    int with_units_ = 0;
};

class UnitSystems : public ::testing::TestWithParam<Twin> {
protected:
    const ScopedEnv clock{"ZORVA_DATE_TIME", "2016 03 05 09 07 03"};
};

TEST_P(UnitSystems, EveryNumberAgreesWithItsTwinByTheUnitItsLabelNames) {
    const Twin& twin = GetParam();
    const std::string english = source(twin.english), si = source(twin.si);
    ASSERT_FALSE(english.empty()) << twin.english;
    ASSERT_FALSE(si.empty()) << twin.si;
    const WholeRun e = RUN_WHOLE_INPUT(english);
    const WholeRun s = RUN_WHOLE_INPUT(si);
    ASSERT_EQ(e.status, 0) << e.file("run.log");
    ASSERT_EQ(s.status, 0) << s.file("run.log");
    for (const char* file : {"run.echo", "run.out", "run.sum"}) {
        FileComparison c(twin, file, std::string(file) == "run.echo");
        c.run(e.file(file), s.file(file));
        EXPECT_EQ(c.failures(), 0) << twin.name << " " << file;
        // The labels were read: most numbers of each report carry a unit.
        EXPECT_GT(c.with_units(), 100) << twin.name << " " << file;
    }
}

INSTANTIATE_TEST_SUITE_P(Examples, UnitSystems, ::testing::ValuesIn(TWINS),
                         [](const ::testing::TestParamInfo<Twin>& info) {
                             return std::string(info.param.name).substr(0, 2) == "2D" ? "TwoDimensional"
                                                                                     : "ThreeDimensional";
                         });

}  // namespace
