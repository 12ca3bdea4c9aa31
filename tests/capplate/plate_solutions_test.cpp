// Plate solutions against classical values: a uniformly loaded square plate,
// simply supported and clamped, its reactions, and the convergence of the
// clamped edge moment on refining the mesh.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "capplate/plate_test_models.h"
#include "model/plate_fe_arrays.h"
#include "model/plate_fe_control.h"

namespace {

// A Gauss point line of the echo: point, x, y and the eight values.
struct GaussLine {
    int g;
    double x, y;
    double v[8];
};

std::vector<GaussLine> GAUSS_LINES(const std::string& echo) {
    std::vector<GaussLine> out;
    bool in_stresses = false;
    for (const std::string& l : LINES(echo)) {
        if (l.find("STRESSES") != std::string::npos) in_stresses = l.find("MAXIMUM") == std::string::npos &&
                                                                   l.find("MINIMUM") == std::string::npos;
        if (!in_stresses || l.size() != 5 + 20 + 8 * 13 || l.find("ELEMENT") != std::string::npos) continue;
        GaussLine g{};
        g.g = std::stoi(l.substr(0, 5));
        g.x = std::stod(l.substr(5, 10));
        g.y = std::stod(l.substr(15, 10));
        for (int k = 0; k < 8; ++k) g.v[k] = std::stod(l.substr(25 + 13 * std::size_t(k), 13));
        out.push_back(g);
    }
    return out;
}

struct PlateResult {
    double centre_w;
    double centre_mx, centre_my;       // nodal averages of the step data
    double gauss_mx;                   // Mx at the Gauss point nearest the centre
    double min_mx, min_x, min_y;       // the most negative Mx and its point
    double uz_reactions;
};

PlateResult SOLVE_SQUARE(int n, bool clamped) {
    EightNodeMesh mesh(n, n, 1.0, 1.0);
    const PlateDeckModel s = SQUARE_PLATE(n, 1.0, 1.0, clamped, &mesh);
    PlateRun r;
    const int status = r.run_recorded(s.text());
    EXPECT_EQ(status, 0) << r.runtime_log();
    PlateResult out{};
    const int centre = mesh.corner(n, n / 2);
    for (const StepNode& node : STEP_BLOCK(r.steps(), 1)) {
        if (node.label != centre) continue;
        out.centre_w = node.v[2];
        out.centre_mx = node.v[9];
        out.centre_my = node.v[10];
    }
    double best = 1e300;
    out.min_mx = 1e300;
    for (const GaussLine& g : GAUSS_LINES(r.echo())) {
        const double d = std::hypot(g.x - 0.5, g.y - 0.5);
        if (d < best) {
            best = d;
            out.gauss_mx = g.v[3];
        }
        if (g.v[3] < out.min_mx) {
            out.min_mx = g.v[3];
            out.min_x = g.x;
            out.min_y = g.y;
        }
    }
    for (std::size_t i = 2; i < LAST_ITERATION.reactions.size(); i += 6) out.uz_reactions += LAST_ITERATION.reactions[i];
    return out;
}

}  // namespace

TEST(PlateSolutions, SimplySupportedSquarePlateUnderUniformLoad) {
    // D = 1, q = 1, a = 1: w = 0.00406, Mx = My = 0.0479 at the centre.
    const PlateResult r = SOLVE_SQUARE(8, false);
    EXPECT_NEAR(r.centre_w, 0.00406, 0.02 * 0.00406);
    EXPECT_NEAR(r.centre_mx, 0.0479, 0.03 * 0.0479);
    EXPECT_NEAR(r.centre_my, 0.0479, 0.03 * 0.0479);
    // The supports carry the whole load, against it.
    EXPECT_NEAR(r.uz_reactions, -1.0, 1e-8);
}

TEST(PlateSolutions, ClampedSquarePlateUnderUniformLoad) {
    const PlateResult r8 = SOLVE_SQUARE(8, true);
    EXPECT_NEAR(r8.centre_w, 0.00126, 0.02 * 0.00126);
    EXPECT_NEAR(r8.centre_mx, 0.0231, 0.05 * 0.0231);
    EXPECT_NEAR(r8.gauss_mx, 0.0231, 0.03 * 0.0231);
    EXPECT_NEAR(r8.uz_reactions, -1.0, 1e-8);
    // The most negative Mx at a Gauss point next to the middle of an edge x = 0 or x = 1.
    EXPECT_LT(std::min(r8.min_x, 1.0 - r8.min_x), 1.0 / 8);
    EXPECT_LT(std::fabs(r8.min_y - 0.5), 1.0 / 8);

    const PlateResult r16 = SOLVE_SQUARE(16, true);
    EXPECT_LE(std::fabs(r16.min_mx + 0.0513), 0.5 * std::fabs(r8.min_mx + 0.0513))
        << r8.min_mx << " " << r16.min_mx;
    EXPECT_LT(std::min(r16.min_x, 1.0 - r16.min_x), 1.0 / 16);
}
