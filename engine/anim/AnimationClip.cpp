/*
 * Builds a clip's tracks and events and answers questions about them by time. Each track refers to
 * its object by an index into a shared list of paths, so several tracks of one child store the
 * path once. Sprite keys and events are put in time order as they are added; LastKeyTime and
 * SpriteAt depend on that order.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <array>

namespace eng {

namespace {

struct PropertyName {
    AnimProperty property;
    std::string_view name;
};

// Read in both directions, by property and by name. A property without a row here would be named
// "?" and could not be parsed.
constexpr std::array<PropertyName, 12> PropertyNames{{
    {AnimProperty::PositionX, "position.x"},
    {AnimProperty::PositionY, "position.y"},
    {AnimProperty::ScaleX, "scale.x"},
    {AnimProperty::ScaleY, "scale.y"},
    {AnimProperty::Rotation, "rotation"},
    {AnimProperty::ColorR, "color.r"},
    {AnimProperty::ColorG, "color.g"},
    {AnimProperty::ColorB, "color.b"},
    {AnimProperty::ColorA, "color.a"},
    {AnimProperty::Active, "active"},
    {AnimProperty::Sprite, "sprite"},
    {AnimProperty::Fill, "fill"},
}};

}  // namespace

std::string_view AnimPropertyName(AnimProperty property) {
    for (const auto& p : PropertyNames)
        if (p.property == property) return p.name;
    return "?";
}

std::optional<AnimProperty> ParseAnimProperty(std::string_view name) {
    for (const auto& p : PropertyNames)
        if (p.name == name) return p.property;
    return std::nullopt;
}

// Adding "Body", "" and "Body" gives 0, 1 and 0. Paths are only appended, so indices already
// stored in tracks stay valid.
int AnimationClip::PathIndex(std::string_view path) {
    for (size_t i = 0; i < paths_.size(); ++i)
        if (paths_[i] == path) return static_cast<int>(i);
    paths_.emplace_back(path);
    return static_cast<int>(paths_.size() - 1);
}

void AnimationClip::AddCurve(std::string_view path, AnimProperty property, AnimationCurve curve) {
    // Between keys 1 at 0 s and 0 at 1 s a straight line would switch the object off at 0.5 s; as
    // a step it stays on until 1 s.
    if (property == AnimProperty::Active) curve.SetStepTangents();
    ClipTrack track;
    track.path = PathIndex(path);
    track.property = property;
    track.curve = std::move(curve);
    tracks_.push_back(std::move(track));
}

void AnimationClip::AddSprites(std::string_view path, std::vector<SpriteKey> keys) {
    // The sort is stable, so of several keys at one time the last given stays last, and that is
    // the one SpriteAt returns.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const SpriteKey& a, const SpriteKey& b) { return a.time < b.time; });
    ClipTrack track;
    track.path = PathIndex(path);
    track.property = AnimProperty::Sprite;
    track.sprites = std::move(keys);
    tracks_.push_back(std::move(track));
}

void AnimationClip::AddEvent(AnimationEvent event) {
    // Events at equal times keep the order in which they were added.
    auto at = std::upper_bound(events_.begin(), events_.end(), event.time,
                               [](float t, const AnimationEvent& e) { return t < e.time; });
    events_.insert(at, std::move(event));
}

float AnimationClip::LastKeyTime() const {
    float last = 0;
    for (const auto& t : tracks_) {
        last = std::max(last, t.curve.EndTime());
        if (!t.sprites.empty()) last = std::max(last, t.sprites.back().time);
    }
    if (!events_.empty()) last = std::max(last, events_.back().time);
    return last;
}

const std::string& AnimationClip::SpriteAt(const std::vector<SpriteKey>& keys, float time) {
    // The result is a reference, so the empty answer needs a string that outlives the call.
    static const std::string none;
    if (keys.empty()) return none;
    auto hi = std::upper_bound(keys.begin(), keys.end(), time,
                               [](float t, const SpriteKey& k) { return t < k.time; });
    // With keys at 0, 1 and 2, time 1 finds the key at 2 and steps back to the one at 1.
    return hi == keys.begin() ? keys.front().sprite : (hi - 1)->sprite;
}

}  // namespace eng
