// The warnings of a runtime log that the host's closing line counts: one per
// warning the engine writes, whatever its frame, and no other text.
#include "runtime_log_warnings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using zorva_host::is_warning_line;
using zorva_host::WarningLineCounter;

TEST(RuntimeLogWarnings, TheFirstLineOfEachWarningFormIsAWarningLine) {
  struct Case {
    const char* line;
    bool warning;
  };
  const std::vector<Case> cases = {
      {"     ** WARNING **  SOME PILES, MAY FAIL IN BEARING!", true},
      {"                             **** WARNING ****", true},
      {"       --------------------WARNING----------------------", true},
      {"       WARNING-------The Angle of the slope can not", true},
      {"     WARNING: LINE 12 OF THE INPUT DATA FILE: \"400,0\" IS READ AS TWO VALUES.", true},
      {"     WARNING : STIFFNESS VALUES FOR COMPONENT(S): K11  ", true},
      {"WARNING", true},
      // Not warnings: other text that holds the word, the word inside
      // another, the lines that go on with a warning's text.
      {"     READING * WARNING SIGNS OF THE PILE CAP", false},
      {"     CASE NAME : WARNING LOAD", false},
      {"     WARNINGS ARE WRITTEN TO THE ECHO", false},
      {"     THE VALUE OF X = 0.12E+02 IS BEYOND THE EXTENT OF", false},
      {"                    AXIAL DISPLACEMENT EXCEEDS THE LOAD-SETTLEMENT CURVE", false},
      {"", false},
      {"   ****   ", false},
  };
  for (const Case& c : cases) EXPECT_EQ(is_warning_line(c.line), c.warning) << c.line;
}

// A log as the engine writes it: the header and the titles (the user's
// text, never counted), then the reading and the analyses.
const char* const kLog =
    "\n            ZORVA for Linux, Version 1.0.0       \n\n"
    "            WARNING: TITLE OF THE USER                                 \n\n\n"
    "     READING * TITLE AND VERSION\n"
    "     READING * CONTROL PARAMETERS                                                            \n"
    "     WARNING: LINE 12 OF THE INPUT DATA FILE: \"400,0\" IS READ AS TWO VALUES. A COMMA SEPARATES VALUES\n"
    "     READING * WARNING LAYERS\n\n"
    "     LOAD CASE :     1\n     CASE NAME : WARNING                                      \r\n\n"
    "                             **** WARNING ****\n"
    "     THE VALUE OF X = 0.12E+02 IS BEYOND THE EXTENT OF\n"
    "     THE SOIL PROFILE\n\n"
    "     ** WARNING **  SOME PILES, MAY FAIL IN BEARING!\r\n"
    "     ANALYSIS COMPLETED\n"
    "     ** WARNING **  NO CLOSURE OF A LLP AFTER   100  ITERATIONS          PILE GROUP    3";

TEST(RuntimeLogWarnings, EachWarningOfTheLogIsCountedOnceInPiecesOfAnySize) {
  // Four warnings: the decimal comma, the soil profile, the bearing and the
  // last one, which has no line end.
  for (const std::size_t piece : {std::string::npos, std::size_t(1), std::size_t(7), std::size_t(64)}) {
    SCOPED_TRACE(piece);
    WarningLineCounter counter;
    const std::string log = kLog;
    for (std::size_t at = 0; at < log.size(); at += piece == std::string::npos ? log.size() : piece)
      counter.feed(std::string_view(log).substr(at, piece));
    EXPECT_EQ(counter.finish(), 4);
  }
  // A log that never reached the reading (its first lines only) counts none.
  WarningLineCounter counter;
  counter.feed("\n            WARNING: TITLE OF THE USER\n");
  EXPECT_EQ(counter.finish(), 0);
}

TEST(RuntimeLogWarnings, NoteOfTheClosingLine) {
  EXPECT_EQ(zorva_host::warnings_note(0, "pier.log"), "");
  EXPECT_EQ(zorva_host::warnings_note(1, "pier.log"), ", 1 WARNING IN pier.log");
  EXPECT_EQ(zorva_host::warnings_note(2, "pier.log"), ", 2 WARNINGS IN pier.log");
}

} // namespace
