#pragma once
// A TrueType font read once from the packaged assets (through SDL file access, so the APK
// works too) and opened at each pixel size the interface asks for.
#include <memory>
#include <string>
#include <utility>
#include <vector>

struct _TTF_Font;

namespace eng {

class Font {
public:
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // Null, with a log line naming the file, when it cannot be read or is no font.
    static std::unique_ptr<Font> Load(const std::string& path);

    // The font at this size in pixels; null only if the font cannot be opened at all.
    _TTF_Font* AtSize(int pixels) const;
    const std::string& Path() const { return path_; }
    int LineHeight(int pixels) const;

private:
    Font() = default;
    std::string path_;
    std::vector<unsigned char> bytes_;  // the open faces read from here
    mutable std::vector<std::pair<int, _TTF_Font*>> sizes_;
};

}  // namespace eng
