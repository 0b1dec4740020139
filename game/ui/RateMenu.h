#pragma once
// The rating request: offered when a player leaves a level in play after more than ten launches.
// Rating or declining both end it for good: the counter becomes -1 ("Rate" in the preferences).
#include <string>

#include "engine/core/Component.h"

namespace eng {
class Object;
class Preferences;
class UrlOpener;
}  // namespace eng

class RateMenu : public eng::Component {
public:
    static inline RateMenu* use = nullptr;
    static constexpr int AskAfter = 10;  // launches before the first request

    eng::Object* menu = nullptr;
    eng::Preferences* preferences = nullptr;
    eng::UrlOpener* urlOpener = nullptr;  // none: no store to open
    std::string appIdentifier;

    void Init();
    // The rule of the request: a counted launch past AskAfter, in a level in play.
    static bool Due(int rateCounter, bool inGame) { return rateCounter > AskAfter && inGame; }
    void Open();
    void ToMarket();
    void NoMarket();
    bool Shown() const;
};
