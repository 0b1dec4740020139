#pragma once
// Address opening for tests: records what would have been opened; `opens` is the answer.
#include <string>
#include <vector>

#include "engine/services/UrlOpener.h"

namespace eng {

class TestUrlOpener : public UrlOpener {
public:
    bool opens = true;
    std::vector<std::string> addresses;
    std::vector<std::string> storePages;

    void Tick(float) override {}
    bool OpenURL(std::string_view address) override {
        addresses.emplace_back(address);
        return opens;
    }
    bool OpenStorePage(std::string_view appIdentifier) override {
        storePages.emplace_back(appIdentifier);
        return opens;
    }
};

}  // namespace eng
