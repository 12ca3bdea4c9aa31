#include "runs/report_numbers.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <sstream>

namespace {

constexpr double IN = 0.0254;
constexpr double FT = 0.3048;
constexpr double KIP = 4.4482216152605;  // kN
constexpr double LB = KIP / 1000.0;

using K = UnitKind;

// Every unit word the reports print, English and SI.
const ReportUnit UNITS[] = {
    {"FT", K::Length, FT},
    {"IN", K::Length, IN},
    {"M", K::Length, 1.0},
    {"MM", K::Length, 1e-3},
    {"KIP", K::Force, KIP},
    {"KIPS", K::Force, KIP},
    {"LB", K::Force, LB},
    {"LBS", K::Force, LB},
    {"KN", K::Force, 1.0},
    {"KIP-IN", K::Moment, KIP * IN},
    {"LB-IN", K::Moment, LB * IN},
    {"LBS-IN", K::Moment, LB * IN},
    {"KN-M", K::Moment, 1.0},
    {"KIP/IN", K::ForcePerLength, KIP / IN},
    {"LB/IN", K::ForcePerLength, LB / IN},
    {"LBS/IN", K::ForcePerLength, LB / IN},
    {"KN/M", K::ForcePerLength, 1.0},
    {"KIP/IN**2", K::Stress, KIP / (IN * IN)},
    {"LB/IN**2", K::Stress, LB / (IN * IN)},
    {"LBS/IN**2", K::Stress, LB / (IN * IN)},
    {"KIP/FT**2", K::Stress, KIP / (FT * FT)},
    {"LB/FT**2", K::Stress, LB / (FT * FT)},
    {"LBS/FT**2", K::Stress, LB / (FT * FT)},
    {"KN/M**2", K::Stress, 1.0},
    {"KIP/FT**3", K::UnitWeight, KIP / (FT * FT * FT)},
    {"LB/FT**3", K::UnitWeight, LB / (FT * FT * FT)},
    {"LBS/FT**3", K::UnitWeight, LB / (FT * FT * FT)},
    {"KIP/IN**3", K::UnitWeight, KIP / (IN * IN * IN)},
    {"LB/IN**3", K::UnitWeight, LB / (IN * IN * IN)},
    {"LBS/IN**3", K::UnitWeight, LB / (IN * IN * IN)},
    {"KN/M**3", K::UnitWeight, 1.0},
    {"KIP-IN**2", K::Rigidity, KIP * IN * IN},
    {"LB-IN**2", K::Rigidity, LB * IN * IN},
    {"LBS-IN**2", K::Rigidity, LB * IN * IN},
    {"KN-M**2", K::Rigidity, 1.0},
    {"IN**2", K::Area, IN * IN},
    {"MM**2", K::Area, 1e-6},
    {"IN**4", K::Inertia, IN * IN * IN * IN},
    {"MM**4", K::Inertia, 1e-12},
    {"1/IN", K::Curvature, 1.0 / IN},
    {"1/M", K::Curvature, 1.0},
    {"RAD", K::Ratio, 1.0},
    {"IN/IN", K::Ratio, 1.0},
    {"M/M", K::Ratio, 1.0},
};

// Labels that do not name the unit of their numbers, all force per length:
// where HEADING stands in a table's heading, the force unit of the heading
// (or, with WORDS, the column names WORDS) stands for that force per length
// (per inch in English units, per metre in SI).
struct ForcePerLengthLabel {
    const char* heading;
    std::vector<std::string> words;  // empty: the heading's force unit
};
const ForcePerLengthLabel FORCE_PER_LENGTH_LABELS[] = {
    // Sets of distributed load in the echo: "LOAD" headed "(KIP)", "( KN)".
    {"DEPTH         LOAD", {}},
    // User p-y curves in the echo: "P LBS", "P  KN".
    {"POINT             P", {}},
    // The 2D sand p-y curve in the echo: "PCT" and "PCD" with no unit.
    {"PCT       PCD", {"PCT", "PCD"}},
};

enum class TokenKind { Number, Unit, Word, Other };

struct Token {
    std::string text;
    int from = 0, to = 0;  // columns [from, to)
    bool bracketed = false;
    TokenKind kind = TokenKind::Other;
    const ReportUnit* unit = nullptr;
};

bool is_number(const std::string& w) {
    bool digit = false;
    for (char c : w) {
        if (std::isdigit(static_cast<unsigned char>(c))) digit = true;
        else if (!std::strchr(".+-E", c)) return false;
    }
    if (!digit || w[0] == 'E') return false;
    char* end = nullptr;
    std::strtod(w.c_str(), &end);
    return *end == '\0';
}

bool is_separator(char c) { return std::isspace(static_cast<unsigned char>(c)) || std::strchr(",=:()", c); }

// The tokens of a line; a word that ends in '-' or '/' is joined to the
// next one across blanks ("KN- M" reads "KN-M").
std::vector<Token> tokens_of(const std::string& line) {
    std::vector<Token> out;
    const int n = static_cast<int>(line.size());
    for (int i = 0; i < n;) {
        if (is_separator(line[i])) { ++i; continue; }
        int j = i;
        while (j < n && !is_separator(line[j])) ++j;
        Token t;
        t.text = line.substr(i, j - i);
        t.from = i;
        t.to = j;
        t.bracketed = i > 0 && line[i - 1] == '(';
        if (!out.empty()) {
            const Token prev = out.back();
            const char last = prev.text.back();
            if ((last == '-' || last == '/') && line.find_first_not_of(' ', prev.to) == static_cast<size_t>(i)) {
                out.pop_back();
                t.text = prev.text + t.text, t.from = prev.from, t.bracketed = prev.bracketed;
            }
        }
        // "* TABLE M *" names a table, not a unit.
        const bool table_name = !out.empty() && out.back().text == "TABLE";
        if (is_number(t.text)) {
            t.kind = TokenKind::Number;
        } else if (!table_name && (t.unit = FIND_REPORT_UNIT(t.text)) != nullptr) {
            t.kind = TokenKind::Unit;
        } else {
            for (char c : t.text)
                if (std::isalpha(static_cast<unsigned char>(c))) t.kind = TokenKind::Word;
        }
        out.push_back(t);
        i = j;
    }
    return out;
}

// Half a unit of the last digit of a printed number ("1.2790E-02": 5e-7).
double half_step(const std::string& w) {
    const size_t e = w.find('E');
    const std::string mantissa = w.substr(0, e);
    const size_t dot = mantissa.find('.');
    const int decimals = dot == std::string::npos ? 0 : static_cast<int>(mantissa.size() - dot - 1);
    const int exponent = e == std::string::npos ? 0 : std::atoi(w.c_str() + e + 1);
    return 0.5 * std::pow(10.0, exponent - decimals);
}

bool starts_with_any(const std::string& s, std::initializer_list<const char*> heads) {
    for (const char* h : heads)
        if (s.rfind(h, 0) == 0) return true;
    return false;
}

// The unit a number of a line that names its own units takes (see the header).
const ReportUnit* own_unit(const std::vector<Token>& t, size_t k) {
    if (k + 1 < t.size()) {
        if (t[k + 1].kind == TokenKind::Unit) return t[k + 1].unit;
        if (t[k + 1].kind == TokenKind::Word && !t[k + 1].bracketed) return nullptr;  // "7 POINTS"
    }
    size_t j = k;
    while (j > 0) {
        const Token& p = t[j - 1];
        if (p.kind == TokenKind::Unit) return p.unit;
        if (p.kind == TokenKind::Word && !p.bracketed) return nullptr;
        --j;
    }
    return nullptr;
}

// Distance in columns between two spans (0 when they overlap).
int gap(const Token& a, const Token& b) {
    if (a.from < b.to && b.from < a.to) return 0;
    return a.to <= b.from ? b.from - a.to + 1 : a.from - b.to + 1;
}

const ReportUnit* per_length(const std::string& force) {
    return FIND_REPORT_UNIT(force + (force == "KN" ? "/M" : "/IN"));
}

// The heading of a table: its unit words with their columns.
struct Heading {
    std::string text;  // the heading lines, joined
    std::vector<Token> units;

