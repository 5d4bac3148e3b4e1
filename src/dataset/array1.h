#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <stdexcept>

namespace qex {

// A fixed-capacity array indexed from 1 to N, as every table of the test data
// set is. Slot 0 exists but carries no meaning. Every index is checked: a count
// read from a damaged file must never walk past the storage.
template <typename T, std::size_t N>
class Array1 {
public:
    static constexpr std::size_t capacity = N;

    T& operator[](std::ptrdiff_t i) { return data_[checked(i)]; }
    const T& operator[](std::ptrdiff_t i) const { return data_[checked(i)]; }

    void fill(const T& v) { data_.fill(v); }
    // Elements 1..count in place; a count beyond N is refused like an index.
    std::span<T> first(std::ptrdiff_t count) {
        if (count > 0) (void)checked(count);
        return {data_.data() + 1, static_cast<std::size_t>(count > 0 ? count : 0)};
    }
    std::span<const T> first(std::ptrdiff_t count) const {
        if (count > 0) (void)checked(count);
        return {data_.data() + 1, static_cast<std::size_t>(count > 0 ? count : 0)};
    }
    T* begin() { return data_.data() + 1; }
    T* end() { return data_.data() + N + 1; }
    const T* begin() const { return data_.data() + 1; }
    const T* end() const { return data_.data() + N + 1; }

    bool operator==(const Array1&) const = default;

private:
    static std::size_t checked(std::ptrdiff_t i) {
        if (i < 0 || static_cast<std::size_t>(i) > N) throw std::out_of_range("index out of range");
        return static_cast<std::size_t>(i);
    }
    std::array<T, N + 1> data_{};
};

}  // namespace qex
