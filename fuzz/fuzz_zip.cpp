// Zip archives as a download or a damaged disk may give them: counting and extracting any bytes
// never crashes, never writes outside the target folder, and reports failure with a reason.
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/archive/ZipArchive.h"

namespace fs = std::filesystem;

namespace {

// One private work folder per process (parallel workers do not share it), in memory, removed at exit.
struct WorkFolder {
    fs::path path;
    WorkFolder() {
        const fs::path base = fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
        path = base / ("tessaron-fuzz-zip-" + std::to_string(::getpid()));
        fs::create_directories(path);
    }
    ~WorkFolder() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const WorkFolder work;
    const fs::path& root = work.path;
    const fs::path archive = root / "in.zip";
    const fs::path out = root / "out" / "target";
    {
        std::FILE* f = std::fopen(archive.c_str(), "wb");
        if (!f) std::abort();
        std::fwrite(data, 1, size, f);
        std::fclose(f);
    }
    std::error_code ec;
    fs::remove_all(root / "out", ec);
    fs::create_directories(out, ec);
    eng::ZipArchive::CountEntries(archive.string());
    std::atomic<int> extracted{0};
    std::string error;
    eng::ZipLimits limits;
    limits.maxTotalBytes = 8u << 20;  // keep one run small
    limits.maxEntryBytes = 4u << 20;
    const int ok = eng::ZipArchive::ExtractAll(archive.string(), out.string(), extracted, error, limits);
    if (ok != 1 && error.empty()) std::abort();
    // Nothing beside the target folder.
    for (const auto& entry : fs::directory_iterator(root / "out", ec))
        if (entry.path() != out) std::abort();
    return 0;
}
