#pragma once
// Inside the net module: one running transfer behind a WebRequest (a web GET or an asset read).
#include <cstdint>
#include <string>
#include <vector>

namespace eng {

struct WebResponse {
    bool done = false;
    float progress = 0;  // 0..1
    long status = 0;     // HTTP status; 0 before the headers and for asset reads
    std::string error;   // empty unless it failed
    std::vector<std::uint8_t> body;
};

class WebTransfer {
public:
    virtual ~WebTransfer() = default;
    // Advances without blocking; sets response.done when finished either way.
    virtual void Poll(WebResponse& response) = 0;
};

}  // namespace eng
