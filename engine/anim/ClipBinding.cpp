/*
 * Resolves the child paths of a clip to live objects, then writes the clip's sampled values into
 * them. Bind has to come before Apply: it fills one entry of targets_ per clip path, and a track
 * finds its entry through its path index. Apply samples the tracks at one time, and ApplyTrack
 * sends each value to the transform, the active flag or the component targets collected earlier.
 * The clip is held by a bare pointer, so it must stay alive until Reset or the next Bind.
 */
#include "engine/anim/ClipBinding.h"

#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace eng {

namespace {

// Keeps a handle to the component beside the interface pointer, since the bare pointer cannot tell
// whether the component still exists. A component that implements several target interfaces ends
// up in several lists.
template <class I, class S>
void Collect(Object& object, std::vector<S>& out) {
    for (auto& c : object.Components())
        if (auto* target = dynamic_cast<I*>(c.get()); target && !c->IsDestroying())
            out.push_back({Ref<Component>(c.get()), target});
}

bool NeedsColor(AnimProperty p) {
    return p == AnimProperty::ColorR || p == AnimProperty::ColorG || p == AnimProperty::ColorB ||
           p == AnimProperty::ColorA;
}

// Whatever is not red, green or blue lands in alpha, so only colour properties may be passed in.
void SetChannel(Color& c, AnimProperty p, float v) {
    switch (p) {
        case AnimProperty::ColorR:
            c.r = v;
            break;
        case AnimProperty::ColorG:
            c.g = v;
            break;
        case AnimProperty::ColorB:
            c.b = v;
            break;
        default:
            c.a = v;
            break;
    }
}

}  // namespace

// Walks down one name at a time: "Body/Lamp" finds the child Body, then Lamp below it. When
// siblings share a name the first live one wins, and a step without a match ends the walk with
// nullptr.
Object* ClipBinding::FindPath(Object& root, const std::string& path) {
    Object* at = &root;
    std::string_view rest = path;
    while (!rest.empty() && at) {
        size_t slash = rest.find('/');
        std::string_view part = rest.substr(0, slash);
        // The last part needs its own case: npos + 1 wraps to 0, so substr would return the same
        // text again and the loop would not move on.
        rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
        Object* next = nullptr;
        for (Transform* child : at->GetTransform().Children())
            if (child->GetObject().name == part && !child->GetObject().IsDestroying()) {
                next = &child->GetObject();
                break;
            }
        at = next;
    }
    return at;
}

void ClipBinding::Reset() {
    clip_ = nullptr;
    // An object switched off and on again (a pooled effect) binds its clips anew each time.
    for (Target& t : targets_) t.Clear();
}

void ClipBinding::Bind(const AnimationClip& clip, Object& root, bool report) {
    clip_ = &clip;
    // Entries that survive the resize keep their lists' room, but they may still hold finds from
    // the previous clip, so they are cleared before the search.
    targets_.resize(clip.Paths().size());
    for (Target& t : targets_) t.Clear();
    for (size_t i = 0; i < targets_.size(); ++i) {
        Object* object = FindPath(root, clip.Paths()[i]);
        if (!object) {
            if (report)
                Log::Warning("Clip '" + clip.name + "' on '" + root.name + "': no child at path '" +
                             clip.Paths()[i] + "'");
            // The entry stays empty and ApplyTrack skips its tracks, while the other paths still
            // bind.
            continue;
        }
        Target& t = targets_[i];
        t.object = object;
        Collect<ColorTarget>(*object, t.colors);
        Collect<SpriteTarget>(*object, t.sprites);
        Collect<FillTarget>(*object, t.fills);
    }
    // What a track needs depends on its property, so this check goes by track and not by path,
    // after the targets have been collected.
    if (!report) return;
    for (const auto& track : clip.Tracks()) {
        const Target& t = targets_[track.path];
        if (!t.object) continue;
        bool missing = (NeedsColor(track.property) && t.colors.empty()) ||
                       (track.property == AnimProperty::Sprite && t.sprites.empty()) ||
                       (track.property == AnimProperty::Fill && t.fills.empty());
        if (missing)
            Log::Warning("Clip '" + clip.name + "' on '" + root.name + "': '" + t.object->name +
                         "' has nothing that takes '" + std::string(AnimPropertyName(track.property)) + "'");
    }
}

void ClipBinding::Apply(float time) const {
    if (!clip_) return;
    for (const auto& track : clip_->Tracks()) ApplyTrack(track, targets_[track.path], time);
}

void ClipBinding::ApplyTrack(const ClipTrack& track, const Target& target, float time) const {
    Object* object = target.object.Get();
    if (!object) return;
    Transform& tr = object->GetTransform();
    switch (track.property) {
        case AnimProperty::PositionX:
            tr.localPosition.x = track.curve.Evaluate(time);
            return;
        case AnimProperty::PositionY:
            tr.localPosition.y = track.curve.Evaluate(time);
            return;
        case AnimProperty::ScaleX:
            tr.localScale.x = track.curve.Evaluate(time);
            return;
        case AnimProperty::ScaleY:
            tr.localScale.y = track.curve.Evaluate(time);
            return;
        case AnimProperty::Rotation:
            tr.localRotation = track.curve.Evaluate(time);
            return;
        case AnimProperty::Active:
            // The curve yields a number, so it is split at 0.5: a value of exactly 0.5 counts as
            // active.
            object->SetActive(track.curve.Evaluate(time) >= 0.5f);
            return;
        case AnimProperty::Sprite: {
            const std::string& name = AnimationClip::SpriteAt(track.sprites, time);
            // The handle is tested first because the target pointer dangles once its component is
            // gone.
            for (const auto& s : target.sprites)
                if (s.component) s.target->SetSpriteByName(name);
            return;
        }
        case AnimProperty::Fill: {
            float v = track.curve.Evaluate(time);
            for (const auto& s : target.fills)
                if (s.component) s.target->SetFillAmount(v);
            return;
        }
        default: {
            float v = track.curve.Evaluate(time);
            for (const auto& s : target.colors) {
                if (!s.component) continue;
                // Starts from the current colour so that a track changes its own channel only;
                // separate tracks for color.r and color.a then add up instead of overwriting each
                // other.
                Color c = s.target->GetColor();
                SetChannel(c, track.property, v);
                s.target->SetColor(c);
            }
            return;
        }
    }
}

}  // namespace eng
