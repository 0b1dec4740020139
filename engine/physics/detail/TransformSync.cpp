/*
 * Carries placements both ways between transforms and Box2D bodies around a physics step. Pull
 * copies moves made on the transforms into the bodies, BeginStep notes where each live body
 * starts, Push writes moved bodies back out, and Interpolate turns the last two positions into a
 * drawn offset. They share the state structs of bodies and colliders: lastPos and lastRot hold the
 * placement on which both sides last agreed. Push compares with the start values, so BeginStep has
 * to run just before the world steps and Push just after.
 */
#include "engine/physics/detail/TransformSync.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>

#include "engine/core/Object.h"
#include "engine/physics/detail/Box2DConvert.h"
#include "engine/physics/detail/ColliderLink.h"
#include "engine/physics/detail/PhysicsAccess.h"
#include "engine/physics/detail/WorldImpl.h"

namespace eng::detail {

namespace {

// World placement of transforms that mostly share a parent (the blocks of a board): the
// parent's matrix is worked out once per run of siblings. Same arithmetic as Transform's
// own Position/Rotation/LossyScale, so results compare exactly with what those return.
class PoseReader {
public:
    struct Pose {
        Vec2 position;
        float rotation;
        Vec2 scale;
    };

    Pose Read(const Transform& t) {
        const Transform* parent = t.Parent();
        if (!parent) return {t.localPosition, t.localRotation, t.localScale};
        // The cache is keyed by the parent's address and does not notice a parent that moves, so
        // each pass over the world makes its own reader.
        if (parent != parent_) {
            parent_ = parent;
            matrix_ = parent->LocalToWorld();
            rotation_ = parent->Rotation();
            scale_ = parent->LossyScale();
        }
        // For example, a parent turned 30 with scale (2, 1) and a child turned 15 with scale (3,
        // 1) give 45 and (6, 1).
        return {matrix_.Apply(t.localPosition),
                rotation_ + t.localRotation,
                {scale_.x * t.localScale.x, scale_.y * t.localScale.y}};
    }

private:
    const Transform* parent_ = nullptr;
    Affine matrix_;
    float rotation_ = 0;
    Vec2 scale_;
};

}  // namespace

void TransformSync::Pull(WorldImpl& impl) {
    // Attachments are settled first because PullColliders chooses how to build a collider's frame
    // from the body it is attached to.
    if (impl.attachmentsDirty) {
        impl.attachmentsDirty = false;
        for (size_t i = 0; i < impl.colliders.size(); ++i) ColliderLink::Reattach(impl, *impl.colliders[i]);
    }
    PullBodies(impl);
    PullColliders(impl);
}

void TransformSync::PullBodies(WorldImpl& impl) {
    PoseReader poses;
    for (Rigidbody2D* rb : impl.bodies) {
        BodyState& st = *PhysicsAccess::State(*rb);
        // A disabled body may lag behind its transform: WorldImpl::EnableBody reads the placement
        // afresh when it turns the body on.
        if (!st.body->IsEnabled()) continue;
        PoseReader::Pose pose = poses.Read(rb->GetTransform());
        Vec2 pos = pose.position;
        float rot = pose.rotation;
        // Leaving an unmoved body alone also spares its angle the trip through degrees, which
        // could shift it by a rounding error.
        if (pos == st.lastPos && rot == st.lastRot) continue;
        st.body->SetTransform(ToB2(pos), ToRadians(rot));
        // Setting both history positions makes their difference zero, so a teleport is not drawn
        // as a slide.
        st.lastPos = st.prevPos = st.currPos = pos;
        st.lastRot = rot;
    }
}

void TransformSync::PullColliders(WorldImpl& impl) {
    PoseReader poses;
    for (size_t i = 0; i < impl.colliders.size(); ++i) {
        Collider2D& c = *impl.colliders[i];
        ColliderState& st = *PhysicsAccess::State(c);
        const Transform& t = c.GetTransform();
        // True for a collider with a static body of its own and for one on the same object as its
        // Rigidbody2D. In both cases only the object's scale shapes the frame; otherwise its place
        // inside the body counts too.
        bool onOwnObject = !st.attached || &st.attached->GetTransform() == &t;
        // Moved out from under its body (a part thrown off), or its parent changed.
        if (t.Parent() != st.parentSeen || (!onOwnObject && !t.IsChildOf(st.attached->GetTransform()))) {
            ColliderLink::Reattach(impl, c);
            // Reattach may have picked another body, so the answer is worked out again.
            onOwnObject = !st.attached || &st.attached->GetTransform() == &t;
        }
        if (!st.fixture) continue;
        Affine frame;
        if (onOwnObject) {
            PoseReader::Pose pose = poses.Read(t);
            // Only an unattached collider is teleported here; an attached one travels with the
            // body that PullBodies has already placed.
            if (!st.attached && (pose.position != st.lastPos || pose.rotation != st.lastRot)) {
                st.ownBody->SetTransform(ToB2(pose.position), ToRadians(pose.rotation));
                st.lastPos = pose.position;
                st.lastRot = pose.rotation;
            }
            frame = ColliderLink::ScaleFrame(pose.scale);  // as FrameInBody builds it
        } else {
            frame = ColliderLink::FrameInBody(c, st.attached);
        }
        // A new scale or a shift inside the body both show up as a different frame, so the shape
        // is rebuilt only when one of them changed.
        if (!ColliderLink::SameFrame(frame, st.rel)) ColliderLink::Reshape(impl, c);
        if (c.GetObject().layer != st.layer) {
            st.layer = c.GetObject().layer;
            // Box2D keeps its earlier filter decision for a touching pair until the fixture is
            // refiltered.
            st.fixture->Refilter();
        }
    }
}

void TransformSync::BeginStep(WorldImpl& impl, float dt) {
    for (Rigidbody2D* rb : impl.bodies) {
        BodyState& st = *PhysicsAccess::State(*rb);
        b2Body* body = st.body;
        if (!body->IsEnabled()) continue;
        // A pending move becomes the velocity that covers the gap in one step: 0.5 units with dt
        // 0.02 gives 25 units per second. The body's own velocity is kept aside for Push to
        // restore.
        if (st.hasMove && dt > 0 && body->GetType() != b2_staticBody) {
            st.savedVelocity = body->GetLinearVelocity();
            body->SetLinearVelocity((1.0f / dt) * (ToB2(st.moveTarget) - body->GetPosition()));
        } else {
            // Dropped here, or Push would restore a velocity that was not saved for this step.
            st.hasMove = false;
        }
        st.startPos = body->GetPosition();
        st.startAngle = body->GetAngle();
    }
}

void TransformSync::Push(WorldImpl& impl) {
    for (Rigidbody2D* rb : impl.bodies) {
        BodyState& st = *PhysicsAccess::State(*rb);
        b2Body* body = st.body;
        if (!body->IsEnabled() || body->GetType() == b2_staticBody) continue;
        if (st.hasMove) {
            // The borrowed velocity was meant for one step; left in place, the body would keep
            // flying.
            body->SetLinearVelocity(st.savedVelocity);
            st.hasMove = false;
        }
        st.prevPos = st.currPos;
        // Exact comparison is intended: a body the step left alone keeps its transform values bit
        // for bit.
        bool moved = body->GetPosition() != st.startPos;
        bool turned = body->GetAngle() != st.startAngle;
        if (moved || turned) {
            // Written through the transform, then read back: the next comparison is exact.
            Transform& t = rb->GetTransform();
            if (moved) t.SetPosition(FromB2(body->GetPosition()));
            if (turned) t.SetRotation(ToDegrees(body->GetAngle()));
            st.lastPos = t.Position();
            st.lastRot = t.Rotation();
        }
        st.currPos = st.lastPos;
        // Without movement the two positions must match, or a resting body would be drawn with the
        // offset of an earlier step.
        if (!moved) st.prevPos = st.currPos;
    }
}

void TransformSync::Interpolate(WorldImpl& impl, float alpha) {
    for (Rigidbody2D* rb : impl.bodies) {
        BodyState& st = *PhysicsAccess::State(*rb);
        Transform& t = rb->GetTransform();
        bool on = rb->Interpolation() == RigidbodyInterpolation2D::Interpolate && st.body->IsEnabled() &&
                  st.body->GetType() != b2_staticBody;
        if (!on) {
            // offsetSet marks an offset written here, so one set by other code on a body that does
            // not interpolate is left as it is.
            if (st.offsetSet) t.renderOffset = {};
            st.offsetSet = false;
            continue;
        }
        // Moved by game code since the step: draw it where it is.
        bool teleported = t.Position() != st.lastPos;
        // With prevPos.x 1.0, currPos.x 1.2 and alpha 0.25 the offset is -0.2 * 0.75 = -0.15, so
        // the body is drawn at 1.05.
        t.renderOffset = teleported ? Vec2{} : (st.prevPos - st.currPos) * (1.0f - alpha);
        st.offsetSet = true;
    }
}

}  // namespace eng::detail
