/*
 * Turns a request for an advert into a show call on the service and holds the caller's callbacks
 * until an outcome arrives. The static entry points work through _inst, so Awake has to run before
 * a request can reach the service. A show call stores the callbacks first; a service event, or a
 * failed show, then leads through Finish or Clear to RunAndForget, the one place that runs a
 * stored callback. There is a single pair of callback fields, so one request is pending at a time.
 */
#include "game/services/ADSControl.h"

#include <utility>

#include "engine/core/Log.h"

namespace {

using eng::AdNetwork;

// Takes both callbacks out before running one, so whatever the callback asks for (even a new
// advert) starts from a clean slate and nothing runs twice.
void RunAndForget(ADSControl& ads, bool finished) {
    std::function<void()> run = finished ? std::move(ads.OnFinish) : std::move(ads.OnSkip);
    // A moved-from std::function may still hold something, so both are emptied explicitly before
    // the call.
    ads.OnFinish = nullptr;
    ads.OnSkip = nullptr;
    if (run) run();
}

}  // namespace

void ADSControl::Awake() {
    _inst = this;
    if (!adverts) return;
    eng::AdvertEvents events;
    // The handlers capture nothing and go through _inst, so an event that arrives once _inst is
    // cleared does nothing.
    events.interstitialCompleted = [](AdNetwork) { Finish(); };
    events.rewardedCompleted = [](AdNetwork) { Finish(); };
    events.rewardedSkipped = [](AdNetwork) { Clear(); };
    adverts->Subscribe(std::move(events));
}

void ADSControl::OnDestroy() {
    if (adverts) adverts->Subscribe({});
    // Another instance may have taken over _inst since, and that one must stay published.
    if (_inst == this) _inst = nullptr;
}

void ADSControl::Finish() {
    if (_inst) RunAndForget(*_inst, true);
}

void ADSControl::Clear() {
    if (_inst) RunAndForget(*_inst, false);
}

void ADSControl::ShowInterstitial(std::function<void()> finish) {
    if (!_inst) {
        if (finish) finish();
        return;
    }
    ADSControl& ads = *_inst;
    ads.OnFinish = std::move(finish);
    // A skip callback left from an earlier rewarded request must not outlive it.
    ads.OnSkip = nullptr;
    // Checked after storing, because Finish runs what OnFinish holds.
    if (ads.isPaid) {
        Finish();
        return;
    }
    eng::Adverts* service = ads.adverts;
    const bool shown =
        service && (service->IsInterstitialReady(AdNetwork::Default)
                        ? service->ShowInterstitial(AdNetwork::Default)
                        : service->ShowInterstitial(AdNetwork::Fallback, InterstitialPlacement));
    if (!shown) {
        eng::Log::Warning("Adverts: no interstitial on any network; going on without it");
        Finish();
    }
}

bool ADSControl::IsInterstitialAdReady() {
    if (!_inst || !_inst->adverts) return false;
    return _inst->adverts->IsInterstitialReady(AdNetwork::Default) ||
           _inst->adverts->IsInterstitialReady(AdNetwork::Fallback, InterstitialPlacement);
}

void ADSControl::ShowRewarded(std::function<void()> finish, std::function<void()> skip) {
    // With no instance there is nowhere to keep the callbacks, so the request is settled here as
    // skipped.
    if (!_inst) {
        if (skip) skip();
        return;
    }
    ADSControl& ads = *_inst;
    ads.OnFinish = std::move(finish);
    ads.OnSkip = std::move(skip);
    eng::Adverts* service = ads.adverts;
    const bool shown = service && (service->IsRewardedReady(AdNetwork::Default)
                                       ? service->ShowRewarded(AdNetwork::Default)
                                       : service->ShowRewarded(AdNetwork::Fallback, RewardedPlacement));
    if (!shown) {
        eng::Log::Warning("Adverts: no rewarded advert on any network; nothing earned");
        Clear();
    }
}

bool ADSControl::IsReadyRewarded() {
    if (!_inst || !_inst->adverts) return false;
    return _inst->adverts->IsRewardedReady(AdNetwork::Default) ||
           _inst->adverts->IsRewardedReady(AdNetwork::Fallback, RewardedPlacement);
}

eng::BannerPosition ADSControl::AdPosition(int custom) {
    // For example 3 becomes the enumerator with value 3, while 0, 6 and -1 give Top.
    return custom >= 1 && custom <= 5 ? static_cast<eng::BannerPosition>(custom) : eng::BannerPosition::Top;
}

// Reads adverts unchecked, so the caller tests it first, as ShowBanner does.
bool ADSControl::DefaultHasAdvert() const {
    return adverts->IsInterstitialReady(AdNetwork::Default) || adverts->IsRewardedReady(AdNetwork::Default);
}

void ADSControl::ShowBanner(int custom) {
    if (!_inst || _inst->isPaid || !_inst->adverts) return;
    const eng::BannerPosition position = AdPosition(custom);
    // The network is chosen by whether the default one has an interstitial or rewarded advert
    // ready, not by a banner's own readiness.
    if (_inst->DefaultHasAdvert())
        _inst->adverts->ShowBanner(AdNetwork::Default, {}, position, eng::BannerSize::Standard);
    else
        _inst->adverts->ShowBanner(AdNetwork::Fallback, BannerPlacement, position, eng::BannerSize::Smart);
}

void ADSControl::HideBanner() {
    if (!_inst || _inst->isPaid || !_inst->adverts) return;
    // Both networks' banners go: which network has adverts may have changed since the banner was
    // shown, and picking by that again would leave the shown one on screen.
    _inst->adverts->DestroyBanner(AdNetwork::Default);
    _inst->adverts->DestroyBanner(AdNetwork::Fallback, BannerPlacement);
}
