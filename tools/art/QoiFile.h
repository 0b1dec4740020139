#pragma once
// The atlases ship as QOI pictures: SDL_image reads them about three times as fast as PNGs of
// the same pages (the start-up waits on that decode), for files about 1.4 times as large.
#include <cstdint>
#include <string>
#include <vector>

#include "tools/art/PngFile.h"

namespace art {

// The whole file in memory: header, chunks, end marker. Equal images give equal bytes.
std::vector<uint8_t> EncodeQoi(const RgbaImage& image);
bool WriteQoi(const std::string& path, const RgbaImage& image, std::string& error);

}  // namespace art
