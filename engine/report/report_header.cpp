// The header that opens every report: the banner with the host's version
// text, the names of the run files and the date and time of the analysis.
#include "report/report_header.h"

#include "fileio/clock.h"
#include "fileio/path_split.h"
#include "fileio/unit_numbers.h"
#include "fileio/units.h"
#include "model/run_file_names.h"

namespace {

void write_banner(int unit) {
    WRITE_LAYOUT(unit,
                 "(5X,73('='),/,/,20X,'  ZORVA for " ZORVA_PLATFORM_NAME ", Version ',A12,/,/,20X,'   Analysis of A Group of Piles ',/,"
                 "20X,'Subjected to Axial and Lateral Loading ',/,/,5X,73('='),/,/)",
                 RUN_FILE_NAMES.VERSION_TEXT);
}

// The names of the run files. Every copy names the input data file, split
// once by the caller, in its first two lines; the other names are split here.
void write_file_block(int unit, const PathParts& input) {
    const auto name = [](int record) { return SPLIT_PATH(RUN_FILE_NAMES.PATH(record).view()); };
    WRITE_LAYOUT(unit, "(5X,'Path to file locations      : ',A,A,/,5X,'Name of input data file     : ',A,A)",
                 input.drive, input.dir, input.base, input.ext);
    PathParts p = name(6);
    WRITE_LAYOUT(unit, "(5X,'Name of output echo file    : ',A,A)", p.base, p.ext);
    p = name(7);
    WRITE_LAYOUT(unit, "(5X,'Name of output results file : ',A,A)", p.base, p.ext);
    p = name(8);
    WRITE_LAYOUT(unit, "(5X,'Name of output summary file : ',A,A)", p.base, p.ext);
    p = name(9);
    WRITE_LAYOUT(unit, "(5X,'Name of plot output file    : ',A,A)", p.base, p.ext);
    p = name(10);
    WRITE_LAYOUT(unit, "(5X,'Name of runtime file        : ',A,A,/,/)", p.base, p.ext);
}

// The date line, one layout per month.
const char* const DATE_LAYOUTS[12] = {
    "(15X,'Date:  January ',I2.2,', ',I4,5X,'Time:  ',I2.2,':',I2.2,':',I2.2)",
    "(15X,'Date:  February ',I2.2,', ',I4,5X,'Time:  ',I2.2,':',I2.2,':',I2.2)",
    "(15X,'Date:  March ',I2.2,', ',I4,5X,'Time:  ',I2.2,':',I2.2,':',I2.2)",
    "(15X,'Date:  April ',I2.2,', ',I4,5X,'Time:  ',I2.2,':',I2.2,':',I2.2)",
    "(15X,'Date:  May ',I2.2,', ',I4,5X,'Time:  ',I2.2,':',I2.2,':',I2.2)",
    "(15X,'Date:  June ',I2.2,', ',I4,5X,'Time:  ',I2.2,':',I2.2,':',I2.2)",
    "(15X,'Date:  July ',I2.2,', ',I4,5X,'Time:  ',I2.2,':',I2.2,':',I2.2)",
    "(15X,'Date:  August ',I2.2,', ',I4,5X,'Time:  ',I2.2,':',I2.2,':',I2.2)",
    "(15X,'Date:  September ',I2.2,', ',I4,5X,'Time:  ',I2.2,':',I2.2,':',I2.2)",
    "(15X,'Date:  October ',I2.2,', ',I4,5X,'Time:  ',I2.2,':',I2.2,':',I2.2)",
    "(15X,'Date:  November ',I2.2,', ',I4,5X,'Time:  ',I2.2,':',I2.2,':',I2.2)",
    "(15X,'Date:  December ',I2.2,', ',I4,5X,'Time:  ',I2.2,':',I2.2,':',I2.2)",
};

}  // namespace

void WRITE_ANALYSIS_DATE() {
    const LocalDateTime now = LOCAL_DATE_TIME();  // one reading for every copy
    // The clock gives months 1 to 12; a month outside them (only possible
    // through a malformed fixed date) must not index outside the table.
    const int month = now.month < 1 ? 1 : now.month > 12 ? 12 : now.month;
    const char* const date_layout = DATE_LAYOUTS[month - 1];
    for (const int unit : {RUNTIME_FILE, PLOT_DATA_FILE, RESULTS_FILE, SUMMARY_FILE, ECHO_FILE}) {
        WRITE_LAYOUT(unit, "(5X,73('-'),/,26X,'Time and Date of Analysis',/,5X,73('-'),/)");
        WRITE_LAYOUT(unit, date_layout, now.day, now.year, now.hour, now.minute, now.second);
    }
}

void WRITE_REPORT_HEADER() {
    write_banner(SUMMARY_FILE);

    WRITE_LAYOUT(RUNTIME_FILE, "(/,10X,'  ZORVA for " ZORVA_PLATFORM_NAME ", Version ',A12,/)", RUN_FILE_NAMES.VERSION_TEXT);
    UNIT_FLUSH(RUNTIME_FILE);

    const PathParts input = SPLIT_PATH(RUN_FILE_NAMES.PATH(5).view());
    for (const int unit : {RESULTS_FILE, PLOT_DATA_FILE, ECHO_FILE}) {
        write_banner(unit);
        write_file_block(unit, input);
    }

    WRITE_ANALYSIS_DATE();

    WRITE_FREE(PLOT_DATA_FILE);
}
