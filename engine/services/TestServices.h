#pragma once
// The test backends as one Services bundle, with typed pointers so a test can set answers and
// read what was asked. The pointers stay valid as long as `services`, also after a move.
#include "engine/services/Services.h"
#include "engine/services/TestAdverts.h"
#include "engine/services/TestAnalytics.h"
#include "engine/services/TestAppInfo.h"
#include "engine/services/TestCrashReports.h"
#include "engine/services/TestGameServices.h"
#include "engine/services/TestNativeAlert.h"
#include "engine/services/TestNotifications.h"
#include "engine/services/TestPrivacyConsent.h"
#include "engine/services/TestSavedGames.h"
#include "engine/services/TestUrlOpener.h"

namespace eng {

struct TestServices {
    Services services;
    TestGameServices* gameServices = nullptr;
    TestSavedGames* savedGames = nullptr;
    TestAdverts* adverts = nullptr;
    TestPrivacyConsent* consent = nullptr;
    TestNotifications* notifications = nullptr;
    TestCrashReports* crashReports = nullptr;
    TestAnalytics* analytics = nullptr;
    TestNativeAlert* nativeAlert = nullptr;
    TestUrlOpener* urlOpener = nullptr;
    TestAppInfo* appInfo = nullptr;
};

}  // namespace eng
