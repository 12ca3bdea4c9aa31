// The plate analysis of the flexible cap for one loading: its files, the load
// stepping with Newton iterations, and the reports of every converged step.
// Reads: PLATE_FE_ARRAYS, PLATE_FE_CONTROL, RUN_FILE_NAMES; writes: PLATE_FE_ARRAYS, PLATE_FE_CONTROL.
#pragma once

#include <string>

#include "capplate/plate_loading_outcome.h"

// The plate model's files. They are named from the run's base name, the
// path of the results file in "Names.dat" without the extension of its file
// name, and lie beside the run's files.
struct PlateRunFiles {
    std::string BASE;
    std::string DECK;          // <base>.pdk: numeric plate deck, read by the analysis
    std::string KEYWORD_DECK;  // <base>.pkw: keyword deck of the same model
    std::string ECHO;          // <base>.pech: plate echo
    std::string PLOT;          // <base>.pstp: plate step data
    std::string LOG;           // <base>.plog: plate log
    std::string TRACE;         // <base>.ptrc: plate trace
};

// Fills FILES from the results file's path held in RUN_FILE_NAMES. A plate
// path equal to a path of "Names.dat" (or a results path that leaves no base
// name) sets status 41 with detail lines naming the plate file and the path.
void PLATE_RUN_FILE_PATHS(PlateRunFiles& FILES, int& STATUS);

// Analyses the plate deck FILES.DECK for loading LOADING of its series (KIND
// 0 load case, 1 load combination): reads and checks the deck, steps the load
// factor from TINI to TEND (halving a step that does not converge until the
// increment falls below DTMIN) and reports every converged step. The plate
// echo, step data, log and trace are emptied at the first plate loading of
// the run; every loading appends its part, opened by the loading's header
// line. With PILE_COUPLING_SWITCH and NCTSTI positive the deck's pile points
// carry the piles of the group model: an iteration in which a pile does not
// close (or runs beyond its p-y curves) fails like one that does not
// converge, and after the stepping, when a step converged, every pile is
// analysed at the plate's displacement at the last converged factor
// (APPLY_CAP_DISPL_TO_PILES: the piles store their results when they are
// the group's piles). On every way out the plate files are closed and
// the plate storage released. Nothing is done when STATUS is not 0 on entry.
// OUTCOME tells how the stepping ended. STATUS:
// 41 a plate file that cannot be opened or written, 4 a stop request, 50 to
// 57 the plate's own failures, or the code a pile analysis stored.
void RUN_CAP_PLATE_FE(const PlateRunFiles& FILES, const int& KIND, const int& LOADING, PlateLoadingOutcome& OUTCOME,
                      int& STATUS);
// The same without the outcome.
void RUN_CAP_PLATE_FE(const PlateRunFiles& FILES, const int& KIND, const int& LOADING, int& STATUS);
