/*
 * Reads the upgrade table from the assets and builds the upgrade panel from it. The table is moved
 * into the upgrade manager before the rows are made, and the rows follow its order, so a row and
 * its table entry share one index. Inside a row, the buy button calls the row's block, and the
 * block and its beam point to each other. Without a usable table the panel is still created and
 * registered, only with no rows.
 */
#include "game/scene/UpgradeScene.h"

#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/io/Assets.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/Manager.h"
#include "game/progress/UpgradeBlock.h"
#include "game/progress/UpgradeData.h"
#include "game/progress/UpgradeEvent.h"
#include "game/progress/UpgradeManager.h"
#include "game/scene/SceneSounds.h"
#include "game/scene/ScreenWidgets.h"
#include "game/ui/LocalizationComponent.h"
#include "game/ui/MainMenu.h"
#include "game/ui/MenuCat.h"

namespace {

constexpr eng::Vec2 Centre{0.5f, 0.5f};
constexpr eng::Vec2 Top{0.5f, 1};
constexpr float MoneyRow = -150;  // under the header
// A step of 196 less a row height of 182 leaves a gap of 14; the first rows land at -278, -474 and
// -670.
constexpr float FirstRow = -278, RowStep = 196;
constexpr eng::Vec2 RowSize{680, 182};
constexpr eng::Vec2 IconAt{-275, 12}, IconSize{100, 100};
constexpr eng::Vec2 SegmentSize{44, 16};
constexpr float SegmentStep = 52, SegmentRow = -62, SegmentLeft = -300;
constexpr eng::Vec2 PriceBoxAt{228, 38}, PriceBoxSize{200, 48};
constexpr eng::Vec2 PriceAt{34, 0};
constexpr eng::Vec2 BuyAt{228, -34};
constexpr float BuyScale = 0.5f;
// What the value of a row counts in.
bool InHealthPoints(const std::string& id) { return id == "health_player" || id == "medkit_player"; }

// Gives nothing in three cases, each logged. A missing file is only a warning, as the game can run
// without upgrades; a file that is there but cannot be read or parsed is an error, logged with its
// reason.
std::optional<UpgradeData> ReadTable(const GameEnvironment& env) {
    if (!env.assets->Exists(UpgradeData::File)) {
        eng::Log::Warning(std::string("Upgrades: no ") + UpgradeData::File + " in the assets: no upgrades");
        return std::nullopt;
    }
    std::string error;
    const std::optional<std::string> text = env.assets->ReadText(UpgradeData::File, &error);
    if (!text) {
        eng::Log::Error(std::string("Upgrades: ") + UpgradeData::File + ": " + error);
        return std::nullopt;
    }
    std::optional<UpgradeData> table = UpgradeData::Read(*text, error);
    if (!table) eng::Log::Error("Upgrades: " + error);
    return table;
}

UpgradeBlock& BuildRow(eng::Scene& scene, const eng::Font* bold, const eng::Font* regular,
                       eng::RectTransform& panel, const UpgradeDataPart& part, int i) {
    eng::Image& row = eng::UiBuilder::CreateImage(panel, part.ID.c_str(), eng::Color::Hex(0x0E1A36, 0.82f));
    row.Rect().Place(Top, {0, FirstRow - i * RowStep}, RowSize);
    auto* block = row.GetObject().AddComponent<UpgradeBlock>();
    block->isHP = InHealthPoints(part.ID);
    block->normal = ScreenWidgets::Find(scene, "ui_upgrade_segment");
    block->disabled = ScreenWidgets::Find(scene, "ui_upgrade_segment_off");
    block->clear = ScreenWidgets::Find(scene, "ui_upgrade_segment_clear");
    block->color = eng::Color::Hex(0x9FF6FF);

    // Both icons start without a sprite. The hover copy is 108 wide against 100 and shares the
    // same centre, so it extends 4 past the icon on each side.
    block->icon = &ScreenWidgets::Picture(row.Rect(), "Icon", nullptr, Centre, IconAt, IconSize);
    block->iconHover =
        &ScreenWidgets::Picture(row.Rect(), "IconHover", nullptr, Centre, IconAt, IconSize * 1.08f);
    block->title = &ScreenWidgets::Label(row.Rect(), "Title", "", bold, 30, Centre, {-40, 58}, {380, 40});
    block->title->alignment = eng::TextAnchor::MiddleLeft;
    block->description =
        &ScreenWidgets::Label(row.Rect(), "Description", "", regular, 20, Centre, {-40, 0}, {380, 60});
    block->description->alignment = eng::TextAnchor::MiddleLeft;

    for (int s = 0; s < part.MaxLevel(); ++s) {
        // The first segment is centred at -210 and each next one 52 further right, so the third
        // sits at -106. With a width of 44 the gap between two segments is 8. A table entry with a
        // maximum level of 0 gets none.
        const eng::Vec2 at{SegmentLeft + 90 + s * SegmentStep, SegmentRow};
        block->segments.push_back(
            &ScreenWidgets::Picture(row.Rect(), "Segment", block->disabled, Centre, at, SegmentSize));
    }
    // A second pass places the glows after all the segments among the row's children, while the
    // same index still pairs a glow with its segment. At 55 by 20 a glow is a quarter larger than
    // its segment, and neighbouring glows overlap by 3.
    for (int s = 0; s < part.MaxLevel(); ++s) {
        const eng::Vec2 at{SegmentLeft + 90 + s * SegmentStep, SegmentRow};
        eng::Image& glow =
            ScreenWidgets::Picture(row.Rect(), "SegmentGlow", block->clear, Centre, at, SegmentSize * 1.25f);
        // Hidden through its alpha and not by deactivation, so raising the alpha is enough to show
        // it.
        glow.color.a = 0;
        block->segmentsAdditive.push_back(&glow);
    }
    block->iconHover->color.a = 0;

    eng::RectTransform& box = eng::UiBuilder::CreateRect(row.Rect(), "PriceBox");
    box.Place(Centre, PriceBoxAt, PriceBoxSize);
    block->cristall = &ScreenWidgets::Picture(box, "Crystal", ScreenWidgets::Find(scene, "hud_crystal_icon"),
                                              Centre, {-50, 0}, {36, 36});
    block->price = &ScreenWidgets::Label(box, "Price", "0", bold, 32, Centre, PriceAt, {140, 48});
    block->price->alignment = eng::TextAnchor::MiddleLeft;
    // The same constant places the label and tells the block where it belongs, so the two cannot
    // disagree when the layout changes.
    block->pricePosition = PriceAt;

    block->buy = &ScreenWidgets::PillButton(scene, row.Rect(), "Buy", "", bold, Centre, BuyAt);
    LocalizationComponent::Mark(ScreenWidgets::LabelOf(*block->buy), "buy");
    block->buy->GetObject().GetTransform().localScale = {BuyScale, BuyScale};
    block->buy->onClick.Add([block] { block->Click(); });

    // The purchase beam runs from the buy button along the segments, over everything of the row.
    eng::RectTransform& beam = eng::UiBuilder::CreateRect(row.Rect(), "UpgradeEvent");
    // Filling the row gives the beam the same centre as the row, so the row's coordinates can be
    // used for its points unchanged.
    beam.Stretch();
    auto* event = beam.GetObject().AddComponent<UpgradeEvent>();
    event->upgrade = block;
    // The run goes from right to left at the height of the segments, from x = 188 to x = -240. The
    // end lies 8 beyond the left edge of the first segment, which is at -232, so the beam passes
    // over all of them.
    event->startPoint = {BuyAt.x - 40, SegmentRow};
    event->endPoint = {SegmentLeft + 60, SegmentRow};
    event->color = block->color;
    event->line = &ScreenWidgets::Picture(beam, "Line", ScreenWidgets::Find(scene, "ui_upgrade_beam"), Centre,
                                          {0, SegmentRow}, {10, 20});
    event->line->color.a = 0;
    event->spark = &ScreenWidgets::Picture(beam, "Spark", ScreenWidgets::Find(scene, "ui_upgrade_spark"),
                                           Centre, event->startPoint, {40, 40});
    event->spark->color.a = 0;
    block->upgradeEvent = event;
    // The whole beam sleeps between purchases; its line and spark are transparent as well, so
    // waking the object shows nothing until their alpha is raised.
    beam.GetObject().SetActive(false);
    return *block;
}

}  // namespace

