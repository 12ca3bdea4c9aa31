// Fixed-length, blank-padded text, as the model storage holds names, titles,
// labels and paths.
// Reads: none; writes: none.
#pragma once

#include <cstring>
#include <string>
#include <string_view>

template <int N>
class FText {
public:
    static constexpr int length = N;

    FText() { std::memset(buf_, ' ', N); }
    FText(std::string_view s) { assign(s); }  // NOLINT: implicit from text is the point

    // Copy s, cut to N characters or padded with blanks.
    void assign(std::string_view s) {
        const std::size_t n = s.size() < std::size_t(N) ? s.size() : std::size_t(N);
        std::memcpy(buf_, s.data(), n);
        std::memset(buf_ + n, ' ', N - n);
    }
    FText& operator=(std::string_view s) {
        assign(s);
        return *this;
    }
    template <int M>
    FText& operator=(const FText<M>& o) {
        assign(o.view());
        return *this;
    }

    void clear() { std::memset(buf_, ' ', N); }

    // The whole N characters, trailing blanks included.
    std::string_view view() const { return std::string_view(buf_, N); }
    // Up to the last non-blank character (empty for an all-blank text).
    std::string_view trimmed() const {
        int n = N;
        while (n > 0 && buf_[n - 1] == ' ') --n;
        return std::string_view(buf_, std::size_t(n));
    }
    int trimmed_length() const { return int(trimmed().size()); }
    // Without the blanks at either end (a right-aligned label's text).
    std::string stripped() const {
        const std::string_view t = trimmed();
        const std::size_t first = t.find_first_not_of(' ');
        return std::string(first == std::string_view::npos ? std::string_view() : t.substr(first));
    }
    std::string str() const { return std::string(buf_, N); }

    char& operator[](int i) { return buf_[i]; }  // 0-based character access
    char operator[](int i) const { return buf_[i]; }
    char* data() { return buf_; }
    const char* data() const { return buf_; }

    // Comparison as fixed-length texts: the shorter one is taken padded with blanks.
    bool equals(std::string_view s) const {
        std::string_view a = trimmed();
        while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
        return a == s;
    }
    bool operator==(std::string_view s) const { return equals(s); }
    template <int M>
    bool operator==(const FText<M>& o) const {
        return equals(o.view());
    }

private:
    char buf_[N];
};
