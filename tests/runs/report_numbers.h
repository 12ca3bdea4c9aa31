// The numbers of a printed report, each with the unit that its label names,
// for comparing one model run in the two unit systems.
//
// A report prints its units in three ways, and the reader follows each:
// - a heading over a table: the unit words of the heading lines ("FT",
//   "KIP-IN", "KN/ M**2", ...) stand over the numbers of their column; each
//   unit word takes the number of the value lines nearest to it (numbers are
//   right-aligned under or beside their unit);
// - a line that names its own unit: "LENGTH,YY    ( FT ) =    22.00",
//   "DIAMETER STEEL      :       16.0000 IN": a number takes the unit word
//   written right after it, or else the last one before it with only
//   numbers and bracketed marks such as "(P)" between them;
// - rows of a table that say where an extreme lies ("x(FT)") or which pile
//   holds it ("Pile G.", "Pile N.").
// A few labels do not name the unit of their numbers; FORCE_PER_LENGTH_LABELS
// lists them.
#pragma once

#include <string>
#include <vector>

// The physical kind of a unit: numbers compared across the systems must
// carry units of the same kind.
enum class UnitKind {
    Length,
    Force,
    Moment,          // force times length
    ForcePerLength,  // distributed load, soil reaction, p of a p-y curve
    Stress,          // force per area
    UnitWeight,      // force per volume, subgrade modulus
    Rigidity,        // force times area (EI, GJ)
    Area,
    Inertia,         // length to the fourth
    Curvature,       // per length
    Ratio,           // RAD, IN/IN, M/M
};

struct ReportUnit {
    const char* label;  // as printed, blanks after '-' and '/' removed ("KN- M" reads "KN-M")
    UnitKind kind;
    double si;          // one unit in metres, kilonewtons and radians
};

// The unit printed as LABEL; null when LABEL is not a unit word.
const ReportUnit* FIND_REPORT_UNIT(const std::string& label);

// How a line holding numbers is read.
enum class RowKind {
    Table,      // values under a heading (rows "MINIMUM", "Max." included)
    OwnUnit,    // a line that names the unit of its numbers itself
    Text,       // a line of text with numbers that carry no unit (counts, numbers of items)
    Where,      // "x(FT)" row: the depth where the extreme of the row above lies
    WhichPile,  // "Pile G." / "Pile N." row: the pile that holds the extreme
};

struct ReportNumber {
    int line = 0;    // from 1
    double printed = 0;
    double si = 0;   // the printed value in metres, kilonewtons, radians
    double half_step = 0;  // half a unit of the last printed digit, in the same units as si
    const ReportUnit* unit = nullptr;
    RowKind row = RowKind::Text;
    int block = 0;   // numbers under one heading share a block
    int column = 0;  // place of the number in its line, from 0
};

struct ReportLine {
    int line = 0;
    std::string text;
    std::vector<ReportNumber> numbers;
};

// Every line of TEXT that holds numbers, in order.
std::vector<ReportLine> REPORT_NUMBERS(const std::string& text);