UpgradeManager& UpgradeScene::Build(eng::Scene& scene, const GameEnvironment& env, MenuCat& cat,
                                    Manager& manager) {
    eng::Font* bold = ScreenWidgets::Font(scene, env, "bold");
    eng::Font* regular = ScreenWidgets::Font(scene, env, "regular");
    eng::RectTransform& frame = *cat.main_->GetComponent<eng::RectTransform>();
    eng::RectTransform& panel = eng::UiBuilder::CreateRect(frame, "Upgrade");
    panel.Stretch();
    auto* upgrades = panel.GetObject().AddComponent<UpgradeManager>();
    upgrades->menu = &panel.GetObject();
    upgrades->preferences = env.preferences;
    // A scene without a render system leaves the atlas as the manager's own default.
    if (auto* render = scene.GetSystem<eng::RenderSystem>()) upgrades->atlas = &render->Atlas();
    upgrades->clip = LoadSound(scene, env.assets, "upgrade_buy");

    ScreenWidgets::Picture(panel, "Crystal", ScreenWidgets::Find(scene, "hud_crystal_icon"), Top,
                           {-40, MoneyRow}, {44, 44});
    upgrades->money = &ScreenWidgets::Label(panel, "Money", "0", bold, 36, Top, {50, MoneyRow}, {140, 56});
    upgrades->money->alignment = eng::TextAnchor::MiddleLeft;

    // The rows below are built from the manager's copy, so this has to come before the loop.
    if (std::optional<UpgradeData> table = ReadTable(env)) upgrades->setups = std::move(*table);
    for (size_t i = 0; i < upgrades->setups.data.size(); ++i)
        upgrades->blocks.push_back(
            &BuildRow(scene, bold, regular, panel, upgrades->setups.data[i], static_cast<int>(i)));

    // Joins the category menu at the next free index, which depends on how many panels were added
    // before this one.
    cat.menu.push_back(&panel.GetObject());
    manager.upgradeManager = upgrades;
    manager.mainMenu->upgradeManager = upgrades;
    // Deactivated only after every row is complete, so the panel stays hidden until it is opened.
    panel.GetObject().SetActive(false);
    return *upgrades;
}
