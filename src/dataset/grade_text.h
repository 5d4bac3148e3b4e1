#pragma once

#include <cstddef>
#include <cstring>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace qex {

// A letter grade as the examinee records hold it ("A-", "P ", or empty): a
// few bytes kept inside the record, where a std::string would take 32 bytes
// each, five times over, in every one of the 9999 records. Reads and compares
// as a text; a text longer than the capacity is refused, never cut.
class GradeText {
public:
    static constexpr std::size_t capacity = 7;

    GradeText() = default;
    GradeText(std::string_view s) { Assign(s); }
    GradeText(const char* s) { Assign(std::string_view(s)); }
    GradeText(const std::string& s) { Assign(s); }

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    std::string str() const { return std::string(text_, size_); }
    operator std::string_view() const { return std::string_view(text_, size_); }
    operator std::string() const { return str(); }

    friend bool operator==(const GradeText& a, const GradeText& b) {
        return std::string_view(a) == std::string_view(b);
    }
    friend std::string operator+(const std::string& a, const GradeText& b) {
        std::string out = a;
        out.append(b.text_, b.size_);
        return out;
    }
    friend std::string operator+(const char* a, const GradeText& b) { return std::string(a) + b; }
    friend std::string operator+(const GradeText& a, std::string_view b) {
        std::string out = a.str();
        out += b;
        return out;
    }
    friend std::ostream& operator<<(std::ostream& os, const GradeText& g) {
        return os << std::string_view(g);
    }

private:
    void Assign(std::string_view s) {
        if (s.size() > capacity) throw std::length_error("grade text too long");
        if (!s.empty()) std::memcpy(text_, s.data(), s.size());
        size_ = static_cast<unsigned char>(s.size());
    }

    char text_[capacity] = {};
    unsigned char size_ = 0;
};

}  // namespace qex
