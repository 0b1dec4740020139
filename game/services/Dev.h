#pragma once
// The hidden developer console of the release game. It shows the log the whole game writes to
// (start-up, cloud saves, adverts, errors) and offers the testers' tools: 1000 crystals, 30 of
// every boost, and any level of any location loaded straight away. A level loaded here runs in developer mode
// (Manager::DevMode): nothing is booked and nothing is reported.
//
// While the console is open (`Active`) the game manager's frame loop does nothing. The log is
// cut back to nothing before it grows past LogLimit characters, so it never eats memory in a
// long session. The level field is the only outside input: it only ever becomes a level number,
// and the file looked up is built from numbers, never from the typed text.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace eng {
class Button;
class Dropdown;
class Object;
class ScrollView;
class Text;
class TextField;
}  // namespace eng

class Dev : public eng::Component {
public:
    static constexpr std::size_t LogLimit = 10000;
    static constexpr int LevelsPerLocation = 100;

    static inline Dev* use = nullptr;
    static inline bool Active = false;
    static void ResetClassState();

    std::vector<eng::Text*> level;      // level titles that follow a level loaded here
    eng::Button* load = nullptr;        // loads the chosen level; only with a level number typed
    eng::Dropdown* dropdown = nullptr;  // the location: entry index + 1
    eng::TextField* input = nullptr;    // the level number
    eng::ScrollView* scroll = nullptr;  // the log's scroll area
    eng::Text* logger = nullptr;        // the log
    std::string levelsPath;             // where level files live (Manager::LevelsPath)
    // Starts level `lvl` of location `loc` with the screens in front of the board hidden; false
    // when it could not be started. Set by the scene.
    std::function<bool(int lvl, int loc)> loadLevel;

    void Init();
    // Writes a line to the program's log; the console shows it as "• " + text at the bottom.
    static void Log(std::string_view str);
    void Open();
    void Close();
    // Keeps the level field a level number (see CheckedLevelText) and `load` clickable only while
    // something is typed.
    void FieldCheck(eng::TextField& inputField);
    void AddMoney();
    void AddBoost();
    void Load();

    // What the level field becomes: "0", "-", a two-character entry starting with "0" and any
    // number above 100 turn into "1"; everything else stays. Empty stays empty.
    static std::string CheckedLevelText(std::string_view text);

    // Every line of the program's log from now on reaches the console (the scene asks for it).
    void ListenToLog();
    const std::string& LogText() const { return text_; }
    void OnEnable() override { Open(); }
    void OnDisable() override { Active = false; }
    void OnDestroy() override;
    ~Dev() override;

private:
    void StopListening();
    void Append(std::string_view str);
    void ShowLog();
    std::string text_;
    int sink_ = 0;
};
