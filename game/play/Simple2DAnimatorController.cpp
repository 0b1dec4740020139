/*
 * Builds a controller from JSON and stops at the first fault with a text that names the clip. For
 * each clip the sprite names are resolved first, since their count fixes the length that ReadList
 * demands of the four per-frame lists. A loaded asset therefore has at least one clip, each clip
 * at least one sprite, and its lists can be indexed by any valid frame number.
 */
#include "game/play/Simple2DAnimatorController.h"

#include "engine/io/Json.h"
#include "engine/render/SpriteAtlas.h"

namespace {

template <class T>
bool ReadList(const eng::Json& clip, const char* key, size_t frames, std::vector<T>& out, T fallback,
              std::string& error) {
    // Filling first means a key left out still gives one fallback per frame.
    out.assign(frames, fallback);
    if (!clip.contains(key)) return true;
    const auto& list = clip[key];
    if (!list.is_array() || list.size() != frames) {
        error = std::string("'") + key + "' must list one value per sprite";
        return false;
    }
    for (size_t i = 0; i < frames; ++i) {
        const auto& v = list[i];
        // The kind is tested before converting. Whole numbers pass for a float list, but 1.5 in an
        // int list is refused.
        bool fits = std::is_same_v<T, char>          ? v.is_boolean()
                    : std::is_same_v<T, std::string> ? v.is_string()
                    : std::is_same_v<T, int>         ? v.is_number_integer()
                                                     : v.is_number();
        if (!fits) {
            error = std::string("'") + key + "' holds a value of the wrong kind";
            return false;
        }
        if constexpr (std::is_same_v<T, char>)
            out[i] = v.get<bool>() ? 1 : 0;
        else
            out[i] = v.get<T>();
    }
    return true;
}

}  // namespace

bool Simple2DAnimatorController::FromJson(const eng::Json& json, const eng::SpriteAtlas& atlas,
                                          Simple2DAnimatorController& out, std::string& error) {
    if (!json.is_object() || !json.contains("animatoins") || !json["animatoins"].is_array() ||
        json["animatoins"].empty()) {
        error = "no clips ('animatoins')";
        return false;
    }
    out.name = json.value("name", "");
    // Clips are added as they parse, so after a failure `out` may hold the earlier ones; use it
    // only on true.
    out.animatorData.animatoins.clear();
    for (const auto& clip : json["animatoins"]) {
        Simple2DAnimatorDataList list;
        list.nameID = clip.value("nameID", "");
        list.step = clip.value("step", 0.1f);
        list.loop = clip.value("loop", false);
        if (!clip.contains("sprites") || !clip["sprites"].is_array() || clip["sprites"].empty()) {
            error = "clip '" + list.nameID + "' has no sprites";
            return false;
        }
        for (const auto& s : clip["sprites"]) {
            const eng::Sprite* sprite = s.is_string() ? atlas.Find(s.get<std::string>()) : nullptr;
            if (!sprite) {
                error = "clip '" + list.nameID + "' names an unknown sprite " + s.dump();
                return false;
            }
            // The pointer is borrowed from the atlas, which must outlive the asset.
            list.sprites.push_back(sprite);
        }
        const size_t n = list.sprites.size();
        std::string why;
        // The first bad list ends the chain and leaves its reason in `why`. Three sprites with two
        // sendInt values in clip "run" give: clip 'run': 'sendInt' must list one value per sprite.
        if (!ReadList<std::string>(clip, "sendString", n, list.sendString, "", why) ||
            !ReadList<char>(clip, "active", n, list.active, 0, why) ||
            !ReadList<float>(clip, "sendFloat", n, list.sendFloat, 0.0f, why) ||
            !ReadList<int>(clip, "sendInt", n, list.sendInt, 0, why)) {
            error = "clip '" + list.nameID + "': " + why;
            return false;
        }
        out.animatorData.animatoins.push_back(std::move(list));
    }
    return true;
}
