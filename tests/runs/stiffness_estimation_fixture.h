// Input files and readers of the whole runs of the foundation stiffness
// estimation: one long elastic pile on a linear subgrade with a linear
// load-settlement curve in two dimensions (its cap is linear in each degree
// of freedom), and a pipe pile in sand over clay in three dimensions.
#pragma once

#include <string>
#include <vector>

#include "support/run_file_values.h"  // COUNT_OF, which the estimation tests use

// A load case of the stiffness estimation: the options record (8 integers),
// the concentrated load record (9 values), the level values, the cap
// iteration limit, the initial and the smallest load increment and the
// thread count.
struct EstimationCase {
    std::string options = "0 0 0 0 0 0 0 0";
    std::string load = "0.0 10000.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0";
    std::vector<double> levels;
    int max_cap_iter = 100;
    std::string increment = "1.0";
    std::string min_increment = "0.1";
    int threads = 1;
};

// The two-dimensional pile (40 increments unless INCREMENTS says otherwise)
// with the load cases of CASES.
std::string LINEAR_PILE_2D(const std::vector<EstimationCase>& cases, int increments = 40);

// The three-dimensional pile (40 increments) with the load cases of CASES.
std::string SAND_PILE_3D(const std::vector<EstimationCase>& cases);

// The status of a whole run of INPUT in a fresh run folder and the files
// the estimation tests read: results, summary, plot data, loading status,
// runtime log, solver trace, the stiffness files and the flexibility scratch
// file.
struct EstimationRun {
    int status = -1;
    std::string out, sum, pdat, stat, log, trace, capk, ktr, eqk, flex;
};
EstimationRun RUN_ESTIMATION(const std::string& input);

// The numbers of a line (all of its blank-separated words read as numbers;
// empty when a word is no number).
std::vector<double> LINE_NUMBERS(const std::string& line);

// A matrix of N rows read from the plot-data lines after LINE (the line of
// the diagonal terms): row i is the line "i  K(i,1) .. K(i,N)".
std::vector<std::vector<double>> PLOT_MATRIX_AFTER(const std::vector<std::string>& lines, size_t line, int n);
