#pragma once
// Private: keeps bodies and transforms in step. Transforms are plain fields, so a move by
// game code shows as a difference from what the physics last wrote; such bodies and static
// colliders are teleported before the step. After it, moving bodies write back.
namespace eng::detail {

class WorldImpl;

class TransformSync {
public:
    // Teleports moved bodies and colliders, re-attaches and re-shapes colliders, re-filters
    // colliders whose object changed layer.
    static void Pull(WorldImpl& impl);
    // Just before the step: pending MovePosition calls, start placements.
    static void BeginStep(WorldImpl& impl, float dt);
    // Just after: placements back to the transforms, interpolation history.
    static void Push(WorldImpl& impl);
    // Drawn offsets of interpolated bodies, alpha in [0, 1] between the last two steps.
    static void Interpolate(WorldImpl& impl, float alpha);

private:
    static void PullBodies(WorldImpl& impl);
    static void PullColliders(WorldImpl& impl);
};

}  // namespace eng::detail
