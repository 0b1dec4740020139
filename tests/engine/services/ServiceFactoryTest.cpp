/*
 * Checks how complete sets of services are put together and how command-line flags fill the
 * desktop options. The desktop set is driven through its interfaces, with one Tick on the bundle
 * moving all the backends it exercises and delivering their answers. The test set also hands out
 * typed pointers to the same objects. Flags are read by a loop that relies on the count of
 * arguments used, where zero means not recognised and a negative value means refused.
 */
#include <gtest/gtest.h>

#include "TempFolder.h"
#include "engine/core/Log.h"
#include "engine/services/CloudSnapshot.h"
#include "engine/services/ServiceFactory.h"
#include "engine/services/ServiceFlags.h"

namespace eng {
namespace {

TEST(ServiceFactory, DesktopBundleWorksThroughItsInterfacesAndOneTick) {
    TempFolder folder;
    DesktopServiceOptions options;
    options.storageDir = folder.path / "private";
    options.advertSeconds = 1;
    Services services = ServiceFactory::MakeDesktop(options);

    std::optional<DependencyStatus> crash;
    // The crash check and the sign-in both finish in the single Tick below, which shows that the
    // bundle forwards its Tick to more than one backend.
    services.crashReports->CheckAndFixDependenciesAsync([&](DependencyStatus s) { crash = s; });
    EXPECT_FALSE(services.gameServices->IsInitialized());
    services.Tick(0.016f);
    EXPECT_EQ(crash, DependencyStatus::Available);
    EXPECT_TRUE(services.gameServices->IsInitialized());

    // Cloud saves default to "<storage>/cloud" and need the bundle's own sign-in.
    std::string error = "no answer";
    // The write is started inside the open callback, because it needs the opened game that is
    // handed over there. The initial "no answer" makes a callback that never runs differ from one
    // that reports success with an empty error.
    services.savedGames->OpenWithAutomaticConflictResolution(
        "profile", ConflictResolution::LongestPlaytime, [&](const SavedGame& game, const std::string& e) {
            error = e;
            services.savedGames->WriteData(game, {1, 2, 3}, {},
                                           [&](const SavedGame&, const std::string& e2) { error = e2; });
        });
    // The first Tick delivers the open answer, which starts the write; the second gives the
    // write's own answer a chance to arrive.
    services.Tick(0.016f);
    services.Tick(0.016f);
    EXPECT_EQ(error, "");
    EXPECT_FALSE(
        CloudSnapshot::ReadAll(CloudSnapshot::FolderOf(options.storageDir / "cloud", "profile")).empty());

    // Every on-screen part lands on the one shared overlay queue.
    services.adverts->ShowRewarded(AdNetwork::Default);
    // An empty callback is passed here, as the test counts overlays and does not wait for an
    // answer.
    services.nativeAlert->ShowTwoButtonAlert("t", "m", "No", "Yes", {});
    services.gameServices->ShowAchievementsUI();
    EXPECT_EQ(services.overlays->Count(), 3u);
    // The advert lasts 1 second, so a Tick of 1.5 takes it past its end. The count drops from 3 to
    // 2, leaving the alert and the achievements panel open.
    services.Tick(1.5f);  // the advert ran out
    EXPECT_EQ(services.overlays->Count(), 2u);
}

TEST(ServiceFactory, DesktopOptionsReachTheBackends) {
    TempFolder folder;
    DesktopServiceOptions options;
    options.storageDir = folder.path;
    options.cloudDir = folder.path / "account";
    options.offline = true;
    options.adsUnavailable = true;
    options.language = "ru";
    Services services = ServiceFactory::MakeDesktop(options);
    // Even after five seconds the sign-in has not completed, since the offline option is set.
    services.Tick(5);
    EXPECT_FALSE(services.gameServices->IsInitialized());
    EXPECT_FALSE(services.adverts->IsRewardedReady(AdNetwork::Default));
    EXPECT_EQ(services.appInfo->SystemLanguage(), "Russian");
}

TEST(ServiceFactory, TestBundleHandsOutItsTypedBackends) {
    TestServices t = ServiceFactory::MakeTest();
    // Moving the bundle hands over ownership without moving the backends themselves, so the typed
    // pointers must still match the owning ones. They are valid only as long as the services in
    // the same bundle live.
    TestServices moved = std::move(t);
    Services& s = moved.services;
    EXPECT_EQ(s.gameServices.get(), moved.gameServices);
    EXPECT_EQ(s.savedGames.get(), moved.savedGames);
    EXPECT_EQ(s.adverts.get(), moved.adverts);
    EXPECT_EQ(s.consent.get(), moved.consent);
    EXPECT_EQ(s.notifications.get(), moved.notifications);
    EXPECT_EQ(s.crashReports.get(), moved.crashReports);
    EXPECT_EQ(s.analytics.get(), moved.analytics);
    EXPECT_EQ(s.nativeAlert.get(), moved.nativeAlert);
    EXPECT_EQ(s.urlOpener.get(), moved.urlOpener);
    EXPECT_EQ(s.appInfo.get(), moved.appInfo);
    ASSERT_NE(s.overlays, nullptr);
}

TEST(ServiceFlags, FlagsFillTheOptions) {
    const char* argv[] = {
        "tessaron",          "--cloud-dir", "/tmp/acc",  "--offline",         "--ads-slow=2.5",
        "--advert-seconds",  "3",           "--lang=ru", "--ads-unavailable", "--ads-default-unavailable",
        "--sign-in-seconds", "4",           "--windowed"};
    const int argc = static_cast<int>(std::size(argv));
    DesktopServiceOptions options;
    std::string error;
    std::vector<std::string> rest;
    // The step is the number of arguments used: at i = 1 "--cloud-dir" and its value take 2, so
    // the next round starts at 3, where "--offline" takes 1. Index 0 is the program name and is
    // skipped.
    for (int i = 1; i < argc;) {
        const int used = ServiceFlags::Consume(argc, argv, i, options, error);
        ASSERT_GE(used, 0) << error;
        // A result of 0 leaves the argument to the caller, which must advance by itself or the
        // loop would never end.
        if (used == 0) rest.push_back(argv[i++]);
        i += used;
    }
    EXPECT_EQ(options.cloudDir, "/tmp/acc");
    EXPECT_TRUE(options.offline);
    EXPECT_FLOAT_EQ(options.adsSlowSeconds, 2.5f);
    EXPECT_FLOAT_EQ(options.advertSeconds, 3);
    EXPECT_EQ(options.language, "ru");
    EXPECT_TRUE(options.adsUnavailable);
    EXPECT_TRUE(options.adsDefaultUnavailable);
    EXPECT_FLOAT_EQ(options.signInSeconds, 4);
    EXPECT_EQ(rest, std::vector<std::string>{"--windowed"});
}

TEST(ServiceFlags, BadValuesAreRefusedWithAReason) {
    const std::vector<std::vector<const char*>> bad = {
        {"--ads-slow"}, {"--ads-slow=-1"}, {"--ads-slow=fast"},       {"--advert-seconds=2s"},
        {"--lang="},    {"--cloud-dir"},   {"--sign-in-seconds=nan"},
    };
    // The cases cover a missing value, a negative one, plain text, trailing text after a number,
    // an empty value and "nan". Options are new in each round, so a slow time other than 0 would
    // mean that a refused value was stored.
    for (const auto& args : bad) {
        DesktopServiceOptions options;
        std::string error;
        EXPECT_EQ(ServiceFlags::Consume(static_cast<int>(args.size()), args.data(), 0, options, error), -1)
            << args[0];
        EXPECT_FALSE(error.empty()) << args[0];
        EXPECT_FLOAT_EQ(options.adsSlowSeconds, 0) << args[0];
    }
}

}  // namespace
}  // namespace eng
