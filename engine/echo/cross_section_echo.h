// Pieces of the cross-section echo shared by its files: the value lines
// (label, value in print units, unit label) and the echo of each kind of
// section.
// Reads: CROSS_SECTION_INPUT, INPUT_CONTROL_RECORD, UNIT_LABELS; writes: none.
#pragma once

#include <string_view>

// What a value line holds; it selects the print scaling and the unit label.
enum class SectionValue {
    DIMENSION,  // length, millimetres or inches:      (' ',A2)
    AREA,       // square millimetres or square inches: (' ',A2,A2,A1)
    STRESS,     // modulus or strength:                 (' ',A3,A1,A2,A2,A1)
    FORCE       // a force:                             (' ',A3)
};

// One value line: the label layout (left open by its '$'), R(13.5) of the
// value scaled for printing, and the closing unit label, which ends the line.
void WRITE_SECTION_VALUE(std::string_view label, SectionValue kind, double value);
// The same with the top and the bottom value of a tapered section.
void WRITE_SECTION_VALUE2(std::string_view label, SectionValue kind, double top, double bottom);

// The lines of elastic section j after its TYPE line.
void ECHO_ELASTIC_SECTION(int j);
// The lines of nonlinear section j after its TYPE line.
void ECHO_NONLINEAR_SECTION(int j);
// The table "* PILE CROSS SECTIONS PROPERTIES *".
void ECHO_SECTION_PROPERTIES();

// Label layouts of the value lines.
namespace section_labels {
inline constexpr std::string_view EQUIVALENT_DIAMETER = "(5X,' EQUIVALENT DIAMETER : ',$)";
inline constexpr std::string_view EXTERNAL_WIDTH = "(5X,' EXTERNAL WIDTH      : ',$)";
inline constexpr std::string_view EXTERNAL_DEPTH = "(5X,' EXTERNAL DEPTH      : ',$)";
inline constexpr std::string_view EXTERNAL_DIAMETER = "(5X,' EXTERNAL DIAMETER   : ',$)";
inline constexpr std::string_view CONCRETE_DIAMETER = "(5X,' CONCRETE DIAMETER   : ',$)";
inline constexpr std::string_view VOID_DIAMETER = "(5X,' VOID DIAMETER       : ',$)";
inline constexpr std::string_view CORNER_CHAMFER = "(5X,' CORNER CHAMFER      : ',$)";
inline constexpr std::string_view DIAMETER_STEEL = "(5X,' DIAMETER STEEL      : ',$)";
inline constexpr std::string_view THICKNESS_STEEL = "(5X,' THICKNESS STEEL     : ',$)";
inline constexpr std::string_view FLANGE_THICKNESS = "(5X,' FLANGE THICKNESS    : ',$)";
inline constexpr std::string_view WEB_THICKNESS = "(5X,' WEB THICKNESS       : ',$)";
inline constexpr std::string_view CONCRETE_FC = "(5X,' CONCRETE FC         : ',$)";
inline constexpr std::string_view DIAMETER_CASING = "(5X,' DIAMETER CASING     : ',$)";
inline constexpr std::string_view THICKNESS_CASING = "(5X,' THICKNESS CASING    : ',$)";
inline constexpr std::string_view ES_CASING = "(5X,' ES CASING           : ',$)";
inline constexpr std::string_view FY_CASING = "(5X,' FY CASING           : ',$)";
inline constexpr std::string_view ES_STEEL = "(5X,' ES STEEL            : ',$)";
inline constexpr std::string_view FY_STEEL = "(5X,' FY STEEL            : ',$)";
inline constexpr std::string_view DIAMETER_REINF = "(5X,' DIAMETER REINF.     : ',$)";
inline constexpr std::string_view AREA_REINFORCEMENT = "(5X,' AREA REINFORCEMENT  : ',$)";
inline constexpr std::string_view ES_REINFORCEMENT = "(5X,' ES REINFORCEMENT    : ',$)";
inline constexpr std::string_view FY_REINFORCEMENT = "(5X,' FY REINFORCEMENT    : ',$)";
inline constexpr std::string_view EQ_YOUNG_MODULUS = "(5X,' EQ. YOUNG MODULUS   : ',$)";
inline constexpr std::string_view DIAMETER_STRAND = "(5X,' DIAMETER STRAND     : ',$)";
inline constexpr std::string_view AREA_STRAND = "(5X,' AREA STRAND         : ',$)";
inline constexpr std::string_view FU_STRAND = "(5X,' FU STRAND           : ',$)";
inline constexpr std::string_view INITIAL_PRESS_FORCE = "(5X,' INITIAL PRESS. FORCE: ',$)";
inline constexpr std::string_view YOUNG_MODULUS = "(5X,' YOUNG MODULUS       : ',$)";
inline constexpr std::string_view INTERNAL_DIAMETER = "(5X,' INTERNAL DIAMETER   : ',$)";
inline constexpr std::string_view INTERNAL_WIDTH = "(5X,' INTERNAL WIDTH      : ',$)";
inline constexpr std::string_view INTERNAL_DEPTH = "(5X,' INTERNAL DEPTH      : ',$)";
inline constexpr std::string_view THICKNESS = "(5X,' THICKNESS           : ',$)";
inline constexpr std::string_view SHEAR_MODULUS = "(5X,' SHEAR MODULUS       : ',$)";
}  // namespace section_labels
