/*
 * Keeps named handlers and calls those that match an event. Removal only empties an entry while a
 * call is running, so positions stay fixed; the outermost Invoke erases the empty ones at its end.
 */
#include "engine/anim/AnimationEvents.h"

namespace eng {

int AnimationEvents::Add(std::string name, Handler handler) {
    // An empty handler still gets an id, but its null entry is skipped by Has and Invoke.
    entries_.push_back(
        {nextId_, std::move(name), handler ? std::make_shared<const Handler>(std::move(handler)) : nullptr});
    return nextId_++;
}

int AnimationEvents::Add(std::string name, std::function<void()> handler) {
    return Add(std::move(name), Handler([h = std::move(handler)](const AnimationEvent&) { h(); }));
}

void AnimationEvents::Remove(int id) {
    for (auto& e : entries_)
        if (e.id == id) e.fn.reset();
    if (invoking_ == 0) std::erase_if(entries_, [](const Entry& e) { return !e.fn; });
}

bool AnimationEvents::Has(std::string_view name) const {
    for (const auto& e : entries_)
        if (e.fn && e.name == name) return true;
    return false;
}

bool AnimationEvents::Invoke(const AnimationEvent& event) {
    bool any = false;
    ++invoking_;
    const size_t count = entries_.size();  // handlers added now first hear the next event
    // Goes by index because a handler that adds another may make the vector reallocate.
    for (size_t i = 0; i < count; ++i) {
        if (!entries_[i].fn || entries_[i].name != event.function) continue;
        any = true;
        const std::shared_ptr<const Handler> fn = entries_[i].fn;  // it may remove itself
        (*fn)(event);
    }
    if (--invoking_ == 0) std::erase_if(entries_, [](const Entry& e) { return !e.fn; });
    return any;
}

}  // namespace eng
