// The sections of the input data file by their number in file order (1 to
// 20): their usual names, the names the examples write on their header
// lines, and whether the control record calls for them. A header line's
// words are free and never decide how the file is read; a header that reads
// as the name of a later section of the file's order is only a strong hint,
// given in the message of a failure, that a section is missing.
// Reads: CROSS_SECTION_INPUT, INPUT_CONTROL_RECORD; writes: none.
#pragma once

#include <string>
#include <string_view>

constexpr int LAST_INPUT_SECTION = 20;

// The usual name of section N ("DISTRIBUTED LOAD SETS"); empty outside 1..20.
const char* INPUT_SECTION_NAME(int N);

// Whether header line TEXT names section N: its words, with case, blanks,
// punctuation and a leading '*' set aside, are those of the section's usual
// name or of another name the section goes by ("CONTROL RECORD").
bool HEADER_NAMES_SECTION(std::string_view TEXT, int N);

// Whether the file holds section N, as far as the control record (and the
// number of cross sections) read so far say.
bool INPUT_SECTION_CALLED_FOR(int N);

// The detail line of a failure when the header line read on LINE in the
// place of section EXPECTED names a later section of the file's order: the
// sections from EXPECTED up to that one may be missing, or as many of those
// from FROM on when the header lines read for sections FROM to EXPECTED - 1
// name none of them (FROM = EXPECTED when the header before named its own
// section). Empty otherwise.
std::string MISSING_SECTION_HINT(int FROM, int EXPECTED, std::string_view TEXT, int LINE);
