#pragma once
// The category frame over the main screen: one panel at a time ("Levels", "Shop", "Upgrade"),
// found by its object's name, under a header with the panel's title and a close button.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace eng {
class Object;
}
class MenuHeader;

class MenuCat : public eng::Component {
public:
    static inline MenuCat* use = nullptr;

    eng::Object* main_ = nullptr;  // the frame
    MenuHeader* header = nullptr;
    std::vector<eng::Object*> menu;  // the panels
    // Hidden while the frame is open: the frame covers them, drawing them under it is wasted.
    std::vector<eng::Object*> covered;

    void Init();
    // Shows panel `cat` with `title`; `callback` runs when its header closes it.
    void SetActiveMenu(std::string_view cat, const std::string& title, std::function<void()> callback);
    // Closes the frame without running the header's action (its owner is closing it).
    void Close();
    // What the frame covered shows again (the frame is closing).
    void Uncover();
    // The panel shown, or empty when the frame is closed.
    std::string_view Shown() const;
};
