#pragma once
// The handlers that animation events call on an object, by name. A clip event "AnimEnd"
// calls every handler added as "AnimEnd" on the animated object, in the order added. One
// registry per object; the animator on the object finds it.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Component.h"

namespace eng {

class AnimationEvents : public Component {
public:
    using Handler = std::function<void(const AnimationEvent&)>;

    // Returns an id for Remove. Handlers may add or remove handlers while called.
    int Add(std::string name, Handler handler);
    int Add(std::string name, std::function<void()> handler);
    void Remove(int id);
    bool Has(std::string_view name) const;

    // Calls the handlers of event.function; false when there is none.
    bool Invoke(const AnimationEvent& event);

private:
    struct Entry {
        int id;
        std::string name;
        // Shared, so that a call holds its handler alive without copying it (a handler may
        // remove itself while it runs).
        std::shared_ptr<const Handler> fn;
    };
    std::vector<Entry> entries_;
    int nextId_ = 1;
    int invoking_ = 0;
};

}  // namespace eng
