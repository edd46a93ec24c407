/*
 * Builds the object tree of one counter and then works on it through lookups by part name, made
 * anew on every call; no pointer to a part is kept, and a part that is not there turns its setter
 * into a no-op. Awake relays the button's clicks into the view's own subject. OnDestroy raises a
 * flag that the setters test first, while the getters go on answering. The landing point of flying
 * rewards is a cached value, so UpdateEmitterTargetWorldPosition has to run before the position is
 * read.
 */
#include "ui/window/resourceview/ResourceUiWindowProvider.h"

#include "common/UILocale.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/common/ImageExtensions.h"
#include "ui/common/WidgetParts.h"

namespace tobrins::ui::window::resourceview {

ResourceUiWindowProvider& ResourceUiWindowProvider::Build(platform::engine::GameObject& parent,
                                                          const char* name, tobrins::config::UIButtons id,
                                                          const char* icon, bool withExclamation) {
    namespace parts = common::parts;
    platform::engine::GameObject& root = parts::Child(parent, name, {0.0f, 0.0f}, {200.0f, 56.0f});
    platform::engine::GameObject& counter = parts::Child(root, "Counter", {0.0f, 0.0f}, {150.0f, 48.0f});
    auto& counterText = counter.AddComponent<platform::ui::Text>();
    counterText.SetRaycastTarget(false);
    counterText.SetFontSize(36.0f);
    // UpdateCounter writes through this component's parameters, never into the Text directly, so a
    // counter without it keeps its text unchanged.
    counter.AddComponent<tobrins::common::UILocale>().Token = "SimpleText";
    platform::engine::GameObject& target =
        parts::Child(root, "EmitterTarget", {-80.0f, 0.0f}, {48.0f, 48.0f});
    // Without an icon the target object still exists, so its position can be read for the flights
    // all the same.
    if (icon != nullptr) {
        auto& image =
            parts::Child(target, "Icon", {0.0f, 0.0f}, {56.0f, 56.0f}).AddComponent<platform::ui::Image>();
        image.SetRaycastTarget(false);
        common::ImageExtensions::SetSpriteByName(image, icon);
    }
    platform::engine::GameObject& button = parts::Child(root, "Button", {85.0f, 0.0f}, {40.0f, 40.0f});
    // The button that gets more of the resource.
    common::ImageExtensions::SetSpriteByName(button.AddComponent<platform::ui::Image>(), "ui.button.plus");
    button.AddComponent<platform::ui::Button>();
    if (withExclamation) {
        // Starts hidden. A counter built without the mark accepts SetExclamationVisibility and
        // ignores it.
        parts::Child(root, "Exclamation", {95.0f, 20.0f}, {24.0f, 24.0f}).SetActive(false);
    }
    // Added after the children, so Awake finds the button whenever the engine runs it. The id is
    // set later still, so Awake must not depend on it.
    auto& view = root.AddComponent<ResourceUiWindowProvider>();
    view.SetButtonID(id);
    return view;
}

// Only the id is carried over. The click subscription captures its own view, so the copy has to
// make one in its own Awake; its text and target position start empty.
std::unique_ptr<platform::engine::Behaviour> ResourceUiWindowProvider::Clone() const {
    auto copy = std::make_unique<ResourceUiWindowProvider>();
    copy->id_ = id_;
    return copy;
}

void ResourceUiWindowProvider::Awake() {
    if (platform::ui::Button* button = Button()) {
        // The lambda holds a bare this, which is why OnDestroy clears disposable_. Listeners
        // attach to clicks_, so they can subscribe before Awake and even when there is no button.
        disposable_.Add(button->OnClick().Subscribe(
            [this](const platform::reactive::Unit&) { clicks_.OnNext(platform::reactive::Unit{}); }));
    }
}

void ResourceUiWindowProvider::OnDestroy() {
    // Raised before the clearing, so a setter reached from there on already returns early.
    isDestroyed_ = true;
    disposable_.Clear();
}

platform::engine::GameObject* ResourceUiWindowProvider::Part(const char* path) const {
    return Owner().FindChild(path);
}

tobrins::common::UILocale* ResourceUiWindowProvider::CounterLocale() const {
    platform::engine::GameObject* counter = Part("Counter");
    return counter != nullptr ? counter->GetComponent<tobrins::common::UILocale>() : nullptr;
}

platform::ui::Button* ResourceUiWindowProvider::Button() const {
    platform::engine::GameObject* button = Part("Button");
    return button != nullptr ? button->GetComponent<platform::ui::Button>() : nullptr;
}

void ResourceUiWindowProvider::UpdateCounter(const std::string& text) {
    if (isDestroyed_) {
        return;
    }
    // Stored even when no counter part is found: CounterText reports the last text given, not what
    // is on the screen.
    counterText_ = text;
    if (tobrins::common::UILocale* counter = CounterLocale()) {
        counter->SetParams({text});
    }
}

void ResourceUiWindowProvider::SetExclamationVisibility(bool isVisible) {
    if (isDestroyed_) {
        return;
    }
    if (platform::engine::GameObject* exclamation = Part("Exclamation")) {
        exclamation->SetActive(isVisible);
    }
}

void ResourceUiWindowProvider::SetIsUnlocked(bool isUnlocked) {
    if (isDestroyed_) {
        return;
    }
    if (platform::engine::GameObject* button = Part("Button")) {
        button->SetActive(isUnlocked);
    }
}

// Leaves the button on the screen, unlike SetIsUnlocked, which switches its whole object off.
void ResourceUiWindowProvider::SetInteractableState(bool isInteractable) {
    if (isDestroyed_) {
        return;
    }
    if (platform::ui::Button* button = Button()) {
        button->SetInteractable(isInteractable);
    }
}

std::string ResourceUiWindowProvider::CounterText() const {
    return counterText_;
}

bool ResourceUiWindowProvider::IsButtonShown() const {
    const platform::engine::GameObject* button = Part("Button");
    return button != nullptr && button->ActiveSelf();
}

bool ResourceUiWindowProvider::IsExclamationShown() const {
    const platform::engine::GameObject* exclamation = Part("Exclamation");
    return exclamation != nullptr && exclamation->ActiveSelf();
}

bool ResourceUiWindowProvider::IsCounterShown() const {
    return Owner().ActiveSelf();
}

void ResourceUiWindowProvider::UpdateEmitterTargetWorldPosition(const platform::world::Camera& worldCamera,
                                                                const platform::ui::Canvas& canvas) {
    static_cast<void>(worldCamera);
    static_cast<void>(canvas);
    if (isDestroyed_) {
        return;
    }
    // The part's own position is taken as it is, with no mapping through camera or canvas. With no
    // target, or after destruction, the last value stays, so flights under way can still ask for
    // it.
    if (const platform::engine::GameObject* target = Part("EmitterTarget")) {
        emitterTargetPosition_ = target->GetTransform().Position();
    }
}

}  // namespace tobrins::ui::window::resourceview
