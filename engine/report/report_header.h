// The header of every report: banner, names of the run files, date and time.
// Reads: RUN_FILE_NAMES; writes: none.
#pragma once

void WRITE_REPORT_HEADER();
void WRITE_ANALYSIS_DATE();
