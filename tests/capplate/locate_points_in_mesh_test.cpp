// Finding points given by plan coordinates in the plate mesh.
#include <gtest/gtest.h>

#include "base/storage_reset.h"
#include "capplate/locate_points_in_mesh.h"
#include "model/plate_fe_control.h"

namespace {

// Two eight-node squares of side h side by side, element 1 on the left:
// nodes 1-5 along y = 0, 6-8 along y = h/2, 9-13 along y = h. With `turned`
// every element lists its nodes starting from its second corner, so that its
// xi runs along y and its eta along -x.
struct TwoSquares {
    DArray<int, 2> nodes;
    DArray<double, 2> coords;

    explicit TwoSquares(double h, bool turned = false) {
        RESET_ALL_STORAGE();
        PlateFeControl& c = PLATE_FE_CONTROL;
        c.NPOIN = 13;
        c.NELEM = 2;
        c.NNODE = 8;
        EXPECT_TRUE(nodes.allocate(8, 2) && coords.allocate(2, 13));
        const double xy[13][2] = {{0, 0},     {0.5, 0}, {1, 0},   {1.5, 0},   {2, 0}, {0, 0.5}, {1, 0.5},
                                  {2, 0.5},   {0, 1},   {0.5, 1}, {1, 1},     {1.5, 1}, {2, 1}};
        for (int n = 1; n <= 13; ++n) {
            coords(1, n) = xy[n - 1][0] * h;
            coords(2, n) = xy[n - 1][1] * h;
        }
        const int list[2][8] = {{1, 3, 11, 9, 2, 7, 10, 6}, {3, 5, 13, 11, 4, 8, 12, 7}};
        for (int e = 1; e <= 2; ++e) {
            for (int k = 1; k <= 8; ++k) {
                // Turned: corners 2, 3, 4, 1 and mid-sides 6, 7, 8, 5.
                const int from = !turned ? k : (k <= 4 ? k % 4 + 1 : (k - 4) % 4 + 5);
                nodes(k, e) = list[e - 1][from - 1];
            }
        }
    }
};

struct Case {
    double x, y;
    int element;
    double xi, eta;  // expected, unturned
};

}  // namespace

TEST(LocatePointsInMesh, PointsOfTwoSquaresInEitherOrientation) {
    const Case cases[] = {
        {0.25, 0.25, 1, -0.5, -0.5},  // middle of element 1's lower-left quarter
        {2.0, 1.0, 2, 1.0, 1.0},      // a corner of element 2 only
        {1.0, 0.3, 1, 1.0, -0.4},     // on the shared side: the first element
        {0.0, 0.5, 1, -1.0, 0.0},     // on the outer boundary
        {1.5, 0.0, 2, 0.0, -1.0},     // on the outer boundary, element 2
        {0.5, 0.8, 1, 0.0, 0.6},      // on element 1's centre line
        {1.75, 0.5, 2, 0.5, 0.0},
    };
    for (const bool turned : {false, true}) {
        for (const double h : {1.0, 0.3}) {
            TwoSquares mesh(h, turned);
            DArray<double, 2> points;
            DArray<int, 1> elements;
            const int count = int(sizeof cases / sizeof cases[0]);
            ASSERT_TRUE(points.allocate(2, count + 1) && elements.allocate(count + 1));
            for (int i = 1; i <= count; ++i) {
                points(1, i) = cases[i - 1].x * h;
                points(2, i) = cases[i - 1].y * h;
            }
            // One point beyond the mesh keeps element 0 and its coordinates.
            points(1, count + 1) = 2.5 * h;
            points(2, count + 1) = 0.5 * h;
            LOCATE_POINTS_IN_MESH(count + 1, points, elements, mesh.nodes, mesh.coords);
            for (int i = 1; i <= count; ++i) {
                const Case& c = cases[i - 1];
                // Turned, xi is the old eta and eta the old -xi.
                const double xi = turned ? c.eta : c.xi;
                const double eta = turned ? -c.xi : c.eta;
                EXPECT_EQ(elements(i), c.element) << c.x << " " << c.y << " turned " << turned << " h " << h;
                EXPECT_NEAR(points(1, i), xi, 1e-9) << c.x << " " << c.y << " turned " << turned << " h " << h;
                EXPECT_NEAR(points(2, i), eta, 1e-9) << c.x << " " << c.y << " turned " << turned << " h " << h;
            }
            EXPECT_EQ(elements(count + 1), 0);
            EXPECT_EQ(points(1, count + 1), 2.5 * h);
            EXPECT_EQ(points(2, count + 1), 0.5 * h);
        }
    }
}

TEST(LocatePointsInMesh, DistortedElementIsInvertedExactly) {
    // One eight-node element with curved sides: the natural coordinates found
    // for the image of (xi, eta) are (xi, eta) again.
    RESET_ALL_STORAGE();
    PlateFeControl& c = PLATE_FE_CONTROL;
    c.NPOIN = 8;
    c.NELEM = 1;
    c.NNODE = 8;
    DArray<int, 2> nodes;
    DArray<double, 2> coords;
    ASSERT_TRUE(nodes.allocate(8, 1) && coords.allocate(2, 8));
    const double xy[8][2] = {{0, 0}, {2.2, 0.3}, {2.6, 2.1}, {-0.2, 1.8}, {1.2, -0.1}, {2.5, 1.1}, {1.1, 2.2},
                             {-0.1, 0.8}};
    for (int n = 1; n <= 8; ++n) {
        nodes(n, 1) = n;
        coords(1, n) = xy[n - 1][0];
        coords(2, n) = xy[n - 1][1];
    }
    // Serendipity shape functions written out here, independent of the element.
    auto map = [&](double s, double t, double& x, double& y) {
        const double cs[4] = {-1, 1, 1, -1}, ct[4] = {-1, -1, 1, 1};
        double n[8];
        for (int a = 0; a < 4; ++a) {
            n[a] = (1 + s * cs[a]) * (1 + t * ct[a]) * (s * cs[a] + t * ct[a] - 1) / 4;
        }
        n[4] = (1 - s * s) * (1 - t) / 2;
        n[5] = (1 + s) * (1 - t * t) / 2;
        n[6] = (1 - s * s) * (1 + t) / 2;
        n[7] = (1 - s) * (1 - t * t) / 2;
        x = y = 0;
        for (int a = 0; a < 8; ++a) {
            x += n[a] * xy[a][0];
            y += n[a] * xy[a][1];
        }
    };
    const double natural[][2] = {{0.3, -0.7}, {-0.9, 0.95}, {0.0, 0.2}, {1.0, 1.0}, {-1.0, 0.0}};
    const int count = int(sizeof natural / sizeof natural[0]);
    DArray<double, 2> points;
    DArray<int, 1> elements;
    ASSERT_TRUE(points.allocate(2, count) && elements.allocate(count));
    for (int i = 1; i <= count; ++i) map(natural[i - 1][0], natural[i - 1][1], points(1, i), points(2, i));
    LOCATE_POINTS_IN_MESH(count, points, elements, nodes, coords);
    for (int i = 1; i <= count; ++i) {
        EXPECT_EQ(elements(i), 1) << i;
        EXPECT_NEAR(points(1, i), natural[i - 1][0], 1e-9) << i;
        EXPECT_NEAR(points(2, i), natural[i - 1][1], 1e-9) << i;
    }
}
