#pragma once
// The paddle's health as a row of segment images: filled up to the value, empty up to the
// maximum, greyed beyond it, with a marker at the end of a bar shorter than the row.
#include <vector>

#include "engine/core/Component.h"

namespace eng {
class Image;
class RectTransform;
struct Sprite;
}  // namespace eng

class SegmentBar : public eng::Component {
public:
    eng::RectTransform* marker = nullptr;
    const eng::Sprite* normal = nullptr;
    const eng::Sprite* empty = nullptr;
    const eng::Sprite* disabled = nullptr;
    std::vector<eng::Image*> segments;
    float spacing = 4;  // canvas units between two segments

    int Min = 0;
    int Max = 0;
    int Value = 0;

    // `max` is the health's maximum; more than the segments fills them all.
    void Setup(int max);
    void Adjast(int val);

private:
    void Paint();
};
