#pragma once
// A float over normalised time, by keys joined with straight lines; flat before the first key
// and after the last. Effects use it for size and width over a lifetime. No keys means 1.
#include <initializer_list>
#include <vector>

namespace eng {

class Curve {
public:
    struct Key {
        float time;
        float value;
    };

    Curve() = default;
    Curve(std::initializer_list<Key> keys);
    static Curve Constant(float value) { return Curve({{0, value}}); }
    static Curve Linear(float startValue, float endValue) { return Curve({{0, startValue}, {1, endValue}}); }

    // Keeps the keys sorted by time; a key at an existing time replaces it.
    void AddKey(float time, float value);
    float Evaluate(float time) const;
    const std::vector<Key>& Keys() const { return keys_; }

private:
    std::vector<Key> keys_;
};

}  // namespace eng
