#pragma once
// Writing zip archives on libzip: folder entries and deflated files in the order they are added,
// every entry stamped with one fixed time, so the same contents always give the same bytes (the
// level pack is built on every machine and compared). Written to "<path>.tmp" and renamed, so a
// failed write never leaves a half archive under the real name.
#include <string>
#include <vector>

namespace eng {

class ZipWriter {
public:
    // Fixed entry time: 2020-01-01 00:00 (local zip time has no zone).
    static constexpr long FixedTime = 1577836800;

    void AddFolder(const std::string& name);  // "Location_1" is written as "Location_1/"
    void AddFile(const std::string& name, std::string data);
    // False with the reason in `error`; nothing is left at `path` then.
    bool Write(const std::string& path, std::string& error) const;

private:
    struct Entry {
        std::string name;
        std::string data;
        bool folder;
    };
    std::vector<Entry> entries;
};

}  // namespace eng
