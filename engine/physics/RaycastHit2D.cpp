/*
 * Reaches a hit's body and transform through its collider, and returns null for a miss.
 */
#include "engine/physics/RaycastHit2D.h"

#include "engine/physics/Collider2D.h"

namespace eng {

Rigidbody2D* RaycastHit2D::GetRigidbody() const { return collider ? collider->AttachedRigidbody() : nullptr; }

Transform* RaycastHit2D::GetTransform() const { return collider ? &collider->GetTransform() : nullptr; }

}  // namespace eng
