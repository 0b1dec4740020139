#pragma once
// The pack as the game gets it: one zip whose first entries are the location folders
// "Location_1" to "Location_10", followed by every level file.
#include <string>

#include "tools/levels/design/Pack.h"

namespace levels {

class PackArchive {
public:
    static constexpr int FolderEntries = Pack::Locations;
    static constexpr int FileEntries = Pack::Locations * Pack::Levels;

    static bool Write(const Pack& pack, int key, const std::string& zipPath, std::string& error);
    // Unpacks into `workFolder` (which must be empty or missing) and reads every level back.
    static bool Read(const std::string& zipPath, int key, const std::string& workFolder, Pack& pack,
                     std::string& error);
};

}  // namespace levels
