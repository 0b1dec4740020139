/*
 * Packs all the levels into one zip and reads such a zip back into memory. Writing encodes every
 * board before the target path is used, so a level that cannot be encoded leaves no new zip there.
 * Reading checks the entry count, extracts to the work folder, checks the file count, and only
 * then decodes the levels one by one.
 */
#include "tools/levels/design/PackArchive.h"

#include <atomic>
#include <filesystem>

#include "engine/archive/ZipArchive.h"
#include "engine/archive/ZipWriter.h"
#include "engine/io/Files.h"
#include "tools/levels/design/BoardFile.h"

namespace levels {

bool PackArchive::Write(const Pack& pack, int key, const std::string& zipPath, std::string& error) {
    eng::ZipWriter zip;
    for (int loc = 1; loc <= Pack::Locations; ++loc) zip.AddFolder("Location_" + std::to_string(loc));
    for (int loc = 1; loc <= Pack::Locations; ++loc)
        for (int lvl = 1; lvl <= Pack::Levels; ++lvl) {
            std::string text;
            if (!BoardFile::Encode(pack.At(loc, lvl), key, text, error)) return false;
            zip.AddFile(BoardFile::PathInPack(loc, lvl), text);
        }
    // A bare file name has an empty parent and needs no folder created.
    const auto parent = std::filesystem::path(zipPath).parent_path();
    if (!parent.empty() && !eng::Files::CreateFolders(parent.string(), &error)) return false;
    return zip.Write(zipPath, error);
}

bool PackArchive::Read(const std::string& zipPath, int key, const std::string& workFolder, Pack& pack,
                       std::string& error) {
    const int entries = eng::ZipArchive::CountEntries(zipPath, &error);
    if (entries < 0) return false;
    // Ten folders and 1000 files make 1010 entries; a wrong total is refused before anything is
    // unpacked.
    if (entries != FolderEntries + FileEntries) {
        error = "the pack has " + std::to_string(entries) + " entries, not " +
                std::to_string(FolderEntries + FileEntries);
        return false;
    }
    std::atomic<int> extracted{0};
    if (eng::ZipArchive::ExtractAll(zipPath, workFolder, extracted, error) != 1) return false;
    // The total alone would also fit 9 folders and 1001 files, so the files are counted
    // separately.
    if (extracted.load() != FileEntries) {
        error = "the pack holds " + std::to_string(extracted.load()) + " files, not " +
                std::to_string(FileEntries);
        return false;
    }
    for (int loc = 1; loc <= Pack::Locations; ++loc)
        for (int lvl = 1; lvl <= Pack::Levels; ++lvl) {
            const std::string path = workFolder + "/" + BoardFile::PathInPack(loc, lvl);
            const auto text = eng::Files::ReadText(path, &error);
            if (!text) return false;
            // Boards are filled in place, so a failure here leaves the earlier levels already
            // replaced in the pack.
            if (!BoardFile::Decode(*text, key, pack.At(loc, lvl), error)) {
                error = BoardFile::PathInPack(loc, lvl) + ": " + error;
                return false;
            }
        }
    return true;
}

}  // namespace levels
