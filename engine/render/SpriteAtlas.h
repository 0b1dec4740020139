#pragma once
// Every sprite of the packaged atlases, by name. Reads sprites/atlas.json and its pictures.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

struct SDL_Renderer;

namespace eng {

class SpriteAtlas {
public:
    // Loads "<assetsDir>/sprites/atlas.json". False with a log line naming the file on failure.
    bool Load(SDL_Renderer* renderer, const std::string& assetsDir);
    // Adds one sprite by hand (tests, generated pictures). The atlas keeps the texture.
    Sprite* Add(std::string name, std::unique_ptr<Texture> texture, Vec2 pivot = {0.5f, 0.5f},
                float ppu = 128);

    const Sprite* Find(std::string_view name) const;
    size_t Count() const { return sprites_.size(); }
    template <class Fn>
    void ForEach(Fn fn) const {
        for (auto& [name, sprite] : sprites_) fn(*sprite);
    }

private:
    // Lookups by string_view without building a string.
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::vector<std::unique_ptr<Texture>> textures_;
    std::unordered_map<std::string, std::unique_ptr<Sprite>, NameHash, std::equal_to<>> sprites_;
};

}  // namespace eng
