/*
 * Parses each file into its own heap object, so pointers given out by Find stay valid while the
 * list grows. They last as long as the library.
 */
#include "game/play/Simple2DAnimatorLibrary.h"

#include "engine/core/Log.h"
#include "engine/io/Resources.h"

int Simple2DAnimatorLibrary::Load(const eng::Resources& resources, const eng::SpriteAtlas& atlas) {
    int loaded = 0;
    for (const eng::JsonResource& file : resources.LoadAllJson(Folder)) {
        auto asset = std::make_unique<Simple2DAnimatorController>();
        std::string error;
        if (!Simple2DAnimatorController::FromJson(file.json, atlas, *asset, error)) {
            eng::Log::Error(std::string(Folder) + "/" + file.name + ".json: " + error);
            ++failed_;
            continue;
        }
        // Without a name of its own the asset is found by its file name.
        if (asset->name.empty()) asset->name = file.name;
        assets_.push_back(std::move(asset));
        ++loaded;
    }
    return loaded;
}

const Simple2DAnimatorController* Simple2DAnimatorLibrary::Find(std::string_view name) const {
    // With duplicate names the first one loaded wins.
    for (const auto& a : assets_)
        if (a->name == name) return a.get();
    return nullptr;
}