    void add_line(const std::string& line, const std::vector<Token>& toks) {
        text += line + "\n";
        for (const Token& t : toks) {
            if (t.kind == TokenKind::Unit) units.push_back(t);
            if (t.kind == TokenKind::Word) words.push_back(t);
        }
    }
    // Gives the labels that do not name their unit the unit they stand for.
    void apply_force_per_length_labels() {
        std::string force;
        for (const Token& u : units) {
            const std::string& l = u.text;
            for (const char* f : {"KIPS", "KIP", "LBS", "LB", "KN"})
                if (force.empty() && l.rfind(f, 0) == 0) force = f;
        }
        for (const ForcePerLengthLabel& f : FORCE_PER_LENGTH_LABELS) {
            if (text.find(f.heading) == std::string::npos || force.empty()) continue;
            if (f.words.empty()) {
                for (Token& u : units)
                    if (u.unit->kind == UnitKind::Force) u.unit = per_length(u.text);
            }
            for (const Token& w : words)
                for (const std::string& name : f.words)
                    if (w.text == name) {
                        Token u = w;
                        u.kind = TokenKind::Unit;
                        u.unit = per_length(force);
                        units.push_back(u);
                    }
        }
    }
    // Each unit word takes the number nearest to it, within a few columns;
    // a number claimed by two takes the nearer.
    std::vector<const ReportUnit*> units_of(const std::vector<Token>& numbers) const {
        std::vector<const ReportUnit*> out(numbers.size(), nullptr);
        std::vector<int> best(numbers.size(), 1 << 30);
        for (const Token& u : units) {
            int pick = -1, d = 7;
            for (size_t k = 0; k < numbers.size(); ++k) {
                const int g = gap(u, numbers[k]);
                if (g < d) d = g, pick = static_cast<int>(k);
            }
            if (pick >= 0 && d < best[pick]) best[pick] = d, out[pick] = u.unit;
        }
        return out;
    }

private:
    std::vector<Token> words;
};

}  // namespace

