/*
 * Plays an advert backend from readiness flags and a list of shown adverts. A successful show is
 * appended to the list, and Complete or Skip then queues the matching event for the last entry,
 * which Tick delivers.
 */
#include "engine/services/TestAdverts.h"

namespace eng {

bool TestAdverts::ShowInterstitial(AdNetwork network, std::string_view placement) {
    // A refused show leaves no record, so the list holds only adverts that were ready.
    if (!interstitialReady[Index(network)]) return false;
    shown.push_back({Kind::Interstitial, network, std::string(placement)});
    return true;
}

bool TestAdverts::ShowRewarded(AdNetwork network, std::string_view placement) {
    if (!rewardedReady[Index(network)]) return false;
    shown.push_back({Kind::Rewarded, network, std::string(placement)});
    return true;
}

void TestAdverts::ShowBanner(AdNetwork network, std::string_view placement, BannerPosition position,
                             BannerSize size) {
    bannerShown[Index(network)] = true;
    bannerPosition = position;
    bannerSize = size;
    bannerPlacement = std::string(placement);
}

void TestAdverts::Complete() {
    if (shown.empty()) return;
    const Shown last = shown.back();
    // The advert is copied now, but the handler is looked up at delivery, so a Subscribe made
    // before the next Tick still takes effect.
    answers.Post([this, last] {
        const auto& handler =
            last.kind == Kind::Interstitial ? handlers.interstitialCompleted : handlers.rewardedCompleted;
        if (handler) handler(last.network);
    });
}

void TestAdverts::Skip() {
    if (shown.empty() || shown.back().kind != Kind::Rewarded) return;
    const AdNetwork network = shown.back().network;
    answers.Post([this, network] {
        if (handlers.rewardedSkipped) handlers.rewardedSkipped(network);
    });
}

}  // namespace eng
