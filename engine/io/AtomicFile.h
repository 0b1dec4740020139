#pragma once
// Replacing a file so that a crash or a power cut at any moment leaves either the old file or
// the new one whole, never a torn mix: write "<path>.tmp", fsync it, rename it over the old
// file, fsync the folder so the rename itself is on disk.
#include <cstdint>
#include <functional>
#include <span>
#include <string>

namespace eng {

// Test hooks: a crash test ends the process at these points.
struct AtomicFileHooks {
    std::function<void()> afterTempWritten;  // the temp file is on disk, the old file untouched
    std::function<void()> afterRename;       // the new file is in place, the folder not yet synced
};

class AtomicFile {
public:
    // False with a reason in `error` when anything fails: before the rename the old file is left
    // as it was; a failed folder sync after it leaves the new file in place, maybe not yet durable.
    // Folders shared by several processes (the desktop cloud) pass a temp suffix unique to the
    // writer, so two writers never share one temp file.
    static bool Write(const std::string& path, std::span<const std::uint8_t> bytes,
                      std::string* error = nullptr, const AtomicFileHooks* hooks = nullptr,
                      const std::string& tempSuffix = ".tmp");
    static std::string TempPath(const std::string& path) { return path + ".tmp"; }
};

}  // namespace eng
