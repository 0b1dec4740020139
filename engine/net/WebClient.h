#pragma once
// Starts GET requests. The app makes one from its settings and hands it to whoever needs the
// web. Web addresses must be https: TLS is always verified against the system's certificate
// authorities; `extraCaFile` adds trust in further ones (tests with their own server), it never
// turns verification off. Addresses made by AssetAddress() read a file of the packaged assets
// through the same interface (the same SDL file access as the rest of the assets).
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "engine/net/WebRequest.h"

namespace eng {

struct WebSettings {
    std::string assetsFolder;                 // as Assets::Folder(); empty: names as they are
    std::string extraCaFile;                  // PEM certificates trusted besides the system's
    std::size_t maxBodyBytes = 256ull << 20;  // a larger body fails the request
};

class WebClient {
public:
    static constexpr std::string_view AssetScheme = "asset:";

    explicit WebClient(WebSettings settings = {});

    // Starts at once; `timeoutSeconds` bounds the whole request (0: no bound).
    std::unique_ptr<WebRequest> Get(std::string_view address, double timeoutSeconds) const;
    // The address of a packaged asset, e.g. AssetAddress("levels.zip").
    static std::string AssetAddress(std::string_view name) {
        return std::string(AssetScheme) + std::string(name);
    }

    const WebSettings& Settings() const { return settings; }

private:
    WebSettings settings;
};

}  // namespace eng
