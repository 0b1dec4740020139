/*
 * Forwards object and transform lookups to the other collider, so `collider` must be set before
 * either is called.
 */
#include "engine/physics/Collision2D.h"

#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"

namespace eng {

Object& Collision2D::GetObject() const { return collider->GetObject(); }

Transform& Collision2D::GetTransform() const { return collider->GetTransform(); }

}  // namespace eng
