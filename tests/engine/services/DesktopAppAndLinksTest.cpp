// App facts and address opening on the desktop.
#include <gtest/gtest.h>

#include <cstdlib>

#include "BuildSettings.h"
#include "engine/core/Log.h"
#include "engine/services/DesktopAppInfo.h"
#include "engine/services/DesktopUrlOpener.h"

namespace eng {
namespace {

struct AddressCase {
    const char* address;
    const char* opened;  // null: refused
};

class DesktopUrlOpenerTest : public ::testing::TestWithParam<AddressCase> {};

TEST_P(DesktopUrlOpenerTest, OnlyWebAndStoreAddressesAreOpened) {
    std::vector<std::string> launched;
    // A recorder stands in for the launcher, so no browser starts and the test sees the exact
    // address handed over.
    DesktopUrlOpener opener([&](const std::string& a) {
        launched.push_back(a);
        return true;
    });
    Log::SetQuiet(true);
    const bool opened = opener.OpenURL(GetParam().address);
    Log::SetQuiet(false);
    if (GetParam().opened == nullptr) {
        EXPECT_FALSE(opened);
        // A refused address must not reach the launcher at all, which a false result alone would
        // not show.
        EXPECT_TRUE(launched.empty());
    } else {
        EXPECT_TRUE(opened);
        EXPECT_EQ(launched, std::vector<std::string>{GetParam().opened});
    }
}

// AddressCase keeps the raw pointer from c_str(), so this string has to live at namespace scope
// and stay unchanged; a temporary would leave the case with a dangling pointer.
const std::string StorePage = std::string(settings::StorePageUrl) + "com.maker.other_game";

// Web addresses pass through unchanged, a scheme in capitals included, while a market address
// becomes the store page for its id. The null cases cover an empty id or one with foreign
// characters, other schemes, a missing host, and blanks or line breaks inside the address.
INSTANTIATE_TEST_SUITE_P(
    Addresses, DesktopUrlOpenerTest,
    ::testing::Values(AddressCase{"https://example.com/privacy", "https://example.com/privacy"},
                      AddressCase{"HTTP://example.com", "HTTP://example.com"},
                      AddressCase{"market://details?id=com.maker.other_game", StorePage.c_str()},
                      AddressCase{"market://details?id=com.x;rm -rf", nullptr},
                      AddressCase{"market://details?id=", nullptr},
                      AddressCase{"file:///etc/passwd", nullptr}, AddressCase{"javascript:alert(1)", nullptr},
                      AddressCase{"https://", nullptr}, AddressCase{"https:///path", nullptr},
                      AddressCase{"https://a.com/x y", nullptr},
                      AddressCase{"https://a.com/\n--option", nullptr}, AddressCase{"", nullptr},
                      AddressCase{"-https://a.com", nullptr}));

TEST(DesktopUrlOpener, StorePageNeedsAnAppIdentifierAndReportsTheLaunchersAnswer) {
    std::vector<std::string> launched;
    bool launcherAnswer = false;
    DesktopUrlOpener opener([&](const std::string& a) {
        launched.push_back(a);
        return launcherAnswer;
    });
    Log::SetQuiet(true);
    EXPECT_FALSE(opener.OpenStorePage("../evil"));
    EXPECT_FALSE(opener.OpenStorePage(".com.x"));
    Log::SetQuiet(false);
    EXPECT_FALSE(opener.OpenStorePage("com.tessaron.game"));  // the browser could not be started
    launcherAnswer = true;
    EXPECT_TRUE(opener.OpenStorePage("com.tessaron.game"));
    // The two malformed identifiers never got as far as the launcher, so only the failed and the
    // successful start are counted.
    EXPECT_EQ(launched.size(), 2u);
    EXPECT_EQ(launched.back(), std::string(settings::StorePageUrl) + "com.tessaron.game");
}

TEST(DesktopAppInfo, VersionAndIdentifierComeFromTheBuild) {
    DesktopAppInfo info("en");
    EXPECT_EQ(info.AppVersion(), settings::AppVersion);
    EXPECT_EQ(info.AppIdentifier(), settings::AppIdentifier);
}

// A code may be in capitals or carry a region after _ or -, so pt_BR gives Portuguese. A full name
// passes through even when unknown, as Klingon does, whereas LanguageName answers an unknown code
// with an empty string.
TEST(DesktopAppInfo, LanguageOverrideTakesCodesAndNames) {
    const std::pair<const char*, const char*> cases[] = {
        {"ru", "Russian"},      {"pt_BR", "Portuguese"}, {"de-AT", "German"},    {"EN", "English"},
        {"russian", "Russian"}, {"Hindi", "Hindi"},      {"Klingon", "Klingon"},
    };
    for (const auto& [given, expected] : cases)
        EXPECT_EQ(DesktopAppInfo(given).SystemLanguage(), expected) << given;
    EXPECT_EQ(DesktopAppInfo::LanguageName("xx"), "");
}

TEST(DesktopAppInfo, SystemLanguageFollowsTheLocaleOfTheEnvironment) {
    const char* saved[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    std::vector<std::pair<std::string, std::string>> restore;
    for (const char* name : saved) {
        // The value is copied into a std::string before unsetenv, which may invalidate the pointer
        // from getenv. All four names are cleared so that LANG alone decides the result.
        if (const char* value = std::getenv(name)) restore.emplace_back(name, value);
        ::unsetenv(name);
    }
    ::setenv("LANG", "ru_RU.UTF-8", 1);
    EXPECT_EQ(DesktopAppInfo().SystemLanguage(), "Russian");
    ::setenv("LANG", "C", 1);  // no language at all
    EXPECT_EQ(DesktopAppInfo().SystemLanguage(), "Unknown");
    ::unsetenv("LANG");
    // Variables that were absent at the start stay absent. The checks above are EXPECT rather than
    // ASSERT, so a failure still reaches this loop and later tests get their environment back.
    for (const auto& [name, value] : restore) ::setenv(name.c_str(), value.c_str(), 1);
}

}  // namespace
}  // namespace eng
