#pragma once

// Every file the program writes goes through here, so that a failed save never
// destroys the file it was meant to replace.
//
// The whole content is built first. It is then written beside its target
// under a temporary name in the same folder, flushed to the disk and renamed
// over the target. A failure at any step (no permission, a full disk, a
// folder where the file should be) removes the temporary file and leaves the
// target exactly as it was; the error names the file that was not written.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <optional>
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

// The lines as one text, each line followed by CR LF.
inline std::string CrLfText(const std::vector<std::string>& lines);

// Replaces the file `path` (or creates it) with `bytes`. Throws FileWriteError.
inline void WriteFile(const std::string& path, std::string_view bytes);

// The lines, each followed by CR LF.
inline void WriteTextLines(const std::string& path, const std::vector<std::string>& lines);

// Several files that belong together (a results file and its companions):
// every one is written and flushed under its temporary name before the first
// target is replaced, so a failure while writing any of them replaces none.
class FileSet {
public:
    inline void Add(std::string path, std::string bytes);
    inline void AddLines(std::string path, const std::vector<std::string>& lines);
    // Writes the files added, in the order added. Throws FileWriteError.
    inline void Write();

private:
    struct Entry {
        std::string path;
        std::string bytes;
    };
    std::vector<Entry> entries_;
};

// For tests: a full disk (or any other write error) without filling one.
// After `files_passed` more temporary files have been written normally, the
// next one fails with the error number `error` once `after_bytes` of its
// bytes have been written; the fault is then used up. Nothing resets it.
struct WriteFault {
    int files_passed = 0;
    std::size_t after_bytes = 0;
    int error = 0;  // errno value; 0 means "no space left on device"
};
inline void SetWriteFaultForTesting(std::optional<WriteFault> fault);

// What follows is kept in this header so that every layer of the program,
// the chart files included, writes through it.

