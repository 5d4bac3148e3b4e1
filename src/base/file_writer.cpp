#include "base/file_writer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <optional>

#include "base/file_messages.h"

namespace qex::fileio {

int FileOperations::Open(const char* path, int flags, mode_t mode) {
    return ::open(path, flags, mode);
}

ssize_t FileOperations::Write(int fd, const void* data, std::size_t size) {
    return ::write(fd, data, size);
}

int FileOperations::Sync(int fd) {
    return ::fsync(fd);
}

int FileOperations::Rename(const char* from, const char* to) {
    return ::rename(from, to);
}

namespace {

FileOperations g_system_operations;
std::atomic<FileOperations*> g_operations{nullptr};

FileOperations& Operations() {
    FileOperations* ops = g_operations.load();
    return ops != nullptr ? *ops : g_system_operations;
}

[[noreturn]] void FailCreate(const std::string& path, const std::string& why) {
    throw FileWriteError(
        path, "Cannot create file " + Quoted(path) + ". " + why + ". The file was not written.");
}

std::string FailWriteMessage(const std::string& path, int error, bool target_existed) {
    std::string message =
        "Cannot write file " + Quoted(path) + ". " + Reason(error) + ". The file was not written";
    message += target_existed ? "; the file of that name is unchanged." : ".";
    return message;
}

[[noreturn]] void FailWrite(const std::string& path, int error, bool target_existed) {
    throw FileWriteError(path, FailWriteMessage(path, error, target_existed));
}

// The folder part of a path ("." when it has none) and its file-name part.
std::pair<std::string, std::string> SplitPath(const std::string& path) {
    const auto sep = path.find_last_of('/');
    if (sep == std::string::npos) return {".", path};
    return {sep == 0 ? std::string("/") : path.substr(0, sep), path.substr(sep + 1)};
}

std::uint64_t Mixed(std::uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

// Makes a new file `prefix` followed by six letters that no file of the
// folder has yet, and opens it for writing. Of its `mode` the kernel keeps
// what the umask (and a default access list of the folder) allows, as for any
// new file; the umask itself is never changed, since it belongs to every
// thread of the process. Returns -1 with errno set when no file can be made.
int CreateTemporary(const std::string& prefix, mode_t mode, std::string& made) {
    static constexpr char kLetters[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    static std::atomic<std::uint64_t> counter{0};
    const auto now =
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    const std::uint64_t seed =
        now ^ (static_cast<std::uint64_t>(::getpid()) << 40) ^ (counter.fetch_add(1) << 20);
    for (std::uint64_t attempt = 0; attempt < 100; ++attempt) {
        std::string name = prefix;
        std::uint64_t x = Mixed(seed + attempt);
        for (int i = 0; i < 6; ++i) {
            name += kLetters[x % (sizeof kLetters - 1)];
            x /= sizeof kLetters - 1;
        }
        errno = 0;
        const int fd =
            Operations().Open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0) {
            made = std::move(name);
            return fd;
        }
        if (errno != EEXIST) return -1;
    }
    errno = EEXIST;
    return -1;
}

// Writes everything, going on after a short write. A write that takes none of
// the bytes and reports no error would be asked again for ever: it is taken
// as the device failing.
bool WriteAll(int fd, std::string_view bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = Operations().Write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) {
            errno = EIO;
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

    const std::string& path() const { return path_; }
    bool target_existed() const { return target_existed_; }

    void WriteTemporary(std::string_view bytes) {
        if (path_.empty()) FailCreate(path_, "No file name was given");
        target_ = ResolvedTarget(path_);
        struct stat st {};
        std::optional<mode_t> kept_mode;
        if (::stat(target_.c_str(), &st) == 0) {
            if (S_ISDIR(st.st_mode)) FailCreate(path_, "It is a folder");
            if (!S_ISREG(st.st_mode)) FailCreate(path_, "It is not an ordinary file");
            // A file the user may not write stays so, although its folder would
            // let a new file take its name.
            if (::access(target_.c_str(), W_OK) != 0) FailCreate(path_, Reason(errno));
            target_existed_ = true;
            // The file replaced keeps its permissions.
            kept_mode = static_cast<mode_t>(st.st_mode & 07777);
        }

        const auto [dir, name] = SplitPath(target_);
        if (name.empty()) FailCreate(path_, "No file name was given");
        // The temporary name is "." + name + "." and six letters: a name near
        // the longest a folder allows is cut (after a whole letter) to leave
        // room for that.
        std::size_t keep = std::min(name.size(), std::size_t{NAME_MAX} - 8);
        while (keep > 0 && keep < name.size() &&
               (static_cast<unsigned char>(name[keep]) & 0xC0) == 0x80)
            --keep;
        // A new file gets the mode 0666 less the umask; the temporary file of a
        // file replaced is never open to more than the file it replaces, and
        // then takes its mode exactly.
        const mode_t create_mode = kept_mode ? static_cast<mode_t>(*kept_mode & 0666) : 0666;
        const int fd =
            CreateTemporary((dir == "/" ? std::string() : dir) + "/." + name.substr(0, keep) + ".",
                            create_mode, temp_);
        if (fd < 0) FailCreate(path_, Reason(errno));

        errno = 0;
        bool ok = !kept_mode || ::fchmod(fd, *kept_mode) == 0;
        ok = ok && WriteAll(fd, bytes);
        ok = ok && Operations().Sync(fd) == 0;
        const int error = errno;
        const bool closed = ::close(fd) == 0;
        if (!ok) FailWrite(path_, error, target_existed_);
        if (!closed) FailWrite(path_, errno, target_existed_);
    }

    // Puts the file in place. Its folder is flushed afterwards, once for
    // every file of that folder (FlushFolders).
    void Replace() {
        errno = 0;
        if (Operations().Rename(temp_.c_str(), target_.c_str()) != 0)
            FailWrite(path_, errno, target_existed_);
        temp_.clear();
    }

    // The folder the file is in.
    std::string folder() const { return SplitPath(target_).first; }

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

// The names as a list for a message: "a", "b" and "c".
std::string QuotedList(const std::vector<const PendingFile*>& files) {
    std::string list;
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (i > 0) list += i + 1 == files.size() ? " and " : ", ";
        list += Quoted(files[i]->path());
    }
    return list;
}

std::vector<const PendingFile*> Range(const std::vector<PendingFile>& files, std::size_t from,
                                      std::size_t to) {
    std::vector<const PendingFile*> range;
    for (std::size_t i = from; i < to; ++i) range.push_back(&files[i]);
    return range;
}

// Makes the new names last: every folder of the files in place is flushed
// once. A folder that cannot be opened for reading (write and search
// permission only) or a file system that keeps no folder on a disk cannot be
// asked. A disk that fails to keep the names gives the message to report:
// the files are in place, but a system crash could take them back.
std::optional<std::string> FlushFolders(const std::vector<const PendingFile*>& placed) {
    // A folder is known by its device and node, whatever path names it.
    struct Folder {
        dev_t dev;
        ino_t ino;
        bool failed;
    };
    std::vector<Folder> folders;
    std::vector<const PendingFile*> lost;
    std::size_t failed_folders = 0;
    int first_error = 0;
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const int dir_fd = ::open(placed[i]->folder().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dir_fd < 0) continue;
        struct stat st {};
        if (::fstat(dir_fd, &st) != 0) {
            ::close(dir_fd);
            continue;
        }
        const auto known = std::find_if(folders.begin(), folders.end(), [&](const Folder& f) {
            return f.dev == st.st_dev && f.ino == st.st_ino;
        });
        if (known != folders.end()) {
            ::close(dir_fd);
            if (known->failed) lost.push_back(placed[i]);
            continue;
        }
        errno = 0;
        const bool synced = Operations().Sync(dir_fd) == 0;
        const int error = errno;
        ::close(dir_fd);
        const bool failed = !synced && error != EINVAL && error != ENOTSUP && error != EOPNOTSUPP &&
                            error != ENOSYS && error != EROFS;
        folders.push_back({st.st_dev, st.st_ino, failed});
        if (!failed) continue;
        if (failed_folders++ == 0) first_error = error;
        lost.push_back(placed[i]);
    }
    if (lost.empty()) return std::nullopt;
    const bool one = placed.size() == 1;
    std::string message = (one ? "The file " : "The files ") + QuotedList(placed) +
                          (one ? " was written" : " were written") + ", but ";
    if (lost.size() == placed.size()) {
        message += one ? "its folder" : failed_folders > 1 ? "their folders" : "their folder";
    } else {
        message += (failed_folders > 1 ? "the folders of " : "the folder of ") + QuotedList(lost);
    }
    message +=
        " could not be saved to the disk: " + Reason(first_error) + ". After a system crash ";
    std::size_t existed = 0;
    for (const PendingFile* f : lost) existed += f->target_existed() ? 1 : 0;
    const bool several = lost.size() > 1;
    if (existed == lost.size()) {
        message += several ? "the earlier files may be back." : "the earlier file may be back.";
    } else if (existed == 0) {
        message += several ? "they may be missing." : "it may be missing.";
    } else {
        message += "the earlier files may be back and the new ones missing.";
    }
    return message;
}

// Writes the files, each under its temporary name, then puts them in place
// in order and flushes their folders (see FileSet).
void WriteTogether(std::vector<PendingFile>& pending,
                   const std::vector<std::string_view>& contents) {
    for (std::size_t i = 0; i < pending.size(); ++i) pending[i].WriteTemporary(contents[i]);
    for (std::size_t i = 0; i < pending.size(); ++i) {
        try {
            pending[i].Replace();
        } catch (const FileWriteError& e) {
            // Those before it are replaced already, those after it never will be.
            FlushFolders(Range(pending, 0, i));
            std::string message = e.what();
            if (i > 0) message += " Replaced before it: " + QuotedList(Range(pending, 0, i)) + ".";
            if (i + 1 < pending.size()) {
                message +=
                    " Not written either: " + QuotedList(Range(pending, i + 1, pending.size())) +
                    "; what was there is unchanged.";
            }
            throw FileWriteError(e.path(), message);
        }
    }
    if (auto message = FlushFolders(Range(pending, 0, pending.size())))
        throw FolderNotSavedError(pending.front().path(), *message);
}

}  // namespace

std::string ResolvedTarget(const std::string& path) {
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

std::string CrLfText(const std::vector<std::string>& lines) {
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

void WriteFile(const std::string& path, std::string_view bytes) {
    std::vector<PendingFile> pending;
    pending.emplace_back(path);
    WriteTogether(pending, {bytes});
}

void WriteTextLines(const std::string& path, const std::vector<std::string>& lines) {
    WriteFile(path, CrLfText(lines));
}

void FileSet::Add(std::string path, std::string bytes) {
    entries_.push_back({std::move(path), std::move(bytes)});
}

void FileSet::AddLines(std::string path, const std::vector<std::string>& lines) {
    Add(std::move(path), CrLfText(lines));
}

void FileSet::Write() {
    std::vector<PendingFile> pending;
    std::vector<std::string_view> contents;
    pending.reserve(entries_.size());
    for (const Entry& e : entries_) {
        pending.emplace_back(e.path);
        contents.push_back(e.bytes);
    }
    WriteTogether(pending, contents);
}

FileOperations* ReplaceFileOperations(FileOperations* ops) {
    return g_operations.exchange(ops);
}

}  // namespace qex::fileio
