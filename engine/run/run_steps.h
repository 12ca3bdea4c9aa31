// The steps of a run, in the order the run driver calls them.
#pragma once

void RUN_ANALYSIS(int& STATUS);
void OPEN_RUN_FILES(int& STATUS);
void READ_INPUT(int& STATUS);
void CONVERT_INPUT_UNITS(int& STATUS);
void FINISH_RUN(const int& STATUS);
void WRITE_RUN_TIME();
void WRITE_LOADING_TIME(const int& MODE);
