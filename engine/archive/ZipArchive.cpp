/*
 * Unpacks an archive in two passes over one read-only libzip handle. The first pass checks the
 * headers and turns each entry into a PlannedEntry; the second walks that plan and hands every
 * folder and file to an ExtractTarget. The target is not opened until the whole plan has passed,
 * so a refused archive changes nothing on disk. Both passes address entries by index, not by name.
 * The first step that fails fills the error text and ends the run, while the handles close
 * themselves on every return path.
 */
#include "engine/archive/ZipArchive.h"

#include <sys/stat.h>
#include <zip.h>

#include <memory>
#include <vector>

#include "engine/archive/ExtractTarget.h"
#include "engine/archive/ZipEntryPath.h"

namespace eng {
namespace {

struct ZipClose {
    void operator()(zip_t* za) const { zip_discard(za); }  // read-only: nothing to write back
};
struct ZipFileClose {
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};
using ZipHandle = std::unique_ptr<zip_t, ZipClose>;

ZipHandle Open(const std::string& path, std::string& error) {
    int code = 0;
    // CHECKCONS: refuse archives whose local headers and central directory disagree.
    ZipHandle za(zip_open(path.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code));
    if (!za) {
        // A failed open leaves no archive handle to ask for a message, so the text is built from
        // the bare code. It must be copied into `error` before zip_error_fini frees what it points
        // to.
        zip_error_t zerr;
        zip_error_init_with_code(&zerr, code);
        error = "cannot open archive " + path + ": " + zip_error_strerror(&zerr);
        zip_error_fini(&zerr);
    }
    return za;
}

// What the second pass needs to know about one entry. For a folder `size` stays 0, so folders add
// nothing to the total that PlanAll sums up.
struct PlannedEntry {
    zip_uint64_t index = 0;
    std::vector<std::string> parts;
    bool folder = false;
    zip_uint64_t size = 0;
};

// Checks one entry's header; false with a reason when it must be refused.
bool Plan(zip_t* za, zip_uint64_t index, PlannedEntry& entry, std::string& error) {
    zip_stat_t st;
    zip_stat_init(&st);
    // The bits in st.valid tell which fields libzip could fill in; a field may be read only after
    // its bit has been tested, here and further down.
    if (zip_stat_index(za, index, 0, &st) != 0 || !(st.valid & ZIP_STAT_NAME)) {
        error = "cannot read entry " + std::to_string(index) + ": " + zip_strerror(za);
        return false;
    }
    const std::string name = st.name;
    if (!ZipEntryPath::Split(name, entry.parts, error)) return false;
    entry.index = index;
    // Split has already refused an empty name, so back() has a character to read.
    entry.folder = name.back() == '/';

    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(za, index, 0, &system, &attributes) == 0 &&
        system == ZIP_OPSYS_UNIX) {
        // For entries made on Unix the upper 16 bits hold the file mode. For example 0xA1FF0000
        // shifts down to 0xA1FF, and its type bits 0xA000 mean a symbolic link, which is refused.
        // A type of 0 means none was recorded, and the name alone decides between file and folder.
        const unsigned type = (attributes >> 16) & S_IFMT;
        if (type == S_IFDIR) entry.folder = true;
        if (type != 0 && type != S_IFREG && type != S_IFDIR) {
            error = "entry \"" + name + "\" is a symbolic link or special file";
            return false;
        }
    }
    // A folder has no data to unpack, so encryption, compression and size do not matter for it.
    if (entry.folder) return true;
    if ((st.valid & ZIP_STAT_ENCRYPTION_METHOD) && st.encryption_method != ZIP_EM_NONE) {
        error = "entry \"" + name + "\" is encrypted";
        return false;
    }
    // The 0 asks whether this libzip build can decompress the method, not whether it can compress
    // with it.
    if (!(st.valid & ZIP_STAT_COMP_METHOD) || !zip_compression_method_supported(st.comp_method, 0)) {
        error = "entry \"" + name + "\" uses an unsupported compression method";
        return false;
    }
    if (!(st.valid & ZIP_STAT_SIZE)) {
        error = "entry \"" + name + "\" has no size";
        return false;
    }
    entry.size = st.size;
    return true;
}

bool PlanAll(zip_t* za, const ZipLimits& limits, std::vector<PlannedEntry>& plan, std::string& error) {
    const zip_int64_t count = zip_get_num_entries(za, 0);
    if (count < 0 || static_cast<std::uint64_t>(count) > limits.maxEntries) {
        error = "archive has " + std::to_string(count) + " entries, more than the " +
                std::to_string(limits.maxEntries) + " allowed";
        return false;
    }
    std::uint64_t total = 0;
    // The count has passed its cap by now, which bounds this allocation. Slot i of the plan
    // belongs to entry i of the archive.
    plan.resize(static_cast<std::size_t>(count));
    for (zip_uint64_t i = 0; i < plan.size(); ++i) {
        PlannedEntry& entry = plan[i];
        if (!Plan(za, i, entry, error)) return false;
        if (entry.size > limits.maxEntryBytes) {
            error = "entry \"" + std::string(zip_get_name(za, i, 0)) + "\" would unpack to " +
                    std::to_string(entry.size) + " bytes, more than the " +
                    std::to_string(limits.maxEntryBytes) + " allowed";
            return false;
        }
        total += entry.size;
        // Reaching the cap exactly is allowed: with the default limits sixteen files of 64 MiB add
        // up to 1 GiB and pass, and one more byte is refused. Testing after each addition stops
        // the sum soon after it crosses the cap.
        if (total > limits.maxTotalBytes) {
            error = "archive would unpack to more than the " + std::to_string(limits.maxTotalBytes) +
                    " bytes allowed";
            return false;
        }
    }
    return true;
}

// Opens the entry's data stream and lets the target pull the bytes through a callback, along with
// the size the header promised.
bool ExtractFile(zip_t* za, const PlannedEntry& entry, ExtractTarget& target, std::string& error) {
    std::unique_ptr<zip_file_t, ZipFileClose> file(zip_fopen_index(za, entry.index, 0));
    if (!file) {
        error = "cannot read entry \"" + std::string(zip_get_name(za, entry.index, 0)) +
                "\": " + zip_strerror(za);
        return false;
    }
    // Passes libzip's result on unchanged: a positive byte count, 0 at the end of the data, or a
    // negative value with the reason in readError. It captures locals by reference, so it must not
    // be kept beyond the WriteFile call.
    auto read = [&](std::uint8_t* buffer, std::size_t size, std::string& readError) -> std::int64_t {
        const zip_int64_t n = zip_fread(file.get(), buffer, size);
        if (n < 0) {
            readError = "cannot unpack entry \"" + std::string(zip_get_name(za, entry.index, 0)) +
                        "\": " + zip_file_strerror(file.get());
        }
        return n;
    };
    return target.WriteFile(entry.parts, read, entry.size, error);
}

}  // namespace

