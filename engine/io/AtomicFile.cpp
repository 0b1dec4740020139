/*
 * Replaces a file through a temporary one beside it, using POSIX calls directly. Write runs the
 * steps in a fixed order and stops at the first failure, removing the temporary file if the rename
 * has not happened; the helpers turn errno into the caller's message.
 */
#include "engine/io/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace eng {
namespace {

// Reads errno, so it must run before any cleanup call that could change it. Returning false lets
// callers fail in one statement.
bool Fail(std::string* error, const std::string& what) {
    if (error) *error = what + ": " + std::strerror(errno);
    return false;
}

bool WriteAll(int fd, std::span<const std::uint8_t> bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        // A write may take only part of the data, so the loop continues from where it stopped.
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

bool SyncFolder(const std::string& path, std::string* error) {
    const auto slash = path.find_last_of('/');
    // "save/a" gives "save", "/a" gives "/" and a bare "a" gives ".".
    const std::string folder =
        slash == std::string::npos ? std::string(".") : path.substr(0, slash == 0 ? 1 : slash);
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return Fail(error, "cannot open folder " + folder);
    const bool ok = ::fsync(fd) == 0;
    // Closing may overwrite errno, which the message below still needs.
    const int savedErrno = errno;
    ::close(fd);
    errno = savedErrno;
    return ok || Fail(error, "cannot sync folder " + folder);
}

}  // namespace

bool AtomicFile::Write(const std::string& path, std::span<const std::uint8_t> bytes, std::string* error,
                       const AtomicFileHooks* hooks, const std::string& tempSuffix) {
    const std::string temp = path + tempSuffix;
    // The same folder means the same file system, which rename needs. Truncating clears leftovers
    // of an interrupted write.
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return Fail(error, "cannot create " + temp);
    if (!WriteAll(fd, bytes) || ::fsync(fd) != 0) {
        Fail(error, "cannot write " + temp);
        ::close(fd);
        ::unlink(temp.c_str());
        return false;
    }
    if (::close(fd) != 0) {
        Fail(error, "cannot close " + temp);
        ::unlink(temp.c_str());
        return false;
    }
    if (hooks && hooks->afterTempWritten) hooks->afterTempWritten();

    if (::rename(temp.c_str(), path.c_str()) != 0) {
        Fail(error, "cannot replace " + path);
        ::unlink(temp.c_str());
        return false;
    }
    if (hooks && hooks->afterRename) hooks->afterRename();
    return SyncFolder(path, error);
}

}  // namespace eng
