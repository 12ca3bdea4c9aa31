// A source of text lines for the record readers: a file of the unit table or,
// in tests, a string.
// Reads: none; writes: none.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

class LineSource {
public:
    virtual ~LineSource() = default;
    // Next line, without its end of line (a trailing CR is removed too).
    // false at the end of the file or on a read error.
    virtual bool next_line(std::string& line) = 0;
};

// Lines of a text held in memory; lines are separated by '\n'.
class StringLineSource : public LineSource {
public:
    explicit StringLineSource(std::string text) : text_(std::move(text)) {}
    bool next_line(std::string& line) override;

private:
    std::string text_;
    std::size_t pos_ = 0;
};
