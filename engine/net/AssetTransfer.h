#pragma once
// Reads a packaged asset through SDL's file access, a slice per poll, so a large file (the
// level pack) shows progress and never stalls a frame.
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/net/WebTransfer.h"

struct SDL_RWops;

namespace eng {

class AssetTransfer : public WebTransfer {
public:
    static constexpr std::size_t SliceBytes = 512 * 1024;

    // nullptr with a reason when the file cannot be opened.
    static std::unique_ptr<AssetTransfer> Start(const std::string& path, double timeoutSeconds,
                                                std::string& error);
    ~AssetTransfer() override;

    void Poll(WebResponse& response) override;

private:
    AssetTransfer(SDL_RWops* rw, std::string path, double timeoutSeconds);

    SDL_RWops* rw = nullptr;
    std::string path;
    std::int64_t size = -1;
    std::chrono::steady_clock::time_point deadline;
    bool bounded = false;
};

}  // namespace eng
