// Two installs of the game on one player's account: two private folders with their own
// preference stores, one cloud folder (the desktop's stand-in for the account, `--cloud-dir`).
// Played in turn, each start picks up the other's newer progress and each save hands its own on.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/io/Preferences.h"
#include "engine/services/DesktopServiceOptions.h"
#include "engine/services/GameServices.h"
#include "engine/services/ServiceFactory.h"
#include "engine/services/Services.h"
#include "game/progress/GameGPS.h"
#include "game/progress/GameGPSLoader.h"
#include "tests/support/TempFolder.h"

namespace {

class CloudDevicesTest : public ::testing::Test {
protected:
    void TearDown() override { GameGPS::Reset(); }

    // One run of the game on a device: its services signed in, the profile loaded through the
    // loader as the start does, the cloud's answers delivered.
    struct Run {
        eng::Services services;
        std::unique_ptr<eng::Preferences> prefs;
        eng::Time clock;
        eng::Scene scene;
        int completes = 0;

        Run(const std::filesystem::path& device, const std::filesystem::path& cloud) {
            std::filesystem::create_directories(device);
            eng::DesktopServiceOptions options;
            options.storageDir = device;
            options.cloudDir = cloud;
            services = eng::ServiceFactory::MakeDesktop(options);
            services.Tick(0.1f);  // signed in
            GameGPS::Reset();
            prefs = std::make_unique<eng::Preferences>(device / "prefs.json");
            GameGPS::Attach(prefs.get(), &clock);
            GameGPS::AttachCloud(services.gameServices.get(), services.savedGames.get());
            auto* loader = scene.CreateObject("GameGPSLoader").AddComponent<GameGPSLoader>();
            loader->gameServices = services.gameServices.get();
            loader->complete.Add([this] { ++completes; });
            loader->Init();
            for (int i = 0; i < 10 && !loader->isComplete; ++i) services.Tick(0.1f);
        }
        // Plays for `seconds` and saves; the cloud write is delivered.
        void PlayAndSave(float seconds) {
            clock.realtimeSinceStartup = seconds;
            ASSERT_TRUE(GameGPS::Save());
            for (int i = 0; i < 10; ++i) services.Tick(0.1f);
        }
    };

    TempFolder folder;
    std::filesystem::path phone = folder / "phone", tablet = folder / "tablet", cloud = folder / "account";
};

TEST_F(CloudDevicesTest, TwoDevicesPlayingInTurnEndWithTheNewerProgressOnBoth) {
    {
        Run first(phone, cloud);
        ASSERT_TRUE(first.services.gameServices->IsInitialized());
        EXPECT_EQ(first.completes, 1);
        GameGPS::SetInt("lvlID", 5);
        ASSERT_NO_FATAL_FAILURE(first.PlayAndSave(30));
    }
    {
        Run second(tablet, cloud);
        EXPECT_EQ(second.completes, 1);
        EXPECT_EQ(GameGPS::GetInt("lvlID", 1), 5) << "the tablet's first start takes the phone's progress";
        GameGPS::SetInt("lvlID", 9);
        ASSERT_NO_FATAL_FAILURE(second.PlayAndSave(12));
    }
    {
        Run again(phone, cloud);
        EXPECT_EQ(again.completes, 1);
        EXPECT_EQ(GameGPS::GetInt("lvlID", 1), 9) << "the phone's own copy is older than the tablet's";
        EXPECT_FLOAT_EQ(GameGPS::data.realtimeSinceStartup, 42);
        GameGPS::SetInt("lvlID", 10);
        ASSERT_NO_FATAL_FAILURE(again.PlayAndSave(3));
    }
    {
        Run last(tablet, cloud);
        EXPECT_EQ(GameGPS::GetInt("lvlID", 1), 10);
    }
}

TEST_F(CloudDevicesTest, ADamagedCloudFileLeavesEachDeviceItsOwnProgress) {
    {
        Run first(phone, cloud);
        GameGPS::SetInt("lvlID", 5);
        ASSERT_NO_FATAL_FAILURE(first.PlayAndSave(30));
    }
    // Every file of the account cut short.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(cloud))
        if (entry.is_regular_file()) std::filesystem::resize_file(entry.path(), entry.file_size() / 2);
    {
        Run again(phone, cloud);
        EXPECT_EQ(again.completes, 1);
        EXPECT_EQ(GameGPS::GetInt("lvlID", 1), 5) << "the local profile stays";
        ASSERT_NO_FATAL_FAILURE(again.PlayAndSave(1));
    }
    {
        Run other(tablet, cloud);
        EXPECT_EQ(other.completes, 1);
        EXPECT_EQ(GameGPS::GetInt("lvlID", 1), 5) << "the next save mended the cloud copy";
    }
}

}  // namespace
