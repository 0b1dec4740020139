#include "engine/net/WebRequest.h"

namespace eng {

WebRequest::WebRequest(std::unique_ptr<WebTransfer> t) : transfer(std::move(t)) {}

std::unique_ptr<WebRequest> WebRequest::Failed(std::string error) {
    auto request = std::make_unique<WebRequest>(nullptr);
    request->response.done = true;
    request->response.error = std::move(error);
    return request;
}

void WebRequest::Poll() {
    if (response.done || !transfer) return;
    transfer->Poll(response);
    if (response.done) transfer.reset();  // frees the connection as soon as it is finished
}

}  // namespace eng
