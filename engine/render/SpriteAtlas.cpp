/*
 * Loads the atlas index into pages and named sprites, and decides when each page's pixels are in
 * memory. Sprites point at their page's texture, which exists from loading on, while its pixels
 * come and go. Groups or sprites are first turned into lists of pages, which are then read, held
 * or given back. Calling AdoptReadAhead and ReleaseIdle once per drawn frame spreads out arrivals
 * and counts idle time.
 */
#include "engine/render/SpriteAtlas.h"

#include <SDL.h>

#include <algorithm>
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
    // Everything is built in locals and moved into the members only at the end, so a bad entry
    // halfway through leaves the atlas as it was.
    std::vector<Page> pages;
    std::unordered_map<std::string, std::unique_ptr<Sprite>, NameHash, std::equal_to<>> sprites;
    for (const auto& atlas : index["atlases"]) {
        const std::string file = atlas.value("file", "");
        const int width = atlas.value("width", 0), height = atlas.value("height", 0);
        if (file.empty() || width <= 0 || height <= 0) {
            Log::Error("render: " + indexPath + ": page '" + file + "' has no file or size");
            return false;
        }
        Page page;
        page.texture = Texture::OnDemand(renderer, assets.PathOf("sprites/" + file), width, height);
        page.group = atlas.value("group", "");
        for (const auto& s : atlas.value("sprites", Json::array())) {
            auto sprite = std::make_unique<Sprite>();
            sprite->name = s.value("name", "");
            // This plain pointer survives the moves of Page below, because the texture itself
            // stays where it is behind its unique_ptr.
            sprite->texture = page.texture.get();
            sprite->x = s.value("x", 0);
            sprite->y = s.value("y", 0);
            sprite->w = s.value("w", 0);
            sprite->h = s.value("h", 0);
            sprite->pivot = {s.value("pivotX", 0.5f), s.value("pivotY", 0.5f)};
            sprite->pixelsPerUnit = s.value("ppu", defaultPpu);
            // The rectangle must lie wholly inside its page: on a page 1024 wide, x 1000 with w 24
            // passes and w 25 fails the whole load.
            if (sprite->name.empty() || sprite->w <= 0 || sprite->h <= 0 || sprite->x < 0 || sprite->y < 0 ||
                sprite->x + sprite->w > width || sprite->y + sprite->h > height) {
                Log::Error("render: " + indexPath + ": bad sprite entry '" + sprite->name + "' in " + file);
                return false;
            }
            // The name is copied first because the sprite is moved away in the next statement. A
            // name listed twice keeps the later entry.
            std::string name = sprite->name;
            sprites[name] = std::move(sprite);
        }
        pages.push_back(std::move(page));
    }
    for (Page& page : pages) pages_.push_back(std::move(page));
    // A name the atlas already has gets the new sprite and the old one is destroyed, so pointers
    // Find gave for it earlier must not be used after this.
    for (auto& [name, sprite] : sprites) sprites_[name] = std::move(sprite);
    return true;
}

// The sprite covers the whole texture, which must not be null. The texture goes to textures_ and
// not to a page, so holding, keeping and releasing pass it by.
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

bool SpriteAtlas::ReadPages(const std::vector<Page*>& pages) {
    // Decoding is most of the cost: the pictures decode side by side, and each becomes a texture
    // (on this thread) as soon as it is ready, in order.
    for (const Page* page : pages) page->texture->ReadAhead();
    bool ok = true;
    // MakeResident stands before ok in the expression so that it still runs for the remaining
    // pages after one has failed.
    for (const Page* page : pages) ok = page->texture->MakeResident() && ok;
    return ok;
}

bool SpriteAtlas::ReadGroups(std::initializer_list<std::string_view> groups) {
    return ReadPages(PagesIn(groups));
}

void SpriteAtlas::ReadAhead(std::initializer_list<std::string_view> groups) {
    for (const Page* page : PagesIn(groups)) page->texture->ReadAhead();
}

