/*
 * Loads and saves small JSON files and reads single members from them with a fallback. Save
 * formats the value and passes the text to WriteAtomically, which leaves the replacement to
 * AtomicFile under a temporary name of its own. Failures come back as nullopt, false or the
 * fallback, so callers need to check the result.
 */
#include "engine/services/JsonFile.h"

#include <unistd.h>

#include <atomic>
#include <random>

#include "engine/core/Log.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/Files.h"
#include "engine/io/JsonText.h"

namespace eng {
namespace {

// Unique per process and call, so two installs sharing a cloud folder never write the same
// temporary file.
std::string TempSuffix() {
    static std::atomic<unsigned> counter{0};
    // Drawn once per process. Two machines sharing a folder can have equal process ids, and the
    // salt keeps their names apart; the counter does so for calls within one process.
    static const unsigned salt = std::random_device{}();
    return ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(salt) + "-" +
           std::to_string(counter++);
}

}  // namespace

std::optional<Json> JsonFile::Load(const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return std::nullopt;
    std::optional<std::string> text = Files::ReadText(file.string());
    // A file that exists but cannot be read also gives nullopt, yet stays in place; only a parse
    // failure moves it aside.
    if (!text) return std::nullopt;
    if (std::optional<Json> value = JsonText::Parse(*text)) return value;
    Log::Error("services: cannot parse " + file.string() + ", moved aside to .bad");
    // With the error code overload a failed rename does not throw; the caller gets nullopt either
    // way.
    std::filesystem::rename(file, file.string() + ".bad", ec);
    return std::nullopt;
}

bool JsonFile::Save(const std::filesystem::path& file, const Json& value) {
    return WriteAtomically(file, JsonText::Write(value, 2) + "\n");
}

bool JsonFile::WriteAtomically(const std::filesystem::path& file, const std::string& text) {
    std::error_code ec;
    // A bare file name such as "a.json" has an empty parent path, so the current folder stands in
    // for it.
    const std::filesystem::path folder = file.parent_path().empty() ? "." : file.parent_path();
    // The error code is not examined: if the folder is still missing, the write below fails and
    // reports it.
    std::filesystem::create_directories(folder, ec);
    std::string error;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    if (!AtomicFile::Write(file.string(), {bytes, text.size()}, &error, nullptr, TempSuffix())) {
        Log::Error("services: " + error);
        return false;
    }
    return true;
}

double JsonFile::Number(const Json& record, const char* key, double fallback) {
    if (!record.is_object()) return fallback;
    auto it = record.find(key);
    return it != record.end() && it->is_number() ? it->get<double>() : fallback;
}

std::int64_t JsonFile::Integer(const Json& record, const char* key, std::int64_t fallback) {
    if (!record.is_object()) return fallback;
    auto it = record.find(key);
    // Stricter than Number: a member written as 2.5 gives the fallback and is not truncated.
    return it != record.end() && it->is_number_integer() ? it->get<std::int64_t>() : fallback;
}

bool JsonFile::Flag(const Json& record, const char* key, bool fallback) {
    if (!record.is_object()) return fallback;
    auto it = record.find(key);
    return it != record.end() && it->is_boolean() ? it->get<bool>() : fallback;
}

std::string JsonFile::Text(const Json& record, const char* key, const std::string& fallback) {
    if (!record.is_object()) return fallback;
    auto it = record.find(key);
    return it != record.end() && it->is_string() ? it->get<std::string>() : fallback;
}

}  // namespace eng
