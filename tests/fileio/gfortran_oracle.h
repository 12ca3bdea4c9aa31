// Test helper: compiles a small Fortran program with gfortran, runs it and
// returns what it wrote to standard output. gfortran is the reference for
// the semantics of formatted and list-directed output.
#pragma once

#include <string>

// True when a gfortran compiler can be run (checked once).
bool HAVE_GFORTRAN();

// Compiles program_source (free form, no line-length limit) in a temporary
// folder and runs it. On success, output holds the program's standard output
// byte for byte. On failure (no compiler, compile error, run-time error),
// returns false and output holds the compiler's or the program's messages.
bool RUN_FORTRAN(const std::string& program_source, std::string& output);

// True when the environment says gfortran must be there
// (ZORVA_REQUIRE_GFORTRAN=1, as CI sets it): a missing compiler then fails the
// oracle tests instead of skipping them.
bool GFORTRAN_REQUIRED();

// Opening of every oracle test: skips it without gfortran, or fails it when
// gfortran is required.
#define SKIP_WITHOUT_GFORTRAN()                                                                    \
    do {                                                                                           \
        if (!HAVE_GFORTRAN()) {                                                                    \
            if (GFORTRAN_REQUIRED()) FAIL() << "gfortran is required (ZORVA_REQUIRE_GFORTRAN=1)"; \
            GTEST_SKIP() << "gfortran is not installed";                                           \
        }                                                                                          \
    } while (0)
