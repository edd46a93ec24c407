/*
 * Displays one unlocked card, rare item or legendary item at a time. Build places a view for each
 * kind in a shared entry object and PopupAwake finds them by path. SetValue shows the views that
 * have data, hides the others and starts a short growing animation, during which the next button
 * is off. Update then turns the button on again once the animation has ended and no tap lock is
 * set.
 */
#include "ui/popup/unlock/UnlockPopupProvider.h"

#include <string>

#include "common/UILocale.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ViewBinder.h"
#include "platform/engine/tween/TransformTargets.h"
#include "platform/engine/tween/Tweens.h"
#include "platform/reactive/Disposable.h"
#include "platform/ui/Button.h"
#include "ui/window/cards/CardProvider.h"
#include "ui/window/cards/CardProviderTemplate.h"
#include "ui/window/portrait/PortraitProvider.h"
#include "ui/window/portrait/PortraitProviderTemplate.h"
#include "ui/window/portrait/PortraitViewParts.h"

namespace tobrins::ui::popup::unlock {

using platform::engine::GameObject;
namespace parts = window::portrait::parts;

namespace unlock_popup_provider_detail {

// The views draw their pictures from the loaded mode's sprites.
void PlaceView(const platform::engine::ViewTemplate& view, GameObject& entry, const char* name) {
    // The view is renamed because PopupAwake searches for it by this name under "Content/Entry". A
    // template that yields no object places nothing.
    if (GameObject* placed = view.Instantiate(entry)) {
        placed->SetName(name);
    }
}

}  // namespace unlock_popup_provider_detail

void UnlockPopupProvider::Build(GameObject& root) {
    GameObject& content = BuildFrame(root, 0.7f);
    parts::Label(parts::Part(content, "Header", {0.0f, 330.0f}, {600.0f, 80.0f}),
                 std::string(CardHeaderToken));
    // The three views share this parent, so scaling it animates whichever of them is visible.
    GameObject& entry = parts::Part(content, "Entry", {0.0f, 40.0f}, {300.0f, 400.0f});
    window::cards::CardProviderTemplate card;
    card.Key = "UnlockPopup.Card";
    unlock_popup_provider_detail::PlaceView(window::cards::CardProvider::MakeTemplate(card, nullptr), entry,
                                            "Card");
    // Rare and legendary items use the same kind of view; separate keys and child names keep the
    // two apart.
    window::portrait::PortraitProviderTemplate rare;
    rare.Key = "UnlockPopup.RareItem";
    unlock_popup_provider_detail::PlaceView(window::portrait::PortraitProvider::MakeTemplate(rare, nullptr),
                                            entry, "RareItem");
    window::portrait::PortraitProviderTemplate legendary;
    legendary.Key = "UnlockPopup.LegendaryItem";
    unlock_popup_provider_detail::PlaceView(
        window::portrait::PortraitProvider::MakeTemplate(legendary, nullptr), entry, "LegendaryItem");
    GameObject& next = parts::Part(content, "NextButton", {0.0f, -300.0f}, {320.0f, 100.0f});
    parts::Picture(next).SetColor({0.3f, 0.6f, 0.2f, 1.0f});
    parts::ButtonOn(next);
    parts::Label(parts::Part(next, "Label", {0.0f, 0.0f}, {300.0f, 80.0f}), "UnlockPopup_Next");
    root.AddComponent<UnlockPopupProvider>();
}

void UnlockPopupProvider::PopupAwake() {
    const platform::engine::ViewBinder binder(Owner(), std::string(ViewType));
    header_.Reset(&binder.Component<tobrins::common::UILocale>("Content/Header"));
    entry_ = binder.Child("Content/Entry").Weak();
    card_.Reset(&binder.Component<window::cards::CardProvider>("Content/Entry/Card"));
    rareItem_.Reset(&binder.Component<window::portrait::PortraitProvider>("Content/Entry/RareItem"));
    legendaryItem_.Reset(
        &binder.Component<window::portrait::PortraitProvider>("Content/Entry/LegendaryItem"));
    nextButton_.Reset(&binder.Component<platform::ui::Button>("Content/NextButton"));
}

platform::reactive::Observable<platform::reactive::Unit> UnlockPopupProvider::NextButtonClickedStream()
    const {
    if (platform::ui::Button* next = nextButton_.Get()) {
        return next->OnClick();
    }
    // A template without the button gives a stream that never fires.
    return platform::reactive::Observable<platform::reactive::Unit>::Create(
        [](platform::reactive::Observer<platform::reactive::Unit>) {
            return platform::reactive::Disposable();
        });
}

bool UnlockPopupProvider::IsShowAnimationPlaying() const {
    return showAnimation_.IsPlaying();
}

void UnlockPopupProvider::SetValue(const ViewData& value) {
    if (auto* header = header_.Get()) {
        // The header follows the card alone: an entry without one gets the item header, for rare
        // and legendary items alike.
        header->SetNewToken(std::string(value.Card.has_value() ? CardHeaderToken : ItemHeaderToken));
    }
    if (auto* card = card_.Get()) {
        // Switched off when the entry has no card, or the card of the previous entry would stay
        // beside a new item.
        card->Owner().SetActive(value.Card.has_value());
        if (value.Card.has_value()) {
            card->UpdateVisuals(*value.Card, false);
            card->SetAsInfoView();
        }
    }
    // Pairs each item view with its optional data so both kinds go through the same steps. data
    // points to the optional, hence the double dereference below.
    for (auto [view, data] : {std::pair{rareItem_.Get(), &value.RareItem},
                              std::pair{legendaryItem_.Get(), &value.LegendaryItem}}) {
        if (view == nullptr) {
            continue;
        }
        view->Owner().SetActive(data->has_value());
        if (data->has_value()) {
            view->SetValue(**data);
            view->SetAsInfoView();
        }
    }
    // The previous entry's animation is stopped first, or it would keep writing the scale that is
    // reset here. The entry then grows from 0.8 to its full size.
    showAnimation_.Kill();
    if (const auto entry = entry_.lock()) {
        entry->GetTransform().localScale = platform::engine::Vector3::One() * 0.8f;
        showAnimation_ =
            platform::engine::tween::Tweens::Scale(
                platform::engine::tween::LocalScaleOf(entry->GetTransform()), 1.0f, ShowAnimationSeconds)
                .SetLink(entry->OnDestroyAsObservable());
    }
    if (auto* next = nextButton_.Get()) {
        // Turned off here rather than left to the next Update, so a second click cannot skip the
        // new entry before that frame.
        next->SetInteractable(false);
    }
    // Releases the lock set by the click that led here; from now on the running animation is what
    // holds the button back.
    lockByTap_ = false;
}

void UnlockPopupProvider::Update() {
    if (auto* next = nextButton_.Get()) {
        // Recomputed every frame, so a value set on the button elsewhere lasts until the next
        // Update. If the entry object is gone, no animation starts and the button comes back with
        // the next frame.
        next->SetInteractable(!IsShowAnimationPlaying() && !lockByTap_);
    }
}

}  // namespace tobrins::ui::popup::unlock
