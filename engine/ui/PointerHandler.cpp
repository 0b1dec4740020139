/*
 * Searches an object, then its parents, for the first live, enabled handler sharing at least one
 * requested kind bit; a null start gives null.
 */
#include "engine/ui/PointerHandler.h"

#include "engine/core/Object.h"

namespace eng {

PointerHandler* PointerHandler::Find(Object* from, unsigned kinds) {
    for (Transform* t = from ? &from->GetTransform() : nullptr; t; t = t->Parent()) {
        for (auto& c : t->GetObject().Components()) {
            auto* h = dynamic_cast<PointerHandler*>(c.get());
            if (h && !h->IsDestroying() && h->IsActiveAndEnabled() && (h->PointerKinds() & kinds)) return h;
        }
    }
    return nullptr;
}

}  // namespace eng
