#pragma once

// A full disk, or a rename that fails, without making one: the writer's file
// operations replaced by ones that fail on cue and otherwise do what the
// system does.

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstddef>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "base/file_writer.h"

namespace qex::testing_support {

// After `files_passed` more temporary files have been written normally, the
// next one fails with the error number `error` once `after_bytes` of its bytes
// have been written, or when it is flushed if it is shorter (as a disk that
// fills up while the system holds the bytes back reports it); the fault is
// then used up.
// With `takes_nothing`, the writes after those bytes take none and report no
// error instead (a device that stops taking data); a thousand such writes
// later they fail with `error`, so that a writer that keeps asking ends.
struct WriteFault {
    int files_passed = 0;
    std::size_t after_bytes = 0;
    int error = 0;  // errno value; 0 means "no space left on device"
    bool takes_nothing = false;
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
    // The next flush of a folder (after a rename), once `folder_syncs_passed`
    // more have passed, fails with this error; the fault is then used up.
    std::optional<int> folder_sync_error;
    int folder_syncs_passed = 0;
    int folder_syncs = 0;  // folders flushed (or asked to be), failed ones too
    // The renames and folder flushes in the order asked for: "rename PATH"
    // naming the target, "flush FOLDER" naming the folder as the system does
    // (absolute, links resolved).
    std::vector<std::string> operations;
    mode_t last_open_mode = 0;  // the mode the last temporary file was made with
    // The process's umask while the last temporary file was made: what the
    // kernel took from its mode.
    mode_t umask_at_open = 0;

    int Open(const char* path, int flags, mode_t mode) override {
        last_open_mode = mode;
        umask_at_open = CurrentUmask();
        const int fd = FileOperations::Open(path, flags, mode);
        failing_fd_ = -1;
        if (fd >= 0 && write_fault) {
            if (write_fault->files_passed > 0) {
                --write_fault->files_passed;
            } else {
                failing_fd_ = fd;
                bytes_left_ = write_fault->after_bytes;
                takes_nothing_ = write_fault->takes_nothing;
                writes_of_nothing_ = 0;
                error_ = write_fault->error != 0 ? write_fault->error : ENOSPC;
                write_fault.reset();
            }
        }
        return fd;
    }

    ssize_t Write(int fd, const void* data, std::size_t size) override {
        if (fd != failing_fd_) return FileOperations::Write(fd, data, size);
        if (bytes_left_ == 0) {
            if (takes_nothing_ && ++writes_of_nothing_ <= 1000) return 0;
            errno = error_;
            return -1;
        }
        const ssize_t n = FileOperations::Write(fd, data, size < bytes_left_ ? size : bytes_left_);
        if (n > 0) bytes_left_ -= static_cast<std::size_t>(n);
        return n;
    }

    int Sync(int fd) override {
        struct stat st {};
        const bool folder = ::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode);
        if (folder) {
            ++folder_syncs;
            operations.push_back("flush " + PathOfDescriptor(fd));
        }
        if (folder_sync_error && folder && folder_syncs_passed > 0) {
            --folder_syncs_passed;
        } else if (folder_sync_error && folder) {
            errno = *folder_sync_error;
            folder_sync_error.reset();
            return -1;
        }
        if (fd != failing_fd_) return FileOperations::Sync(fd);
        errno = error_;
        return -1;
    }

    int Rename(const char* from, const char* to) override {
        operations.push_back(std::string("rename ") + to);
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

    // Read without changing it: setting it, even back at once, would change
    // it for every thread of the process in between.
    static mode_t CurrentUmask() {
        std::ifstream status("/proc/self/status");
        std::string line;
        while (std::getline(status, line)) {
            if (line.rfind("Umask:", 0) == 0)
                return static_cast<mode_t>(std::stoul(line.substr(6), nullptr, 8));
        }
        return static_cast<mode_t>(-1);  // not known: never the umask a test set
    }

private:
    static std::string PathOfDescriptor(int fd) {
        char path[PATH_MAX];
        const std::string link = "/proc/self/fd/" + std::to_string(fd);
        const ssize_t n = ::readlink(link.c_str(), path, sizeof path);
        return n > 0 ? std::string(path, static_cast<std::size_t>(n)) : std::string();
    }

    int failing_fd_ = -1;
    std::size_t bytes_left_ = 0;
    int error_ = 0;
    bool takes_nothing_ = false;
    int writes_of_nothing_ = 0;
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