// The order of pages_ decides which finished page goes first, not the order in which the decoding
// ended.
void SpriteAtlas::AdoptReadAhead() {
    for (const Page& page : pages_)
        if (page.texture->AdoptIfRead()) return;
}

// The pointers lead into pages_, so they hold only until another Load adds pages. A group name
// that matches nothing is passed over silently, and ReadGroups then returns true.
std::vector<SpriteAtlas::Page*> SpriteAtlas::PagesIn(std::initializer_list<std::string_view> groups) {
    std::vector<Page*> wanted;
    for (Page& page : pages_)
        if (std::find(groups.begin(), groups.end(), page.group) != groups.end()) wanted.push_back(&page);
    return wanted;
}

// Each page is listed once however many of the sprites are on it, so three sprites sharing a page
// add one hold in Hold and take one back in LetGo. Null sprites and those added by hand match no
// page.
std::vector<SpriteAtlas::Page*> SpriteAtlas::PagesOf(std::span<const Sprite* const> sprites) {
    std::vector<Page*> pages;
    for (Page& page : pages_)
        for (const Sprite* sprite : sprites)
            if (sprite && sprite->texture == page.texture.get()) {
                pages.push_back(&page);
                break;
            }
    return pages;
}

bool SpriteAtlas::Hold(std::span<const Sprite* const> sprites) {
    const std::vector<Page*> pages = PagesOf(sprites);
    // Holds are counted before reading and stay when a read fails, so LetGo is due whatever Hold
    // returned.
    for (Page* page : pages) ++page->holds;
    return ReadPages(pages);
}

void SpriteAtlas::LetGo(std::span<const Sprite* const> sprites) {
    for (Page* page : PagesOf(sprites))
        if (page->holds > 0) --page->holds;
}

void SpriteAtlas::Keep(std::initializer_list<std::string_view> groups) {
    for (Page& page : pages_)
        if (std::find(groups.begin(), groups.end(), page.group) != groups.end()) page.kept = true;
}

// Looks only at the group and at whether the page is resident: kept and held pages are given back
// too.
void SpriteAtlas::Release(std::initializer_list<std::string_view> groups) {
    for (Page& page : pages_)
        if (page.texture->Resident() && std::find(groups.begin(), groups.end(), page.group) != groups.end())
            Release(page);
}

void SpriteAtlas::ReleaseIdle() {
    for (Page& page : pages_) {
        // TakeUsed comes first so that it runs for every page in every call; placed after the
        // other tests, it would be skipped for kept or held pages.
        if (page.texture->TakeUsed() || !page.texture->Resident() || page.kept || page.holds > 0) {
            page.idle = 0;
            continue;
        }
        if (++page.idle >= IdleFrames) Release(page);
    }
}

void SpriteAtlas::Release(Page& page) {
    page.texture->Release();
    page.idle = 0;
    // Copies at screen size are made again from the page when next drawn.
    for (auto& [name, sprite] : sprites_) {
        if (sprite->texture != page.texture.get()) continue;
        sprite->onScreen.clear();
        sprite->onScreenDropped.reset();
        // Lets a new copy be made at once instead of after the 30 frame pause. onScreenSizes is
        // not reset, so a sprite past MostSizes must still be asked for steadily first.
        sprite->onScreenFrame = -1000;
    }
}

int SpriteAtlas::ResidentPages() const {
    return static_cast<int>(
        std::count_if(pages_.begin(), pages_.end(), [](const Page& p) { return p.texture->Resident(); }));
}

size_t SpriteAtlas::ResidentBytes() const {
    size_t bytes = 0;
    // Widening before multiplying keeps the product out of int. At 4 bytes a pixel, a 2048 x 2048
    // page counts 16,777,216 bytes; textures added by hand and the sprites' own copies are not
    // included.
    for (const Page& p : pages_)
        if (p.texture->Resident()) bytes += static_cast<size_t>(p.texture->Width()) * p.texture->Height() * 4;
    return bytes;
}

}  // namespace eng