int ZipArchive::CountEntries(const std::string& zipPath, std::string* error) {
    std::string reason;
    ZipHandle za = Open(zipPath, reason);
    if (!za) {
        if (error) *error = reason;
        return -1;
    }
    const zip_int64_t count = zip_get_num_entries(za.get(), 0);
    // A count that does not fit an int is reported as -1 instead of being cut down to a wrong
    // number.
    return count < 0 || count > INT32_MAX ? -1 : static_cast<int>(count);
}

int ZipArchive::ExtractAll(const std::string& zipPath, const std::string& folder, std::atomic<int>& extracted,
                           std::string& error, const ZipLimits& limits) {
    // Reset before the first step that can fail, so a thread watching the counter does not keep
    // seeing the result of an earlier run.
    extracted.store(0);
    error.clear();
    ZipHandle za = Open(zipPath, error);
    if (!za) return 0;

    std::vector<PlannedEntry> plan;
    if (!PlanAll(za.get(), limits, plan, error)) return 0;

    ExtractTarget target;
    if (!target.Open(folder, error)) return 0;
    for (const PlannedEntry& entry : plan) {
        if (entry.folder) {
            if (!target.MakeFolder(entry.parts, error)) return 0;
            continue;
        }
        if (!ExtractFile(za.get(), entry, target, error)) return 0;
        extracted.fetch_add(1);
    }
    return 1;
}

}  // namespace eng
