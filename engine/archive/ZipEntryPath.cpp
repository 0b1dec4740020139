/*
 * Cuts an entry name into path parts after testing the name as a whole; the first rule it breaks
 * supplies the reason, and `parts` is meaningful only when the result is true.
 */
#include "engine/archive/ZipEntryPath.h"

namespace eng {

bool ZipEntryPath::Split(std::string_view name, std::vector<std::string>& parts, std::string& error) {
    parts.clear();
    const std::string quoted = "\"" + std::string(name) + "\"";
    if (name.empty()) {
        error = "an entry has an empty name";
        return false;
    }
    if (name.front() == '/') {
        error = "entry " + quoted + " has an absolute path";
        return false;
    }
    // Backslashes are separators on Windows; a name that uses them could climb out there.
    if (name.find('\\') != std::string_view::npos) {
        error = "entry " + quoted + " has a backslash in its path";
        return false;
    }
    if (name.size() >= 2 && name[1] == ':') {
        error = "entry " + quoted + " starts with a drive letter";
        return false;
    }
    std::size_t start = 0;
    while (start <= name.size()) {
        // Without a further slash find gives npos, which min turns into the end of the name.
        // "a/./b/" yields "a", ".", "b" and an empty part, of which "a" and "b" are kept; start
        // then becomes 7, past the size of 6, and the loop ends.
        const std::size_t end = std::min(name.find('/', start), name.size());
        const std::string_view part = name.substr(start, end - start);
        if (part == "..") {
            error = "entry " + quoted + " leaves the target folder (\"..\")";
            return false;
        }
        if (!part.empty() && part != ".") parts.emplace_back(part);
        start = end + 1;
    }
    // Names such as "." or "./" lose all their parts and would mean the target folder itself.
    if (parts.empty()) {
        error = "entry " + quoted + " names no file or folder";
        return false;
    }
    return true;
}

}  // namespace eng
