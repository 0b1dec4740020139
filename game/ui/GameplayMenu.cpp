#include "game/ui/GameplayMenu.h"

#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/core/Manager.h"
#include "game/ui/SegmentBar.h"

void GameplayMenu::Init() {
    use = this;
    HideResult();
}

void GameplayMenu::SwitchMode(bool isBoss) {
    // The boss kill counter and boss icon join here with the boss fights.
    if (money) money->GetObject().SetActive(!isBoss);
    if (crisIco) crisIco->SetActive(!isBoss);
}

void GameplayMenu::SetupMoney(int j) {
    countCurr = j;
    if (money) money->SetText(std::to_string(j) + "/10");
}

void GameplayMenu::ShowMoney(int collected) {
    if (money) money->SetText(std::to_string(countCurr + collected) + "/10");
}

void GameplayMenu::SetupPlayerBar(int max) {
    if (player) player->Setup(max);
}

void GameplayMenu::AdjastPlayerBar(int val) {
    if (player) player->Adjast(val);
}

void GameplayMenu::Balls(int j) {
    for (eng::Object* b : balls) b->SetActive(false);
    for (int i = 0; i < j && i < static_cast<int>(balls.size()); ++i) balls[i]->SetActive(true);
}

void GameplayMenu::Clear() {
    // The pause menu is hidden here once it exists.
}

void GameplayMenu::ResumeApp(int) {
    if (Manager::InGame && Manager::use) Manager::use->SetPause(true);
}

void GameplayMenu::ShowResult(const std::string& text) {
    if (!result) return;
    result->SetText(text);
    result->GetObject().SetActive(true);
}

void GameplayMenu::HideResult() {
    if (result) result->GetObject().SetActive(false);
}
