#pragma once
// Handles that know when their target is gone. Objects and components carry a shared
// "alive" flag; the scene clears it when it frees them at the end of a frame, so a Ref to a
// destroyed object tests false (a destroyed object counts as none).
#include <memory>

namespace eng {

class Trackable {
public:
    Trackable() : alive_(std::make_shared<bool>(true)) {}
    Trackable(const Trackable&) = delete;
    Trackable& operator=(const Trackable&) = delete;
    virtual ~Trackable() { *alive_ = false; }

    const std::shared_ptr<bool>& AliveFlag() const { return alive_; }

private:
    std::shared_ptr<bool> alive_;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : ptr_(target), alive_(target ? target->AliveFlag() : nullptr) {}
    template <class U>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    explicit operator bool() const { return ptr_ && *alive_; }
    T* Get() const { return *this ? ptr_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }
    void Reset() { *this = Ref(); }

private:
    T* ptr_ = nullptr;
    std::shared_ptr<bool> alive_;
};

}  // namespace eng
