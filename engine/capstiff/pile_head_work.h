// Pieces shared by the two head-stiffness routines.
#pragma once

#include <string>

// Appends the pile's lines of the cap stiffness data file to BLOCK: the pile
// line, the head springs (the torsional one when DIM is 3) and NNODES node
// springs, all from PILE_STATE_ARRAYS.
void APPEND_PILE_SPRING_BLOCK(const int& PILE, const int& NNODES, const int& DIM, std::string& BLOCK);

// Increments of the pile's property, kept within the node storage, and the
// position on the station scale at which node j takes its rigidity: station
// j - 1 (nodes 1 and 2 at station 1).
int HEAD_CHAIN_INCREMENTS(const int& PILE);
double HEAD_CHAIN_NODE_POSITION(const int& PILE, const int& J);
