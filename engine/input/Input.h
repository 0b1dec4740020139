#pragma once
// Touch input as the game sees it: fingers with phases, in screen pixels with y up
// (origin at the bottom-left). The platform layer (or a test) feeds raw finger events
// between frames; BeginFrame turns them into this frame's touches.
#include <array>
#include <cstdint>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/System.h"

namespace eng {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position;       // pixels, y up
    Vec2 deltaPosition;  // since the last frame
    TouchPhase phase = TouchPhase::Began;
};

class Input : public System {
public:
    static constexpr int MaxTouches = 10;

    // Raw events, in the order they happened. A finger that goes down and up between two
    // frames still shows Began in one frame and Ended in the next.
    void FingerDown(int fingerId, Vec2 position);
    void FingerMove(int fingerId, Vec2 position);
    void FingerUp(int fingerId, Vec2 position);
    void FingerCancel(int fingerId);
    // The platform's back button (Escape on the desktop), seen for one frame.
    void PressBack() { backPending_ = true; }
    // The desktop's developer key (F12), seen for one frame; a phone has none.
    void PressDeveloperKey() { developerPending_ = true; }
    // Typed text (UTF-8) and backspace for text fields, seen for one frame.
    void AddText(std::string_view utf8);
    void PressBackspace() { backspacePending_ = true; }

    int TouchCount() const { return count_; }
    const Touch& GetTouch(int index) const { return touches_[index]; }
    bool BackPressed() const { return back_; }
    bool DeveloperKeyPressed() const { return developer_; }
    std::string_view TypedText() const { return {text_.data(), textLength_}; }
    bool BackspacePressed() const { return backspace_; }

    void BeginFrame() override;

private:
    enum class RawKind : std::uint8_t { Down, Move, Up, Cancel };
    struct Raw {
        RawKind kind;
        int fingerId;
        Vec2 position;
    };
    struct Finger {
        bool used = false;
        int fingerId = 0;
        Vec2 position;
        Vec2 framePosition;  // where it was at the last BeginFrame
        bool down = false;   // went down since the last frame
        bool up = false;     // lifted since the last frame
        bool canceled = false;
        bool reported = false;  // has shown Began already
    };
    Finger* FindFinger(int fingerId);
    void Apply(const Raw& raw);

    static constexpr int MaxRaw = 64;
    std::array<Raw, MaxRaw> raw_{};
    int rawCount_ = 0;
    std::array<Finger, MaxTouches> fingers_{};
    std::array<Touch, MaxTouches> touches_{};
    int count_ = 0;
    bool backPending_ = false;
    bool back_ = false;
    bool developerPending_ = false;
    bool developer_ = false;
    bool backspacePending_ = false;
    bool backspace_ = false;
    static constexpr size_t MaxText = 64;
    std::array<char, MaxText> pendingText_{};
    size_t pendingLength_ = 0;
    std::array<char, MaxText> text_{};
    size_t textLength_ = 0;
};

}  // namespace eng
