// Block and item templates through the game's own readers: any JSON is read or refused with
// a reason, never a crash. One template object of each kind is reused for every input.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/core/Scene.h"
#include "engine/io/JsonText.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/core/BlockComp.h"
#include "game/core/Item.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static eng::Scene scene;
    static BlockComp* block = [] {
        scene.AddSystem<eng::PhysicsWorld>(scene);
        return BlockComp::Build(scene, nullptr, "block_fuzz", 10, {0.9f, 0.45f});
    }();
    static Item* item = Item::Build(scene, "item_fuzz", 11);
    std::optional<eng::Json> json =
        eng::JsonText::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!json) return 0;
    std::string error;
    if (!block->ReadTemplate(*json, nullptr, nullptr, error) && error.empty()) std::abort();
    error.clear();
    if (!item->ReadTemplate(*json, error) && error.empty()) std::abort();
    return 0;
}
