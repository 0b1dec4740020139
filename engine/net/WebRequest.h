#pragma once
// One GET in flight: made by WebClient::Get, advanced by Poll() once per frame, never
// blocking. Dropping the request cancels it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/net/WebTransfer.h"

namespace eng {

class WebRequest {
public:
    explicit WebRequest(std::unique_ptr<WebTransfer> transfer);
    // A request that failed before it started (bad address, unreadable settings).
    static std::unique_ptr<WebRequest> Failed(std::string error);

    void Poll();
    bool IsDone() const { return response.done; }
    // Done, no error, and for web addresses a 2xx status.
    bool Succeeded() const { return response.done && response.error.empty(); }
    // Share of the body received, 0..1 (0 while the size is unknown; 1 once done successfully).
    float Progress() const { return response.progress; }
    // Empty while running and on success; otherwise why it failed: the transport's message (no
    // connection, "timed out", a certificate that is not trusted) or "HTTP 404".
    const std::string& Error() const { return response.error; }
    long Status() const { return response.status; }
    // What arrived (also the body of an error page).
    const std::vector<std::uint8_t>& Body() const { return response.body; }
    std::string BodyText() const { return {response.body.begin(), response.body.end()}; }

private:
    std::unique_ptr<WebTransfer> transfer;
    WebResponse response;
};

}  // namespace eng
