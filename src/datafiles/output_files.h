#pragma once

// What every output file of the main window shares: the names of the files
// last written, the file-name rules, and writing a text as CR LF lines.

#include <string>
#include <vector>

namespace qex {

// Names of the output files last written (a full path when a dialog chose
// it, else a bare name resolved against the current directory).
extern std::string results_path;       // results file
extern std::string exm_path;           // quick examinee file
extern std::string itm_path;           // quick item file
extern std::string grade_report_path;  // grade report file
extern std::string export_path;        // last comma-separated export (also the editor's)
extern std::string alt_base_name;      // the two files of the export for another program

// The file-name part of a path: the text after its last folder separator
// ("/" or "\"), or the whole text when it has none.
std::string FileNamePart(const std::string& path);

// Cuts `name` at its last full stop after the last folder separator (if it
// has one) and appends `extension` (with its dot, or empty).
std::string ReplaceExtension(const std::string& name, const std::string& extension);

// The base name that the files written without a dialog take from the main
// window's data file name: none (empty) when that name is empty or
// "UNSAVED". A name typed with folders ("../x") keeps only its file-name
// part, so that these files always land in the current directory.
std::string OutputBaseName(const std::string& shown_name);

// The output commands walk examinees 1..num_examinees and items
// 1..num_items and pad labels to label_length. Those values can hold what no
// validation accepted (a data file's header read into the editor, or a field
// the validation refused, and the editor then cancelled); this throws
// std::runtime_error with a clear message when they lie outside the records.
void CheckOutputCounts();

// Whether two names given to one save would make one file, as the file system
// takes them: after following symbolic links, as the writer does, two files
// that both exist are one when they are the same file (a hard link, or a name
// that differs in case on a file system that ignores it); when neither exists
// yet, names in one folder that differ only in the case of their letters
// A-Z count as one, since such a file system would make them one. When one
// exists and the other not, they are two.
bool SameFile(const std::string& a, const std::string& b);

// Creates (or replaces) the file with every line followed by CR LF, through
// the one writer of the program (base/file_writer.h): a failure throws
// fileio::FileWriteError naming the file and leaves any earlier file of that
// name as it was.
void WriteTextLines(const std::string& path, const std::vector<std::string>& lines);

}  // namespace qex
