#pragma once
// Animator files of the packaged "anim" folder (name.animator.json and the clips it names),
// read through the assets so the same code reads an Android package.
#include <memory>

namespace eng {
class Assets;
class AnimatorController;
}  // namespace eng

class AnimatorAssets {
public:
    // Null, with one warning naming the file and the reason, when it cannot be loaded: the
    // animated object then stays still.
    static std::shared_ptr<const eng::AnimatorController> Load(const eng::Assets* assets, const char* name);
};
