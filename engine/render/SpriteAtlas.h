#pragma once
// Every sprite of the packaged atlases, by name. Reads sprites/atlas.json; the pictures (pages)
// are read when first needed. Every page belongs to a group named by the index (the sprites
// shown together): the game reads the groups it knows it needs ahead, side by side, so no frame
// waits for a file, keeps the ones it always needs, and the others are given back once nothing
// has drawn from them for a while. A page drawn from while not resident is read at that moment.
#include <initializer_list>
#include <memory>
#include <span>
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
    // Frames without a draw from a page before it is given back.
    static constexpr int IdleFrames = 30;

    // Loads "<assetsDir>/sprites/atlas.json" (no page is read yet). False with a log line
    // naming the file on failure.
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

    // Reads the pages of these groups now, side by side. False when one could not be read
    // (logged); the others are read all the same.
    bool ReadGroups(std::initializer_list<std::string_view> groups);
    // Starts reading these groups' pages on other threads and returns at once: a page becomes a
    // texture when first drawn from (waiting for its decoding if need be) or, once decoded, by
    // AdoptReadAhead.
    void ReadAhead(std::initializer_list<std::string_view> groups);
    // Once per drawn frame: makes one page whose read-ahead has finished into a texture, so the
    // pages read ahead arrive over a few frames instead of stalling the one that first shows
    // them.
    void AdoptReadAhead();
    // Reads the pages these sprites are on now, side by side, and keeps them until LetGo with
    // the same sprites (a level's boss from its set-up to its end: no frame of the fight waits
    // for a file, however long a piece stays hidden). Holds add up.
    bool Hold(std::span<const Sprite* const> sprites);
    void LetGo(std::span<const Sprite* const> sprites);
    // These groups' pages stay once read, used or not.
    void Keep(std::initializer_list<std::string_view> groups);
    // Gives these groups' pages back now (what was read only to be flattened into one picture).
    void Release(std::initializer_list<std::string_view> groups);
    // Once per drawn frame: pages neither kept nor held and not drawn from for IdleFrames
    // frames are given back, with the sprites' copies made from them.
    void ReleaseIdle();

    // What is held: pages read now, and the bytes of their pixels.
    int ResidentPages() const;
    size_t ResidentBytes() const;

private:
    struct Page {
        std::unique_ptr<Texture> texture;
        std::string group;
        bool kept = false;
        int holds = 0;
        int idle = 0;  // frames since it was last drawn from
    };
    bool ReadPages(const std::vector<Page*>& pages);
    std::vector<Page*> PagesOf(std::span<const Sprite* const> sprites);
    std::vector<Page*> PagesIn(std::initializer_list<std::string_view> groups);
    void Release(Page& page);

    // Lookups by string_view without building a string.
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::vector<Page> pages_;
    std::vector<std::unique_ptr<Texture>> textures_;  // added by hand: never released
    std::unordered_map<std::string, std::unique_ptr<Sprite>, NameHash, std::equal_to<>> sprites_;
};

}  // namespace eng
