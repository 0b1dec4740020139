/*
 * Reads an opened file in slices, one for each Poll call, straight into the response body. Start
 * opens the file and passes the handle to the object, whose destructor closes it. The size taken
 * at construction feeds both the progress figure and the final check that the body is complete; a
 * negative size turns both off.
 */
#include "engine/net/AssetTransfer.h"

#include <SDL.h>

#include <algorithm>

namespace eng {

std::unique_ptr<AssetTransfer> AssetTransfer::Start(const std::string& path, double timeoutSeconds,
                                                    std::string& error) {
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    if (!rw) {
        error = "cannot open asset " + path + ": " + SDL_GetError();
        return nullptr;
    }
    return std::unique_ptr<AssetTransfer>(new AssetTransfer(rw, path, timeoutSeconds));
}

AssetTransfer::AssetTransfer(SDL_RWops* r, std::string p, double timeoutSeconds)
    : rw(r), path(std::move(p)), size(SDL_RWsize(r)), bounded(timeoutSeconds > 0) {
    // Without a bound this is just the start time, which Poll ignores because `bounded` is false.
    deadline =
        std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                               std::chrono::duration<double>(bounded ? timeoutSeconds : 0));
    // A folder or a stream that cannot tell its size reads to the end without progress.
    if (size >= (std::int64_t(1) << 40)) size = -1;
}

AssetTransfer::~AssetTransfer() {
    if (rw) SDL_RWclose(rw);
}

void AssetTransfer::Poll(WebResponse& response) {
    auto& body = response.body;
    if (size > 0 && body.capacity() < static_cast<std::size_t>(size))
        body.reserve(static_cast<std::size_t>(size) + SliceBytes);  // the last slice reads past the end
    const std::size_t before = body.size();
    // When reads come back full, a 1 MiB file takes three calls: two whole slices, then one that
    // grows the body to 1.5 MiB, reads nothing and shrinks it back.
    body.resize(before + SliceBytes);
    SDL_ClearError();  // a read of 0 bytes is the end, unless SDL says why it is not
    const std::size_t n = SDL_RWread(rw, body.data() + before, 1, SliceBytes);
    body.resize(before + n);

    if (n == 0) {
        response.done = true;
        if (*SDL_GetError() != '\0' || (size >= 0 && body.size() != static_cast<std::size_t>(size))) {
            response.error = "cannot read asset " + path + ": " + SDL_GetError();
        } else {
            response.progress = 1;
        }
        return;
    }
    if (size > 0)
        response.progress = std::min(1.0f, static_cast<float>(body.size()) / static_cast<float>(size));
    // The end of the file returned above, so a read that finishes late still succeeds; only one
    // that is still delivering data can time out.
    if (bounded && std::chrono::steady_clock::now() > deadline) {
        response.done = true;
        response.error = "reading asset " + path + " timed out";
    }
}

}  // namespace eng
