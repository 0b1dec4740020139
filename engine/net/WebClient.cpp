/*
 * Picks the transfer by the address prefix: the asset scheme opens a file, and everything else
 * goes to HttpTransfer. If either cannot start, the caller still gets a request, already done and
 * carrying the reason, so the result need not be checked for null.
 */
#include "engine/net/WebClient.h"

#include "engine/net/AssetTransfer.h"
#include "engine/net/HttpTransfer.h"

namespace eng {

WebClient::WebClient(WebSettings s) : settings(std::move(s)) {}

std::unique_ptr<WebRequest> WebClient::Get(std::string_view address, double timeoutSeconds) const {
    if (address.starts_with(AssetScheme)) {
        address.remove_prefix(AssetScheme.size());
        std::string path(address);
        // With the folder "data", "asset:levels.zip" opens "data/levels.zip".
        if (!settings.assetsFolder.empty()) path = settings.assetsFolder + "/" + path;
        std::string error;
        auto transfer = AssetTransfer::Start(path, timeoutSeconds, error);
        if (!transfer) return WebRequest::Failed(error);
        return std::make_unique<WebRequest>(std::move(transfer));
    }
    std::string error;
    auto transfer = HttpTransfer::Start(std::string(address), timeoutSeconds, settings, error);
    if (!transfer) return WebRequest::Failed(error);
    return std::make_unique<WebRequest>(std::move(transfer));
}

}  // namespace eng
