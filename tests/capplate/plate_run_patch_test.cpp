// Patch tests of the whole plate analysis: a constant membrane strain
// reached through prescribed boundary displacements on a distorted patch,
// and constant bending and twisting moments applied as edge loads on a patch
// of unequal skewed parallelograms.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "capplate/plate_test_models.h"
#include "model/plate_fe_arrays.h"
#include "model/plate_fe_control.h"

namespace {

// The Gauss point lines of the last step's stresses: the eight values.
std::vector<std::array<double, 8>> GAUSS_VALUES(const std::string& echo) {
    std::vector<std::array<double, 8>> out;
    bool in = false;
    for (const std::string& l : LINES(echo)) {
        if (l.find("   STEP =") == 0) out.clear();
        if (l.find("STRESSES") != std::string::npos) in = l.find("IMUM") == std::string::npos;
        if (!in || l.size() != 129 || l.find("ELEMENT") != std::string::npos) continue;
        std::array<double, 8> v{};
        for (std::size_t k = 0; k < 8; ++k) v[k] = std::stod(l.substr(25 + 13 * k, 13));
        out.push_back(v);
    }
    return out;
}

// Five distorted eight-node elements filling the unit square: an inner
// quadrilateral and four around it, straight sides with their mid-side nodes
// at the middle.
struct FivePatch {
    PlateDeckModel model;
    std::vector<bool> boundary;  // per node
    FivePatch() {
        const std::array<double, 2> corners[8] = {{0, 0},     {1, 0},      {1, 1},     {0, 1},
                                                  {0.2, 0.25}, {0.75, 0.15}, {0.8, 0.7}, {0.3, 0.8}};
        for (const auto& c : corners) model.nodes.push_back(c);
        boundary.assign(8, false);
        for (int k = 0; k < 4; ++k) boundary[std::size_t(k)] = true;
        std::map<std::pair<int, int>, int> mids;
        auto mid = [&](int a, int b) {
            const std::pair<int, int> key{std::min(a, b), std::max(a, b)};
            auto it = mids.find(key);
            if (it != mids.end()) return it->second;
            const auto& p = model.nodes[std::size_t(a - 1)];
            const auto& q = model.nodes[std::size_t(b - 1)];
            model.nodes.push_back({(p[0] + q[0]) / 2, (p[1] + q[1]) / 2});
            boundary.push_back(a <= 4 && b <= 4);
            return mids[key] = int(model.nodes.size());
        };
        const int quads[5][4] = {{5, 6, 7, 8}, {1, 2, 6, 5}, {2, 3, 7, 6}, {3, 4, 8, 7}, {4, 1, 5, 8}};
        for (const auto& q : quads)
            model.elements.push_back(
                {q[0], q[1], q[2], q[3], mid(q[0], q[1]), mid(q[1], q[2]), mid(q[2], q[3]), mid(q[3], q[0])});
    }
};

}  // namespace

TEST(PlateRunPatch, ConstantMembraneStrainFromPrescribedBoundaryDisplacements) {
    // UX = a x + b y, UY = c x + d y.
    const double a = 2e-3, b = 1e-3, c = -0.5e-3, d = 0.8e-3;
    const double E = 1000.0, nu = 0.3;
    const double k = E / (1 - nu * nu);
    const double sxx = k * (a + nu * d), syy = k * (d + nu * a), sxy = k * (1 - nu) / 2 * (b + c);

    FivePatch p;
    PlateDeckModel& s = p.model;
    s.E = E;
    s.nu = nu;
    s.t = 0.1;
    s.dt = 0.5;
    for (std::size_t n = 0; n < s.nodes.size(); ++n) {
        const double x = s.nodes[n][0], y = s.nodes[n][1];
        if (p.boundary[n])
            s.fixes.push_back({int(n + 1), {1, 1, 1, 1, 1, 1}, {a * x + b * y, c * x + d * y, 0, 0, 0, 0}});
        else
            s.fixes.push_back({int(n + 1), {0, 0, 1, 1, 1, 1}, {0, 0, 0, 0, 0, 0}});
    }
    PlateRun r;
    ASSERT_EQ(r.run_recorded(s.text()), 0) << r.runtime_log();
    ASSERT_EQ(PLATE_FE_CONTROL.PLATE_STEP, 3);  // two steps converged

    // The linear field everywhere: exactly at the boundary; inside to the
    // accuracy of the single-precision Gauss constants (about 1e-8 relative).
    for (std::size_t n = 0; n < s.nodes.size(); ++n) {
        const double x = s.nodes[n][0], y = s.nodes[n][1];
        const double ux = LAST_ITERATION.state[6 * n], uy = LAST_ITERATION.state[6 * n + 1];
        if (p.boundary[n]) {
            EXPECT_NEAR(ux, a * x + b * y, 1e-18) << n + 1;
            EXPECT_NEAR(uy, c * x + d * y, 1e-18) << n + 1;
        } else {
            EXPECT_NEAR(ux, a * x + b * y, 1e-10) << n + 1;
            EXPECT_NEAR(uy, c * x + d * y, 1e-10) << n + 1;
        }
    }
    const auto gauss = GAUSS_VALUES(r.echo());
    ASSERT_EQ(gauss.size(), 5u * 4);
    // Five digits are printed.
    for (const auto& v : gauss) {
        EXPECT_NEAR(v[0], sxx, 5e-5 * std::fabs(sxx));
        EXPECT_NEAR(v[1], syy, 5e-5 * std::fabs(syy));
        EXPECT_NEAR(v[2], sxy, 5e-5 * std::fabs(sxy));
        for (std::size_t m = 3; m < 8; ++m) EXPECT_NEAR(v[m], 0.0, 1e-12);
    }
}

