/*
 * Mirrors the program's log into a text view and carries out the testers' commands. A line goes
 * from Dev::Log to the engine's log and comes back through the registered sink to Append, so it
 * shows up here only after ListenToLog. The commands report their outcome the same way. Lines that
 * arrive while the console is hidden are kept in text_ and laid out by Open.
 */
#include "game/services/Dev.h"

#include <charconv>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/io/Files.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "game/core/GameParam.h"
#include "game/core/LevelPaths.h"
#include "game/core/Manager.h"
#include "game/play/Boost.h"
#include "game/ui/Localization.h"

namespace {

// The whole text as a decimal number; none when it is not one.
std::optional<int> Number(std::string_view text) {
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Reading stops at the first unfit character, so "12a" leaves end short and gives none, as do
    // a leading plus sign and a number too big for int; "-5" is accepted.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

void Dev::ResetClassState() {
    use = nullptr;
    Active = false;
}

void Dev::Init() {
    use = this;
    text_.clear();
    if (logger) logger->SetText("");
    if (dropdown) dropdown->RefreshShownValue();
    if (load && input) load->interactable = !input->GetText().empty();
    Log("Dev Init!");
}

void Dev::ListenToLog() {
    // Zero means no sink, and the test keeps a second call from doubling each line. The sink holds
    // this, so it has to be removed before the object dies.
    if (sink_ == 0) sink_ = eng::Log::AddSink([this](eng::LogLevel, std::string_view line) { Append(line); });
}

void Dev::StopListening() {
    if (sink_ != 0) eng::Log::RemoveSink(sink_);
    sink_ = 0;
}

// A scene torn down as a whole may not tell its components; the log must never call a dead console.
Dev::~Dev() { StopListening(); }

void Dev::OnDestroy() {
    StopListening();
    if (use == this) use = nullptr;
}

void Dev::Log(std::string_view str) { eng::Log::Info(str); }

// Must not write to the log itself, since the sink would lead back here.
void Dev::Append(std::string_view str) {
    if (text_.size() > LogLimit) text_.clear();
    if (!text_.empty()) text_ += '\n';
    text_ += "• ";
    text_ += str;
    // Laying out the whole log again costs; a hidden console catches up when it opens.
    if (GetObject().ActiveInHierarchy()) ShowLog();
}

void Dev::ShowLog() {
    if (!logger) return;
    // Order matters: the height is measured from the new text, and the scroll position is set
    // against the new height.
    logger->SetText(text_);
    if (scroll && scroll->content) {
        scroll->content->sizeDelta.y = logger->PreferredHeight() + 30;
        scroll->SetVerticalNormalizedPosition(0);
    }
}

void Dev::Open() {
    Active = true;
    ShowLog();
}

void Dev::Close() {
    Active = false;
    GetObject().SetActive(false);
}

std::string Dev::CheckedLevelText(std::string_view text) {
    if (text.empty()) return {};
    if (text == "0" || text == "-" || (text.size() == 2 && text[0] == '0')) return "1";
    // 100 stays and 101 becomes "1". Text that is no number, or a negative one such as "-5",
    // passes through and is turned away by Load.
    if (std::optional<int> n = Number(text); n && *n > LevelsPerLocation) return "1";
    return std::string(text);
}

void Dev::FieldCheck(eng::TextField& inputField) {
    const std::string& typed = inputField.GetText();
    if (load) load->interactable = !typed.empty();
    if (typed.empty()) return;
    const std::string checked = CheckedLevelText(typed);
    // Set without notifying, so the correction does not trigger another check.
    if (checked != typed) inputField.SetTextWithoutNotify(checked);
}

void Dev::AddMoney() {
    GameParam::AdjustMoney(1000);
    Log("Добавлено! >> +1000 кристаллов.");
}

void Dev::AddBoost() {
    if (!Boost::use) {
        Log("Ошибка! >> Бусты ещё не готовы.");
        return;
    }
    Boost::use->Add(30, BoostType::None);
    Log("Добавлено! >> +30 всех бустов.");
}

void Dev::Load() {
    // Entry 0 is location 1, which also serves when there is no dropdown.
    const int loc = (dropdown ? dropdown->Value() : 0) + 1;
    const std::optional<int> lvl = input ? Number(input->GetText()) : std::nullopt;
    if (!lvl || *lvl < 1 || !eng::Files::Exists(LevelPaths::LevelPath(levelsPath, *lvl, loc))) {
        Log("Ошибка! >> Такого файла не существует!");
        return;
    }
    if (!loadLevel || !loadLevel(*lvl, loc)) {
        Log("Ошибка! >> Уровень не запущен.");
        return;
    }
    // The level's reset clears the flag, so it is set once the level is in.
    Manager::DevMode = true;
    for (eng::Text* title : level)
        if (title) title->SetText(Localization::Get("level") + " " + input->GetText());
    // Reached only on success; after a failure the console stays open with its message.
    Close();
}
