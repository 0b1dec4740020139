#pragma once
// The path of a zip entry, checked before anything is written: it must stay inside the folder
// it is extracted into. Absolute paths, drive letters, backslashes and ".." are refused; "."
// and empty parts ("a//b") are dropped.
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class ZipEntryPath {
public:
    // False with a reason in `error` when the name is refused.
    static bool Split(std::string_view name, std::vector<std::string>& parts, std::string& error);
};

}  // namespace eng
