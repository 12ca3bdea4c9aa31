// Reading a plate deck in a test: the text is written to a temporary file and
// opened as the plate deck, with the plate echo, the plate log and the
// runtime log opened in the same folder.
#pragma once

#include <string>

#include "support/run_folder.h"

class PlateDeckFixture {
public:
    // Clears all storage, writes the deck and opens the plate's files.
    explicit PlateDeckFixture(const std::string& deck_text);
    ~PlateDeckFixture();

    // The head of the deck (title, control records, sizing), then the rest
    // of it; the status of the first failure, 0 when the whole deck passed.
    int read();

    // The files written so far (each closes its unit: call at the end).
    std::string echo();
    std::string plate_log();
    std::string runtime_log();
    // The detail lines of a failure, one per line, without the leading blanks.
    static std::string error_detail();

    RunFolder folder;
};

// The element and node records of two eight-node unit squares side by side
// (element 1 on the left, labels 11 and 12; nodes 1-5 along y = 0, 6-8 along
// y = 0.5, 9-13 along y = 1, labels 100 + number).
extern const char* const TWO_SQUARES_MESH_RECORDS;
// A whole deck on that mesh: node 1 restrained, one material, and one entry
// in every optional section (nodal load on node 3, nodal spring on node 5,
// distributed load on element 2, distributed spring on element 1, a
// concentrated load at (0.5, 0.25), a concentrated spring at (1.5, 0.75), an
// edge load on side 2 of element 2 in DOF 3, an edge spring on side 4 of
// element 1 in DOF 1, a pile point at (1.0, 0.5)).
std::string TWO_SQUARES_DECK();

// A deck of NX x NY eight-node square elements of side H, numbered row by
// row from the lower left, nodes numbered row by row (corner and mid-side
// rows alternating); E = 3.0E7, nu = 0.2, t = 0.5; node 1 restrained in all
// six DOFs. `extra` is appended after the material section (the optional
// sections, with their counts set in `counts`: the nine counts NNLOD ..
// NCTSTI and the coupling switch, as text).
std::string EIGHT_NODE_MESH_DECK(int nx, int ny, double h, const std::string& counts = "0 0 0 0 0 0 0 0 0 0",
                                 const std::string& extra = "", int ngaus = 2);
