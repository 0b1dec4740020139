#pragma once
// What every turret of the scene shares: its pictures by kind, its sounds by the names the item
// templates give, the "Hit" animator and the effects. The scene builds one; each live turret
// reads it when its item is placed.
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace eng {
class AnimatorController;
class AudioClip;
struct Sprite;
}  // namespace eng
class Simple2DAnimatorController;
class Vortex;

struct TurelLooks {
    enum Kind { Gun, VortexGenerator, BlockGenerator, KindCount };
    std::array<const eng::Sprite*, KindCount> body{}, gun{};
    const eng::Sprite* flash = nullptr;  // white shape of the body, for the hit flash
    const eng::Sprite* lamp = nullptr;
    std::array<const eng::Sprite*, 2> crack{};                // light, heavy
    std::shared_ptr<const eng::AnimatorController> animator;  // "Hit" calls Shot and AnimEnd
    const Simple2DAnimatorController* dead = nullptr;         // the turret's explosion
    const Vortex* vortex = nullptr;                           // what a generator's vortices are made from
    std::vector<std::pair<std::string, std::shared_ptr<const eng::AudioClip>>> clips;

    std::shared_ptr<const eng::AudioClip> Clip(std::string_view name) const {
        for (const auto& [n, c] : clips)
            if (n == name) return c;
        return nullptr;
    }
};
