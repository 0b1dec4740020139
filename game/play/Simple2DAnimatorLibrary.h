#pragma once
// Every sprite clip asset of the "Animations" resource folder, by name, resolved against the
// sprite atlas once at start.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/play/Simple2DAnimatorController.h"

namespace eng {
class Resources;
class SpriteAtlas;
}  // namespace eng

class Simple2DAnimatorLibrary {
public:
    static constexpr const char* Folder = "Animations";

    // Loads every asset; a bad one is logged with its file name and left out. Returns how
    // many loaded.
    int Load(const eng::Resources& resources, const eng::SpriteAtlas& atlas);
    // Null for an unknown name (logged once per call site's name by the caller).
    const Simple2DAnimatorController* Find(std::string_view name) const;
    int Failed() const { return failed_; }

private:
    std::vector<std::unique_ptr<Simple2DAnimatorController>> assets_;
    int failed_ = 0;
};
