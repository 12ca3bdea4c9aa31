// Lines of a text held in memory.
#include "fileio/line_source.h"

// Each call copies the text from the cursor to the next '\n' and moves the cursor past it, so a
// final '\n' adds no empty line.
bool StringLineSource::next_line(std::string& line) {
    if (pos_ >= text_.size()) return false;
    std::size_t end = text_.find('\n', pos_);
    std::size_t next = end;
    if (end == std::string::npos) {
        end = text_.size();
        next = end;
    } else {
        next = end + 1;
    }
    std::size_t len = end - pos_;
    // One CR goes at most: "a\r\r" gives "a\r".
    if (len > 0 && text_[pos_ + len - 1] == '\r') --len;
    line.assign(text_, pos_, len);
    pos_ = next;
    return true;
}
