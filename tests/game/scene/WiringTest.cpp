// The scene build checks its own wiring: a reference a builder forgot stops the program with its
// name instead of switching a subsystem off in silence.
#include <gtest/gtest.h>

#include "game/core/Manager.h"
#include "game/play/Platform.h"
#include "tests/game/scene/SceneFixture.h"

namespace {

class WiringTest : public SceneFixture {};

TEST_F(WiringTest, AForgottenReferenceStopsTheBuildNamingIt) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    Build();
    GameScene::CheckWiring(parts);  // the real build is complete
    Killzone* killzone = parts.manager->killzone;
    parts.manager->killzone = nullptr;
    EXPECT_DEATH(GameScene::CheckWiring(parts), "scene wiring: Manager.killzone is not set");
    parts.manager->killzone = killzone;
    parts.manager->platform->magnet = nullptr;
    EXPECT_DEATH(GameScene::CheckWiring(parts), "scene wiring: Platform.magnet is not set");
}

}  // namespace