const ReportUnit* FIND_REPORT_UNIT(const std::string& label) {
    for (const ReportUnit& u : UNITS)
        if (label == u.label) return &u;
    return nullptr;
}

std::vector<ReportLine> REPORT_NUMBERS(const std::string& text) {
    std::vector<ReportLine> out;
    std::istringstream in(text);
    std::string line;
    Heading heading;
    bool in_heading = false, heading_done = false;
    int block = 0, number = 0;
    while (std::getline(in, line)) {
        ++number;
        const std::vector<Token> toks = tokens_of(line);
        std::vector<Token> nums;
        bool has_units = false, has_words = false;
        for (const Token& t : toks) {
            if (t.kind == TokenKind::Number) nums.push_back(t);
            has_units |= t.kind == TokenKind::Unit;
            has_words |= t.kind == TokenKind::Word;
        }
        if (nums.empty()) {
            if (has_units || has_words) {
                if (!in_heading) heading = Heading(), ++block, heading_done = false;
                in_heading = true;
                heading.add_line(line, toks);
            }
            continue;
        }
        in_heading = false;
        if (!heading_done) heading.apply_force_per_length_labels(), heading_done = true;
        const std::string lead = line.substr(std::min(line.size(), line.find_first_not_of(' ')));
        RowKind row;
        if (starts_with_any(lead, {"Pile G.", "Pile N."})) row = RowKind::WhichPile;
        else if (starts_with_any(lead, {"x("})) row = RowKind::Where;
        else if (has_units) row = RowKind::OwnUnit;
        else if (has_words && !starts_with_any(lead, {"MINIMUM", "MAXIMUM", "Min.", "Max."})) row = RowKind::Text;
        else row = RowKind::Table;

        std::vector<const ReportUnit*> units(nums.size(), nullptr);
        if (row == RowKind::Table) units = heading.units_of(nums);
        if (row == RowKind::OwnUnit || row == RowKind::Where) {
            size_t k = 0;
            for (size_t i = 0; i < toks.size(); ++i)
                if (toks[i].kind == TokenKind::Number) units[k++] = own_unit(toks, i);
        }
        ReportLine rl;
        rl.line = number;
        rl.text = line;
        for (size_t k = 0; k < nums.size(); ++k) {
            ReportNumber n;
            n.line = number;
            n.printed = std::strtod(nums[k].text.c_str(), nullptr);
            const double si = units[k] ? units[k]->si : 1.0;
            n.si = n.printed * si;
            n.half_step = half_step(nums[k].text) * si;
            n.unit = units[k];
            n.row = row;
            n.block = block;
            n.column = static_cast<int>(k);
            rl.numbers.push_back(n);
        }
        out.push_back(rl);
    }
    return out;
}
