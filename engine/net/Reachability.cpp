/*
 * Works out the kind of connection from the machine's own interfaces, without sending anything.
 * ListInterfaces folds the system's records into one entry per interface name, and Classify judges
 * those entries. Current joins the two, unless offline is forced, in which case the interfaces are
 * not even listed.
 */
#include "engine/net/Reachability.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <algorithm>

namespace eng {
namespace {

// Interface names that cellular modems get on Linux and Android.
bool IsCarrier(const std::string& name) {
    // Only the start of the name is compared, so numbered interfaces such as rmnet0 match.
    for (const char* prefix : {"rmnet", "ccmni", "wwan", "pdp", "ppp"})
        if (name.starts_with(prefix)) return true;
    return false;
}

// Records without an address, or of a family other than IPv4 and IPv6, do not count.
bool Routable(const sockaddr* address) {
    if (!address) return false;
    if (address->sa_family == AF_INET) {
        // 169.254.x.x is what an interface gives itself when no network answered.
        const auto* v4 = reinterpret_cast<const sockaddr_in*>(address);
        return (ntohl(v4->sin_addr.s_addr) >> 16) != 0xA9FE;
    }
    if (address->sa_family == AF_INET6) {
        const auto* v6 = reinterpret_cast<const sockaddr_in6*>(address);
        return !IN6_IS_ADDR_LINKLOCAL(&v6->sin6_addr) && !IN6_IS_ADDR_LOOPBACK(&v6->sin6_addr);
    }
    return false;
}

}  // namespace

NetworkReachability Reachability::Current() const {
    if (forceOffline) return NetworkReachability::NotReachable;
    return Classify(ListInterfaces());
}

NetworkReachability Reachability::Classify(const std::vector<NetworkInterface>& interfaces) {
    bool carrier = false;
    for (const auto& i : interfaces) {
        if (!i.up || i.loopback || !i.routable) continue;
        // A local network settles the answer at once, while carrier is only remembered, so the
        // order of the list does not matter.
        if (!IsCarrier(i.name)) return NetworkReachability::ReachableViaLocalAreaNetwork;
        carrier = true;
    }
    return carrier ? NetworkReachability::ReachableViaCarrierDataNetwork : NetworkReachability::NotReachable;
}

std::vector<NetworkInterface> Reachability::ListInterfaces() {
    std::vector<NetworkInterface> list;
    ifaddrs* all = nullptr;
    // An empty list makes Classify answer NotReachable.
    if (getifaddrs(&all) != 0) return list;
    // getifaddrs gives one record per address; merge them per interface.
    for (const ifaddrs* a = all; a; a = a->ifa_next) {
        if (!a->ifa_name) continue;
        auto it =
            std::find_if(list.begin(), list.end(), [&](const auto& i) { return i.name == a->ifa_name; });
        if (it == list.end()) {
            list.push_back({a->ifa_name});
            // push_back may have moved the elements, so the iterator is taken anew.
            it = list.end() - 1;
        }
        it->up = it->up || ((a->ifa_flags & IFF_UP) && (a->ifa_flags & IFF_RUNNING));
        it->loopback = it->loopback || (a->ifa_flags & IFF_LOOPBACK);
        // One good address is enough: a link-local IPv6 record does not undo a routable IPv4 one.
        it->routable = it->routable || Routable(a->ifa_addr);
    }
    freeifaddrs(all);
    return list;
}

}  // namespace eng
