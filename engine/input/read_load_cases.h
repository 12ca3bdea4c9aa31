// The reader of section 3 (load cases) and the record helper that the
// readers of sections 3 and 4 share; READ_LOAD_SECTIONS drives them.
#pragma once

#include "input/input_reader.h"
#include "model/load_case_table.h"

// Section 3: header line, first record, envelope columns, then every case.
void READ_LOAD_CASE_SECTION(int& STATUS);

// Reads one record of MAX_OUTPUT_COLUMNS integers straight into the words
// column(1) .. column(25), so that an empty value or '/' leaves a word as it is.
template <class Column>
bool READ_OUTPUT_COLUMNS(int& STATUS, const char* what, Column column) {
    FreeItem items[MAX_OUTPUT_COLUMNS];
    for (int k = 1; k <= MAX_OUTPUT_COLUMNS; ++k) items[k - 1] = free_item(column(k));
    return INPUT_RECORD_ITEMS(STATUS, what, items, MAX_OUTPUT_COLUMNS);
}
