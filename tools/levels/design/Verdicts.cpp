/*
 * Keeps autoplay results in a map keyed by a hash of the level's JSON, so a verdict follows the
 * content of a level and not its place in the pack. Load fills the map from a file and Save writes
 * it back. Refuses also notes each level it is asked about, and Prune later spares those notes, so
 * it has to run after the designer's questions.
 */
#include "tools/levels/design/Verdicts.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/io/AtomicFile.h"
#include "engine/io/JsonText.h"
#include "tools/levels/design/BoardFile.h"

namespace levels {

// Lost balls are added to the total before the division, so they are averaged over the seeds too.
// Seconds 40, 50, 60 with one ball lost give (150 + 30) / 3 = 60. Without any runs the result is
// 0.
double Verdict::Difficulty() const {
    if (seconds.empty()) return 0;
    double total = 0;
    for (double s : seconds) total += s;
    for (int b : ballsLost) total += Verdicts::SecondsPerLostBall * b;
    return total / static_cast<double>(seconds.size());
}

std::string Verdicts::HashOf(const Board& board) {
    // FNV-1a over the level's JSON: the same level always gives the same name.
    std::uint64_t h = 1469598103934665603ull;
    // The hash covers the exact text, so a change in how BoardFile writes JSON renames the levels
    // and their stored verdicts are no longer found.
    for (const unsigned char c : BoardFile::Json(board)) {
        h ^= c;
        h *= 1099511628211ull;
    }
    // Sixteen hex digits, zero-padded, and the terminator; Load accepts only keys of that length.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(h));
    return text;
}

const Verdict* Verdicts::Find(const Board& board) const {
    const auto it = entries.find(HashOf(board));
    return it == entries.end() ? nullptr : &it->second;
}

bool Verdicts::Refuses(const Board& board) const {
    // Noted before the lookup, so a level counts as consulted whether or not it has a verdict.
    consulted.insert(HashOf(board));
    const Verdict* v = Find(board);
    // A level with no verdict, or with fewer results than Seeds, is not refused.
    return v && static_cast<int>(v->results.size()) >= Seeds && !v->Won();
}

void Verdicts::Prune(const std::vector<std::string>& keep) {
    const std::set<std::string> kept(keep.begin(), keep.end());
    std::erase_if(entries, [&](const auto& e) { return !kept.count(e.first) && !consulted.count(e.first); });
}

bool Verdicts::Load(const std::string& path, std::string& error) {
    // Emptied first, so neither a missing file nor a failed read leaves old verdicts behind.
    entries.clear();
    if (!std::filesystem::exists(path)) return true;
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    std::string why;
    const auto json = eng::JsonText::Parse(text.str(), &why);
    if (!json || !json->is_object() || !json->contains("levels") || !(*json)["levels"].is_object()) {
        error = path + ": not a verdict file" + (why.empty() ? "" : ": " + why);
        return false;
    }
    for (const auto& [hash, entry] : (*json)["levels"].items()) {
        Verdict v;
        // The type tests come before the reads below, which rely on them.
        const bool shaped = entry.is_object() && entry.contains("results") && entry["results"].is_string() &&
                            entry.contains("seconds") && entry["seconds"].is_array() &&
                            entry.contains("balls") && entry["balls"].is_array();
        if (shaped) {
            v.results = entry["results"].get<std::string>();
            // Entries that are not numbers are skipped, which leaves the list shorter than results
            // and fails the length check below.
            for (const auto& s : entry["seconds"])
                if (s.is_number()) v.seconds.push_back(s.get<double>());
            for (const auto& b : entry["balls"])
                if (b.is_number_integer()) v.ballsLost.push_back(b.get<int>());
        }
        const bool letters = std::all_of(v.results.begin(), v.results.end(),
                                         [](char c) { return c == 'w' || c == 'l' || c == 'u'; });
        if (!shaped || !letters || v.results.empty() || v.seconds.size() != v.results.size() ||
            v.ballsLost.size() != v.results.size() || hash.size() != 16) {
            error = path + ": level " + hash +
                    ": a verdict needs \"results\", \"seconds\" and \"balls\" per seed";
            entries.clear();
            return false;
        }
        entries[hash] = std::move(v);
    }
    return true;
}

bool Verdicts::Save(const std::string& path, std::string& error) const {
    // One level a line, in hash order, so a change of the pack is a readable change of the file.
    std::string text = "{\"seeds\": " + std::to_string(Seeds) + ", \"levels\": {\n";
    size_t n = 0;
    for (const auto& [hash, v] : entries) {
        eng::Json seconds = eng::Json::array(), balls = eng::Json::array();
        // Kept to a tenth of a second: 12.34 is written as 12.3.
        for (double s : v.seconds) seconds.push_back(std::round(s * 10) / 10);
        for (int b : v.ballsLost) balls.push_back(b);
        // The hash and results are joined in unescaped, so they must stay plain hex digits and
        // result letters.
        text += "\"" + hash + "\": {\"results\": \"" + v.results +
                "\", \"seconds\": " + eng::JsonText::Write(seconds) +
                ", \"balls\": " + eng::JsonText::Write(balls) + "}";
        text += ++n < entries.size() ? ",\n" : "\n";
    }
    text += "}}\n";
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    std::string why;
    if (eng::AtomicFile::Write(path, {bytes, text.size()}, &why)) return true;
    error = "cannot write " + path + ": " + why;
    return false;
}

}  // namespace levels
