// A run folder with the report files and the two flexibility scratch files
// bound to their units, for the tests of the cap flexibility routines.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "base/storage_reset.h"
#include "fileio/unit_numbers.h"
#include "fileio/units.h"
#include "model/input_control_record.h"
#include "model/run_file_names.h"
#include "report/unit_labels.h"
#include "support/run_folder.h"

class FlexFixture : public ::testing::Test {
protected:
    void SetUp() override {
        RESET_ALL_STORAGE();
        for (int rec = 5; rec <= 27; ++rec)
            RUN_FILE_NAMES.PATH(rec) = folder.path(RunFolder::record_file(rec)).c_str();
        for (const int u : REPORT_UNITS) UNIT_OPEN(u, RUN_FILE_NAMES.PATH(UNIT_RECORD(u)).view(), UnitMode::WRITE_NEW);
        units(1, 0);
    }
    void TearDown() override {
        UNIT_CLOSE_ALL();
        RESET_ALL_STORAGE();
    }
    // Unit system 1 (English) or 2 (SI); kips 1 prints forces in kips.
    static void units(int system, int kips) {
        INPUT_CONTROL_RECORD.UNIT_SYSTEM = system;
        INPUT_CONTROL_RECORD.KIPS_FLAG = kips;
        SET_UNIT_LABELS(system == 2 ? -1 : 1, kips);  // the label code of SI is -1
    }
    // The whole content of a unit's file (the unit is closed first).
    std::string file(int unit) {
        UNIT_CLOSE(unit);
        return folder.read_file(RunFolder::record_file(UNIT_RECORD(unit)));
    }
    static constexpr int REPORT_UNITS[] = {RUNTIME_FILE, RESULTS_FILE, SUMMARY_FILE, PLOT_DATA_FILE,
                                           LOADING_STATUS_FILE};
    RunFolder folder;
};
