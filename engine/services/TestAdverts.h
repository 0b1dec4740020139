#pragma once
// Adverts for tests: readiness per network is set by the test, shows are recorded, and the
// test ends the advert on screen with Complete or Skip (the event reaches the subscriber on
// the next Tick).
#include <array>
#include <string>
#include <vector>

#include "engine/services/Adverts.h"
#include "engine/services/CallbackQueue.h"

namespace eng {

class TestAdverts : public Adverts {
public:
    enum class Kind { Interstitial, Rewarded };
    struct Shown {
        Kind kind;
        AdNetwork network;
        std::string placement;
    };

    // Indexed by AdNetwork (Default 0, Fallback 1).
    std::array<bool, 2> interstitialReady{};
    std::array<bool, 2> rewardedReady{};
    std::array<bool, 2> bannerShown{};
    BannerPosition bannerPosition = BannerPosition::Top;
    BannerSize bannerSize = BannerSize::Standard;
    std::string bannerPlacement;
    std::vector<Shown> shown;

    static int Index(AdNetwork network) { return network == AdNetwork::Fallback ? 1 : 0; }
    void SetReady(AdNetwork network, bool ready) {
        interstitialReady[Index(network)] = rewardedReady[Index(network)] = ready;
    }

    // End the last shown advert. Complete works for both kinds, Skip for rewarded ones.
    void Complete();
    void Skip();

    void Tick(float) override { answers.Deliver(); }
    void Subscribe(AdvertEvents events) override { handlers = std::move(events); }
    bool IsInterstitialReady(AdNetwork network, std::string_view = {}) const override {
        return interstitialReady[Index(network)];
    }
    bool IsRewardedReady(AdNetwork network, std::string_view = {}) const override {
        return rewardedReady[Index(network)];
    }
    bool ShowInterstitial(AdNetwork network, std::string_view placement = {}) override;
    bool ShowRewarded(AdNetwork network, std::string_view placement = {}) override;
    void ShowBanner(AdNetwork network, std::string_view placement, BannerPosition position,
                    BannerSize size) override;
    void DestroyBanner(AdNetwork network, std::string_view = {}) override {
        bannerShown[Index(network)] = false;
    }
    bool IsBannerShown(AdNetwork network) const override { return bannerShown[Index(network)]; }

private:
    AdvertEvents handlers;
    CallbackQueue answers;
};

}  // namespace eng
