/*
 * Runs one HTTPS GET on a private curl multi handle, so the work happens in small steps inside the
 * caller's Poll. Start prepares curl for the process, then Setup configures the easy handle and
 * adds it to the multi handle. During Poll curl moves what it can and passes body bytes to OnBody,
 * which gathers them in `received`. Once curl reports the transfer as done, Finish moves those
 * bytes into the response and chooses the error text. Curl holds pointers to this object and its
 * buffers, so it must stay at one address.
 */
#include "engine/net/HttpTransfer.h"

#include <curl/curl.h>

#include <algorithm>
#include <fstream>
#include <mutex>
#include <optional>
#include <sstream>

#include "engine/net/WebClient.h"

namespace eng {
namespace {

// curl_global_init has to come before the other curl calls; call_once also makes a second thread
// wait until the first has finished it.
void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Nullopt means the file could not be opened; an empty file gives an empty string instead.
std::optional<std::string> ReadWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

std::unique_ptr<HttpTransfer> HttpTransfer::Start(const std::string& url, double timeoutSeconds,
                                                  const WebSettings& settings, std::string& error) {
    GlobalInit();
    std::unique_ptr<HttpTransfer> transfer(new HttpTransfer());
    // A failed Setup may leave only some handles created; the destructor run here frees whichever
    // exist.
    if (!transfer->Setup(url, timeoutSeconds, settings, error)) return nullptr;
    return transfer;
}

bool HttpTransfer::Setup(const std::string& url, double timeoutSeconds, const WebSettings& settings,
                         std::string& error) {
    CURL* handle = curl_easy_init();
    easy = handle;
    multi = curl_multi_init();
    if (!handle || !multi) {
        error = "cannot start a web request";
        return false;
    }
    // Copied because OnBody needs the limit long after the settings reference from Start is gone.
    maxBodyBytes = settings.maxBodyBytes;
    curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
    curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, errorBuffer);
    // Keeps curl from using signals for its timeouts, which would be a hazard in a program with
    // several threads.
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    // TLS only, also after a redirect, and at least TLS 1.2. Peer and host verification stay on
    // (curl's default); nothing here may switch them off.
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(handle, CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
    curl_easy_setopt(handle, CURLOPT_USERAGENT, "Tessaron");
    // Curl counts the whole request in milliseconds, so 2.5 seconds becomes 2500. Zero or less
    // leaves curl's default, which is no limit.
    if (timeoutSeconds > 0)
        curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(timeoutSeconds * 1000));
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &HttpTransfer::OnBody);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, this);

    if (!settings.extraCaFile.empty()) {
        // curl's CA file option replaces the system bundle; to add trust instead, hand it the
        // system bundle and the extra certificates together.
        auto extra = ReadWholeFile(settings.extraCaFile);
        if (!extra) {
            error = "cannot read the extra CA file " + settings.extraCaFile;
            return false;
        }
        char* systemBundle = nullptr;
        curl_easy_getinfo(handle, CURLINFO_CAINFO, &systemBundle);
        if (systemBundle) caBundle = ReadWholeFile(systemBundle).value_or("");
        // The newline keeps the last system certificate and the first extra one on separate lines
        // even when the system file does not end with one.
        caBundle += "\n" + *extra;
        // NOCOPY makes curl read from caBundle itself, so that string must not change or go away
        // before the easy handle is cleaned up. The small blob struct may be local, since curl
        // copies it.
        curl_blob blob{caBundle.data(), caBundle.size(), CURL_BLOB_NOCOPY};
        curl_easy_setopt(handle, CURLOPT_CAINFO_BLOB, &blob);
    }
    if (curl_multi_add_handle(multi, handle) != CURLM_OK) {
        error = "cannot start a web request";
        return false;
    }
    return true;
}

// Curl wants this order: detach the easy handle, clean it up, then clean up the multi handle.
HttpTransfer::~HttpTransfer() {
    if (multi && easy) curl_multi_remove_handle(multi, easy);
    if (easy) curl_easy_cleanup(easy);
    if (multi) curl_multi_cleanup(multi);
}

// Curl calls this for each piece of the body and takes any return value other than the piece's
// size as a failure. With a limit of 10 bytes, 8 received and 4 arriving, the whole piece is
// refused; a body of exactly 10 passes.
std::size_t HttpTransfer::OnBody(char* data, std::size_t size, std::size_t count, void* self) {
    auto* transfer = static_cast<HttpTransfer*>(self);
    const std::size_t bytes = size * count;
    if (transfer->received.size() + bytes > transfer->maxBodyBytes) {
        transfer->tooLarge = true;
        return 0;  // curl ends the transfer with a write error
    }
    transfer->received.insert(transfer->received.end(), data, data + bytes);
    return bytes;
}

void HttpTransfer::Poll(WebResponse& response) {
    int running = 0;
    if (const CURLMcode code = curl_multi_perform(multi, &running); code != CURLM_OK) {
        response.done = true;
        response.error = curl_multi_strerror(code);
        return;
    }

    curl_off_t expected = -1;
    // Curl gives -1 while the length is unknown, and then progress stays as it was.
    curl_easy_getinfo(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &expected);
    if (expected > 0)
        response.progress =
            std::min(1.0f, static_cast<float>(received.size()) / static_cast<float>(expected));

    int queued = 0;
    // The result code of the transfer comes only through this queue; `running` does not carry it.
    while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
        if (message->msg == CURLMSG_DONE && message->easy_handle == easy)
            Finish(message->data.result, response);
    }
}

void HttpTransfer::Finish(int code, WebResponse& response) {
    response.done = true;
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    response.status = status;
    // Moved before the outcome is judged, so the body of an error page reaches the caller too.
    response.body = std::move(received);
    // Tested first, because curl reports the refused piece as a plain write error, which would
    // hide the real reason.
    if (tooLarge) {
        response.error = "the answer is larger than " + std::to_string(maxBodyBytes) + " bytes";
    } else if (code != CURLE_OK) {
        // The buffer holds the more detailed message but can be empty, hence the generic text as a
        // fallback.
        response.error = errorBuffer[0] ? errorBuffer : curl_easy_strerror(static_cast<CURLcode>(code));
    } else if (status < 200 || status >= 300) {
        // Curl counts a 404 as a completed transfer with CURLE_OK, so the status has to be turned
        // into an error here.
        response.error = "HTTP " + std::to_string(status);
    } else {
        response.progress = 1;
    }
}

}  // namespace eng
