/*
 * Keeps the names of the output files last written and checks names and counts before the output
 * commands write. SameFile turns both names into absolute paths, following links as the writer
 * does. It then compares file identity when both files exist, or the case-folded file name and the
 * folder when neither exists. CheckOutputCounts reads the current data set through ds() and throws
 * before any loop can go past the records.
 */
#include "datafiles/output_files.h"

#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "base/file_writer.h"
#include "dataset/data_set.h"

namespace qex {

std::string results_path;
std::string exm_path;
std::string itm_path;
std::string grade_report_path;
std::string export_path;
std::string alt_base_name;

namespace {

std::string::size_type LastSeparator(const std::string& path) {
    return path.find_last_of("/\\");
}

namespace fs = std::filesystem;

// The file a name makes: symbolic links followed as the writer follows them.
// A name the writer would refuse (links in a loop) stays as given.
fs::path FileOfName(const std::string& name) {
    try {
        // If resolving the link target throws, the name itself is made absolute instead.
        return fs::absolute(fileio::ResolvedTarget(name));
    } catch (const std::exception&) {
        return fs::absolute(name);
    }
}

bool SameFolder(const fs::path& a, const fs::path& b) {
    std::error_code ec;
    // fs::equivalent needs both paths to exist; otherwise weakly_canonical resolves the part that
    // exists and normalizes the rest.
    if (fs::exists(a, ec) && fs::exists(b, ec)) return fs::equivalent(a, b, ec);
    return fs::weakly_canonical(a, ec) == fs::weakly_canonical(b, ec);
}

bool EqualIgnoringCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        // Only ASCII A-Z are folded; every other byte must match exactly.
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

}  // namespace

bool SameFile(const std::string& a, const std::string& b) {
    const fs::path fa = FileOfName(a);
    const fs::path fb = FileOfName(b);
    std::error_code ec;
    const bool ea = fs::exists(fa, ec);
    const bool eb = fs::exists(fb, ec);
    if (ea && eb) return fs::equivalent(fa, fb, ec);
    // One existing and one missing can never be the same file.
    if (ea != eb) return false;
    return EqualIgnoringCase(fa.filename().string(), fb.filename().string()) &&
           SameFolder(fa.parent_path(), fb.parent_path());
}

std::string FileNamePart(const std::string& path) {
    const auto sep = LastSeparator(path);
    return sep == std::string::npos ? path : path.substr(sep + 1);
}

std::string ReplaceExtension(const std::string& name, const std::string& extension) {
    const auto sep = LastSeparator(name);
    const auto dot = name.find_last_of('.');
    // A dot counts only when it comes after the last separator, so "dir.v2/file" becomes
    // "dir.v2/file.txt" rather than "dir.txt".
    const bool has_extension = dot != std::string::npos && (sep == std::string::npos || dot > sep);
    return (has_extension ? name.substr(0, dot) : name) + extension;
}

std::string OutputBaseName(const std::string& shown_name) {
    // "UNSAVED" marks data with no file name, so the caller gets an empty base name.
    if (shown_name.empty() || shown_name == "UNSAVED") return {};
    return FileNamePart(shown_name);
}

void CheckOutputCounts() {
    const DataSet& d = ds();
    if (d.num_examinees < 1 || d.num_examinees > kMaxExaminees || d.num_items < 1 ||
        d.num_items > kMaxItems) {
        throw std::runtime_error(
            "The number of examinees or items does not match the data analysed. Please check the "
            "data in the Data Editor and analyze them again.");
    }
    // A label length the validation refused stays stored, and the reports
    // pad their columns by it.
    if (d.label_length < 0 ||
        static_cast<long long>(d.label_length) + d.num_items > kMaxLineLength) {
        throw std::runtime_error(
            "The length of the examinee ID labels does not match the data analysed. Please check "
            "the data in the Data Editor and analyze them again.");
    }
}

void WriteTextLines(const std::string& path, const std::vector<std::string>& lines) {
    fileio::WriteTextLines(path, lines);
}

}  // namespace qex
