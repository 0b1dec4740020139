/*
 * Wraps std::filesystem and file streams so that file errors come back as return values with an
 * optional text. The text functions are thin layers over the byte functions, and writes end in
 * AtomicFile. The error_code overloads are what keep the file-system calls from throwing on a
 * failed operation.
 */
#include "engine/io/Files.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/io/AtomicFile.h"

namespace eng {
namespace fs = std::filesystem;

std::optional<std::vector<std::uint8_t>> Files::ReadBytes(const std::string& path, std::string* error) {
    std::error_code ec;
    // A folder is refused here as well, since some platforms let a stream open one.
    if (!fs::is_regular_file(path, ec)) {
        if (error) *error = "no file " + path;
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    std::vector<std::uint8_t> bytes;
    if (in) {
        const auto size = fs::file_size(path, ec);
        // The size only saves reallocations; the content is whatever the read up to the end
        // delivers.
        if (!ec) bytes.reserve(size);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // A failed open sets failbit without eofbit and ends here, while an empty file passes and
    // gives an empty vector.
    if (!in && !in.eof()) {
        if (error) *error = "cannot read " + path;
        return std::nullopt;
    }
    return bytes;
}

std::optional<std::string> Files::ReadText(const std::string& path, std::string* error) {
    auto bytes = ReadBytes(path, error);
    if (!bytes) return std::nullopt;
    std::string text(bytes->begin(), bytes->end());
    // Only text loses the byte-order mark; ReadBytes keeps it.
    if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
    return text;
}

bool Files::WriteBytes(const std::string& path, std::span<const std::uint8_t> bytes, std::string* error) {
    return AtomicFile::Write(path, bytes, error);
}

bool Files::WriteText(const std::string& path, std::string_view text, std::string* error) {
    return WriteBytes(path, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()}, error);
}

bool Files::Exists(const std::string& path) {
    std::error_code ec;
    return fs::exists(path, ec);
}

bool Files::IsFolder(const std::string& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

bool Files::CreateFolders(const std::string& path, std::string* error) {
    std::error_code ec;
    fs::create_directories(path, ec);
    // create_directories also returns false for a folder that was already there, so the test is
    // whether it exists now.
    if (fs::is_directory(path, ec)) return true;
    if (error) *error = "cannot create " + path + ": " + ec.message();
    return false;
}

bool Files::Remove(const std::string& path, std::string* error) {
    std::error_code ec;
    fs::remove(path, ec);
    if (!ec) return true;
    if (error) *error = "cannot remove " + path + ": " + ec.message();
    return false;
}

}  // namespace eng
