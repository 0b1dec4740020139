/*
 * Ties the rows to the table and to the crystals owned. Init pairs rows with table entries by
 * index, Open resets the rows and shows the screen, and CheckPrice decides what can be paid for
 * and redraws the total. Rows call back into GetPrice for their numbers and into CheckPrice after
 * a purchase.
 */
#include "game/progress/UpgradeManager.h"

#include <string>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/io/Preferences.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Text.h"
#include "game/core/GameParam.h"
#include "game/core/Manager.h"
#include "game/progress/Journal.h"
#include "game/progress/UpgradeBlock.h"
#include "game/progress/UpgradeTexts.h"
#include "game/ui/GameMessage.h"
#include "game/ui/MainMenu.h"
#include "game/ui/MenuCat.h"
#include "game/ui/SoundManager.h"

void UpgradeManager::Init() {
    use = this;
    for (size_t i = 0; i < blocks.size() && i < setups.data.size(); ++i)
        blocks[i]->Init(setups.data[i], *this, atlas ? atlas->Find(setups.data[i].icon) : nullptr);
    // Needs the rows set up first, since their texts use ID and param.
    SwitchLocale();
    // Read before the 1 is written, or the first run would look like a later one.
    isStart = preferences && preferences->GetInt(StartKey, 0) == 1;
    if (preferences) preferences->SetInt(StartKey, 1);
    if (menu) menu->SetActive(false);
}

void UpgradeManager::Open() {
    // Clear refreshes each Price, which CheckPrice below compares with the money.
    for (UpgradeBlock* b : blocks) b->Clear();
    if (MenuCat::use)
        MenuCat::use->SetActiveMenu("Upgrade", UpgradeTexts::Get("menu.upgrade"), [this] { Exit(); });
    CheckPrice();
    Manager::IsAdvisor = true;
    if (!isStart) {
        GameMessage::Send("upgrade", nullptr, false);
        isStart = true;
    }
}

void UpgradeManager::Exit() {
    if (menu) menu->SetActive(false);
    Manager::IsAdvisor = false;
    // The main screen under the panel shows the crystals that are left.
    if (MainMenu::use) MainMenu::use->SwitchLocale();
}

void UpgradeManager::CheckPrice() {
    for (UpgradeBlock* b : blocks) {
        b->Active = GameParam::Money >= b->Price;
        // A row at its top still holds a Price, but it is not charged, so it keeps the normal
        // colour.
        if (b->price) b->price->color = b->Active || b->AtMax() ? normalPrice : alertPrice;
        b->CheckButton();
    }
    // Every upgrade at its top (a task already done ignores more).
    if (AllAtTop() && Journal::use) Journal::use->Add(19);
    if (money) money->SetText(std::to_string(GameParam::Money));
}

int UpgradeManager::GetPrice(const UpgradeBlock& block, float& param) const {
    param = 0;
    const UpgradeDataPart* part = setups.Find(block.ID);
    if (!part) return 0;
    const int n = block.Level;
    if (n <= 0 || part->param.empty()) {
        param = part->paramStart;
        return part->priceStart;
    }
    // Level 3 reads entry 2 of both lists, and a level past the end reads the last entry.
    const size_t i = static_cast<size_t>(std::min(n, part->MaxLevel()) - 1);
    param = part->param[i];
    return part->price[i];
}

void UpgradeManager::SwitchLocale() {
    for (UpgradeBlock* b : blocks) b->SwitchLocale();
}

void UpgradeManager::Save() {
    for (UpgradeBlock* b : blocks) b->Save();
}

bool UpgradeManager::AllAtTop() const {
    for (const UpgradeBlock* b : blocks)
        if (!b->AtMax()) return false;
    // Having no rows counts as not complete, or an empty screen would report the finished task.
    return !blocks.empty();
}

bool UpgradeManager::Shown() const { return menu && menu->ActiveInHierarchy(); }

void UpgradeManager::PlayClip() {
    // Heard even while the game's sound is paused.
    SoundManager::Play(clip, true);
}
