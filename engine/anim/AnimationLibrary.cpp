/*
 * Turns a clip or animator name into a shared, read-only object: look in the cache, check the
 * name, read the file, parse it, and keep the result only if parsing gave one. Controllers are
 * parsed with a callback into Clip, so their states share clip objects with each other and with
 * direct callers.
 */
#include "engine/anim/AnimationLibrary.h"

#include <fstream>
#include <sstream>

#include "engine/anim/AnimatorParser.h"
#include "engine/anim/ClipParser.h"
#include "engine/io/DataReader.h"

namespace eng {

// Calling an empty std::function throws, so an owner that gives no reader gets the plain file one.
AnimationLibrary::AnimationLibrary(std::string folder, FileReader reader)
    : folder_(std::move(folder)), reader_(reader ? std::move(reader) : FileReader(&ReadPlainFile)) {}

bool AnimationLibrary::ReadPlainFile(const std::string& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    text = buffer.str();
    // An empty file succeeds with empty text: copying no characters marks buffer as failed, not
    // in.
    return !in.bad();
}

std::shared_ptr<const AnimationClip> AnimationLibrary::Clip(std::string_view name, std::string& error) {
    if (auto it = clips_.find(name); it != clips_.end()) return it->second;
    // Checked before the path is built, so a refused name never reaches the reader.
    if (!DataReader::PlainName(name)) {
        error = "'" + std::string(name) + "' is not a clip name (letters, digits, _ - . only)";
        return nullptr;
    }
    const std::string path = ClipPath(name);
    std::string text;
    if (!reader_(path, text)) {
        error = path + ": cannot be read";
        return nullptr;
    }
    std::shared_ptr<const AnimationClip> clip = ClipParser::Parse(text, std::string(name), path, error);
    if (clip) clips_.emplace(std::string(name), clip);
    return clip;
}

std::shared_ptr<const AnimatorController> AnimationLibrary::Controller(std::string_view name,
                                                                       std::string& error) {
    if (auto it = controllers_.find(name); it != controllers_.end()) return it->second;
    if (!DataReader::PlainName(name)) {
        error = "'" + std::string(name) + "' is not an animator name (letters, digits, _ - . only)";
        return nullptr;
    }
    const std::string path = ControllerPath(name);
    std::string text;
    if (!reader_(path, text)) {
        error = path + ": cannot be read";
        return nullptr;
    }
    // Clips loaded for a controller that then fails to parse stay in clips_.
    auto clips = [this](std::string_view clip, std::string& clipError) { return Clip(clip, clipError); };
    std::shared_ptr<const AnimatorController> controller =
        AnimatorParser::Parse(text, std::string(name), path, clips, error);
    if (controller) controllers_.emplace(std::string(name), controller);
    return controller;
}

}  // namespace eng
