#pragma once
// The advertising service: interstitial, rewarded and banner adverts from a default network
// and a fallback network whose adverts are addressed by placement name. Completion and skip
// are events the game subscribes to once; they arrive from Tick.
#include <functional>
#include <string_view>

#include "engine/services/Service.h"

namespace eng {

enum class AdNetwork { Default, Fallback };
enum class BannerPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight };
enum class BannerSize { Standard, Smart };  // Smart: full-width adaptive

struct AdvertEvents {
    std::function<void(AdNetwork)> interstitialCompleted;
    std::function<void(AdNetwork)> rewardedCompleted;
    std::function<void(AdNetwork)> rewardedSkipped;
};

class Adverts : public Service {
public:
    // Replaces earlier handlers.
    virtual void Subscribe(AdvertEvents events) = 0;

    // `placement` is ignored by the default network and required by the fallback network.
    virtual bool IsInterstitialReady(AdNetwork network, std::string_view placement = {}) const = 0;
    virtual bool IsRewardedReady(AdNetwork network, std::string_view placement = {}) const = 0;
    // False when nothing could be shown (not ready, or another advert is on screen): then no
    // completion or skip event follows, so the caller must not wait for one.
    virtual bool ShowInterstitial(AdNetwork network, std::string_view placement = {}) = 0;
    virtual bool ShowRewarded(AdNetwork network, std::string_view placement = {}) = 0;

    virtual void ShowBanner(AdNetwork network, std::string_view placement, BannerPosition position,
                            BannerSize size) = 0;
    virtual void DestroyBanner(AdNetwork network, std::string_view placement = {}) = 0;
    virtual bool IsBannerShown(AdNetwork network) const = 0;
};

}  // namespace eng
