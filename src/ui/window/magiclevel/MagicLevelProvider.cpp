/*
 * Builds the magic-level panel and fills it from one view-data value. BuildPanel is static and
 * only creates objects; the component keeps no references to them, and its accessors look the
 * parts up by path under the owner at each call. The names in BuildPanel and the paths in the
 * accessors therefore have to agree. SetValue writes the texts and shows either the progress group
 * or the level-up button, which share one place on the panel. A part that is not found comes back
 * as null and is passed over.
 */
#include "ui/window/magiclevel/MagicLevelProvider.h"

#include <string>

#include "common/BigIntExtensions.h"
#include "common/FloatExtensions.h"
#include "common/UILocale.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/common/SlicedFilledImage.h"
#include "ui/window/portrait/PortraitViewParts.h"

namespace tobrins::ui::window::magiclevel {
namespace {

using platform::engine::GameObject;
namespace viewparts = portrait::parts;

// Gives null both when the path leads nowhere and when the object there lacks the component, so
// callers need a single check.
template <typename T>
T* MagicLevelPartAt(GameObject& owner, std::string_view path) {
    GameObject* child = owner.FindChild(path);
    return child != nullptr ? child->GetComponent<T>() : nullptr;
}

// A missing button yields a default-made stream, so the caller receives a stream object in either
// case.
platform::reactive::Observable<platform::reactive::Unit> MagicLevelClicksOf(
    const platform::ui::Button* button) {
    return button != nullptr ? button->OnClick() : platform::reactive::Observable<platform::reactive::Unit>{};
}

// Label has to run before the Text is fetched: the Text is used without a check and is expected on
// the same object afterwards. With raycasts off, a label lying on a button leaves the tap to the
// button.
tobrins::common::UILocale& MagicLevelLabel(GameObject& parent, const char* name, platform::ui::Vector2 at,
                                           platform::ui::Vector2 size, std::string_view token,
                                           float fontSize) {
    GameObject& object = viewparts::Part(parent, name, at, size);
    tobrins::common::UILocale& label = viewparts::Label(object, std::string(token));
    auto* text = object.GetComponent<platform::ui::Text>();
    text->SetRaycastTarget(false);
    text->SetFontSize(fontSize);
    text->SetAlignment(platform::ui::TextAnchor::MiddleCenter);
    return label;
}

}  // namespace

// Widths are derived from the panel's: at a width of 1000 the level label is 740 wide, the info
// button sits at x = 420 and the progress bar is 880 wide.
void MagicLevelProvider::BuildPanel(GameObject& page, float width) {
    GameObject& panel = viewparts::Part(page, "MagicLevel", {0.0f, 0.0f}, {width, PanelHeight});
    viewparts::Picture(panel);
    // Tells a layout group around the panel how much height to give it.
    panel.AddComponent<platform::ui::LayoutElement>().SetPreferredHeight(PanelHeight);
    MagicLevelLabel(panel, "Level", {0.0f, 160.0f}, {width - 260.0f, 90.0f}, LevelToken, 60.0f);
    GameObject& info = viewparts::Part(panel, "InfoButton", {width / 2.0f - 80.0f, 160.0f}, {100.0f, 100.0f});
    viewparts::ButtonOn(info);
    GameObject& sign = viewparts::Part(info, "Label", {0.0f, 0.0f}, {100.0f, 100.0f});
    auto& signText = sign.AddComponent<platform::ui::Text>();
    signText.SetRaycastTarget(false);
    signText.SetFontSize(60.0f);
    signText.SetAlignment(platform::ui::TextAnchor::MiddleCenter);
    signText.SetText("?");
    MagicLevelLabel(panel, "ChestBonus", {0.0f, 60.0f}, {width - 80.0f, 70.0f}, ChestBonusToken, 44.0f);
    MagicLevelLabel(panel, "EventBonus", {0.0f, -20.0f}, {width - 80.0f, 70.0f}, EventBonusToken, 44.0f);
    GameObject& progress = viewparts::Part(panel, "Progress", {0.0f, -140.0f}, {width - 120.0f, 110.0f});
    // The bar's track under its fill.
    viewparts::Picture(viewparts::Part(progress, "Track", {0.0f, 20.0f}, {width - 120.0f, 50.0f}))
        .SetRaycastTarget(false);
    // Has the track's exact place and size, so the filled part covers the track and the rest of
    // the track stays visible.
    GameObject& bar = viewparts::Part(progress, "Bar", {0.0f, 20.0f}, {width - 120.0f, 50.0f});
    bar.AddComponent<ui::common::SlicedFilledImage>().SetRaycastTarget(false);
    MagicLevelLabel(progress, "Text", {0.0f, -35.0f}, {width - 120.0f, 50.0f}, ProgressToken, 36.0f);
    // Placed at the same position as the progress group, which is why the two must not be shown
    // together.
    GameObject& levelUp = viewparts::Part(panel, "LevelUpButton", {0.0f, -140.0f}, {460.0f, 120.0f});
    viewparts::ButtonOn(levelUp);
    MagicLevelLabel(levelUp, "Text", {0.0f, 0.0f}, {420.0f, 100.0f}, LevelUpToken, 48.0f);
    // Hidden until SetValue finds that a level-up is possible.
    levelUp.SetActive(false);
}

// Reaching the threshold exactly is enough: 500 points against a threshold of 500 pass. The level
// must be below the maximum, so at level 10 of 10 the answer is no, however many points there are.
bool MagicLevelProvider::CanLevelUp(const ViewData& data) {
    return data.NextLevelMagicPoints <= data.MagicPoints && data.MagicLevel < data.MaxMagicLevel;
}

void MagicLevelProvider::SetValue(const ViewData& data) {
    using tobrins::common::BigIntExtensions;
    using tobrins::common::FloatExtensions;
    if (auto* level = MagicLevel()) {
        level->SetParams({data.MagicLevel});
    }
    // Each bonus label takes two parameters, the current value and the next one, both as
    // percentages.
    if (auto* chest = ChestBonus()) {
        chest->SetParams({FloatExtensions::ToPercent(data.ChestBonusCurrent),
                          FloatExtensions::ToPercent(data.ChestBonusNext)});
    }
    if (auto* event = EventBonus()) {
        event->SetParams({FloatExtensions::ToPercent(data.EventBonusCurrent),
                          FloatExtensions::ToPercent(data.EventBonusNext)});
    }
    // One result drives both switches, so exactly one of the two is active when both exist. At the
    // maximum level that is the progress group.
    const bool canLevelUp = CanLevelUp(data);
    if (GameObject* progress = ProgressRoot()) {
        progress->SetActive(!canLevelUp);
    }
    if (platform::ui::Button* levelUp = MagicLevelUpButton()) {
        levelUp->Owner().SetActive(canLevelUp);
    }
    if (auto* text = ProgressText()) {
        // The text and the bar are filled even while their group is hidden, so they are up to date
        // when it shows again.
        text->SetParams({BigIntExtensions::ToReadable(data.ToNextLevelMagicPoints)});
    }
    if (auto* bar = ProgressBar()) {
        // The collected share of this level's points: with 200 points for the level and 50 still
        // missing, 200 - 50 = 150 lies at 0.75 between 0 and 200.
        bar->SetFillAmount(
            BigIntExtensions::InverseLerp(platform::numeric::BigInteger(0), data.MagicPointsForThisLevel,
                                          data.MagicPointsForThisLevel - data.ToNextLevelMagicPoints));
    }
}

// The button is looked up when this is called, so the stream belongs to the button present at that
// moment.
platform::reactive::Observable<platform::reactive::Unit> MagicLevelProvider::InfoMagicLevelClick() const {
    return MagicLevelClicksOf(InfoButtonMagicLevel());
}

platform::reactive::Observable<platform::reactive::Unit> MagicLevelProvider::InfoLegendaryItemClick() const {
    return MagicLevelClicksOf(InfoButtonLegendaryItem());
}

platform::reactive::Observable<platform::reactive::Unit> MagicLevelProvider::InfoRareItemClick() const {
    return MagicLevelClicksOf(InfoButtonRareItem());
}

platform::reactive::Observable<platform::reactive::Unit> MagicLevelProvider::MagicLevelUpClick() const {
    return MagicLevelClicksOf(MagicLevelUpButton());
}

tobrins::common::UILocale* MagicLevelProvider::MagicLevel() const {
    return MagicLevelPartAt<tobrins::common::UILocale>(Owner(), "MagicLevel/Level");
}

tobrins::common::UILocale* MagicLevelProvider::ChestBonus() const {
    return MagicLevelPartAt<tobrins::common::UILocale>(Owner(), "MagicLevel/ChestBonus");
}

tobrins::common::UILocale* MagicLevelProvider::EventBonus() const {
    return MagicLevelPartAt<tobrins::common::UILocale>(Owner(), "MagicLevel/EventBonus");
}

// Returns the object and not a component, because the track, bar and text are switched as one
// group.
GameObject* MagicLevelProvider::ProgressRoot() const {
    return Owner().FindChild("MagicLevel/Progress");
}

// This is the fill, not the "Track" object beside it.
ui::common::SlicedFilledImage* MagicLevelProvider::ProgressBar() const {
    return MagicLevelPartAt<ui::common::SlicedFilledImage>(Owner(), "MagicLevel/Progress/Bar");
}

tobrins::common::UILocale* MagicLevelProvider::ProgressText() const {
    return MagicLevelPartAt<tobrins::common::UILocale>(Owner(), "MagicLevel/Progress/Text");
}

platform::ui::Button* MagicLevelProvider::InfoButtonMagicLevel() const {
    return MagicLevelPartAt<platform::ui::Button>(Owner(), "MagicLevel/InfoButton");
}

// The header lies directly under the page, outside the panel, and BuildPanel does not create it.
platform::ui::Button* MagicLevelProvider::InfoButtonLegendaryItem() const {
    return MagicLevelPartAt<platform::ui::Button>(Owner(), "LegendaryHeader/InfoButton");
}

// Also outside the panel, like the legendary header's button.
platform::ui::Button* MagicLevelProvider::InfoButtonRareItem() const {
    return MagicLevelPartAt<platform::ui::Button>(Owner(), "RareHeader/InfoButton");
}

platform::ui::Button* MagicLevelProvider::MagicLevelUpButton() const {
    return MagicLevelPartAt<platform::ui::Button>(Owner(), "MagicLevel/LevelUpButton");
}

}  // namespace tobrins::ui::window::magiclevel
