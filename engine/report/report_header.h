// The header of every report: banner, names of the run files, date and time.
#pragma once

void WRITE_REPORT_HEADER();
void WRITE_ANALYSIS_DATE();
