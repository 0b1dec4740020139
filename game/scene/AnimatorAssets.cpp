/*
 * Loads an animator controller by name through a temporary library whose file reads go to the
 * packaged assets.
 */
#include "game/scene/AnimatorAssets.h"

#include <optional>
#include <string>

#include "engine/anim/AnimationLibrary.h"
#include "engine/core/Log.h"
#include "engine/io/Assets.h"

std::shared_ptr<const eng::AnimatorController> AnimatorAssets::Load(const eng::Assets* assets,
                                                                    const char* name) {
    // Having no assets is an accepted case and gives null without a warning.
    if (!assets) return nullptr;
    // The library asks for "anim/<file>"; the assets resolve it against the packaged folder.
    eng::AnimationLibrary library("anim", [assets](const std::string& path, std::string& text) {
        std::optional<std::string> read = assets->ReadText(path);
        // The text is left untouched when the read fails; the returned flag tells the library so.
        if (read) text = std::move(*read);
        return read.has_value();
    });
    std::string error;
    auto controller = library.Controller(name, error);
    if (!controller) eng::Log::Warning("animator " + std::string(name) + ": " + error + "; it stays still");
    return controller;
}
