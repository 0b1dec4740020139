#pragma once
// The level tool's commands on single level files (see FileCommands.cpp).
#include <string>

namespace levels {

int DecodeFile(const std::string& path);
int EncodeFile(const std::string& path, const std::string& out);
int CheckFolder(const std::string& dir, const std::string& assetsDir, int width, int height);

}  // namespace levels
