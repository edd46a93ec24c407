/*
 * Shows the price, level and worker count of the buy button in one of two looks, active or
 * disabled. A single call applies a full set of data: it stores the buy flag, switches the
 * backgrounds, then writes the three texts and the transparency. In the disabled look each text is
 * first formatted with its own key and then wrapped by a common style key. Whether buying is
 * possible comes ready-made in the data; the count is compared with the limit only to choose
 * colours, transparency and the price text.
 */
#include "ui/window/gamehud/BuyWorkerHudButton.h"

#include <string>

#include "common/BigIntExtensions.h"
#include "common/Locale.h"
#include "common/UILocale.h"
#include "events/EventsService.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "ui/common/SlicedFilledImage.h"
#include "ui/common/TutorialId.h"
#include "ui/window/gamehud/HudButtonParts.h"

namespace tobrins::ui::window::gamehud {
namespace {

// The full tobrins::common name is needed, since plain common inside this namespace finds
// ui::common first. Returning the locale component lets the caller reach the new object through
// Owner() and add more to it.
tobrins::common::UILocale& BuyWorkerText(platform::engine::GameObject& parent, const char* name,
                                         platform::ui::Vector2 position) {
    platform::engine::GameObject& text = hudparts::Node(parent, name, {200.0f, 32.0f}, position);
    auto& label = text.AddComponent<platform::ui::Text>();
    label.SetRaycastTarget(false);
    label.SetFontSize(24.0f);
    auto& locale = text.AddComponent<tobrins::common::UILocale>();
    locale.Token = "SimpleText";
    return locale;
}

// A key's finished text, for the disabled style that wraps it; the key itself without a table.
std::string BuyWorkerFormatted(std::string_view token, const tobrins::common::LocaleArguments& args) {
    if (tobrins::common::Locale* locale = tobrins::common::Locale::Instance()) {
        // A text without arguments, such as the one that replaces the price at the limit, takes
        // the overload with the token alone.
        return args.empty() ? locale->GetLocale(token) : locale->GetLocale(token, args);
    }
    return std::string(token);
}

constexpr platform::ui::Color BuyWorkerLimitReachedColor{1.0f, 0.0f, 0.0f, 1.0f};

}  // namespace

BuyWorkerHudButton& BuyWorkerHudButton::Build(platform::engine::GameObject& parent, const char* name) {
    platform::engine::GameObject& root = hudparts::ButtonRoot(parent, name, {200.0f, 140.0f});
    root.AddComponent<platform::ui::CanvasGroup>();
    // The tutorial points at the button by this id.
    root.AddComponent<common::TutorialId>(std::string(TutorialIdName));
    hudparts::Node(root, "Active", {200.0f, 140.0f});
    hudparts::Node(root, "NotActive", {200.0f, 140.0f}).SetActive(false);
    hudparts::ImageNode(root, "LevelProgressBackground", {180.0f, 16.0f});
    auto& progress = hudparts::Node(root, "LevelProgress", {180.0f, 16.0f}, {0.0f, 0.0f})
                         .AddComponent<common::SlicedFilledImage>();
    progress.SetFillAmount(0.0f);
    BuyWorkerText(root, "Level", {0.0f, 40.0f});
    BuyWorkerText(root, "Gold", {0.0f, -20.0f});
    // The limit text gets a transparency group of its own, so SetViewData can choose its alpha
    // apart from the group on the button's root.
    BuyWorkerText(root, "WorkersLimit", {0.0f, -50.0f}).Owner().AddComponent<platform::ui::CanvasGroup>();
    auto& button = root.AddComponent<BuyWorkerHudButton>();
    // SetViewData picks one of these two sprites for the root image, so both have to be set on the
    // component before data arrives.
    button.ActiveBackground = hudparts::NamedSprite("ui.button.green");
    button.DisabledBackground = hudparts::NamedSprite("ui.button.grey");
    return button;
}

std::unique_ptr<platform::engine::Behaviour> BuyWorkerHudButton::Clone() const {
    // The copy constructor carries over the sprites, both alpha values and the buy flag; fields
    // added later are copied too, as long as they are copyable.
    auto copy = std::unique_ptr<BuyWorkerHudButton>(new BuyWorkerHudButton(*this));
    return copy;
}

tobrins::common::UILocale* BuyWorkerHudButton::LevelText() const {
    return hudparts::At<tobrins::common::UILocale>(*this, "Level");
}

tobrins::common::UILocale* BuyWorkerHudButton::GoldText() const {
    return hudparts::At<tobrins::common::UILocale>(*this, "Gold");
}

tobrins::common::UILocale* BuyWorkerHudButton::WorkersLimitLocale() const {
    return hudparts::At<tobrins::common::UILocale>(*this, "WorkersLimit");
}

platform::ui::Text* BuyWorkerHudButton::WorkersLimitText() const {
    return hudparts::At<platform::ui::Text>(*this, "WorkersLimit");
}

platform::ui::CanvasGroup* BuyWorkerHudButton::WorkersLimitCanvasGroup() const {
    return hudparts::At<platform::ui::CanvasGroup>(*this, "WorkersLimit");
}

// Looks on the button's own object, not on a child: this group fades the whole button, while
// WorkersLimitCanvasGroup belongs to one text.
platform::ui::CanvasGroup* BuyWorkerHudButton::CanvasGroup() const {
    return Owner().GetComponent<platform::ui::CanvasGroup>();
}

common::SlicedFilledImage* BuyWorkerHudButton::LevelProgress() const {
    return hudparts::At<common::SlicedFilledImage>(*this, "LevelProgress");
}

platform::ui::Image* BuyWorkerHudButton::ButtonBackground() const {
    return Owner().GetComponent<platform::ui::Image>();
}

// Safe to call repeatedly with either state, because both branches write the token and parameters
// of all three texts and leave nothing from the previous look. A part that is not found is
// skipped.
void BuyWorkerHudButton::SetViewData(const BuyWorkerButtonData& data) {
    EnsureCreated();
    SetClicked(data.Clicked);
    canBuyWorker_ = data.CanBuyWorker;
    SetIsVisible(data.IsVisible);
    if (auto* progress = LevelProgress()) {
        progress->SetFillAmount(data.WorkerLevelProgress);
    }

    const bool active = data.CanBuyWorker;
    // Two separate questions. With 4 of 10 workers and CanBuyWorker false, the button is disabled
    // but the limit text stays white with alpha 0.6 and the price remains. With 10 of 10 and
    // CanBuyWorker false, the limit text is red with alpha 1.0 and the price gives way to the
    // maximum text.
    const bool belowLimit = data.CurrentWorkersCount < data.MaxWorkerCount;
    hudparts::Show(*this, "Active", active);
    hudparts::Show(*this, "LevelProgressBackground", active);
    hudparts::Show(*this, "NotActive", !active);

    if (auto* limitText = WorkersLimitText()) {
        limitText->SetColor(belowLimit ? platform::ui::Color::White() : BuyWorkerLimitReachedColor);
    }
    // A reached limit stays fully visible on a disabled button: it is the reason it is disabled.
    if (auto* limitGroup = WorkersLimitCanvasGroup()) {
        limitGroup->SetAlpha(!active && belowLimit ? AlphaNotActiveState : AlphaActiveState);
    }

    // Chosen on each update, so a change between the main mode and an event shows up with the next
    // data.
    const std::string_view coinsToken =
        ::tobrins::events::EventsService::IsMainMode() ? CoinsFormatToken : EventCoinsFormatToken;
    const std::string level = std::to_string(data.WorkerLevel);
    const std::string price = tobrins::common::BigIntExtensions::ToReadable(data.BuyWorkerPrice);
    auto* levelText = LevelText();
    auto* goldText = GoldText();
    auto* limitLocale = WorkersLimitLocale();
    // In this look the texts take their own keys and raw values, and the translation fills them
    // in.
    if (active) {
        if (levelText != nullptr) {
            levelText->SetNewToken(std::string(LevelToken));
            levelText->SetParams({level});
        }
        if (goldText != nullptr) {
            goldText->SetNewToken(std::string(coinsToken));
            goldText->SetParams({price});
        }
        if (limitLocale != nullptr) {
            limitLocale->SetNewToken(std::string(WorkerCountToken));
            limitLocale->SetParams({data.CurrentWorkersCount, data.MaxWorkerCount});
        }
    } else {
        // Here the token is the style key, and its first parameter is the text already formatted
        // with the key the active look would use. That inner text is fixed at this call, so later
        // changes need a new SetViewData.
        if (levelText != nullptr) {
            levelText->SetNewToken(std::string(DisableStyleToken));
            levelText->SetParams({BuyWorkerFormatted(LevelToken, {level})});
        }
        if (goldText != nullptr) {
            // Below the limit the price is still worth showing, as the player may be able to pay
            // it later; at the limit no price applies, so a text without arguments stands in for
            // it.
            goldText->SetNewToken(std::string(DisableStyleToken));
            goldText->SetParams({belowLimit ? BuyWorkerFormatted(coinsToken, {price})
                                            : BuyWorkerFormatted(PriceTokenOnMaxWorker, {})});
        }
        if (limitLocale != nullptr) {
            limitLocale->SetNewToken(std::string(DisableStyleToken));
            limitLocale->SetParams(
                {BuyWorkerFormatted(WorkerCountToken, {data.CurrentWorkersCount, data.MaxWorkerCount}),
                 data.MaxWorkerCount});
        }
    }

    // Fades the button as a whole, on top of the alpha chosen for the limit text above.
    if (auto* group = CanvasGroup()) {
        group->SetAlpha(active ? AlphaActiveState : AlphaNotActiveState);
    }
    if (auto* background = ButtonBackground()) {
        background->SetSprite(active ? ActiveBackground : DisabledBackground);
    }
}

}  // namespace tobrins::ui::window::gamehud
