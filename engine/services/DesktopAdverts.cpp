/*
 * Simulates an advertising service with overlays and timers. Each pair of advert kind and network
 * has a slot that Tick loads; Show empties the slot and opens an overlay, and End closes it when
 * the time runs out or its button is pressed. End only queues the outcome, and the subscribed
 * handler runs when Tick delivers the queue, so without Tick no advert loads, times out or reports
 * back. Banners bypass the slots and stay until they are replaced, destroyed or the service goes
 * away.
 */
#include "engine/services/DesktopAdverts.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Log.h"

namespace eng {
namespace {

std::string NetworkLabel(AdNetwork network, std::string_view placement) {
    return network == AdNetwork::Default ? std::string("default network")
                                         : "fallback network, placement " + std::string(placement);
}

OverlayAnchor AnchorOf(BannerPosition position) {
    switch (position) {
        case BannerPosition::Top:
            return OverlayAnchor::Top;
        case BannerPosition::Bottom:
            return OverlayAnchor::Bottom;
        case BannerPosition::TopLeft:
            return OverlayAnchor::TopLeft;
        case BannerPosition::TopRight:
            return OverlayAnchor::TopRight;
        case BannerPosition::BottomLeft:
            return OverlayAnchor::BottomLeft;
        case BannerPosition::BottomRight:
            return OverlayAnchor::BottomRight;
    }
    return OverlayAnchor::Top;
}

// Rounds up, so 4.2 seconds reads as 5 and 0 appears only once the time is used up; negative time
// counts as 0.
int WholeSeconds(float seconds) { return static_cast<int>(std::ceil(std::max(seconds, 0.0f))); }

std::string SecondsLine(float seconds) { return "Closes in " + std::to_string(WholeSeconds(seconds)) + " s"; }

}  // namespace

DesktopAdverts::DesktopAdverts(ServiceOverlayQueue& overlays_, Options options_)
    : overlays(overlays_), options(options_) {
    for (Slot& slot : slots) {
        slot.loaded = options.slowSeconds <= 0;
        slot.loadLeft = options.slowSeconds;
    }
}

// The advert's button callback captures this object, so its overlay must not outlive it.
DesktopAdverts::~DesktopAdverts() {
    overlays.Close(showing.overlayId);
    for (int id : banners) overlays.Close(id);
}

// Kind picks the pair and network the place in it: interstitials use 0 and 1, rewarded adverts 2
// and 3, with the fallback network second.
int DesktopAdverts::Index(Kind kind, AdNetwork network) {
    return (kind == Kind::Rewarded ? 2 : 0) + (network == AdNetwork::Fallback ? 1 : 0);
}

DesktopAdverts::Slot& DesktopAdverts::SlotOf(Kind kind, AdNetwork network) {
    return slots[Index(kind, network)];
}

const DesktopAdverts::Slot& DesktopAdverts::SlotOf(Kind kind, AdNetwork network) const {
    return slots[Index(kind, network)];
}

void DesktopAdverts::Tick(float unscaledDt) {
    for (int i = 0; i < static_cast<int>(slots.size()); ++i) {
        Slot& slot = slots[i];
        // The advert on screen is the one its slot had loaded; loading the next starts when it closes.
        const bool onScreen = IsShowing() && Index(showing.kind, showing.network) == i;
        // With no load delay, loadLeft is already 0, so the slot fills on the first Tick that
        // finds its advert closed.
        if (slot.loaded || onScreen) continue;
        slot.loadLeft -= unscaledDt;
        if (slot.loadLeft <= 0) slot.loaded = true;
    }
    if (IsShowing()) {
        showing.timeLeft -= unscaledDt;
        if (ServiceOverlay* advert = overlays.Find(showing.overlayId)) {
            // The text changes once a second; rebuilding it every frame would allocate.
            if (WholeSeconds(showing.timeLeft) != WholeSeconds(advert->timeLeft))
                advert->lines.back() = SecondsLine(showing.timeLeft);
            // Stored after the comparison above, which needs the previous value: going from 4.02
            // to 3.98 changes the shown number from 5 to 4 and rewrites the last line.
            advert->timeLeft = std::max(showing.timeLeft, 0.0f);
        }
        if (showing.timeLeft <= 0) End(true);
    }
    // Delivering last lets an advert that timed out above report in the same Tick. Its slot was
    // passed over before it ended, so a handler asking at once for the same kind and network finds
    // it not ready.
    answers.Deliver();
}

// Banners need only this check; full-screen adverts also need a loaded slot.
bool DesktopAdverts::NetworkAvailable(AdNetwork network, std::string_view placement) const {
    if (options.unavailable) return false;
    if (network == AdNetwork::Default) return !options.defaultUnavailable;
    return !placement.empty();  // the fallback network serves named placements only
}

bool DesktopAdverts::IsReady(Kind kind, AdNetwork network, std::string_view placement) const {
    return NetworkAvailable(network, placement) && SlotOf(kind, network).loaded;
}

bool DesktopAdverts::IsInterstitialReady(AdNetwork network, std::string_view placement) const {
    return IsReady(Kind::Interstitial, network, placement);
}

bool DesktopAdverts::IsRewardedReady(AdNetwork network, std::string_view placement) const {
    return IsReady(Kind::Rewarded, network, placement);
}

bool DesktopAdverts::ShowInterstitial(AdNetwork network, std::string_view placement) {
    return Show(Kind::Interstitial, network, placement);
}

bool DesktopAdverts::ShowRewarded(AdNetwork network, std::string_view placement) {
    return Show(Kind::Rewarded, network, placement);
}

bool DesktopAdverts::Show(Kind kind, AdNetwork network, std::string_view placement) {
    const char* what = kind == Kind::Rewarded ? "rewarded" : "interstitial";
    // Readiness alone is not enough: another slot can be loaded while an advert is on screen.
    // Returning here queues no answer, as the interface promises.
    if (IsShowing() || !IsReady(kind, network, placement)) {
        Log::Warning(std::string("adverts: no ") + what + " advert to show on the " +
                     NetworkLabel(network, placement));
        return false;
    }
    Slot& slot = SlotOf(kind, network);
    // The loaded advert is used up now, but its replacement starts counting down only after this
    // one closes.
    slot.loaded = false;
    slot.loadLeft = options.slowSeconds;
    showing = Showing{0, kind, network, options.advertSeconds};

    ServiceOverlay advert;
    advert.kind = OverlayKind::Advert;
    advert.title = kind == Kind::Rewarded ? "Test advert: rewarded" : "Test advert: interstitial";
    // The countdown must stay the last line, because Tick rewrites lines.back().
    advert.lines = {NetworkLabel(network, placement), SecondsLine(options.advertSeconds)};
    advert.buttons = {{kind == Kind::Rewarded ? "Skip" : "Close"}};
    advert.timeLeft = options.advertSeconds;
    // Closing early skips a rewarded advert; an interstitial has nothing to earn.
    showing.overlayId =
        overlays.Open(std::move(advert), [this](int) { End(showing.kind == Kind::Interstitial); });
    return true;
}

// Shared by the timer, which passes true, and the button, which passes true only for an
// interstitial. For interstitials the flag makes no difference, as they have no skip event.
void DesktopAdverts::End(bool completed) {
    overlays.Close(showing.overlayId);
    // Copied before the reset because the queued answer still needs the kind and network. With the
    // state cleared first, a handler can already show another advert.
    const Showing ended = showing;
    showing = Showing{};
    // Queued rather than called, so a button press never runs game code from inside the overlay's
    // callback. The handler is looked up at delivery, not here.
    answers.Post([this, ended, completed] {
        const auto& handler = ended.kind == Kind::Interstitial ? handlers.interstitialCompleted
                              : completed                      ? handlers.rewardedCompleted
                                                               : handlers.rewardedSkipped;
        if (handler) handler(ended.network);
    });
}

void DesktopAdverts::ShowBanner(AdNetwork network, std::string_view placement, BannerPosition position,
                                BannerSize size) {
    // A refused request returns before the old banner is touched, so that one stays up.
    if (!NetworkAvailable(network, placement)) {
        Log::Warning("adverts: no banner on the " + NetworkLabel(network, placement));
        return;
    }
    // Each network has one banner, whatever the placement. The reference lets the new id overwrite
    // the old one after its overlay is closed.
    int& id = banners[network == AdNetwork::Fallback ? 1 : 0];
    overlays.Close(id);
    ServiceOverlay banner;
    banner.kind = OverlayKind::Banner;
    banner.anchor = AnchorOf(position);
    banner.title = "Test banner";
    banner.lines = {NetworkLabel(network, placement),
                    size == BannerSize::Smart ? "smart size" : "standard size"};
    banner.blocksInput = false;
    id = overlays.Open(std::move(banner), {});
}

// The placement is ignored, since the network alone identifies the banner. Resetting the id to 0
// marks that none is open.
void DesktopAdverts::DestroyBanner(AdNetwork network, std::string_view) {
    int& id = banners[network == AdNetwork::Fallback ? 1 : 0];
    overlays.Close(id);
    id = 0;
}

// Asks the overlay queue rather than trusting the stored id, which may name an overlay that is no
// longer there.
bool DesktopAdverts::IsBannerShown(AdNetwork network) const {
    return overlays.Find(banners[network == AdNetwork::Fallback ? 1 : 0]) != nullptr;
}

}  // namespace eng
