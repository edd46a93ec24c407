/*
 * Builds the popup's object tree and later fills it in by path. Build lays out the named children
 * and puts the provider on the root; Show and the button getters find those children again by
 * name, so a name changed in Build has to change in the paths too. The class keeps no pointers to
 * its widgets. Build places the minimum's mark and Show computes the fill from the same
 * FillAmountForMin, which is what makes the bar reach the mark exactly at the minimum.
 */
#include "ui/popup/piggybank/PiggyBankPopupProvider.h"

#include <fmt/format.h>

#include <string>
#include <utility>

#include "common/ISpriteProvider.h"
#include "common/UILocale.h"
#include "platform/assets/Sprite.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/common/ImageExtensions.h"
#include "ui/common/SlicedFilledImage.h"
#include "ui/common/WidgetParts.h"
#include "ui/popup/commonpopups/PopupViewParts.h"
#include "ui/popup/piggybank/PiggyBankPopupFill.h"

namespace tobrins::ui::popup::piggybank {

namespace {

using platform::engine::GameObject;

constexpr float kPiggyBarWidth = 640.0f;
constexpr float kPiggyBarY = -110.0f;

// A text of its own size at a place of its parent.
tobrins::common::UILocale& PiggyLabel(GameObject& parent, const char* name, platform::ui::Vector2 position,
                                      platform::ui::Vector2 size, std::string token) {
    GameObject& child = common::parts::Child(parent, name, position, size);
    child.AddComponent<platform::ui::Text>().SetRaycastTarget(false);
    auto& locale = child.AddComponent<tobrins::common::UILocale>();
    locale.Token = std::move(token);
    return locale;
}

// Raycasts are off, as on the labels, so that a picture lying over a button does not take its
// clicks.
platform::ui::Image& PiggyPicture(GameObject& parent, const char* name, platform::ui::Vector2 position,
                                  platform::ui::Vector2 size, const char* sprite) {
    auto& image = common::parts::Child(parent, name, position, size).AddComponent<platform::ui::Image>();
    image.SetRaycastTarget(false);
    common::ImageExtensions::SetSpriteByName(image, sprite);
    return image;
}

// The bar's picture from the loaded mode's sprites; a name they lack keeps the name as the key,
// so the backend draws its placeholder.
platform::assets::Sprite PiggyBarSprite(std::string_view name) {
    // There may be no loaded sprites at all; that case falls through to the same named sprite as a
    // missing key.
    if (const auto sprites = common::ImageExtensions::CurrentSprites(); sprites != nullptr) {
        if (auto sprite = sprites->GetSpriteByKey(name); sprite.has_value()) {
            return *sprite;
        }
    }
    platform::assets::Sprite sprite;
    sprite.key = std::string(name);
    return sprite;
}

// Gives null both when the path leads nowhere and when the object there has no Button, so callers
// have one check to make.
platform::ui::Button* PiggyButtonAt(GameObject& owner, std::string_view path) {
    GameObject* child = owner.FindChild(path);
    return child != nullptr ? child->GetComponent<platform::ui::Button>() : nullptr;
}

// Fills the single parameter of the localised text at the path. A missing object or component is
// passed over, so one absent label does not stop the rest of Show.
void PiggySetParam(GameObject& owner, std::string_view path, std::string value) {
    if (auto* text = common::parts::ComponentAt<tobrins::common::UILocale>(owner, path).Get()) {
        text->SetParams({std::move(value)});
    }
}

}  // namespace

void PiggyBankPopupProvider::Build(GameObject& root) {
    GameObject& content = BuildFrame(root, 0.5f);
    commonpopups::parts::Text(content, "Header", 380.0f, 80.0f, "PiggyBankPopup_Title");
    PiggyPicture(content, "Jar", {0.0f, 210.0f}, {200.0f, 200.0f}, "piggybank_icon");
    GameObject& full = common::parts::Child(content, "FullMarker", {0.0f, 210.0f}, {240.0f, 60.0f});
    PiggyLabel(full, "Text", {0.0f, 0.0f}, {240.0f, 60.0f}, "PiggyBankPopup_Full");
    // Hidden until Show finds the jar full.
    full.SetActive(false);
    PiggyLabel(content, "Bonus", {260.0f, 260.0f}, {220.0f, 60.0f}, "PiggyBankPopup_Bonus");
    commonpopups::parts::Text(content, "Description", 40.0f, 140.0f, "PiggyBankPopup_DescriptionText_1");

    GameObject& bar = common::parts::Child(content, "Bar", {0.0f, kPiggyBarY}, {kPiggyBarWidth, 44.0f});
    PiggyPicture(bar, "Background", {0.0f, 0.0f}, {kPiggyBarWidth, 44.0f}, "ui.bar.background");
    auto& fill = common::parts::Child(bar, "Progressbar", {0.0f, 0.0f}, {kPiggyBarWidth, 44.0f})
                     .AddComponent<common::SlicedFilledImage>();
    fill.SetSprite(PiggyBarSprite("ui.bar.fill"));
    fill.SetFillAmount(0.0f);
    // The token stays as it is; Show supplies the visible text as its parameter.
    PiggyLabel(bar, "CurrentGems", {0.0f, 0.0f}, {300.0f, 44.0f}, "SimpleText");
    // Positions are taken from the bar's centre, so the left end is -320 and the mark lands at
    // -320 + 640 * 0.3 = -128.
    const float markX = -kPiggyBarWidth / 2.0f + kPiggyBarWidth * FillAmountForMin;
    PiggyPicture(bar, "MinMark", {markX, 0.0f}, {16.0f, 64.0f}, "ui.bar.disc");
    PiggyLabel(bar, "MinGems", {markX, -56.0f}, {200.0f, 44.0f}, "PiggyBankPopup_MinForBuy");
    // Set 80 in from the right end, at 320 - 80 = 240, and on the same row as the minimum's label.
    PiggyLabel(bar, "MaxGems", {kPiggyBarWidth / 2.0f - 80.0f, -56.0f}, {200.0f, 44.0f},
               "PiggyBankPopup_Max");
    PiggyPicture(bar, "GemIcon", {-kPiggyBarWidth / 2.0f - 40.0f, 0.0f}, {56.0f, 56.0f},
                 "game.header-panel.icon.gem");

    auto& help = common::parts::Child(content, "HelpButton", {-400.0f, 380.0f}, {72.0f, 72.0f});
    auto& helpImage = help.AddComponent<platform::ui::Image>();
    common::ImageExtensions::SetSpriteByName(helpImage, "marker_icon_exclamation");
    // The button needs the image as its target graphic, so the image is added first.
    help.AddComponent<platform::ui::Button>().SetTargetGraphic(&helpImage);

    platform::ui::Button& buy =
        commonpopups::parts::LabelledButton(content, "BuyButton", 0.0f, -300.0f, "SimpleText");
    platform::ui::RectTransform::Of(buy.Owner()).SetSizeDelta({280.0f, 96.0f});
    // The shared button helper names its text "Label"; Show writes the price to
    // "Content/BuyButton/Price", which exists through this renaming.
    if (GameObject* label = buy.Owner().FindChild("Label")) {
        label->SetName("Price");
    }
    root.AddComponent<PiggyBankPopupProvider>();
}

// The count follows a rich-text sprite tag, so 250 becomes "<sprite name=ruby>250".
std::string PiggyBankPopupProvider::GetGemsText(std::int32_t count) {
    return fmt::format("<sprite name=ruby>{0}", count);
}

platform::ui::Button* PiggyBankPopupProvider::BuyButton() const {
    return PiggyButtonAt(Owner(), "Content/BuyButton");
}

platform::ui::Button* PiggyBankPopupProvider::HelpButton() const {
    return PiggyButtonAt(Owner(), "Content/HelpButton");
}

// Without a button the caller gets a default Observable instead of a null to check.
platform::reactive::Observable<platform::reactive::Unit> PiggyBankPopupProvider::BuyButtonClickedStream()
    const {
    platform::ui::Button* button = BuyButton();
    return button != nullptr ? button->OnClick() : platform::reactive::Observable<platform::reactive::Unit>{};
}

platform::reactive::Observable<platform::reactive::Unit> PiggyBankPopupProvider::HelpButtonClickedStream()
    const {
    platform::ui::Button* button = HelpButton();
    return button != nullptr ? button->OnClick() : platform::reactive::Observable<platform::reactive::Unit>{};
}

// Meant to be called once for each opened popup: every call adds another Close subscription to the
// buy button. Build must have run on the owner, since all the paths come from there.
void PiggyBankPopupProvider::Show(std::int32_t currentGems, std::int32_t minForBuyGems, std::int32_t maxGems,
                                  const std::string& buyButtonPriceText, std::int32_t bonus) {
    GameObject& owner = Owner();
    const PiggyBankPopupFill fill =
        PiggyBankPopupFill::Of(currentGems, minForBuyGems, maxGems, FillAmountForMin);
    common::parts::SetActive(common::parts::ObjectAt(owner, "Content/FullMarker"), fill.IsFull);
    PiggySetParam(owner, "Content/Bar/CurrentGems", GetGemsText(currentGems));
    PiggySetParam(owner, "Content/Bar/MaxGems", GetGemsText(maxGems));
    PiggySetParam(owner, "Content/Bar/MinGems", GetGemsText(minForBuyGems));
    PiggySetParam(owner, "Content/Bonus", fmt::format("{0}%", bonus));
    if (auto* bar =
            common::parts::ComponentAt<common::SlicedFilledImage>(owner, "Content/Bar/Progressbar").Get()) {
        bar->SetFillAmount(fill.Fill);
    }
    if (auto* description =
            common::parts::ComponentAt<tobrins::common::UILocale>(owner, "Content/Description").Get()) {
        // Replaces the token set in Build, because the wording depends on whether the jar is below
        // the minimum, past it or full.
        description->SetNewToken(std::string(fill.DescriptionKey));
    }
    // The mark and its label go together; when the minimum equals the capacity, the maximum's
    // label already tells the same number.
    for (const char* mark : {"Content/Bar/MinMark", "Content/Bar/MinGems"}) {
        common::parts::SetActive(common::parts::ObjectAt(owner, mark), fill.ShowMinimumMarks);
    }
    platform::ui::Button* buy = BuyButton();
    if (buy != nullptr) {
        // Below the minimum the popup still opens and shows its progress, but the button does not
        // take clicks.
        buy->SetInteractable(fill.CanBuy);
        // Before the controller's purchase: one click closes the popup, then buys.
        buy->OnClick().Subscribe([this](const platform::reactive::Unit&) { Close(); }).AddTo(*this);
    }
    PiggySetParam(owner, "Content/BuyButton/Price", buyButtonPriceText);
}

}  // namespace tobrins::ui::popup::piggybank
