#pragma once
// Sound clips of the packaged "sounds" and "music" folders, read through the assets so the same
// code reads an Android package. None (with one warning naming the file) when the scene has no
// audio or the file cannot be read: the game is then silent there.
#include <memory>

namespace eng {
class AudioClip;
class Assets;
class Scene;
}  // namespace eng

class SoundAssets {
public:
    static std::shared_ptr<const eng::AudioClip> Load(eng::Scene& scene, const eng::Assets* assets,
                                                      const char* file);
};
