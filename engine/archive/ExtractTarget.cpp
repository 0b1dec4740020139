/*
 * Creates folders and files below one root folder, reaching each path part through the open
 * descriptor of its parent. Open has to succeed first, because OpenParent starts each walk at
 * root, and both MakeFolder and WriteFile go through it. WriteFile streams into a temporary file
 * beside the final name, checks the size, then renames it; on failure it removes the temporary
 * file. Failures come back as false with the text in error.
 */
#include "engine/archive/ExtractTarget.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace eng {
namespace {

// Reads errno, so it must run before a cleanup call such as close can change it.
std::string Reason(const std::string& what) { return what + ": " + std::strerror(errno); }

std::string JoinParts(const std::vector<std::string>& parts, std::size_t count) {
    std::string path;
    for (std::size_t i = 0; i < count; ++i) path += (i ? "/" : "") + parts[i];
    return path;
}

// One write may take fewer bytes than asked, so the loop moves on by what was taken. An
// interrupted call is retried, and a result of 0 counts as failure so that the loop cannot spin.
bool WriteAll(int fd, const std::uint8_t* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

ExtractTarget::~ExtractTarget() {
    if (root >= 0) ::close(root);
}

bool ExtractTarget::Open(const std::string& folder, std::string& error) {
    std::error_code ec;
    // The result is not examined because the open below decides: it fails if no folder is there.
    std::filesystem::create_directories(folder, ec);
    root = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (root < 0) {
        error = Reason("cannot open target folder " + folder);
        return false;
    }
    rootPath = folder;
    return true;
}

int ExtractTarget::OpenParent(const std::vector<std::string>& parts, std::size_t count, std::string& error) {
    // Works on a duplicate so that the loop can close each folder it leaves without closing root.
    // The caller owns the returned descriptor and must close it; a count of 0 returns the
    // duplicate of root.
    int fd = ::dup(root);
    for (std::size_t i = 0; i < count && fd >= 0; ++i) {
        // An existing name is fine at this point. The openat below settles what it is: O_DIRECTORY
        // refuses a file and O_NOFOLLOW a symbolic link.
        if (::mkdirat(fd, parts[i].c_str(), 0755) != 0 && errno != EEXIST) {
            error = Reason("cannot create folder " + JoinParts(parts, i + 1));
            ::close(fd);
            return -1;
        }
        const int next = ::openat(fd, parts[i].c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (next < 0) {
            error = Reason("cannot enter folder " + JoinParts(parts, i + 1) +
                           " (a link or a file is in the way)");
            ::close(fd);
            return -1;
        }
        ::close(fd);
        fd = next;
    }
    // Failures inside the loop have already returned, so a negative fd here means that a dup of
    // root failed.
    if (fd < 0 && error.empty()) error = Reason("cannot open target folder " + rootPath);
    return fd;
}

bool ExtractTarget::MakeFolder(const std::vector<std::string>& parts, std::string& error) {
    const int fd = OpenParent(parts, parts.size(), error);
    if (fd < 0) return false;
    ::close(fd);
    return true;
}

bool ExtractTarget::WriteFile(const std::vector<std::string>& parts, const Reader& read,
                              std::uint64_t expectedBytes, std::string& error) {
    std::uint64_t written = 0;
    // The last part is the file name, so parts must not be empty: the count would wrap around.
    const int parent = OpenParent(parts, parts.size() - 1, error);
    if (parent < 0) return false;
    const std::string& name = parts.back();
    // "gun.png" is first written as ".gun.png.part". It sits in the same folder because a rename
    // cannot cross file systems.
    const std::string temp = "." + name + ".part";
    const std::string path = JoinParts(parts, parts.size());

    // O_TRUNC empties a temporary file left behind by an interrupted run.
    const int fd =
        ::openat(parent, temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = Reason("cannot create " + path);
        ::close(parent);
        return false;
    }
    bool ok = true;
    std::uint8_t buffer[64 * 1024];
    for (;;) {
        const std::int64_t n = read(buffer, sizeof buffer, error);
        if (n < 0) {
            ok = false;
            break;
        }
        if (n == 0) break;
        written += static_cast<std::uint64_t>(n);
        // Tested before writing, so no byte beyond the expected size reaches the disk and an
        // overlong stream stops at once.
        if (written > expectedBytes) {
            error = "entry \"" + path + "\" holds more data than its header says";
            ok = false;
            break;
        }
        if (!WriteAll(fd, buffer, static_cast<std::size_t>(n))) {
            error = Reason("cannot write " + path);
            ok = false;
            break;
        }
    }
    if (ok && written != expectedBytes) {
        error = "entry \"" + path + "\" holds less data than its header says";
        ok = false;
    }
    // Closing can report a write error that came late, so it happens before the rename. Testing ok
    // keeps an earlier error text from being replaced.
    if (::close(fd) != 0 && ok) {
        error = Reason("cannot write " + path);
        ok = false;
    }
    // renameat replaces a link in the way rather than writing through it.
    if (ok && ::renameat(parent, temp.c_str(), parent, name.c_str()) != 0) {
        error = Reason("cannot replace " + path);
        ok = false;
    }
    // Also covers a failed rename; whatever stood under the final name before is left as it was.
    if (!ok) ::unlinkat(parent, temp.c_str(), 0);
    ::close(parent);
    return ok;
}

}  // namespace eng
