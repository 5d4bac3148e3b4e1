#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <stdexcept>

namespace qex {

// A fixed-capacity table indexed from 1 to N, like Array1, for the tables
// sized for the largest test (a row per examinee): its rows are made a page at
// a time when first written, so a program that holds a small test, or none,
// never touches the memory of the rows it does not use. Reading and writing
// are apart: operator[] only reads and never makes a row, even on a table
// that is not const, and write(i) is the one way to a row that may change,
// making its page when it is not made yet. A row never written reads as a
// value-initialised T, as it would in a table made whole. Rows never move once
// made: a reference to a row stays valid while other rows are made. Every
// index is checked, as in Array1.
//
// A row not made yet reads as one blank row shared by every table of the same
// kind (row type, capacity and page size): a reference read from it stays
// blank after the row is written (read the row again after writing it) and
// is never written through.
template <typename T, std::size_t N, std::size_t RowsPerPage = 64>
class PagedArray1 {
public:
    static constexpr std::size_t capacity = N;

    PagedArray1() = default;
    PagedArray1(const PagedArray1& other) {
        for (std::size_t p = 0; p < kPages; ++p) {
            if (!other.pages_[p]) continue;
            pages_[p] = std::make_unique<T[]>(RowsPerPage);
            for (std::size_t r = 0; r < RowsPerPage; ++r) pages_[p][r] = other.pages_[p][r];
        }
    }
    // The copy is made whole before anything of this table changes: a copy
    // that fails half-way (no memory for a page) leaves the table as it was.
    PagedArray1& operator=(const PagedArray1& other) {
        PagedArray1 copy(other);
        swap(copy);
        return *this;
    }
    PagedArray1(PagedArray1&&) noexcept = default;
    PagedArray1& operator=(PagedArray1&&) noexcept = default;
    ~PagedArray1() = default;

    void swap(PagedArray1& other) noexcept { pages_.swap(other.pages_); }

    const T& operator[](std::ptrdiff_t i) const {
        const std::size_t at = checked(i);
        const std::unique_ptr<T[]>& page = pages_[at / RowsPerPage];
        if (!page) return Blank();
        return page[at % RowsPerPage];
    }
    T& write(std::ptrdiff_t i) {
        const std::size_t at = checked(i);
        std::unique_ptr<T[]>& page = pages_[at / RowsPerPage];
        if (!page) page = std::make_unique<T[]>(RowsPerPage);
        return page[at % RowsPerPage];
    }

    // Every row back to a value-initialised T; only the pages in use are
    // given back, the others were never made.
    void clear() {
        for (std::unique_ptr<T[]>& page : pages_) page.reset();
    }

    // Row by row; a row not made equals a value-initialised one.
    friend bool operator==(const PagedArray1& a, const PagedArray1& b) {
        for (std::size_t p = 0; p < kPages; ++p) {
            if (!a.pages_[p] && !b.pages_[p]) continue;
            for (std::size_t r = 0; r < RowsPerPage; ++r) {
                const T& x = a.pages_[p] ? a.pages_[p][r] : Blank();
                const T& y = b.pages_[p] ? b.pages_[p][r] : Blank();
                if (!(x == y)) return false;
            }
        }
        return true;
    }

    // The number of rows made so far (whole pages), for the tests.
    std::size_t rows_made() const {
        std::size_t rows = 0;
        for (const std::unique_ptr<T[]>& page : pages_)
            if (page) rows += RowsPerPage;
        return rows;
    }

private:
    static constexpr std::size_t kPages = (N + 1 + RowsPerPage - 1) / RowsPerPage;

    static std::size_t checked(std::ptrdiff_t i) {
        if (i < 0 || static_cast<std::size_t>(i) > N) throw std::out_of_range("index out of range");
        return static_cast<std::size_t>(i);
    }
    static const T& Blank() {
        static const T blank{};
        return blank;
    }
    std::array<std::unique_ptr<T[]>, kPages> pages_{};
};

}  // namespace qex
