#include "editor/known_data_files.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <system_error>

namespace qex {

namespace {

namespace fs = std::filesystem;

// The bytes of a file, known by their length and a hash: a file changed
// since is told apart without keeping megabytes of data lines.
struct Fingerprint {
    std::uintmax_t size = 0;
    std::size_t hash = 0;
    bool operator==(const Fingerprint&) const = default;
};

Fingerprint FingerprintOf(std::string_view bytes) {
    return {bytes.size(), std::hash<std::string_view>{}(bytes)};
}

// One name for a file whatever path led to it: absolute, with its links
// followed as far as it exists.
std::string KeyOf(const std::string& path) {
    std::error_code ec;
    fs::path p = fs::absolute(path, ec);
    if (ec) return path;
    const fs::path canonical = fs::weakly_canonical(p, ec);
    return ec ? p.lexically_normal().string() : canonical.string();
}

// The bytes of an ordinary file, when it is one and they can be read.
std::optional<std::string> BytesOnDisk(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes;
    char buffer[1 << 16];
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        bytes.append(buffer, static_cast<std::size_t>(in.gcount()));
    }
    if (in.bad()) return std::nullopt;
    return bytes;
}

// When a file was last read or written, and for which data set.
struct KnownFile {
    Fingerprint bytes;
    unsigned long data_set = 0;
    // A moment of the run: files read or written and acceptances of the data
    // each take the next; a copy of accepted data takes the acceptance's own.
    unsigned long moment = 0;
};

struct Known {
    std::map<std::string, KnownFile> files;
    unsigned long data_set = 1;  // the data set being edited
    unsigned long moments = 0;
    // The data the copy holds: their data set and the moment they were
    // accepted; none before the first acceptance.
    unsigned long accepted_data_set = 0;
    unsigned long accepted_moment = 0;
};

Known& TheKnown() {
    static Known known;
    return known;
}

void Note(const std::string& path, std::string_view bytes, unsigned long data_set,
          unsigned long moment) {
    TheKnown().files[KeyOf(path)] = {FingerprintOf(bytes), data_set, moment};
}

}  // namespace

void BeginAnotherDataSet() {
    ++TheKnown().data_set;
}

void NoteDataFileRead(const std::string& path, std::string_view bytes) {
    Known& k = TheKnown();
    Note(path, bytes, k.data_set, ++k.moments);
}

void NoteDataFileWritten(const std::string& path, std::string_view bytes) {
    Known& k = TheKnown();
    Note(path, bytes, k.data_set, ++k.moments);
}

void NoteDataAccepted() {
    Known& k = TheKnown();
    k.accepted_data_set = k.data_set;
    k.accepted_moment = ++k.moments;
}

void NoteDataCopyWritten(const std::string& path, std::string_view bytes) {
    const Known& k = TheKnown();
    Note(path, bytes, k.accepted_data_set, k.accepted_moment);
}

ReplacedFile WhatTheCopyReplaces(const std::string& path, std::string_view copy) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return ReplacedFile::None;
    const Known& k = TheKnown();
    const auto known = k.files.find(KeyOf(path));
    const std::uintmax_t size = fs::file_size(path, ec);
    // Only a file of the right length is read.
    std::optional<std::string> bytes;
    const bool sized_as_copy = !ec && size == copy.size();
    const bool sized_as_known = !ec && known != k.files.end() && size == known->second.bytes.size;
    if (sized_as_copy || sized_as_known) bytes = BytesOnDisk(path);
    if (bytes && sized_as_copy && *bytes == copy) return ReplacedFile::Same;
    if (known == k.files.end()) return ReplacedFile::Unknown;
    const KnownFile& f = known->second;
    if (!bytes || !sized_as_known || FingerprintOf(*bytes) != f.bytes)
        return ReplacedFile::ChangedSince;
    if (f.data_set != k.accepted_data_set) return ReplacedFile::AnotherDataSet;
    if (f.moment > k.accepted_moment) return ReplacedFile::SavedAfterAccepted;
    return ReplacedFile::EarlierState;
}

void ForgetKnownDataFiles() {
    TheKnown() = Known{};
}

}  // namespace qex
