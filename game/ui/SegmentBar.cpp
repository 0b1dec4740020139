/*
 * Shows a value as a row of images by swapping their sprites: Setup greys the whole row and starts
 * full, Adjast moves the value within its limits, and both repaint through Paint.
 */
#include "game/ui/SegmentBar.h"

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

void SegmentBar::Setup(int max) {
    for (eng::Image* s : segments) s->sprite = disabled;
    Min = 0;
    Max = max;
    Value = max;
    Paint();
    if (!marker) return;
    // A maximum past the row (more health than segments) fills the row; no marker.
    const bool shorter = Max < static_cast<int>(segments.size());
    marker->GetObject().SetActive(shorter && Max >= 1);
    if (!shorter || Max < 1) return;
    const eng::RectTransform& last = segments[Max - 1]->Rect();
    // With the last segment at x 100, a width of 20 and a spacing of 4, the marker goes to 100 +
    // 10 + 2 = 112.
    marker->anchoredPosition = {last.anchoredPosition.x + last.Size().x * 0.5f + spacing * 0.5f,
                                marker->anchoredPosition.y};
}

void SegmentBar::Adjast(int val) {
    Value += val;
    if (Value < Min) Value = Min;
    if (Value > Max) Value = Max;
    Paint();
}

void SegmentBar::Paint() {
    const int count = static_cast<int>(segments.size());
    // Empty goes on first and normal over it: with Max 5 and Value 3, segments 0 to 4 turn empty,
    // then 0 to 2 turn normal.
    for (int i = 0; i < Max && i < count; ++i) segments[i]->sprite = empty;
    for (int i = 0; i < Value && i < count; ++i) segments[i]->sprite = normal;
}
