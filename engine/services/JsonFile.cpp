#include "engine/services/JsonFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <random>
#include <sstream>

#include "engine/core/Log.h"

namespace eng {
namespace {

// Unique per process and call, so two installs sharing a cloud folder never write the same
// temporary file.
std::string TempSuffix() {
    static std::atomic<unsigned> counter{0};
    static const unsigned salt = std::random_device{}();
    return ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(salt) + "-" +
           std::to_string(counter++);
}

bool WriteAll(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

void SyncFolder(const std::filesystem::path& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

std::optional<nlohmann::json> JsonFile::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream text;
    text << in.rdbuf();
    in.close();
    nlohmann::json value = nlohmann::json::parse(text.str(), nullptr, false);
    if (!value.is_discarded()) return value;
    Log::Error("services: cannot parse " + file.string() + ", moved aside to .bad");
    std::error_code ec;
    std::filesystem::rename(file, file.string() + ".bad", ec);
    return std::nullopt;
}

bool JsonFile::Save(const std::filesystem::path& file, const nlohmann::json& value) {
    return WriteAtomically(file, value.dump(2) + "\n");
}

bool JsonFile::WriteAtomically(const std::filesystem::path& file, const std::string& text) {
    std::error_code ec;
    const std::filesystem::path folder = file.parent_path().empty() ? "." : file.parent_path();
    std::filesystem::create_directories(folder, ec);
    const std::filesystem::path temp = file.string() + TempSuffix();
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        Log::Error("services: cannot write " + temp.string() + ": " + std::strerror(errno));
        return false;
    }
    const bool written = WriteAll(fd, text) && ::fsync(fd) == 0;
    ::close(fd);
    if (written) std::filesystem::rename(temp, file, ec);
    if (!written || ec) {
        Log::Error("services: cannot replace " + file.string());
        std::filesystem::remove(temp, ec);
        return false;
    }
    SyncFolder(folder);
    return true;
}

double JsonFile::Number(const nlohmann::json& record, const char* key, double fallback) {
    if (!record.is_object()) return fallback;
    auto it = record.find(key);
    return it != record.end() && it->is_number() ? it->get<double>() : fallback;
}

std::int64_t JsonFile::Integer(const nlohmann::json& record, const char* key, std::int64_t fallback) {
    if (!record.is_object()) return fallback;
    auto it = record.find(key);
    return it != record.end() && it->is_number_integer() ? it->get<std::int64_t>() : fallback;
}

bool JsonFile::Flag(const nlohmann::json& record, const char* key, bool fallback) {
    if (!record.is_object()) return fallback;
    auto it = record.find(key);
    return it != record.end() && it->is_boolean() ? it->get<bool>() : fallback;
}

std::string JsonFile::Text(const nlohmann::json& record, const char* key, const std::string& fallback) {
    if (!record.is_object()) return fallback;
    auto it = record.find(key);
    return it != record.end() && it->is_string() ? it->get<std::string>() : fallback;
}

}  // namespace eng
