#pragma once
// One packaged sound effect or music file, or none (with one warning) when the scene has no audio or the
// file cannot be read: the game then plays without it.
#include <memory>
#include <string>

namespace eng {
class Assets;
class AudioClip;
class Scene;
}  // namespace eng

// A sound effect by name: the sound manager's copy of "sounds/<name>.wav", else the file.
std::shared_ptr<const eng::AudioClip> LoadSound(eng::Scene& scene, const eng::Assets* assets,
                                                const std::string& name);
// Any packaged sound or music file by its path in the assets ("music/menu.ogg").
std::shared_ptr<const eng::AudioClip> LoadSoundFile(eng::Scene& scene, const eng::Assets* assets,
                                                    const std::string& file);
