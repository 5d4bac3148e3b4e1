/*
 * Reads one ordinary file whole, never past a byte bound, and turns its bytes into composed UTF-8
 * text. ReadTextFile opens without blocking, uses fstat to reject folders, devices, pipes and
 * oversize files, reads in 64 KiB chunks and hands the bytes to DecodeFileText. DecodeFileText
 * picks UTF-16 or UTF-8 by the leading mark, then composes only text that might need it. OpenFile
 * closes the descriptor on every exit, each throw included.
 */
#include "base/file_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

#include "base/file_messages.h"
#include "base/nfc_text.h"
#include "base/utf8_text.h"

namespace qex {

namespace {

// Closes the file however the reading ends.
class OpenFile {
public:
    explicit OpenFile(int fd) : fd_(fd) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() { ::close(fd_); }
    int fd() const { return fd_; }

private:
    int fd_;
};

}  // namespace

std::string ReadTextFile(const std::string& path, std::uint64_t max_bytes,
                         std::string_view too_large) {
    // One message for an oversize file, whether fstat or the read loop finds it.
    const auto refuse = [&] {
        return std::runtime_error("The file " + Quoted(path) + " " + std::string(too_large));
    };
    // Opening a pipe that nobody writes to would wait for ever: the file is
    // opened without waiting and looked at before anything is read.
    errno = 0;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) throw std::runtime_error("Cannot open file " + Quoted(path) + ". " + Reason(errno));
    const OpenFile file(fd);
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        throw std::runtime_error("Cannot open file " + Quoted(path) + ". " + Reason(errno));
    }
    if (S_ISDIR(st.st_mode))
        throw std::runtime_error("Cannot open file " + Quoted(path) + ". It is a folder.");
    if (!S_ISREG(st.st_mode)) {
        throw std::runtime_error("Cannot open file " + Quoted(path) +
                                 ". It is not an ordinary file.");
    }
    // A negative size is refused too, so the reserve below never sees it.
    if (st.st_size < 0 || static_cast<std::uint64_t>(st.st_size) > max_bytes) throw refuse();

    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(st.st_size));
    char buffer[65536];
    for (;;) {
        // Never more than one byte past the bound.
        const std::uint64_t room = max_bytes + 1 - bytes.size();
        // Room never underflows, since a larger size throws below; with a bound of 100 and 100
        // bytes read it is 1, enough to catch a file that grew.
        const std::size_t want =
            room < sizeof buffer ? static_cast<std::size_t>(room) : sizeof buffer;
        const ssize_t n = ::read(fd, buffer, want);
        if (n < 0) {
            if (errno == EINTR) continue;
            throw std::runtime_error("Read error on file " + Quoted(path) + ". " + Reason(errno));
        }
        if (n == 0) break;
        bytes.append(buffer, static_cast<std::size_t>(n));
        if (bytes.size() > max_bytes) throw refuse();
    }
    return DecodeFileText(bytes);
}

namespace {

std::string DecodeBytes(std::string_view bytes) {
    constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
    constexpr std::string_view kUtf16LittleEndianMark = "\xFF\xFE";
    constexpr std::string_view kUtf16BigEndianMark = "\xFE\xFF";
    const auto starts_with = [&](std::string_view mark) {
        return bytes.substr(0, mark.size()) == mark;
    };
    if (starts_with(kUtf16LittleEndianMark))
        return utf8::FromUtf16(bytes.substr(kUtf16LittleEndianMark.size()), false);
    if (starts_with(kUtf16BigEndianMark))
        return utf8::FromUtf16(bytes.substr(kUtf16BigEndianMark.size()), true);
    if (starts_with(kUtf8Mark)) bytes.remove_prefix(kUtf8Mark.size());
    // Text that is valid UTF-8 as a whole is kept as is; otherwise each line is decided on its
    // own.
    if (utf8::IsValid(bytes)) return std::string(bytes);
    return utf8::FromUtf8OrWindows1252Lines(bytes);
}

}  // namespace

std::string DecodeFileText(std::string_view bytes) {
    std::string text = DecodeBytes(bytes);
    // Text with no byte of 0xCC or above holds nothing to compose and skips utf8proc.
    if (utf8::SurelyComposed(text)) return text;
    return utf8::Composed(text);
}

}  // namespace qex