TEST(PlateRunPatch, ConstantMomentsFromEdgeLoadsOnSkewedParallelograms) {
    const double MX = 1.0, MY = -0.5, MXY = 0.3;
    // Columns 0.4 and 0.6 wide, rows 0.7 and 0.5 high, sheared by x' = x + 0.3 y.
    PlateDeckModel s;
    EightNodeMesh mesh(2, 2, 1.0, 1.0);
    mesh.fill(s);
    auto stretch = [](double u, double first, double second) {
        return u <= 0.5 ? 2 * first * u : first + 2 * second * (u - 0.5);
    };
    for (auto& xy : s.nodes) {
        const double x = stretch(xy[0], 0.4, 0.6), y = stretch(xy[1], 0.7, 0.5);
        xy = {x + 0.3 * y, y};
    }
    s.t = 0.1;
    // Membrane and in-plane rotation held; UZ held at three corners only.
    const int held[3] = {mesh.corner(0, 0), mesh.corner(4, 0), mesh.corner(0, 2)};
    for (int n = 1; n <= int(s.nodes.size()); ++n) {
        PlateDeckModel::Fix f{n, {1, 1, 0, 0, 0, 1}, {0, 0, 0, 0, 0, 0}};
        for (int h : held) f.code[2] = (n == h) ? 1 : f.code[2];
        s.fixes.push_back(f);
    }
    // Edge moments: ROTX takes -(Mx nx + Mxy ny), ROTY -(Mxy nx + My ny),
    // n the outward normal of the side.
    const double len = std::sqrt(1.09);
    auto add_edge = [&](int element, int side, double nx, double ny) {
        const double mx = -(MX * nx + MXY * ny), my = -(MXY * nx + MY * ny);
        if (mx != 0.0) s.edge_loads.push_back({element, side, 4, {mx, mx, mx}});
        if (my != 0.0) s.edge_loads.push_back({element, side, 5, {my, my, my}});
    };
    for (int i = 0; i < 2; ++i) {
        add_edge(1 + i, 1, 0.0, -1.0);  // bottom row, side 1
        add_edge(3 + i, 3, 0.0, 1.0);   // top row, side 3
    }
    for (int j = 0; j < 2; ++j) {
        add_edge(2 * j + 1, 4, -1.0 / len, 0.3 / len);  // left column, side 4
        add_edge(2 * j + 2, 2, 1.0 / len, -0.3 / len);  // right column, side 2
    }
    PlateRun r;
    ASSERT_EQ(r.run_recorded(s.text()), 0) << r.runtime_log();
    const auto gauss = GAUSS_VALUES(r.echo());
    ASSERT_EQ(gauss.size(), 4u * 4);
    for (const auto& v : gauss) {
        EXPECT_NEAR(v[3], MX, 2e-5);
        EXPECT_NEAR(v[4], MY, 2e-5);
        EXPECT_NEAR(v[5], MXY, 2e-5);
        EXPECT_NEAR(v[6], 0.0, 1e-6);
        EXPECT_NEAR(v[7], 0.0, 1e-6);
        for (std::size_t m = 0; m < 3; ++m) EXPECT_NEAR(v[m], 0.0, 1e-12);
    }
}
