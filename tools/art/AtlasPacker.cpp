#include "tools/art/AtlasPacker.h"

#include <algorithm>
#include <numeric>

namespace art {
namespace {

struct Segment {
    int x, y, w;
};

// One page's skyline: the lowest free y over each run of x (y grows downwards).
class Skyline {
public:
    Skyline(int width, int height) : width(width), height(height), segments{{0, 0, width}} {}

    // Best top-left for a w x h slot: lowest bottom edge, then leftmost. False if it does not fit.
    bool Find(int w, int h, int& outX, int& outY) const {
        int bestBottom = height + 1;
        for (size_t i = 0; i < segments.size(); ++i) {
            const int x = segments[i].x;
            if (x + w > width) break;
            int y = 0;
            int left = w;
            for (size_t j = i; left > 0; ++j) {
                y = std::max(y, segments[j].y);
                left -= segments[j].w;
            }
            if (y + h <= height && y + h < bestBottom) {
                bestBottom = y + h;
                outX = x;
                outY = y;
            }
        }
        return bestBottom <= height;
    }

    void Place(int x, int y, int w, int h) {
        std::vector<Segment> next;
        bool inserted = false;
        for (const Segment& s : segments) {
            const int end = s.x + s.w;
            if (end <= x || s.x >= x + w) {
                if (!inserted && s.x >= x + w) {
                    next.push_back({x, y + h, w});
                    inserted = true;
                }
                next.push_back(s);
                continue;
            }
            if (s.x < x) next.push_back({s.x, s.y, x - s.x});
            if (!inserted) {
                next.push_back({x, y + h, w});
                inserted = true;
            }
            if (end > x + w) next.push_back({x + w, s.y, end - (x + w)});
        }
        segments.clear();
        for (const Segment& s : next) {
            if (!segments.empty() && segments.back().y == s.y) {
                segments.back().w += s.w;
            } else {
                segments.push_back(s);
            }
        }
        usedW = std::max(usedW, x + w);
        usedH = std::max(usedH, y + h);
    }

    int usedW = 0, usedH = 0;

private:
    int width, height;
    std::vector<Segment> segments;
};

int PowerOfTwoAtLeast(int v) {
    int p = 1;
    while (p < v) p *= 2;
    return p;
}

// Every sprite on pages `width` wide and at most maxSize tall; false if one is wider.
bool PackAtWidth(const std::vector<PackSize>& sizes, const std::vector<size_t>& order, int width, int maxSize,
                 PackResult& result) {
    result.placements.assign(sizes.size(), {});
    result.pages.clear();
    std::vector<Skyline> pages;
    for (size_t index : order) {
        const int w = sizes[index].w + 2 * AtlasPacker::Margin, h = sizes[index].h + 2 * AtlasPacker::Margin;
        if (w > width) return false;
        int x = 0, y = 0;
        size_t page = 0;
        while (page < pages.size() && !pages[page].Find(w, h, x, y)) ++page;
        if (page == pages.size()) {
            pages.emplace_back(width, maxSize);
            pages.back().Find(w, h, x, y);
        }
        pages[page].Place(x, y, w, h);
        result.placements[index] = {static_cast<int>(page), x + AtlasPacker::Margin, y + AtlasPacker::Margin};
    }
    for (const Skyline& s : pages) {
        // Width a power of two; height only trimmed to a multiple of 16, so a part-filled last page stays
        // small.
        result.pages.push_back({PowerOfTwoAtLeast(s.usedW), (s.usedH + 15) / 16 * 16});
    }
    return true;
}

long long Area(const PackResult& r) {
    long long area = 0;
    for (const PackSize& p : r.pages) area += static_cast<long long>(p.w) * p.h;
    return area;
}

}  // namespace

PackResult AtlasPacker::Pack(const std::vector<PackSize>& sizes) const {
    PackResult result;
    result.placements.resize(sizes.size());
    for (size_t index = 0; index < sizes.size(); ++index) {
        const int w = sizes[index].w + 2 * Margin, h = sizes[index].h + 2 * Margin;
        if (sizes[index].w <= 0 || sizes[index].h <= 0 || w > maxSize || h > maxSize) {
            result.error = "sprite " + std::to_string(index) + " (" + std::to_string(sizes[index].w) + "x" +
                           std::to_string(sizes[index].h) + ") does not fit a " + std::to_string(maxSize) +
                           " px atlas";
            return result;
        }
    }
    std::vector<size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), 0);
    // Tall and wide first; ties keep the input order so the result never depends on sort internals.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        if (sizes[a].h != sizes[b].h) return sizes[a].h > sizes[b].h;
        return sizes[a].w > sizes[b].w;
    });
    // Pages as wide as allowed, then narrower ones: the fewest pages win, then the fewest
    // pixels (a few sprites fill a narrow page better than the top of a wide one).
    PackResult best;
    PackResult trial;
    for (int width = maxSize; width >= 16; width /= 2) {
        if (!PackAtWidth(sizes, order, width, maxSize, trial)) break;
        if (best.pages.empty() || trial.pages.size() < best.pages.size() ||
            (trial.pages.size() == best.pages.size() && Area(trial) < Area(best)))
            best = trial;
    }
    return best;
}

}  // namespace art
