// The moment-curvature listing, from the input data file. The file's
// sections are read in order with the engine's own free-format record
// reader, record by record as the engine reads them, up to the
// moment-curvature data of the cross sections; nothing is interpreted but
// the counts and switches that say which records follow. Anything that does
// not read as the engine reads it (a value of the wrong type, a count beyond
// its storage, the end of the file) ends the walk without a listing: the
// engine then stops the run and says where and why.
#include "mphi_listing.h"

#include "fileio/free_input.h"
#include "fileio/line_source.h"
#include "model/cross_section_input.h"
#include "model/curve_gen_lists.h"
#include "model/dist_load_sets.h"
#include "model/input_py_curves.h"
#include "model/load_case_table.h"
#include "model/load_combination_table.h"
#include "model/pile_group_input.h"
#include "model/pile_property_input.h"
#include "model/py_requests.h"
#include "model/section_mphi_input.h"
#include "model/soil_layer_input.h"
#include "model/user_ls_curves.h"
#include "model/user_mphi_curves.h"

#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>

namespace zorva_host {

namespace {


// One record's values by kind, in the order the record gives them.
struct Values {
  std::vector<int> ints;
  std::vector<double> reals;
  std::vector<FText<80>> texts;
};

class InputWalk {
 public:
  explicit InputWalk(std::string_view text) : source_(std::string(text)), reader_(source_) {}

  // A section header line (any text).
  bool header() {
    FText<80> line;
    return reader_.read_text(line) == ReadStatus::OK;
  }
  // A text line of its own (a title, the name of a loading).
  bool text_line() { return header(); }

  // One free-format record of the kinds given ('i' integer, 'r' real, 't'
  // text), every word 0 (blank) before the read, as the engine's storage is
  // before a run, and the first integer PRESET: an empty value keeps it.
  bool record(std::string_view kinds, int preset = 0) {
    values_.ints.assign(count_of(kinds, 'i'), 0);
    values_.reals.assign(count_of(kinds, 'r'), 0.0);
    values_.texts.assign(count_of(kinds, 't'), FText<80>());
    if (!values_.ints.empty()) values_.ints[0] = preset;
    std::vector<FreeItem> items;
    std::size_t i = 0, r = 0, t = 0;
    for (const char kind : kinds) {
      if (kind == 'i') items.push_back(free_item(values_.ints[i++]));
      else if (kind == 'r') items.push_back(free_item(values_.reals[r++]));
      else items.push_back(free_item(values_.texts[t++]));
    }
    return reader_.read_record(items.data(), static_cast<int>(items.size())) == ReadStatus::OK;
  }
  // A record of N values of one kind.
  bool record_of(char kind, int n) { return record(std::string(static_cast<std::size_t>(n), kind)); }
  // A record of one count in 0..LIMIT into N (an empty value keeps PRESET).
  bool count(int& n, int limit, int preset = 0) {
    if (!record("i", preset)) return false;
    n = values_.ints[0];
    return n >= 0 && n <= limit;
  }

  const Values& values() const { return values_; }

 private:
  static std::size_t count_of(std::string_view kinds, char kind) {
    std::size_t n = 0;
    for (const char c : kinds) n += c == kind;
    return n;
  }

