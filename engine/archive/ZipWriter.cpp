/*
 * Queues folders and files in memory and builds the archive from them in one call. Adding an entry
 * touches no file and checks nothing; errors appear only in Write, which leaves the queue as it
 * was and can therefore be called again.
 */
#include "engine/archive/ZipWriter.h"

#include <zip.h>

#include <cstdio>

namespace eng {

void ZipWriter::AddFolder(const std::string& name) {
    entries.push_back({name.ends_with('/') ? name : name + "/", {}, true});
}

void ZipWriter::AddFile(const std::string& name, std::string data) {
    entries.push_back({name, std::move(data), false});
}

bool ZipWriter::Write(const std::string& path, std::string& error) const {
    const std::string temp = path + ".tmp";
    std::remove(temp.c_str());
    int code = 0;
    zip_t* za = zip_open(temp.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!za) {
        zip_error_t zerr;
        zip_error_init_with_code(&zerr, code);
        error = "cannot create " + temp + ": " + zip_error_strerror(&zerr);
        zip_error_fini(&zerr);
        return false;
    }
    // The message has to be taken before zip_discard, which frees the handle it comes from.
    const auto fail = [&](const std::string& what) {
        error = what + ": " + zip_strerror(za);
        zip_discard(za);
        std::remove(temp.c_str());
        return false;
    };
    for (const Entry& e : entries) {
        zip_int64_t index = -1;
        if (e.folder) {
            index = zip_dir_add(za, e.name.c_str(), ZIP_FL_ENC_UTF_8);
        } else {
            // The data outlives zip_close, which is when libzip reads it.
            zip_source_t* source = zip_source_buffer(za, e.data.data(), e.data.size(), 0);
            if (!source) return fail("cannot add " + e.name);
            index = zip_file_add(za, e.name.c_str(), source, ZIP_FL_ENC_UTF_8);
            if (index < 0) {
                // libzip takes over the source only when the add succeeds; after a failure it
                // still belongs to this code and must be freed here.
                zip_source_free(source);
                return fail("cannot add " + e.name);
            }
            if (zip_set_file_compression(za, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, 9) != 0)
                return fail("cannot deflate " + e.name);
        }
        if (index < 0) return fail("cannot add " + e.name);
        if (zip_file_set_mtime(za, static_cast<zip_uint64_t>(index), FixedTime, 0) != 0)
            return fail("cannot date " + e.name);
    }
    // Compressing and writing happen here, so a full disk shows up now and not in the loop. A
    // failed close leaves the handle valid, which is why fail() may still use it.
    if (zip_close(za) != 0) return fail("cannot write " + temp);
    // The temporary file lies beside the target, so the rename stays within one folder.
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        error = "cannot rename " + temp + " to " + path;
        std::remove(temp.c_str());
        return false;
    }
    return true;
}

}  // namespace eng
