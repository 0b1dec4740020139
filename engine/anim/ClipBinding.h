#pragma once
// A clip resolved against one animated object: each path of the clip found among the
// object's children, and the colour, sprite and fill targets on it. Binding does the lookups
// once so that applying a clip every frame costs no searching and no allocation. Targets are
// held by handles: one destroyed since binding is skipped.
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Animatable.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace eng {

class ClipBinding {
public:
    // With report set, paths and targets that are missing are logged (once per binding).
    void Bind(const AnimationClip& clip, Object& root, bool report);
    void Reset();
    bool Bound() const { return clip_ != nullptr; }
    const AnimationClip* Clip() const { return clip_; }

    // Writes every track of the clip at a time in 0..length.
    void Apply(float time) const;

    // Where a child path leads, or nullptr ("" is the root itself).
    static Object* FindPath(Object& root, const std::string& path);

private:
    template <class I>
    struct Slot {
        Ref<Component> component;
        I* target = nullptr;
    };
    struct Target {
        Ref<Object> object;
        std::vector<Slot<ColorTarget>> colors;
        std::vector<Slot<SpriteTarget>> sprites;
        std::vector<Slot<FillTarget>> fills;
        // Forgets what it found but keeps the lists' room, so binding again allocates nothing.
        void Clear() {
            object.Reset();
            colors.clear();
            sprites.clear();
            fills.clear();
        }
    };
    void ApplyTrack(const ClipTrack& track, const Target& target, float time) const;

    const AnimationClip* clip_ = nullptr;
    std::vector<Target> targets_;  // one per clip path
};

}  // namespace eng
