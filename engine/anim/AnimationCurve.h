#pragma once
// A float over time made of keys joined by cubic Hermite segments. Before the first key and
// after the last the curve holds the end values. An infinite tangent makes a step: the
// segment keeps its left value until the next key.
#include <vector>

namespace eng {

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;   // slope arriving at the key, value per second
    float outTangent = 0;  // slope leaving the key
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    // Keys are sorted by time; tangents are taken as given.
    explicit AnimationCurve(std::vector<Keyframe> keys);

    static AnimationCurve Constant(float timeStart, float timeEnd, float value);
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // Flat at both ends: starts and ends slowly.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);

    // An empty curve evaluates to 0.
    float Evaluate(float time) const;

    void AddKey(Keyframe key);
    // No keys, the room kept: a curve rebuilt every frame allocates only the first time.
    void Clear() { keys_.clear(); }
    const std::vector<Keyframe>& Keys() const { return keys_; }
    bool Empty() const { return keys_.empty(); }
    float StartTime() const { return keys_.empty() ? 0 : keys_.front().time; }
    float EndTime() const { return keys_.empty() ? 0 : keys_.back().time; }

    // Tangent presets over all keys.
    void SetLinearTangents();  // straight segments
    void SetSmoothTangents();  // slope of the neighbours, flat at both ends
    void SetStepTangents();    // hold each value until the next key

private:
    std::vector<Keyframe> keys_;
};

}  // namespace eng
