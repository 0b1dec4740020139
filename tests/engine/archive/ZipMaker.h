/*
 * MakeZip writes a list of ZipEntry values to a new archive in list order, replacing any file at
 * that path, and returns false as soon as a step fails. It checks neither names nor modes, which
 * is what lets tests create hostile entries.
 */
#pragma once
// Builds test archives with libzip, including entries a careful extractor must refuse.
#include <sys/stat.h>
#include <zip.h>

#include <cstdint>
#include <string>
#include <vector>

// Tests fill this by position, so the order of the fields is part of its use. For a symbolic link,
// data holds the path it points to.
struct ZipEntry {
    std::string name;
    std::string data;  // ignored for folders
    bool folder = false;
    std::uint32_t unixMode = 0;  // e.g. S_IFLNK | 0777; 0 leaves libzip's default
    bool store = false;          // no compression
};

inline bool MakeZip(const std::string& path, const std::vector<ZipEntry>& entries) {
    int code = 0;
    zip_t* za = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!za) return false;
    for (const auto& e : entries) {
        zip_int64_t index = -1;
        if (e.folder) {
            index = zip_dir_add(za, e.name.c_str(), ZIP_FL_ENC_UTF_8);
        } else {
            // The 0 leaves the buffer with the caller, and libzip reads it no earlier than
            // zip_close, so the entries must stay alive and unchanged until then.
            zip_source_t* source = zip_source_buffer(za, e.data.data(), e.data.size(), 0);
            index =
                source ? zip_file_add(za, e.name.c_str(), source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) : -1;
            // Once added, the source belongs to the archive; it may be freed here only when adding
            // failed.
            if (index < 0 && source) zip_source_free(source);
            if (index >= 0 && e.store) zip_set_file_compression(za, index, ZIP_CM_STORE, 0);
        }
        if (index < 0) {
            zip_discard(za);
            return false;
        }
        // The Unix mode sits in the upper 16 bits of the attributes: S_IFLNK | 0777 is 0xA1FF and
        // is stored as 0xA1FF0000.
        if (e.unixMode) zip_file_set_external_attributes(za, index, 0, ZIP_OPSYS_UNIX, e.unixMode << 16);
    }
    // The packing and writing happen here, so this is where a full disk or a bad path shows.
    return zip_close(za) == 0;
}
