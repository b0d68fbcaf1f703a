/*
 * Implements whole-file storage on POSIX descriptors. A write goes through create, write loop,
 * flush, close, test hook, rename and folder sync in that order, and a failure before the rename
 * leaves the target as it was. Failures are reported by return value, with the reason taken from
 * errno and logged. The only state kept between calls is the crash hook, which is empty until one
 * is set.
 */
#include "engine/storage/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <utility>

#include "engine/runtime/Log.h"

namespace engine {
namespace {

AtomicFile::CrashPoint g_crashBeforeRename;

std::string ErrnoText() {
    return std::error_code(errno, std::generic_category()).message();
}

// Reads errno, so it must run before any cleanup call that could overwrite it. Returns false so
// that a caller can return its result directly.
bool Fail(const char* what, const std::filesystem::path& path) {
    Log::Error("AtomicFile: cannot ", what, " ", path.string(), ": ", ErrnoText());
    return false;
}

// Owns one descriptor; a negative one means the open failed and there is nothing to close. It
// cannot be copied, since a second owner would close the same number again, perhaps after the
// system had reused it.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : m_fd(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (m_fd >= 0) ::close(m_fd);
    }
    int Get() const { return m_fd; }
    // Closing can report a late write error, so a writer closes explicitly and checks.
    bool Close() { return ::close(std::exchange(m_fd, -1)) == 0; }

private:
    int m_fd;
};

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        // One call may take only part of the bytes: of 10 it may accept 4, and the next turn
        // writes the other 6.
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return false;
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

// Makes a rename durable: without it a power cut can bring back the old directory entry.
void SyncFolder(const std::filesystem::path& file) {
    // A bare name such as "a.json" has no parent part; its folder is the working directory.
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.Get() >= 0) ::fsync(fd.Get());
}

}  // namespace

bool AtomicFile::Write(const std::filesystem::path& path, std::string_view bytes) {
    if (path.has_parent_path()) {
        std::error_code ignored;  // a missing folder shows up as the open error below
        std::filesystem::create_directories(path.parent_path(), ignored);
    }
    std::filesystem::path temp = path;
    // Staying in the target's folder normally keeps both names on one filesystem, which rename()
    // needs.
    temp += ".tmp";
    FileDescriptor fd(::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (fd.Get() < 0) return Fail("create", temp);
    // The flush must come before the rename: otherwise the new name could reach the disk ahead of
    // the data, and a power cut would leave a damaged file.
    if (!WriteAll(fd.Get(), bytes) || ::fsync(fd.Get()) != 0 || !fd.Close()) {
        Fail("write", temp);
        ::unlink(temp.c_str());
        return false;
    }
    if (g_crashBeforeRename && g_crashBeforeRename(path)) {
        Log::Error("AtomicFile: write of ", path.string(), " interrupted before the rename");
        return false;
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        Fail("replace", path);
        ::unlink(temp.c_str());
        return false;
    }
    SyncFolder(path);
    return true;
}

std::optional<std::string> AtomicFile::Read(const std::filesystem::path& path) {
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.Get() < 0) {
        Fail("open", path);
        return std::nullopt;
    }
    std::string bytes;
    struct stat info {};
    // The size only saves reallocations. The loop below runs until end of file, so a file that
    // grows meanwhile or reports size 0 is still read.
    if (::fstat(fd.Get(), &info) == 0 && info.st_size > 0) bytes.reserve(static_cast<size_t>(info.st_size));
    char buffer[16384];
    for (;;) {
        const ssize_t count = ::read(fd.Get(), buffer, sizeof buffer);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) {
            Fail("read", path);
            return std::nullopt;
        }
        if (count == 0) return bytes;
        bytes.append(buffer, static_cast<size_t>(count));
    }
}

bool AtomicFile::Exists(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

bool AtomicFile::Delete(const std::filesystem::path& path) {
    // errno is looked at only after a failed unlink.
    if (::unlink(path.c_str()) == 0 || errno == ENOENT) return true;
    return Fail("delete", path);
}

bool AtomicFile::Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (::rename(from.c_str(), to.c_str()) != 0) {
        Log::Error("AtomicFile: cannot rename ", from.string(), " to ", to.string(), ": ", ErrnoText());
        return false;
    }
    SyncFolder(to);
    return true;
}

void AtomicFile::SetCrashBeforeRename(CrashPoint crashPoint) {
    g_crashBeforeRename = std::move(crashPoint);
}

}  // namespace engine
