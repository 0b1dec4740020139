#pragma once
// Whether the device can reach a network, and how. The desktop (and Android, whose getifaddrs
// works the same) looks at the interfaces that are up: loopback does not count, a cellular
// modem's interface is carrier data, anything else the local network. A flag forces offline
// (tests, or a player who wants no downloads).
#include <string>
#include <vector>

namespace eng {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

struct NetworkInterface {
    std::string name;
    bool up = false;  // up and running
    bool loopback = false;
    bool routable = false;  // has an address that is neither loopback nor link-local
};

class Reachability {
public:
    explicit Reachability(bool forceOffline = false) : forceOffline(forceOffline) {}

    NetworkReachability Current() const;
    bool IsOnline() const { return Current() != NetworkReachability::NotReachable; }

    // The rule itself, on a given list: local network wins over carrier data.
    static NetworkReachability Classify(const std::vector<NetworkInterface>& interfaces);
    static std::vector<NetworkInterface> ListInterfaces();

private:
    bool forceOffline = false;
};

}  // namespace eng
