#pragma once

#include <optional>
#include <string>
#include <vector>

#include "dataset/data_set.h"

namespace qex {

// The name of the last comma-separated export, `export_path`, is kept with the
// other output file names (output_files.h).

// The comma-separated data table (no quoting; CR LF line ends):
//   Examinee,Item01,...,Item09,Item10,...
//   Answer Key          ,k1,k2,...          (the editor's exports only)
//   <label as stored>,r1,r2,...             one line per examinee
std::string CommaDelimitedHeader(int num_items);
std::string CommaDelimitedKeyLine(const DataSet& d);
// Examinee record e (labels as stored, trailing blanks kept) with response row
// e; the records must be in entry order.
std::string CommaDelimitedExamineeLine(const DataSet& d, int e);

// The whole table for the data set's counts. The counts must lie within the
// capacities (see ExportCountsProblem).
std::vector<std::string> CommaDelimitedLines(const DataSet& d, bool with_key_line);

// Keeps the data set as it stands, just accepted (validated or converted), for
// the raw export. The counts must lie within the capacities.
void KeepAcceptedDataSet(DataSet& d);

// The whole table, key line included, of the data set last kept by
// KeepAcceptedDataSet; empty when no data were accepted yet.
std::vector<std::string> AcceptedCommaDelimitedLines(const DataSet& d);

// Why the data set's counts cannot be exported (a count beyond the capacity of
// the tables, as an item count typed but never accepted can be), or nothing.
std::optional<std::string> ExportCountsProblem(const DataSet& d);

// A text file made line by line, each line followed by CR LF. Nothing is
// written before Close, which replaces a file of the same name with the whole
// text at once: a command that fails before Close leaves that file as it was,
// and so does a failure of Close itself, which throws fileio::FileWriteError
// naming the file.
class TextFileWriter {
public:
    explicit TextFileWriter(const std::string& path);
    void WriteLine(const std::string& line);
    void WriteLines(const std::vector<std::string>& lines);
    void Close();

private:
    std::string path_;
    std::vector<std::string> lines_;
};

// Creates (or replaces) the file with the lines.
void WriteTextFile(const std::string& path, const std::vector<std::string>& lines);

}  // namespace qex
