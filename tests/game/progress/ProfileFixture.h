#pragma once
// A profile store on a fresh private folder, with a clock the test sets, and an independent
// implementation of the stored form (straight on the crypto primitives) to check the format
// from outside.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BuildSettings.h"
#include "engine/core/Time.h"
#include "engine/crypto/Aes128Cbc.h"
#include "engine/crypto/Base64.h"
#include "engine/crypto/Pbkdf2.h"
#include "engine/crypto/Utf8.h"
#include "engine/io/Preferences.h"
#include "game/progress/GameGPS.h"
#include "tests/support/TempFolder.h"

class ProfileFixture : public ::testing::Test {
protected:
    void SetUp() override { NewRun(); }
    void TearDown() override { GameGPS::Reset(); }

    // A new run of the game on the same private folder.
    void NewRun() {
        GameGPS::Reset();
        prefs = std::make_unique<eng::Preferences>(dir / "prefs.json");
        clock = eng::Time{};
        GameGPS::Attach(prefs.get(), &clock);
    }
    void Load() {
        calls = 0;
        GameGPS::Initialize(false, [this] { ++calls; });
    }
    std::string Stored() const { return prefs->GetString(GameGPS::ProfileKey); }

    static std::vector<std::uint8_t> Key() {
        return eng::Pbkdf2::HmacSha1(eng::Utf8::AsBytes(settings::ProfilePassword),
                                     eng::Utf8::AsBytes(settings::SaltKey), 1000, 16);
    }
    // What another program following the stored form writes.
    static std::string ForeignEncrypt(const std::string& json) {
        std::vector<std::uint8_t> bytes(json.begin(), json.end());
        bytes.resize((bytes.size() + 15) / 16 * 16, 0);
        return eng::Base64::Encode(
            *eng::Aes128Cbc::Encrypt(Key(), eng::Utf8::AsBytes(settings::VIKey), bytes));
    }
    // How another program reads it: the padding must be zeros and the text UTF-8 JSON.
    static std::string ForeignDecrypt(const std::string& stored) {
        auto cipher = eng::Base64::Decode(stored);
        EXPECT_TRUE(cipher);
        if (!cipher) return {};
        EXPECT_EQ(cipher->size() % 16, 0u);
        auto plain = eng::Aes128Cbc::Decrypt(Key(), eng::Utf8::AsBytes(settings::VIKey), *cipher);
        EXPECT_TRUE(plain);
        std::string text(plain->begin(), plain->end());
        size_t end = text.find_last_not_of('\0');
        std::string json = end == std::string::npos ? std::string() : text.substr(0, end + 1);
        EXPECT_LT(text.size() - json.size(), 16u) << "more than one block of padding";
        return json;
    }

    TempFolder dir;
    std::unique_ptr<eng::Preferences> prefs;
    eng::Time clock;
    int calls = 0;
};