  StringLineSource source_;
  FreeRecordReader reader_;
  Values values_;
};

// The switches of the control record that say which records follow.
struct Control {
  int unit_system = 0;
  int dimensions = 0;
  int embedded_cap = 0;
  int plate_cap = 0;
  int user_py = 0;
  int user_ls = 0;
  int user_tr = 0;
  int factor_mode = 0;
  int user_mphi = 0;
  int printed_py = 0;
};

// What the listing needs of a cross section.
struct CrossSection {
  bool nonlinear = false;
  int kind = 0;
  std::string name;
};

// One level of a moment-curvature set: its axial load and its points.
struct MphiLevel {
  double axial_load = 0.0;
  std::vector<double> moment;
  std::vector<double> curvature;
};
using MphiDirection = std::vector<MphiLevel>;

bool walk_titles_and_control(InputWalk& in, Control& c) {
  if (!in.text_line() || !in.text_line() || !in.header() || !in.record_of('i', 21)) return false;
  const std::vector<int>& v = in.values().ints;
  c = Control{v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[10]};
  if (c.dimensions != 2 && c.dimensions != 3) return false;
  if ((c.factor_mode == 3 || c.factor_mode == 4) && !in.record("rr")) return false;
  return true;
}

bool walk_cap(InputWalk& in, const Control& c) {
  if (!in.header() || !in.record("rrrrri")) return false;
  if (in.values().ints[0] == 1) {
    int entries = 0;
    if (!in.record("i")) return false;
    entries = in.values().ints[0];
    for (int k = 1; k <= entries; ++k) {
      if (!in.record("i")) return false;
      const int n = in.values().ints[0];
      for (int v = 1; v <= n; ++v)
        if (!in.record("r")) return false;
    }
  }
  if (c.embedded_cap > 1 && !in.record("iiirrr")) return false;
  if (c.plate_cap > 0 && !in.record("rriirr")) return false;
  return true;
}

// Count, envelope flag, envelope print option and step, one unused; the
// envelope columns when the flag is above 0. Returns the count in N.
bool walk_loading_head(InputWalk& in, int& n, int limit) {
  if (!in.header() || !in.record("iiiii")) return false;
  n = in.values().ints[0];
  const int envelope = in.values().ints[1];
  if (n < 0 || n > limit) return false;
  return envelope <= 0 || in.record_of('i', MAX_OUTPUT_COLUMNS);
}

bool walk_load_case(InputWalk& in) {
  if (!in.record_of('i', 7) || !in.record_of('r', 4) || !in.text_line() || !in.record_of('i', 8)) return false;
  const int stiffness_option = in.values().ints[1];
  const bool point_of_definition = in.values().ints[7] == 1;
  if (!in.record("iirirriii") || !in.record("i") || !in.record_of('i', MAX_OUTPUT_COLUMNS)) return false;
  int n = 0;
  if (!in.count(n, MAX_CONC_LOADS)) return false;
  for (int k = 1; k <= n; ++k)
    if (!in.record_of('r', 9)) return false;
  if (!in.count(n, MAX_DIST_ENTRIES)) return false;
  for (int k = 1; k <= n; ++k)
    if (!in.record("iiiiiirir")) return false;
  if (!in.count(n, MAX_STIFF_LEVELS) || (stiffness_option >= 1 && n == 11)) return false;
  for (int k = 1; k <= n; ++k)
    if (!in.record("r")) return false;
  if (point_of_definition &&
      (!in.record_of('i', 6) || !in.record_of('r', 6) || !in.record_of('r', 6) || !in.record_of('r', 3)))
    return false;
  return true;
}

bool walk_load_combination(InputWalk& in) {
  if (!in.record_of('i', 7) || !in.record_of('r', 4) || !in.text_line() || !in.record("rri")) return false;
  const int first_count = in.values().ints[0];
  if (first_count < 0 || first_count > MAX_CASES_PER_COMB) return false;
  if (!in.record("iiirriii") || !in.record("i") || !in.record_of('i', MAX_OUTPUT_COLUMNS)) return false;
  // The repeated count keeps the first one where its value is left empty.
  int n = 0;
  if (!in.count(n, MAX_CASES_PER_COMB, first_count)) return false;
  for (int k = 1; k <= n; ++k)
    if (!in.record("ir")) return false;
  return true;
}

bool walk_loads(InputWalk& in) {
  int n = 0;
  if (!walk_loading_head(in, n, MAX_LOAD_CASES)) return false;
  for (int k = 1; k <= n; ++k)
    if (!walk_load_case(in)) return false;
  if (!walk_loading_head(in, n, MAX_LOAD_COMBS)) return false;
  for (int k = 1; k <= n; ++k)
    if (!walk_load_combination(in)) return false;
  if (!in.header() || !in.count(n, MAX_DLSETS)) return false;
  for (int k = 1; k <= n; ++k) {
    int points = 0;
    if (!in.count(points, MAX_DLSET_POINTS)) return false;
    for (int p = 1; p <= points; ++p)
      if (!in.record("rr")) return false;
  }
  return true;
}

bool walk_piles(InputWalk& in, const Control& c) {
  int n = 0;
  if (!in.header() || !in.count(n, MAX_GROUP_ROWS)) return false;
  for (int k = 1; k <= n; ++k) {
    const bool ok = c.dimensions == 2
                        ? in.record_of('i', 7) && in.record_of('r', 5) && in.record_of('r', 4)
                        : in.record_of('i', 10) && in.record_of('r', 7) && in.record_of('r', 7);
    if (!ok) return false;
  }
  if (!in.header() || !in.count(n, MAX_PILE_PROPS)) return false;
  for (int k = 1; k <= n; ++k) {
    if (!in.record("ii")) return false;
    const int sections = in.values().ints[1];
    if (sections < 0 || sections > MAX_PROP_SECTIONS || !in.record("iri")) return false;
    for (int s = 1; s <= sections; ++s)
      if (!in.record("rri")) return false;
  }
  return true;
}

bool walk_elastic_section(InputWalk& in) {
  if (!in.record_of('r', 8) || !in.record("rrrrrrrrrri")) return false;
  if (in.values().ints[0] > 0 && (!in.record_of('r', 8) || !in.record_of('r', 10))) return false;
  return in.record("iirii") && in.record("t");
}

bool walk_points(InputWalk& in, int n) {
  for (int k = 1; k <= n; ++k)
    if (!in.record("rr")) return false;
  return true;
}

bool walk_nonlinear_section(InputWalk& in, CrossSection& x) {
  if (!in.record_of('r', 8) || !in.record("irrrrrrrrrr")) return false;
  x.kind = in.values().ints[0];
  if (x.kind < 1 || x.kind > 10) return false;
  if (!in.record("rrrrrriiii") || !in.record("t") || !in.record("iiiiirrrrri")) return false;
  const int rebars = in.values().ints[4];
  if (rebars < 0 || rebars > MAX_SECTION_POINTS) return false;
  if (!in.record("iiiiiirrrr") || !walk_points(in, rebars) || !in.record("iiiiirrrrr")) return false;
  const int strands = in.values().ints[4];
  if (strands < 0 || strands > MAX_SECTION_POINTS || !walk_points(in, strands) || !in.record("iiirr")) return false;
  const int list = in.values().ints[0];
  if (list < 0 || list > MAX_SECTION_POINTS) return false;
  for (int k = 1; k <= list; ++k)
    if (!in.record("r")) return false;
  return in.record("iiiiiiiirrr");
}

// The name as the reports show it; a control character the engine refuses.
bool section_name(const FText<80>& text, std::string& name) {
  for (const char ch : text.view()) {
    const auto byte = static_cast<unsigned char>(ch);
    if (byte < 0x20 || byte == 0x7F) return false;
  }
  name = std::string(text.trimmed());
  return true;
}

bool walk_cross_sections(InputWalk& in, std::vector<CrossSection>& sections) {
  int n = 0;
  if (!in.header() || !in.count(n, MAX_CROSS_SECTIONS)) return false;
  sections.assign(static_cast<std::size_t>(n), CrossSection{});
  for (CrossSection& x : sections) {
    if (!in.record("iiii")) return false;
    const int nonlinear = in.values().ints[3];
    if ((nonlinear != 0 && nonlinear != 1) || !in.record("t") || !section_name(in.values().texts[0], x.name))
      return false;
    x.nonlinear = nonlinear == 1;
    if (!(x.nonlinear ? walk_nonlinear_section(in, x) : walk_elastic_section(in))) return false;
  }
  return true;
}

bool walk_soil_layers(InputWalk& in) {
  int n = 0;
  if (!in.header() || !in.count(n, MAX_SOIL_LAYERS_IN)) return false;
  for (int k = 1; k <= n; ++k) {
    if (!in.record("ii") || !in.record("rr") || !in.record("ii")) return false;
    const int rows = in.values().ints[0];
    const int values = in.values().ints[1];
    if (rows < 0 || rows > MAX_LAYER_ROWS || values > MAX_LAYER_VALUES) return false;
    for (int r = 1; r <= rows && values > 0; ++r)
      if (!in.record_of('r', values)) return false;
  }
  return true;
}

// A list of generated curves: the count, then a pile row per curve.
bool walk_generated_curves(InputWalk& in) {
  int n = 0;
  if (!in.header() || !in.count(n, MAX_GEN_LIST_ENTRIES)) return false;
  for (int k = 1; k <= n; ++k)
    if (!in.record("i")) return false;
  return true;
}

// User load-settlement or torque-rotation curves.
bool walk_user_curves(InputWalk& in) {
  int n = 0;
  if (!in.header() || !in.count(n, MAX_USER_CURVES)) return false;
  for (int k = 1; k <= n; ++k) {
    if (!in.record("ii")) return false;
    const int points = in.values().ints[1];
    if (points < 1 || points > MAX_USER_CURVE_POINTS || !walk_points(in, points)) return false;
  }
  return true;
}

bool walk_curve_sections(InputWalk& in, const Control& c) {
  int n = 0;
  if (c.printed_py == 1) {
    if (!in.header() || !in.count(n, MAX_PY_REQUESTS)) return false;
    for (int k = 1; k <= n; ++k) {
      if (!in.record("ir") || !in.record("i")) return false;
      const int deflections = in.values().ints[0];
      if (deflections > MAX_PY_REQUEST_Y) return false;
      if (deflections > 0 && !in.record_of('r', deflections)) return false;
    }
  }
  if (c.user_py == 1) {
    if (!in.header() || !in.count(n, MAX_PY_SETS)) return false;
    for (int k = 1; k <= n; ++k) {
      if (!in.record("ii")) return false;
      const int curves = in.values().ints[1];
      if (curves < 0 || curves > MAX_PY_DEPTHS) return false;
      for (int j = 1; j <= curves; ++j) {
        int points = 0;
        if (!in.record("r") || !in.count(points, MAX_PY_POINTS) || !walk_points(in, points)) return false;
      }
    }
  }
  if (!walk_generated_curves(in)) return false;
  if (c.dimensions == 3 && !walk_generated_curves(in)) return false;
  if (c.user_ls == 1 && !walk_user_curves(in)) return false;
  if (c.user_tr == 1 && !walk_user_curves(in)) return false;
  return true;
}

// The points of a level: 0, or at least 2 whose curvatures increase, the
// second above 0, as the engine accepts them.
bool level_points_accepted(const MphiLevel& level) {
  const std::size_t n = level.curvature.size();
  if (n == 0) return true;
  if (n < 2 || !(level.curvature[1] > 0.0)) return false;
  for (std::size_t k = 1; k < n; ++k)
    if (!(level.curvature[k] > level.curvature[k - 1])) return false;
  return true;
}

// The levels of one set: a label and the level count, then per level its
// axial load, (in the cross sections' data) one more value of the level, an
// ignored integer with the point count, and the points.
bool walk_mphi_set(InputWalk& in, bool level_value, MphiDirection& levels) {
  if (!in.record("ii")) return false;
  const int count = in.values().ints[1];
  if (count < 0 || count > MAX_MPHI_LEVELS) return false;
  levels.assign(static_cast<std::size_t>(count), MphiLevel{});
  for (MphiLevel& level : levels) {
    if (!in.record("r")) return false;
    level.axial_load = in.values().reals[0];
    if (level_value && !in.record("r")) return false;
    if (!in.record("ii")) return false;
    const int points = in.values().ints[1];
    if (points < 0 || points > MAX_MPHI_POINTS) return false;
    for (int k = 1; k <= points; ++k) {
      if (!in.record("rr")) return false;
      level.moment.push_back(in.values().reals[0]);
      level.curvature.push_back(in.values().reals[1]);
    }
    if (!level_points_accepted(level)) return false;
  }
  return true;
}

struct Units {
  const char* force;
  const char* moment;
  const char* curvature;
};

// Appends one line of the listing (never 256 characters or more).
__attribute__((format(printf, 2, 3))) void add_line(std::string& text, const char* format, ...) {
  char line[256];
  va_list values;
  va_start(values, format);
  std::vsnprintf(line, sizeof line, format, values);
  va_end(values);
  text += line;
  text += '\n';
}

void list_direction(std::string& text, int set, int section, const CrossSection& x, const char* bending,
                    const MphiDirection& levels, const Units& units) {
  add_line(text, "     SET %3d   CROSS SECTION %3d   %.80s", set, section, x.name.c_str());
  add_line(text, "               BENDING ABOUT %s, %d AXIAL-LOAD LEVEL%s", bending, static_cast<int>(levels.size()),
           levels.size() == 1 ? "" : "S");
  for (std::size_t g = 0; g < levels.size(); ++g) {
    const MphiLevel& level = levels[g];
    text += '\n';
    add_line(text, "       LEVEL %2d   AXIAL LOAD %15.7E %s   %d POINT%s", static_cast<int>(g + 1), level.axial_load,
             units.force, static_cast<int>(level.moment.size()), level.moment.size() == 1 ? "" : "S");
    if (level.moment.empty()) continue;
    add_line(text, "            POINT          MOMENT       CURVATURE");
    add_line(text, "                  %14s  %14s", units.moment, units.curvature);
    for (std::size_t k = 0; k < level.moment.size(); ++k)
      add_line(text, "            %5d %15.7E %15.7E", static_cast<int>(k + 1), level.moment[k], level.curvature[k]);
  }
  text += '\n';
}

} // namespace

std::optional<std::string> mphi_listing_text(std::string_view input_text) {
  InputWalk in(input_text);
  Control c;
  std::vector<CrossSection> sections;
  if (!walk_titles_and_control(in, c) || !walk_cap(in, c) || !walk_loads(in) || !walk_piles(in, c) ||
      !walk_cross_sections(in, sections) || !walk_soil_layers(in) || !walk_curve_sections(in, c))
    return std::nullopt;

  // The user sets come first in the numbering of the sets.
  int user_sets = 0;
  if (c.user_mphi > 0) {
    if (!in.header() || !in.count(user_sets, MAX_MPHI_SETS)) return std::nullopt;
    MphiDirection levels;
    for (int k = 1; k <= user_sets; ++k)
      if (!walk_mphi_set(in, false, levels)) return std::nullopt;
  }
  if (sections.empty()) return std::string();
  int data_sets = 0;
  if (!in.header() || !in.count(data_sets, MAX_SEC_MPHI_SETS)) return std::nullopt;

  // Data set i belongs to cross section i; the analysis builds a set per
  // bending direction of each nonlinear cross section whose stiffness is
  // not given as EI (kind 10), numbered after the user sets.
  const Units units = c.unit_system == 2 ? Units{"KN", "KN-M", "1/M"} : Units{"LB", "LB-IN", "1/IN"};
  std::string text;
  int set = user_sets;
  MphiDirection about_z;
  MphiDirection about_y;
  for (int i = 1; i <= data_sets; ++i) {
    if (!walk_mphi_set(in, true, about_z)) return std::nullopt;
    about_y.clear();
    if (c.dimensions == 3 && !walk_mphi_set(in, true, about_y)) return std::nullopt;
    if (i > static_cast<int>(sections.size())) continue;
    const CrossSection& x = sections[static_cast<std::size_t>(i - 1)];
    if (!x.nonlinear || x.kind == 10) continue;
    if (text.empty()) {
      add_line(text, "     MOMENT-CURVATURE DATA OF THE NONLINEAR CROSS SECTIONS AS THE INPUT GIVES THEM");
      add_line(text, "     (AXIAL LOAD IN %s, MOMENT IN %s, CURVATURE IN %s)", units.force, units.moment,
               units.curvature);
      text += '\n';
    }
    list_direction(text, ++set, i, x, "Z", about_z, units);
    if (c.dimensions == 3) list_direction(text, ++set, i, x, "Y", about_y, units);
  }
  return text;
}

} // namespace zorva_host
