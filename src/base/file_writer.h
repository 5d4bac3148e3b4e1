#pragma once

// Every file the program writes goes through here, so that a failed save never
// destroys the file it was meant to replace.
//
// The whole content is built first. It is then written beside its target
// under a temporary name in the same folder, flushed to the disk and renamed
// over the target. A failure at any step (no permission, a full disk, a
// folder where the file should be) removes the temporary file and leaves the
// target exactly as it was; the error names the file that was not written.
// Once renamed, its folder is flushed as well; a disk that fails that is
// reported too (FolderNotSavedError), with the file already in place.

#include <sys/types.h>

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qex::fileio {

// A file that could not be written. what() is a message for the user that
// names the file and says that it was not written.
class FileWriteError : public std::runtime_error {
public:
    FileWriteError(std::string path, const std::string& message)
        : std::runtime_error(message), path_(std::move(path)) {}
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// Every file was written and put in place, but a folder holding them could
// not be flushed to the disk: after a system crash an earlier file may come
// back. A command that keeps the names of what it wrote keeps them, then
// reports this. path() is the first file of the write.
class FolderNotSavedError : public FileWriteError {
public:
    using FileWriteError::FileWriteError;
};

// The lines as one text, each line followed by CR LF.
std::string CrLfText(const std::vector<std::string>& lines);

// Replaces the file `path` (or creates it) with `bytes`. Throws FileWriteError.
void WriteFile(const std::string& path, std::string_view bytes);

// The lines, each followed by CR LF.
void WriteTextLines(const std::string& path, const std::vector<std::string>& lines);

// The file a write of `path` replaces: a symbolic link is followed, so that
// the link stays and the file it points to is replaced, or made when it does
// not exist yet (a relative link counts from the link's own folder). Links
// that go round in a loop are refused (FileWriteError) rather than replaced
// by a file.
std::string ResolvedTarget(const std::string& path);

// Several files that belong together (a results file and its companions):
// every one is written and flushed under its temporary name before the first
// target is replaced, so a failure while writing any of them (a full disk,
// no permission) replaces none. The renames that follow, one per file, can
// still fail on their own (a file system that goes away between them): the
// files before the one that failed are then already replaced, and the
// message names them as well as those not written. Only when every file is
// in place are their folders flushed, each folder once; a folder that fails
// that leaves the set whole and gives one FolderNotSavedError naming them.
class FileSet {
public:
    void Add(std::string path, std::string bytes);
    void AddLines(std::string path, const std::vector<std::string>& lines);
    // Writes the files added, in the order added. Throws FileWriteError
    // (FolderNotSavedError when every file is in place).
    void Write();

private:
    struct Entry {
        std::string path;
        std::string bytes;
    };
    std::vector<Entry> entries_;
};

// The calls through which the content reaches the disk, where a failure comes
// from the disk rather than from the names: making the temporary file,
// writing it, flushing it, renaming it over the target and flushing the
// target's folder. Each behaves as the system call of its name (a result
// below 0 with errno set on failure).
// The program always uses the system's own; a test puts in place a version
// that fails on cue, to show a full disk without filling one.
class FileOperations {
public:
    virtual ~FileOperations() = default;
    virtual int Open(const char* path, int flags, mode_t mode);
    virtual ssize_t Write(int fd, const void* data, std::size_t size);
    virtual int Sync(int fd);
    virtual int Rename(const char* from, const char* to);
};

// Puts `ops` in place for every later write (nullptr: the system's own again)
// and gives back the operations it replaces, nullptr for the system's own.
FileOperations* ReplaceFileOperations(FileOperations* ops);

}  // namespace qex::fileio
