/*
 * Answers each query straight from a public field, so a test changes an answer by assigning to it;
 * nothing is queued, and Tick has no work.
 */
#pragma once
// App facts for tests: fields.
#include <string>

#include "engine/services/AppInfo.h"

namespace eng {

class TestAppInfo : public AppInfo {
public:
    std::string version = "1.0.0";
    std::string identifier = "com.example.test";
    std::string language = "English";

    void Tick(float) override {}
    std::string AppVersion() const override { return version; }
    std::string AppIdentifier() const override { return identifier; }
    std::string SystemLanguage() const override { return language; }
};

}  // namespace eng
