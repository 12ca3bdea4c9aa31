// Counter of the envelope series: 1 at the first loading of the load cases
// and again at the first load combination; each loading whose results are
// printed adds 1. The envelope updates take a loading's values as they are
// while it is 1 and keep the minimum and maximum otherwise.
// Reads: none; writes: none. Holds: CASE_COUNT_DONE.
#pragma once

extern int CASE_COUNT_DONE;
