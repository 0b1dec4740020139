// The time texts and line-break conversions of GM.
#include <cstdio>

#include "game/core/GM.h"

namespace {

std::string TwoParts(int a, int b) {
    char text[32];
    // Two digits are a minimum, so 100 hours print in full.
    std::snprintf(text, sizeof text, "%02d:%02d", a, b);
    return text;
}

std::string ReplaceAll(std::string_view str, std::string_view from, std::string_view to) {
    std::string out;
    out.reserve(str.size());
    for (size_t i = 0; i < str.size();) {
        // `from` must not be empty, or i would stop advancing. Text put in is not searched again.
        if (str.compare(i, from.size(), from) == 0) {
            out.append(to);
            i += from.size();
        } else {
            out.push_back(str[i++]);
        }
    }
    return out;
}

}  // namespace

// 3725 seconds give "02:05" here and "01:02" from TimeHours.
std::string GM::TimeMinutes(int seconds) { return TwoParts(seconds / 60 % 60, seconds % 60); }

std::string GM::TimeHours(int seconds) { return TwoParts(seconds / 3600, seconds / 60 % 60); }

std::string GM::ReplaceNewLine(std::string_view str) { return ReplaceAll(str, "\n", "<br>"); }

std::string GM::ReplaceBR(std::string_view str) { return ReplaceAll(str, "<br>", "\n"); }