namespace detail {

inline std::optional<WriteFault> g_fault;

inline std::string Quoted(const std::string& s) {
    return "\"" + s + "\"";
}

inline std::string Reason(int error) {
    return error != 0 ? std::string(std::strerror(error)) : std::string("Input/output error");
}

[[noreturn]] inline void FailCreate(const std::string& path, const std::string& why) {
    throw FileWriteError(
        path, "Cannot create file " + Quoted(path) + ". " + why + ". The file was not written.");
}

[[noreturn]] inline void FailWrite(const std::string& path, int error, bool target_existed) {
    std::string message =
        "Cannot write file " + Quoted(path) + ". " + Reason(error) + ". The file was not written";
    message += target_existed ? "; the file of that name is unchanged." : ".";
    throw FileWriteError(path, message);
}

// The folder part of a path ("." when it has none) and its file-name part.
inline std::pair<std::string, std::string> SplitPath(const std::string& path) {
    const auto sep = path.find_last_of('/');
    if (sep == std::string::npos) return {".", path};
    return {sep == 0 ? std::string("/") : path.substr(0, sep), path.substr(sep + 1)};
}

// The file the content goes to: a symbolic link is followed, so that the link
// stays and the file it points to is replaced, or made when it does not exist
// yet (a relative link counts from the link's own folder). Links that go round
// in a loop are refused rather than replaced by a file.
inline std::string ResolvedTarget(const std::string& path) {
    std::string current = path;
    for (int hop = 0; hop < 40; ++hop) {
        struct stat st {};
        if (::lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return current;
        char resolved[PATH_MAX];
        if (::realpath(current.c_str(), resolved) != nullptr) return resolved;
        char link[PATH_MAX];
        const ssize_t n = ::readlink(current.c_str(), link, sizeof link - 1);
        if (n <= 0) return current;
        std::string next(link, static_cast<std::size_t>(n));
        const auto sep = current.find_last_of('/');
        if (next[0] != '/' && sep != std::string::npos) next = current.substr(0, sep + 1) + next;
        current = std::move(next);
    }
    FailCreate(path, Reason(ELOOP));
}

inline mode_t NewFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return static_cast<mode_t>(0666 & ~mask);
}

// Writes everything, going on after a short write.
inline bool WriteAll(int fd, std::string_view bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// One file on its way: written and flushed under a temporary name beside its
// target, then renamed over it, or removed.
class PendingFile {
public:
    explicit PendingFile(std::string path) : path_(std::move(path)) {}
    PendingFile(const PendingFile&) = delete;
    PendingFile& operator=(const PendingFile&) = delete;
    PendingFile(PendingFile&& o) noexcept
        : path_(std::move(o.path_)),
          target_(std::move(o.target_)),
          temp_(std::move(o.temp_)),
          target_existed_(o.target_existed_) {
        o.temp_.clear();
    }
    ~PendingFile() { Discard(); }

    void WriteTemporary(std::string_view bytes) {
        if (path_.empty()) FailCreate(path_, "No file name was given");
        target_ = ResolvedTarget(path_);
        struct stat st {};
        mode_t mode = 0;
        if (::stat(target_.c_str(), &st) == 0) {
            if (S_ISDIR(st.st_mode)) FailCreate(path_, "It is a folder");
            if (!S_ISREG(st.st_mode)) FailCreate(path_, "It is not an ordinary file");
            // A file the user may not write stays so, although its folder would
            // let a new file take its name.
            if (::access(target_.c_str(), W_OK) != 0) FailCreate(path_, Reason(errno));
            target_existed_ = true;
            mode = static_cast<mode_t>(st.st_mode & 07777);
        } else {
            mode = NewFileMode();
        }

        const auto [dir, name] = SplitPath(target_);
        if (name.empty()) FailCreate(path_, "No file name was given");
        // The temporary name is "." + name + ".XXXXXX": a name near the longest
        // a folder allows is cut (after a whole letter) to leave room for that.
        std::size_t keep = std::min(name.size(), std::size_t{NAME_MAX} - 8);
        while (keep > 0 && keep < name.size() &&
               (static_cast<unsigned char>(name[keep]) & 0xC0) == 0x80)
            --keep;
        std::string templ =
            (dir == "/" ? std::string() : dir) + "/." + name.substr(0, keep) + ".XXXXXX";
        errno = 0;
        const int fd = ::mkstemp(templ.data());
        if (fd < 0) FailCreate(path_, Reason(errno));
        temp_ = templ;

        std::optional<std::size_t> fail_after;
        int fault_error = 0;
        if (g_fault) {
            if (g_fault->files_passed > 0) {
                --g_fault->files_passed;
            } else {
                fail_after = g_fault->after_bytes;
                fault_error = g_fault->error != 0 ? g_fault->error : ENOSPC;
                g_fault.reset();
            }
        }
        errno = 0;
        bool ok = ::fchmod(fd, mode) == 0;
        if (ok && fail_after) {
            WriteAll(fd, bytes.substr(0, std::min(bytes.size(), *fail_after)));
            ok = false;
            errno = fault_error;
        }
        ok = ok && WriteAll(fd, bytes);
        ok = ok && ::fsync(fd) == 0;
        const int error = errno;
        const bool closed = ::close(fd) == 0;
        if (!ok) FailWrite(path_, error, target_existed_);
        if (!closed) FailWrite(path_, errno, target_existed_);
    }

    void Replace() {
        errno = 0;
        if (::rename(temp_.c_str(), target_.c_str()) != 0) FailWrite(path_, errno, target_existed_);
        temp_.clear();
        // The new name itself is made to last as well.
        const int dir_fd = ::open(SplitPath(target_).first.c_str(), O_RDONLY | O_DIRECTORY);
        if (dir_fd >= 0) {
            ::fsync(dir_fd);
            ::close(dir_fd);
        }
    }

private:
    void Discard() {
        if (!temp_.empty()) ::unlink(temp_.c_str());
        temp_.clear();
    }

    std::string path_;    // as given, for the messages
    std::string target_;  // the file replaced
    std::string temp_;    // the temporary file while it exists
    bool target_existed_ = false;
};

}  // namespace detail

inline std::string CrLfText(const std::vector<std::string>& lines) {
    std::size_t size = 0;
    for (const std::string& line : lines) size += line.size() + 2;
    std::string text;
    text.reserve(size);
    for (const std::string& line : lines) {
        text += line;
        text += "\r\n";
    }
    return text;
}

inline void WriteFile(const std::string& path, std::string_view bytes) {
    detail::PendingFile f(path);
    f.WriteTemporary(bytes);
    f.Replace();
}

inline void WriteTextLines(const std::string& path, const std::vector<std::string>& lines) {
    WriteFile(path, CrLfText(lines));
}

inline void FileSet::Add(std::string path, std::string bytes) {
    entries_.push_back({std::move(path), std::move(bytes)});
}

inline void FileSet::AddLines(std::string path, const std::vector<std::string>& lines) {
    Add(std::move(path), CrLfText(lines));
}

inline void FileSet::Write() {
    std::vector<detail::PendingFile> pending;
    pending.reserve(entries_.size());
    for (const Entry& e : entries_) {
        pending.emplace_back(e.path);
        pending.back().WriteTemporary(e.bytes);
    }
    for (detail::PendingFile& p : pending) p.Replace();
}

inline void SetWriteFaultForTesting(std::optional<WriteFault> fault) {
    detail::g_fault = fault;
}

}  // namespace qex::fileio
