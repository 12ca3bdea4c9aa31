// The reader of section 3 (load cases) and the record helper that the
// readers of sections 3 and 4 share; READ_LOAD_SECTIONS drives them.
// Reads: ENVELOPE_OPTIONS, INPUT_CONTROL_RECORD, LOAD_CASE_TABLE; writes: ENVELOPE_OPTIONS, INPUT_PLACES, LOAD_CASE_TABLE.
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

// The iteration limits of a loading (items 6 and 7 of its control integers)
// may not exceed MAX_LOADING_ITERATIONS, its initial load increment (item 3
// of its control reals), when above 0, may not be below
// MIN_FIRST_LOAD_INCREMENT, and with such an increment the smallest
// increment of its step halving (item 4) may not be below
// MIN_FIRST_LOAD_INCREMENT either: the work of a
// loading grows with the limits and with the number of load steps, and
// beyond these a loading that does not converge would run for days (an
// increment of 1.0E-30 is 1.0E+30 steps; a smallest increment of 0 lets the
// halving go on until the increment is a thousand halvings small, and the
// steps after it take it as it is).
constexpr int MAX_LOADING_ITERATIONS = 1000;
constexpr double MIN_FIRST_LOAD_INCREMENT = 1.0e-3;
bool CHECK_ITERATION_LIMITS(int& STATUS, const char* what, int max_cap_iter, int max_pile_iter);
bool CHECK_LOAD_INCREMENTS(int& STATUS, const char* what, double increment, double smallest);
