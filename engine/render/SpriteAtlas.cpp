#include "engine/render/SpriteAtlas.h"

#include <SDL.h>

#include <future>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/Assets.h"
#include "engine/io/JsonText.h"

namespace eng {

bool SpriteAtlas::Load(SDL_Renderer* renderer, const std::string& assetsDir) {
    const Assets assets(assetsDir);
    const std::string indexPath = assets.PathOf("sprites/atlas.json");
    std::string error;
    std::optional<std::string> text = assets.ReadText("sprites/atlas.json", &error);
    if (!text) {
        Log::Error("render: cannot read " + indexPath + ": " + error);
        return false;
    }
    std::optional<Json> parsed = JsonText::Parse(*text, &error);
    if (!parsed || !parsed->contains("atlases")) {
        Log::Error("render: " + indexPath + " is not an atlas index " + error);
        return false;
    }
    const Json& index = *parsed;
    const float defaultPpu = index.value("ppu", 128.0f);
    // Decoding the pictures is most of the start-up: they decode side by side, and each becomes
    // a texture (on this thread) as soon as it is ready, in order.
    const std::uint32_t format = Texture::NativeFormat(renderer);
    std::vector<std::future<Texture::Decoded>> decoding;
    for (const auto& atlas : index["atlases"])
        decoding.push_back(std::async(std::launch::async, Texture::DecodeImage,
                                      assets.PathOf("sprites/" + atlas.value("file", "")), format));
    size_t next = 0;
    for (const auto& atlas : index["atlases"]) {
        std::string file = atlas.value("file", "");
        Texture::Decoded decoded = decoding[next++].get();
        auto texture = Texture::FromDecoded(renderer, decoded);
        if (!texture) {
            for (; next < decoding.size(); ++next) decoding[next].wait();
            return false;
        }
        for (const auto& s : atlas.value("sprites", Json::array())) {
            auto sprite = std::make_unique<Sprite>();
            sprite->name = s.value("name", "");
            sprite->texture = texture.get();
            sprite->x = s.value("x", 0);
            sprite->y = s.value("y", 0);
            sprite->w = s.value("w", 0);
            sprite->h = s.value("h", 0);
            sprite->pivot = {s.value("pivotX", 0.5f), s.value("pivotY", 0.5f)};
            sprite->pixelsPerUnit = s.value("ppu", defaultPpu);
            if (sprite->name.empty() || sprite->w <= 0 || sprite->h <= 0 || sprite->x < 0 || sprite->y < 0 ||
                sprite->x + sprite->w > texture->Width() || sprite->y + sprite->h > texture->Height()) {
                Log::Error("render: " + indexPath + ": bad sprite entry '" + sprite->name + "' in " + file);
                return false;
            }
            std::string name = sprite->name;
            sprites_[name] = std::move(sprite);
        }
        textures_.push_back(std::move(texture));
    }
    return true;
}

Sprite* SpriteAtlas::Add(std::string name, std::unique_ptr<Texture> texture, Vec2 pivot, float ppu) {
    auto sprite = std::make_unique<Sprite>();
    sprite->name = name;
    sprite->texture = texture.get();
    sprite->w = texture->Width();
    sprite->h = texture->Height();
    sprite->pivot = pivot;
    sprite->pixelsPerUnit = ppu;
    textures_.push_back(std::move(texture));
    Sprite* raw = sprite.get();
    sprites_[std::move(name)] = std::move(sprite);
    return raw;
}

const Sprite* SpriteAtlas::Find(std::string_view name) const {
    auto it = sprites_.find(name);
    return it == sprites_.end() ? nullptr : it->second.get();
}

}  // namespace eng
