// The steps of a run, in the order the run driver calls them.
#pragma once

void RUN_ANALYSIS(int& STATUS);
void OPEN_RUN_FILES(int& STATUS);
void FINISH_RUN(int& STATUS);
