// The loader raises its completion once, after the profile is in, and names the signed-in player.
#include <gtest/gtest.h>

#include "ProfileFixture.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/services/TestGameServices.h"
#include "game/progress/GameGPSLoader.h"

using GameGPSLoaderTest = ProfileFixture;

// Runs Init, OnLoaded and a second Init on a loader in a scene, and checks that complete is raised
// once with the stored profile already readable.
TEST_F(GameGPSLoaderTest, CompleteIsRaisedOnceWithTheProfileLoaded) {
    prefs->SetString(GameGPS::ProfileKey,
                     ForeignEncrypt("{\"items\":[{\"Key\":\"locID\",\"Value\":\"4\"}]}"));
    eng::Scene scene;
    auto* loader = scene.CreateObject("GameGPSLoader").AddComponent<GameGPSLoader>();
    eng::TestGameServices services;
    services.SignIn();
    loader->gameServices = &services;
    int raised = 0, locID = 0;
    // Added before Init so that the event cannot be missed. The default 1 differs from the stored
    // 4, so reading too early would show.
    loader->complete.Add([&] {
        ++raised;
        locID = GameGPS::GetInt("locID", 1);
    });
    std::vector<std::string> lines;
    int sink = eng::Log::AddSink([&](eng::LogLevel, std::string_view text) { lines.emplace_back(text); });
    loader->Init();
    loader->OnLoaded();
    loader->Init();
    // The sink writes to the local lines, so it is removed before they go out of scope.
    eng::Log::RemoveSink(sink);
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(loader->isComplete);
    EXPECT_EQ(locID, 4);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "GameServices: Tester"), lines.end());
}
