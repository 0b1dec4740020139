#pragma once
// Adverts on the desktop: a labelled test advert shown as an overlay for `advertSeconds`.
// It completes when its time has passed in Tick; a rewarded advert closed early ("Skip")
// counts as skipped, an interstitial closed early ("Close") as completed. Each advert needs
// `slowSeconds` to load, at start and again after every show. Flags make every network, or
// only the default one, unavailable, so the game's fallback path can be played.
#include <array>
#include <string>

#include "engine/services/Adverts.h"
#include "engine/services/CallbackQueue.h"
#include "engine/services/ServiceOverlayQueue.h"

namespace eng {

class DesktopAdverts : public Adverts {
public:
    struct Options {
        bool unavailable = false;
        bool defaultUnavailable = false;
        float slowSeconds = 0;
        float advertSeconds = 5;
    };

    DesktopAdverts(ServiceOverlayQueue& overlays, Options options);
    ~DesktopAdverts() override;

    void Tick(float unscaledDt) override;
    void Subscribe(AdvertEvents events) override { handlers = std::move(events); }
    bool IsInterstitialReady(AdNetwork network, std::string_view placement = {}) const override;
    bool IsRewardedReady(AdNetwork network, std::string_view placement = {}) const override;
    bool ShowInterstitial(AdNetwork network, std::string_view placement = {}) override;
    bool ShowRewarded(AdNetwork network, std::string_view placement = {}) override;
    void ShowBanner(AdNetwork network, std::string_view placement, BannerPosition position,
                    BannerSize size) override;
    void DestroyBanner(AdNetwork network, std::string_view placement = {}) override;
    bool IsBannerShown(AdNetwork network) const override;

    bool IsShowing() const { return showing.overlayId != 0; }

private:
    enum class Kind { Interstitial, Rewarded };
    struct Slot {
        bool loaded = false;
        float loadLeft = 0;
    };
    struct Showing {
        int overlayId = 0;
        Kind kind = Kind::Interstitial;
        AdNetwork network = AdNetwork::Default;
        float timeLeft = 0;
    };

    bool NetworkAvailable(AdNetwork network, std::string_view placement) const;
    bool IsReady(Kind kind, AdNetwork network, std::string_view placement) const;
    bool Show(Kind kind, AdNetwork network, std::string_view placement);
    void End(bool completed);
    Slot& SlotOf(Kind kind, AdNetwork network);
    const Slot& SlotOf(Kind kind, AdNetwork network) const;
    static int Index(Kind kind, AdNetwork network);

    ServiceOverlayQueue& overlays;
    Options options;
    AdvertEvents handlers;
    CallbackQueue answers;
    std::array<Slot, 4> slots;
    Showing showing;
    std::array<int, 2> banners{};  // overlay id per network
};

}  // namespace eng
