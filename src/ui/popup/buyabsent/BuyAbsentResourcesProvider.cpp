/*
 * Shows missing resources with a price and an action button, and turns the player's reaction into
 * one yes or no. Build creates the tree with the gem shortage panel hidden; the setters fill it
 * and return the popup itself so calls can be chained. Header and button are looked up once and
 * kept, while the other parts are found by path at each use. WaitForClick may be called again on
 * the same popup, since each call makes its own subscriptions and drops them when answered.
 */
#include "ui/popup/buyabsent/BuyAbsentResourcesProvider.h"

#include <utility>

#include "common/UILocale.h"
#include "platform/engine/GameObject.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/task/CancellationRegistration.h"
#include "platform/task/TaskCompletionSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "ui/common/ActionButtonProvider.h"
#include "ui/common/TextWithIconProvider.h"
#include "ui/common/WidgetParts.h"
#include "ui/popup/commonpopups/PopupViewParts.h"

namespace tobrins::ui::popup::buyabsent {

namespace {

// These paths repeat the names used in Build. The setters quietly do nothing when a path finds no
// part, so a mismatch shows up only as a text that never changes.
constexpr const char* kHeader = "Content/Header";
constexpr const char* kAbsentItems = "Content/AbsentItems";
constexpr const char* kResources = "Content/Resources";
constexpr const char* kCard = "Content/Resources/Card";
constexpr const char* kElixirs = "Content/Resources/Elixirs";
constexpr const char* kPrice = "Content/Price";
constexpr const char* kNotEnough = "Content/NotEnoughRubies";
constexpr const char* kGems = "Content/NotEnoughRubies/Gems";
constexpr const char* kGemIcon = "game.header-panel.icon.gem";

// An amount beside its icon: the text is shown as it is given.
common::TextWithIconProvider& Line(platform::engine::GameObject& parent, const char* name, float x) {
    common::TextWithIconProvider& line = common::TextWithIconProvider::Build(parent, name);
    platform::ui::RectTransform::Of(line.Owner()).SetAnchoredPosition({x, 0.0f});
    if (tobrins::common::UILocale* text = line.Locale()) {
        // With this token fixed here, SetLine has only to pass the amount as a parameter.
        text->Token = "SimpleText";
    }
    return line;
}

}  // namespace

void BuyAbsentResourcesProvider::Build(platform::engine::GameObject& root) {
    platform::engine::GameObject& content = BuildFrame(root, 0.45f);
    commonpopups::parts::Text(content, "Header", 300.0f, 80.0f, "BuyNotEnoughResources_Header");
    commonpopups::parts::Text(content, "AbsentItems", 180.0f, 70.0f, "SimpleText");
    platform::engine::GameObject& resources =
        common::parts::Child(content, "Resources", {0.0f, 60.0f}, {640.0f, 70.0f});
    Line(resources, "Card", -160.0f);
    Line(resources, "Elixirs", 160.0f);
    platform::engine::GameObject& notEnough =
        common::parts::Child(content, "NotEnoughRubies", {0.0f, 120.0f}, {640.0f, 140.0f});
    commonpopups::parts::Text(notEnough, "Description", 40.0f, 60.0f,
                              "BuyNotEnoughResources_RubiesDescription");
    common::TextWithIconProvider& gems = Line(notEnough, "Gems", 0.0f);
    // Line places its row at height 0; this one moves down to leave room for the description above
    // it.
    platform::ui::RectTransform::Of(gems.Owner()).SetAnchoredPosition({0.0f, -30.0f});
    gems.SetIcon(kGemIcon);
    // The popup starts in its ordinary state; SetNotEnoughRubiesStateActive swaps this panel with
    // the resources and price.
    notEnough.SetActive(false);
    commonpopups::parts::Text(content, "Price", -60.0f, 70.0f, "SimpleText");
    common::ActionButtonProvider& button = common::ActionButtonProvider::Build(content, "ActionButton");
    platform::ui::RectTransform::Of(button.Owner()).SetAnchoredPosition({0.0f, -220.0f});
    button.SetToken("BuyNotEnoughResources_Button");
    root.AddComponent<BuyAbsentResourcesProvider>();
}

// Called by PopupAwake and also by the methods that use the kept references, so these work
// whichever comes first.
void BuyAbsentResourcesProvider::Bind() {
    if (bound_) {
        return;
    }
    // Set before the lookups, so a missing part is not searched for again on later calls.
    bound_ = true;
    header_ = common::parts::ComponentAt<tobrins::common::UILocale>(Owner(), kHeader);
    actionButton_ = common::parts::ComponentAt<common::ActionButtonProvider>(Owner(), "Content/ActionButton");
}

void BuyAbsentResourcesProvider::PopupAwake() {
    Bind();
}

BuyAbsentResourcesProvider& BuyAbsentResourcesProvider::SetHeader(std::string token) {
    Bind();
    if (tobrins::common::UILocale* header = header_.Get()) {
        header->SetNewToken(std::move(token));
    }
    return *this;
}

BuyAbsentResourcesProvider& BuyAbsentResourcesProvider::SetButtonToken(std::string token) {
    Bind();
    if (common::ActionButtonProvider* button = actionButton_.Get()) {
        button->SetToken(std::move(token));
    }
    return *this;
}

// Goes through a path lookup and not a kept reference, so no Bind is needed.
BuyAbsentResourcesProvider& BuyAbsentResourcesProvider::SetAbsentResources(std::string text) {
    SetText(kAbsentItems, std::move(text));
    return *this;
}

BuyAbsentResourcesProvider& BuyAbsentResourcesProvider::SetPrice(std::string text) {
    SetText(kPrice, std::move(text));
    return *this;
}

BuyAbsentResourcesProvider& BuyAbsentResourcesProvider::SetAbsentCardValue(std::string text,
                                                                           const std::string& icon) {
    SetLine(kCard, std::move(text), icon);
    return *this;
}

BuyAbsentResourcesProvider& BuyAbsentResourcesProvider::SetAbsentElixirsValue(std::string text,
                                                                              const std::string& icon) {
    SetLine(kElixirs, std::move(text), icon);
    return *this;
}

// Switches between two exclusive views: true shows the gem panel and hides the missing items, the
// resources and the price, false does the opposite. The header and action button stay in both. The
// text is the gem amount and is ignored when the state is switched off.
BuyAbsentResourcesProvider& BuyAbsentResourcesProvider::SetNotEnoughRubiesStateActive(bool active,
                                                                                      std::string text) {
    SetActive(kNotEnough, active);
    SetActive(kAbsentItems, !active);
    SetActive(kResources, !active);
    SetActive(kPrice, !active);
    if (active) {
        SetLine(kGems, std::move(text), kGemIcon);
    }
    return *this;
}

// Answers true for the action button and false for closing or destruction, whichever comes first;
// TrySetResult lets later ones pass without effect.
platform::task::Task<bool> BuyAbsentResourcesProvider::WaitForClick() {
    Bind();
    platform::ui::Button* action = actionButton_.Get() != nullptr ? actionButton_.Get()->Button() : nullptr;
    // With neither button there is nothing to press, so the answer is no at once instead of a
    // wait.
    if (action == nullptr && CloseButton() == nullptr) {
        co_return false;
    }
    // The popup going by any other way answers false too, so no caller waits on a popup that is gone.
    platform::task::TaskCompletionSource<bool> answer;
    // The handlers capture the source by value; the copies complete the same task, so none of them
    // refers to this coroutine's locals.
    platform::reactive::CompositeDisposable subscriptions;
    if (action != nullptr) {
        subscriptions.Add(action->OnClick().Subscribe(
            [answer](const platform::reactive::Unit&) mutable { answer.TrySetResult(true); }));
    }
    subscriptions.Add(CloseStream().Subscribe(
        [answer](const platform::reactive::Unit&) mutable { answer.TrySetResult(false); }));
    // Covers a popup destroyed without its close stream firing, for instance along with its scene.
    platform::task::CancellationRegistration onDestroy =
        GetCancellationTokenOnDestroy().Register([answer]() mutable { answer.TrySetResult(false); });
    const bool result = co_await answer.Task();
    // Only locals are touched after the wait, because the popup may already be destroyed. Dropping
    // the handlers here also keeps them from piling up when a caller waits again.
    subscriptions.Clear();
    onDestroy.Dispose();
    co_return result;
}

void BuyAbsentResourcesProvider::SetText(std::string_view path, std::string text) {
    if (auto locale = common::parts::ComponentAt<tobrins::common::UILocale>(Owner(), path);
        locale.Get() != nullptr) {
        locale.Get()->SetParams({std::move(text)});
    }
}

void BuyAbsentResourcesProvider::SetLine(std::string_view path, std::string text, const std::string& icon) {
    auto line = common::parts::ComponentAt<common::TextWithIconProvider>(Owner(), path);
    common::TextWithIconProvider* view = line.Get();
    if (view == nullptr) {
        return;
    }
    // An empty text hides the whole line, icon included, so an offer lacking only elixirs shows no
    // card line. A later call with a text brings it back.
    view->Owner().SetActive(!text.empty());
    view->SetIcon(icon);
    if (tobrins::common::UILocale* locale = view->Locale()) {
        locale->SetParams({std::move(text)});
    }
}

void BuyAbsentResourcesProvider::SetActive(std::string_view path, bool active) {
    if (platform::engine::GameObject* child = Owner().FindChild(path)) {
        child->SetActive(active);
    }
}

}  // namespace tobrins::ui::popup::buyabsent
