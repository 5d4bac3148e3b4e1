#pragma once

// What this run of the program knows of the data files on the disk, so that
// the copy of the data file that Save Full Results writes beside the results
// never replaces a file the user may still want without asking first.
//
// The data set being edited has a line of its own: the editor's New, an Open
// and a sample start another. Each data file that the editor read or wrote is
// remembered with a fingerprint of its bytes, the line of the data set it
// belonged to, and when: before or after the editor last accepted its data
// (OK or Close && Analyze). The copy holds those accepted data, so it may
// replace, without a word, a file that still holds what this program read
// from it or wrote to it, for the same data set, before the data were
// accepted: an earlier state of the data that the accepted data supersede.
// Any other file of that name is a question for the user.

#include <string>
#include <string_view>

namespace qex {

// The editor starts another data set (New, an Open, a sample): files noted
// from now on belong to it.
void BeginAnotherDataSet();

// The editor read the data file at `path`, whose bytes were `bytes`, into its
// fields, or wrote `bytes` to it.
void NoteDataFileRead(const std::string& path, std::string_view bytes);
void NoteDataFileWritten(const std::string& path, std::string_view bytes);

// The editor accepted its data: what the data-file copy holds from now on.
void NoteDataAccepted();

// Save Full Results wrote the copy of the accepted data to `path`.
void NoteDataCopyWritten(const std::string& path, std::string_view bytes);

// What a copy of the accepted data holding `copy` would replace at `path`.
enum class ReplacedFile {
    None,                // no ordinary file of that name
    Same,                // a file holding the copy's bytes already
    EarlierState,        // an earlier state of the accepted data: replaced silently
    Unknown,             // a file this run never read or wrote
    AnotherDataSet,      // a file read or written for another data set
    SavedAfterAccepted,  // these data, saved after they were accepted
    ChangedSince,        // a file changed since this run last read or wrote it
};
ReplacedFile WhatTheCopyReplaces(const std::string& path, std::string_view copy);

// Start-up: no file known, no data set accepted.
void ForgetKnownDataFiles();

}  // namespace qex
