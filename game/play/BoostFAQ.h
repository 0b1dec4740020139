#pragma once
// The explanation panel of the boost menu, shown on its very first opening: an intro page and
// one page per boost, stepped by its button. Time stands still while it shows; closing it gives
// back the time scale it found (the menu's slow motion).
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace eng {
class AudioClip;
class Image;
class Object;
class Text;
struct Sprite;
}  // namespace eng

// One page: its picture and its two texts.
struct ListFAQ {
    const eng::Sprite* icon = nullptr;
    std::string title;
    std::string header;
};

class BoostFAQ : public eng::Component {
public:
    // Keys of the panel's own texts; the pages' title and header are keys too.
    std::string openTitle = "faq.open";
    std::string nextLabel = "next";
    std::string okLabel = "ok";

    eng::Image* ico = nullptr;
    eng::Text* title = nullptr;
    eng::Text* header = nullptr;
    eng::Text* button = nullptr;
    eng::Object* menu = nullptr;
    eng::Object* sep = nullptr;
    eng::Object* iconStart = nullptr;
    eng::Object* icon = nullptr;
    std::vector<ListFAQ> lists;
    std::shared_ptr<const eng::AudioClip> openClip;  // the main menu's window sound
    float time = 1;                                  // the time scale saved while the panel is open
    int value = -1;                                  // the page; -1 the intro

    void Open();
    void Click();
    void Exit();
    bool Showing() const;
};
