// Small plate models for the element and solver tests: a mesh given by its
// node coordinates and element node lists, one material, the plate control
// values and the work arrays sized for it, and the plate echo opened on a
// temporary file.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "support/run_folder.h"

struct PlateModel {
    int nnode = 8;
    int ngaus = 2;
    std::vector<std::array<double, 2>> coords;  // node n at coords[n - 1]
    std::vector<std::vector<int>> elements;     // node lists, element e at elements[e - 1]
    double E = 3.0e6, nu = 0.25, t = 0.5;
};

class PlateFixture {
public:
    // Clears all storage, sets the control values and the Gauss rule, sizes
    // the work arrays for the model and opens the plate echo.
    explicit PlateFixture(const PlateModel& model);
    ~PlateFixture();

    // FORM_PLATE_STIFFNESS over the model with the work arrays; returns STATUS.
    int form_stiffness();
    // The plate echo written so far (closes it).
    std::string echo();

    RunFolder folder;
};

// An a x b rectangle with its lower-left corner at (x0, y0), as one element
// of 4, 8 or 9 nodes numbered in element order (counterclockwise unless
// clockwise is set: then corners 1 to 4 run the other way).
PlateModel RECTANGLE_MODEL(int nnode, double a, double b, double x0 = 0.0, double y0 = 0.0, bool clockwise = false);

// One eight-node element with curved, skewed sides.
PlateModel DISTORTED_MODEL();

// Natural coordinates of the nodes of a 4-, 8- or 9-node element.
std::array<double, 2> NODE_NATURAL(int node);
