#pragma once

// A full disk, or a rename that fails, without making one: the writer's file
// operations replaced by ones that fail on cue and otherwise do what the
// system does.

#include <cerrno>
#include <cstddef>
#include <optional>

#include "base/file_writer.h"

namespace qex::testing_support {

// After `files_passed` more temporary files have been written normally, the
// next one fails with the error number `error` once `after_bytes` of its bytes
// have been written, or when it is flushed if it is shorter (as a disk that
// fills up while the system holds the bytes back reports it); the fault is
// then used up.
struct WriteFault {
    int files_passed = 0;
    std::size_t after_bytes = 0;
    int error = 0;  // errno value; 0 means "no space left on device"
};

// After `renames_passed` more renames over a target, the next one fails with
// `error`; the fault is then used up.
struct RenameFault {
    int renames_passed = 0;
    int error = EIO;
};

class FaultyFileOperations : public fileio::FileOperations {
public:
    std::optional<WriteFault> write_fault;
    std::optional<RenameFault> rename_fault;
    mode_t last_open_mode = 0;  // the mode the last temporary file was made with

    int Open(const char* path, int flags, mode_t mode) override {
        last_open_mode = mode;
        const int fd = FileOperations::Open(path, flags, mode);
        failing_fd_ = -1;
        if (fd >= 0 && write_fault) {
            if (write_fault->files_passed > 0) {
                --write_fault->files_passed;
            } else {
                failing_fd_ = fd;
                bytes_left_ = write_fault->after_bytes;
                error_ = write_fault->error != 0 ? write_fault->error : ENOSPC;
                write_fault.reset();
            }
        }
        return fd;
    }

    ssize_t Write(int fd, const void* data, std::size_t size) override {
        if (fd != failing_fd_) return FileOperations::Write(fd, data, size);
        if (bytes_left_ == 0) {
            errno = error_;
            return -1;
        }
        const ssize_t n = FileOperations::Write(fd, data, size < bytes_left_ ? size : bytes_left_);
        if (n > 0) bytes_left_ -= static_cast<std::size_t>(n);
        return n;
    }

    int Sync(int fd) override {
        if (fd != failing_fd_) return FileOperations::Sync(fd);
        errno = error_;
        return -1;
    }

    int Rename(const char* from, const char* to) override {
        if (rename_fault) {
            if (rename_fault->renames_passed > 0) {
                --rename_fault->renames_passed;
            } else {
                errno = rename_fault->error;
                rename_fault.reset();
                return -1;
            }
        }
        return FileOperations::Rename(from, to);
    }

private:
    int failing_fd_ = -1;
    std::size_t bytes_left_ = 0;
    int error_ = 0;
};

// In place for as long as it lives: every write of the program, whichever
// command makes it, goes through it.
class FaultyDisk : public FaultyFileOperations {
public:
    FaultyDisk() { previous_ = fileio::ReplaceFileOperations(this); }
    ~FaultyDisk() override { fileio::ReplaceFileOperations(previous_); }
    FaultyDisk(const FaultyDisk&) = delete;
    FaultyDisk& operator=(const FaultyDisk&) = delete;

private:
    fileio::FileOperations* previous_ = nullptr;
};

}  // namespace qex::testing_support
