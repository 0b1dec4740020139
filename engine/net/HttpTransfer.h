#pragma once
// One GET on libcurl: its own multi handle, driven by Poll() without blocking (the resolver
// runs on curl's own thread).
#include <memory>
#include <string>

#include "engine/net/WebTransfer.h"

namespace eng {

struct WebSettings;

class HttpTransfer : public WebTransfer {
public:
    // nullptr with a reason when the request cannot be set up.
    static std::unique_ptr<HttpTransfer> Start(const std::string& url, double timeoutSeconds,
                                               const WebSettings& settings, std::string& error);
    ~HttpTransfer() override;
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;

    void Poll(WebResponse& response) override;

private:
    HttpTransfer() = default;
    bool Setup(const std::string& url, double timeoutSeconds, const WebSettings& settings,
               std::string& error);
    void Finish(int code, WebResponse& response);
    static std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* self);

    void* multi = nullptr;  // CURLM*
    void* easy = nullptr;   // CURL*
    std::string caBundle;   // kept alive for curl when extra trust is given
    std::vector<std::uint8_t> received;
    std::size_t maxBodyBytes = 0;
    bool tooLarge = false;
    char errorBuffer[256] = {};
};

}  // namespace eng
