#pragma once
// The game's one door to the advertising service: interstitials between levels, rewarded adverts
// (a life, a continue, crystals, a roulette spin) and the banner of the win screen. Every request
// tries the default network first and then the fallback network's named placement.
//
// The caller says what to do when the advert has finished and, for a rewarded advert, when it was
// skipped. Exactly one of the two runs, once, and then both are forgotten: a newer request drops
// the older one's callbacks, and a late or repeated event of the service runs nothing. When
// neither network can show anything the service sends no event at all, so the request is settled
// at once: an interstitial counts as finished (the level must still start), a rewarded advert as
// skipped (nothing was earned).
//
// `isPaid` turns interstitials and banners off; rewarded adverts stay, the player asks for them.
#include <functional>

#include "engine/core/Component.h"
#include "engine/services/Adverts.h"

class ADSControl : public eng::Component {
public:
    static constexpr const char* InterstitialPlacement = "Interstitial";
    static constexpr const char* RewardedPlacement = "Rewarded";
    static constexpr const char* BannerPlacement = "Banner";

    // `BannerAdsPositionCustom`: where the banner goes.
    enum class BannerAdsPositionCustom { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight };

    static inline ADSControl* _inst = nullptr;

    // `adverts` none: no advertising service, every request settles at once.
    explicit ADSControl(eng::Adverts* service) : adverts(service) {}

    bool isPaid = false;
    eng::Adverts* adverts;
    std::function<void()> OnFinish;
    std::function<void()> OnSkip;

    // Publishes `_inst` and subscribes to the service's events.
    void Awake() override;
    void OnDestroy() override;

    static void ShowInterstitial(std::function<void()> finish);
    static bool IsInterstitialAdReady();
    static void ShowRewarded(std::function<void()> finish, std::function<void()> skip = {});
    static bool IsReadyRewarded();
    static void ShowBanner(int custom);
    static void ShowBanner(BannerAdsPositionCustom custom) { ShowBanner(static_cast<int>(custom)); }
    static void HideBanner();
    // The position of `custom` (1..5 as given; anything else: Top).
    static eng::BannerPosition AdPosition(int custom);
    // Run the pending finish (respectively skip) callback, then forget both.
    static void Finish();
    static void Clear();

private:
    bool DefaultHasAdvert() const;
};
