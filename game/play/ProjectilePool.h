#pragma once
// A pool of projectiles made from one inactive template: a projectile is free while its object
// is switched off, Get hands out the last free one (or makes a new copy when none is free), and
// the pool grows on demand and never shrinks. Reserve up front so play itself never allocates.
//
// T provides `static T* Instantiate(const T& original)` (an inactive copy) and GetObject().
// The paddle's gun bullets live in one; the boss fights keep their rockets and plasma shots in
// two more.
#include <cstddef>
#include <vector>

#include "engine/core/Object.h"

template <class T>
class ProjectilePool {
public:
    const T* original = nullptr;  // the template; none: the pool hands out nothing
    std::vector<T*> items;

    void Reserve(std::size_t count) {
        items.reserve(count);
        while (original && items.size() < count) items.push_back(T::Instantiate(*original));
    }
    // A switched-off projectile, the last of the list first; the caller switches it on.
    T* Get() {
        for (auto it = items.rbegin(); it != items.rend(); ++it)
            if (!(*it)->GetObject().ActiveSelf()) return *it;
        if (!original) return nullptr;
        items.push_back(T::Instantiate(*original));
        return items.back();
    }
    int ActiveCount() const {
        int n = 0;
        for (const T* t : items) n += t->GetObject().ActiveSelf() ? 1 : 0;
        return n;
    }
    template <class F>
    void ForEachActive(F&& f) {
        for (T* t : items)
            if (t->GetObject().ActiveSelf()) f(*t);
    }
};
