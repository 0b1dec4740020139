#include "engine/render/SpriteAtlas.h"

#include <SDL.h>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace eng {
namespace {

bool ReadText(const std::string& path, std::string& out) {
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    if (!rw) return false;
    Sint64 size = SDL_RWsize(rw);
    out.resize(size > 0 ? static_cast<size_t>(size) : 0);
    size_t got = out.empty() ? 0 : SDL_RWread(rw, out.data(), 1, out.size());
    SDL_RWclose(rw);
    return got == out.size();
}

}  // namespace

bool SpriteAtlas::Load(SDL_Renderer* renderer, const std::string& assetsDir) {
    const std::string indexPath = assetsDir + "/sprites/atlas.json";
    std::string text;
    if (!ReadText(indexPath, text)) {
        Log::Error("render: cannot read " + indexPath);
        return false;
    }
    nlohmann::json index = nlohmann::json::parse(text, nullptr, false);
    if (index.is_discarded() || !index.contains("atlases")) {
        Log::Error("render: " + indexPath + " is not an atlas index");
        return false;
    }
    const float defaultPpu = index.value("ppu", 128.0f);
    for (const auto& atlas : index["atlases"]) {
        std::string file = atlas.value("file", "");
        auto texture = Texture::LoadPng(renderer, assetsDir + "/sprites/" + file);
        if (!texture) return false;
        for (const auto& s : atlas.value("sprites", nlohmann::json::array())) {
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
