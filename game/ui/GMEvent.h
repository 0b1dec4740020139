#pragma once
// The reward event: crystals or boosts granted, or a boss beaten, shown on its panel. Without
// the panel (a scene without it) the end action runs at once.
#include <functional>
#include <memory>
#include <string_view>

#include "engine/core/Component.h"

namespace eng {
class AudioClip;
struct Sprite;
}  // namespace eng
class GMEventComp;

class GMEvent : public eng::Component {
public:
    static inline GMEvent* use = nullptr;

    std::shared_ptr<const eng::AudioClip> clip;
    GMEventComp* comp = nullptr;

    void Init();
    static void Add(std::string_view str, const eng::Sprite* ico, std::function<void()> callback,
                    bool isBoss);
};
