#pragma once
// A clip: keyed properties of an object or of its children (by a path of child names such as
// "Body/Lamp", "" for the object itself), a length, a loop flag and events that call named
// handlers at given times. Clips are shared, read-only assets; ClipBinding applies them.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationCurve.h"

namespace eng {

enum class AnimProperty {
    PositionX,
    PositionY,
    ScaleX,
    ScaleY,
    Rotation,  // degrees
    ColorR,    // colour channels go through ColorTarget
    ColorG,
    ColorB,
    ColorA,
    Active,  // step: on while the value is 0.5 or more
    Sprite,  // step, by name through SpriteTarget
    Fill,    // FillTarget
};

// The names used in clip files: "position.x", "scale.y", "rotation", "color.a", "active",
// "sprite", "fill" and so on.
std::string_view AnimPropertyName(AnimProperty property);
std::optional<AnimProperty> ParseAnimProperty(std::string_view name);

struct SpriteKey {
    float time = 0;
    std::string sprite;
};

// An event calls every handler registered under `function` on the animated object.
struct AnimationEvent {
    float time = 0;
    std::string function;
    std::string stringParameter;
    float floatParameter = 0;
    int intParameter = 0;
};

struct ClipTrack {
    int path = 0;  // index into AnimationClip::Paths()
    AnimProperty property = AnimProperty::PositionX;
    AnimationCurve curve;            // every property but Sprite
    std::vector<SpriteKey> sprites;  // Sprite only, sorted by time
};

class AnimationClip {
public:
    explicit AnimationClip(std::string clipName) : name(std::move(clipName)) {}

    std::string name;
    float length = 0;  // seconds
    bool loop = false;

    // Active curves are turned into steps whatever their tangents.
    void AddCurve(std::string_view path, AnimProperty property, AnimationCurve curve);
    void AddSprites(std::string_view path, std::vector<SpriteKey> keys);
    void AddEvent(AnimationEvent event);  // kept in time order
    // The latest key time or event time: the length a clip file may leave out.
    float LastKeyTime() const;

    const std::vector<std::string>& Paths() const { return paths_; }
    const std::vector<ClipTrack>& Tracks() const { return tracks_; }
    const std::vector<AnimationEvent>& Events() const { return events_; }

    // The sprite shown at time: the last key at or before it (the first key before any).
    static const std::string& SpriteAt(const std::vector<SpriteKey>& keys, float time);

private:
    int PathIndex(std::string_view path);

    std::vector<std::string> paths_;
    std::vector<ClipTrack> tracks_;
    std::vector<AnimationEvent> events_;
};

}  // namespace eng
