#pragma once
// Loads clip and animator files from one folder by name and keeps them: every animator
// that names "GunIN" shares the same clip. Files are "<folder>/<name>.clip.json" and
// "<folder>/<name>.animator.json". The reader is given by the owner (the packaged assets
// storage on a phone); the default reads plain files.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"

namespace eng {

class AnimationLibrary {
public:
    // Fills text with the file's bytes; false when it cannot be read.
    using FileReader = std::function<bool(const std::string& path, std::string& text)>;

    explicit AnimationLibrary(std::string folder, FileReader reader = {});

    // nullptr on failure, with error naming the file and the bad entry. Failures are not
    // kept: a fixed file loads on the next call.
    std::shared_ptr<const AnimationClip> Clip(std::string_view name, std::string& error);
    std::shared_ptr<const AnimatorController> Controller(std::string_view name, std::string& error);

    std::string ClipPath(std::string_view name) const {
        return folder_ + "/" + std::string(name) + ".clip.json";
    }
    std::string ControllerPath(std::string_view name) const {
        return folder_ + "/" + std::string(name) + ".animator.json";
    }

    static bool ReadPlainFile(const std::string& path, std::string& text);

private:
    std::string folder_;
    FileReader reader_;
    std::map<std::string, std::shared_ptr<const AnimationClip>, std::less<>> clips_;
    std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> controllers_;
};

}  // namespace eng
