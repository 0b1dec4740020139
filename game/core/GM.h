#pragma once
// Small helpers the whole game shares: the level scrambling, reading enumeration names, planar
// geometry, paths, an explosion push, time texts, line breaks, a shuffle and scrolling a list
// to an entry. None keeps state between calls.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/ui/UiRect.h"
#include "game/core/EnumNames.h"

namespace eng {
class Physics2D;
class RectTransform;
class Rigidbody2D;
class ScrollView;
}  // namespace eng

// How an explosion decides whom it pushes: everyone in range, or only bodies it can see.
enum class ExplosionForce2DMode { Simple, Adaptive };

class GM {
public:
    // Every 16-bit character XOR the key's low 16 bits; a key of 0 or less leaves the text as it
    // is. Its own inverse.
    static std::u16string EncryptDecrypt(std::u16string_view szPlainText, int szEncryptionKey);

    // The value whose name equals `value` ignoring upper and lower case; none for an unknown name.
    template <class T>
    static std::optional<T> ParseEnum(std::string_view value) {
        const auto& names = EnumNames<T>::names;
        for (std::size_t i = 0; i < names.size(); ++i)
            if (EqualsIgnoreCase(names[i], value)) return static_cast<T>(i);
        return std::nullopt;
    }

    // ASCII case folding only: enumeration names are ASCII.
    static bool EqualsIgnoreCase(std::string_view a, std::string_view b);

    // --- planar geometry (the world is flat: every z is 0) ---

    // Degrees about the view axis that turn an object's right-hand axis along `direction`;
    // 0 for a zero vector.
    static float Rotation2DPivot(eng::Vec2 direction);
    // Eases rotation `from` towards `to` (degrees) by factor t in [0, 1], as a normalised linear
    // interpolation of the two orientations: fast when far, slowing as it closes in, always the
    // short way round. Homing rockets and turning guns use it.
    static float RotationNlerp(float from, float to, float t);
    // One step of at most `maxDistanceDelta` towards `target`. `magnitude` is the distance
    // before the step, or 0 when the step arrives.
    static eng::Vec2 MoveTowards(eng::Vec2 current, eng::Vec2 target, float maxDistanceDelta,
                                 float& magnitude);
    // The point of the segment vA-vB closest to vPoint.
    static eng::Vec2 ClosestPointOnLine(eng::Vec2 vA, eng::Vec2 vB, eng::Vec2 vPoint);
    // `current` held within radius / 2 of `center` (the radius works as a diameter).
    static eng::Vec2 MoveInsideCircle(eng::Vec2 center, eng::Vec2 current, float radius);
    // A polyline through the keys with `segments` steps per span; every interior key and the
    // last one appear twice in a row. n keys give n + segments * (n - 1) points.
    static std::vector<eng::Vec2> Generate2DPoints(std::span<const eng::Vec2> keyPoints, int segments);
    // A smooth curve through the points, sampled about every `segmentSize` units between two.
    static std::vector<eng::Vec2> SmoothLine(std::span<const eng::Vec2> inputPoints, float segmentSize);
    // The same into `points`, with the two fitted curves kept in `scratch`: a path rebuilt every
    // frame (a swarm block's dive) keeps their room and allocates only the first time.
    struct SmoothLineScratch {
        eng::AnimationCurve x, y;
    };
    static void SmoothLine(std::span<const eng::Vec2> inputPoints, float segmentSize,
                           std::vector<eng::Vec2>& points, SmoothLineScratch& scratch);
    // Pushes every body with a collider in the circle (on `layerMask`) straight away from the
    // centre with the same force, no fall-off.
    static void AddExplosionForce2D(eng::Physics2D& physics, float explosionForce,
                                    eng::Vec2 explosionPosition, float explosionRadius,
                                    ExplosionForce2DMode mode, std::uint32_t layerMask);
    // Adaptive: the first body on the line from `position` is `body` itself.
    static bool CanUse(eng::Physics2D& physics, eng::Vec2 position, const eng::Rigidbody2D* body,
                       ExplosionForce2DMode mode);

    // --- texts and lists ---

    // "mm:ss" of a span: its minutes part (hours dropped) and seconds part.
    static std::string TimeMinutes(int seconds);
    // "hh:mm": whole hours (not wrapped at 24) and the minutes part.
    static std::string TimeHours(int seconds);
    static std::string ReplaceNewLine(std::string_view str);  // line feeds to "<br>"
    static std::string ReplaceBR(std::string_view str);       // "<br>" to line feeds

    // Fisher-Yates with a fresh generator.
    template <class T>
    static void Shuffle(std::vector<T>& arr) {
        std::mt19937 generator{std::random_device{}()};
        Shuffle(arr, [&generator](int n) { return std::uniform_int_distribution<int>(0, n - 1)(generator); });
    }
    // The same with the scene's seeded source, for runs that must repeat.
    template <class T>
    static void Shuffle(std::vector<T>& arr, eng::Random& random) {
        Shuffle(arr, [&random](int n) { return random.Range(0, n); });
    }
    // `pick(n)` gives a whole number in [0, n).
    template <class T, class Pick>
    static void Shuffle(std::vector<T>& arr, Pick&& pick) {
        for (int n = static_cast<int>(arr.size()); n > 1;) {
            const int j = pick(n);
            --n;
            std::swap(arr[j], arr[n]);
        }
    }

    // --- scrolling a list to an entry ---

    // The box in `target`'s own space around the four corners of `source`; an empty box at
    // the origin without a source.
    static eng::UiRect TransformBoundsTo(const eng::RectTransform* source, const eng::RectTransform& target);
    // A distance along an axis (0 horizontal, 1 vertical) as a share of how far the content
    // can scroll; 0 when it cannot scroll at all.
    static float NormalizeScrollDistance(const eng::ScrollView& scrollRect, int axis, float distance);
    // Scrolls so that `target` comes to the middle of the viewport, as far as the content allows.
    static void ScrollToCeneter(eng::ScrollView& scrollRect, const eng::RectTransform& target, int axis);
};
