#pragma once
// Zip archives: the number of entries, and extraction of a whole archive into a folder.
// Extraction may run on a worker thread: it never logs, it reports through its result, the
// error text and the counter of extracted files, which the main thread may read at any time.
#include <atomic>
#include <cstdint>
#include <string>

namespace eng {

// Caps against archives that would fill the disk (a zip bomb). Checked against the headers
// before anything is written, and against the bytes actually written while extracting.
struct ZipLimits {
    std::uint64_t maxEntryBytes = 64ull << 20;  // uncompressed size of one file
    std::uint64_t maxTotalBytes = 1ull << 30;   // uncompressed size of all files together
    std::uint64_t maxEntries = 100000;
};

class ZipArchive {
public:
    // Entries of the archive, folders included; -1 when it cannot be opened (reason in `error`).
    static int CountEntries(const std::string& zipPath, std::string* error = nullptr);

    // Extracts every entry into `folder` (created when missing), replacing files that are there
    // and leaving other files alone. `extracted` is set to 0 and counts each file once it is
    // whole in place (folders are not counted). Returns 1 on success, 0 on failure with a
    // reason in `error`.
    //
    // The whole archive is checked before anything is written; any of these refuses it:
    // an entry path that would leave the folder (absolute, "..", a drive letter, a backslash),
    // a symbolic link or other special file, an encrypted entry or unsupported compression,
    // sizes above `limits`. While writing, a file whose data is longer or shorter than its
    // header says, a bad checksum, or a link found in the target folder stops the extraction;
    // files finished before that stay, the unfinished one is removed.
    static int ExtractAll(const std::string& zipPath, const std::string& folder, std::atomic<int>& extracted,
                          std::string& error, const ZipLimits& limits = {});
};

}  // namespace eng
