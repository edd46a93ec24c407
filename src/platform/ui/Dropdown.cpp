/*
 * Keeps a chosen index into a list of options, mirrors it on a caption and a placeholder, and
 * builds the open list anew each time it is shown. Show creates the blocker and the list and
 * subscribes to their controls; Hide drops those subscriptions and destroys both objects. A choice
 * made in the list goes through SetValue, just like one made from code. Whether the list is open
 * is not stored but read from the weak handle to it.
 */
#include "platform/ui/Dropdown.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/log/Logger.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace tobrins::platform::ui {

namespace {

// A layer of its own above the rest of the UI.
void MakeOverlay(engine::GameObject& object, int sortingOrder) {
    auto& canvas = object.AddComponent<Canvas>();
    canvas.SetOverrideSorting(true);
    canvas.SetSortingOrder(sortingOrder);
    object.AddComponent<GraphicRaycaster>();
}

bool IsAlive(const std::weak_ptr<engine::GameObject>& weak) {
    const auto object = weak.lock();
    return object != nullptr && !object->IsDestroyed();
}

}  // namespace

// The list and blocker handles, the list subscriptions and the change subject are left out on
// purpose: hiding the copy must not destroy the original's list, and the original's subscribers do
// not hear the copy.
Dropdown::Dropdown(const Dropdown& other)
    : Selectable(other),
      options_(other.options_),
      value_(other.value_),
      caption_(other.caption_),
      placeholder_(other.placeholder_) {}

void Dropdown::OnCloned(const engine::CloneMap& map) {
    Selectable::OnCloned(map);
    // Until this step the copy's caption and placeholder still refer to the original's objects.
    caption_.Remap(map);
    placeholder_ = RemapObject(placeholder_, map);
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const auto& text : texts) {
        options_.push_back({text, std::nullopt});
    }
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<Option>& options) {
    options_.insert(options_.end(), options.begin(), options.end());
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options_.clear();
    value_ = -1;
    RefreshShownValue();
}

void Dropdown::Set(int value, bool notify) {
    // With three options 7 becomes 2 and -5 becomes -1. With no options the upper bound is -1 as
    // well, so any value ends as -1.
    const int clamped = std::clamp(value, -1, static_cast<int>(options_.size()) - 1);
    if (clamped == value_) {
        RefreshShownValue();
        return;
    }
    value_ = clamped;
    RefreshShownValue();
    if (notify) {
        changes_.OnNext(value_);
    }
}

void Dropdown::SetCaptionText(Text* caption) {
    caption_.Reset(caption);
    RefreshShownValue();
}

void Dropdown::SetPlaceholder(engine::GameObject* placeholder) {
    placeholder_ = placeholder != nullptr ? placeholder->Weak() : std::weak_ptr<engine::GameObject>{};
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    // The value starts at 0 while there are no options yet, so the upper bound matters here. The
    // first option added then shows as chosen without an announcement.
    const bool chosen = value_ >= 0 && value_ < static_cast<int>(options_.size());
    if (Text* caption = caption_.Get()) {
        caption->SetText(chosen ? options_[static_cast<std::size_t>(value_)].text : std::string{});
    }
    if (const auto placeholder = placeholder_.lock(); placeholder != nullptr && !placeholder->IsDestroyed()) {
        placeholder->SetActive(!chosen);
    }
}

bool Dropdown::IsExpanded() const {
    return IsAlive(list_);
}

void Dropdown::Show() {
    if (IsExpanded() || !IsInteractable()) {
        return;
    }
    RectTransform& own = RectTransform::Of(Owner());
    Canvas* root = own.RootCanvas();
    if (root == nullptr) {
        log::Logger::Warning("UI> dropdown '{}' is not on a canvas, its list cannot open", Owner().Name());
        return;
    }

    // The blocker hangs under the root canvas rather than the dropdown, so that stretching it
    // covers the whole canvas.
    engine::GameObject& blocker = root->Owner().CreateChild("Blocker");
    RectTransform::Of(blocker).StretchToParent();
    MakeOverlay(blocker, kListSortingOrder - 1);
    // Only graphics are hit by UI raycasts, so the blocker's button needs this image even though
    // it is invisible.
    blocker.AddComponent<Image>().SetColor(Color::Clear());
    blocker.AddComponent<Button>().OnClick().Subscribe([this] { Hide(); }).AddTo(listSubscriptions_);
    blocker_ = blocker.Weak();

    const float itemHeight = own.LocalRect().height;
    engine::GameObject& list = Owner().CreateChild("Dropdown List");
    RectTransform& listRect = RectTransform::Of(list);
    // Anchored to the dropdown's bottom edge with the pivot at its own top, the list hangs down
    // from there at the dropdown's width. With a dropdown 40 high and five options the list is 200
    // high, and item 2 starts 80 below its top.
    listRect.SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    listRect.SetPivot({0.5f, 1.0f});
    listRect.SetSizeDelta({0.0f, itemHeight * static_cast<float>(options_.size())});
    listRect.SetAnchoredPosition(Vector2::Zero());
    MakeOverlay(list, kListSortingOrder);
    list.AddComponent<Image>();
    list_ = list.Weak();

    for (std::size_t i = 0; i < options_.size(); ++i) {
        const Option& option = options_[i];
        engine::GameObject& item = list.CreateChild("Item " + std::to_string(i) + ": " + option.text);
        RectTransform& itemRect = RectTransform::Of(item);
        itemRect.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
        itemRect.SetPivot({0.5f, 1.0f});
        itemRect.SetSizeDelta({0.0f, itemHeight});
        itemRect.SetAnchoredPosition({0.0f, -itemHeight * static_cast<float>(i)});
        auto& background = item.AddComponent<Image>();
        if (option.image) {
            background.SetSprite(option.image);
        }
        auto& toggle = item.AddComponent<Toggle>();
        toggle.SetTargetGraphic(&background);
        // Set silently and before the subscription below, so marking the chosen item does not
        // count as choosing it.
        toggle.SetIsOnWithoutNotify(static_cast<int>(i) == value_);

        engine::GameObject& label = item.CreateChild("Item Label");
        RectTransform::Of(label).StretchToParent();
        auto& text = label.AddComponent<Text>();
        text.SetText(option.text);
        text.SetRaycastTarget(false);

        const int index = static_cast<int>(i);
        // The toggle's new state is ignored, since any change means the item was picked. Picking
        // the option already chosen announces nothing, because Set finds the same value, but still
        // closes the list.
        toggle.OnValueChanged()
            .Subscribe([this, index] {
                SetValue(index);
                Hide();
            })
            .AddTo(listSubscriptions_);
    }
}

void Dropdown::Hide() {
    listSubscriptions_.Clear();
    // Destroying the dropdown's own children would not reach the blocker, so it is destroyed
    // explicitly here, also when OnDestroy calls this. Handles that are already empty are skipped,
    // so hiding a closed dropdown changes nothing.
    for (auto* weak : {&list_, &blocker_}) {
        if (const auto object = weak->lock(); object != nullptr && !object->IsDestroyed()) {
            engine::Destroy(*object);
        }
        // Dropping the handle makes IsExpanded report false at once, so Show can open a new list
        // right away.
        weak->reset();
    }
}

void Dropdown::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left || !IsInteractable()) {
        return;
    }
    if (IsExpanded()) {
        Hide();
    } else {
        Show();
    }
}

}  // namespace tobrins::platform::ui
