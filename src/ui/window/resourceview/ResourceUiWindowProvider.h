#pragma once

#include <memory>
#include <string>

#include "config/UIButtons.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Vector3.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/reactive/Unit.h"
#include "platform/ui/ComponentRef.h"
#include "ui/common/IEmitterTarget.h"

namespace tobrins::common {
class UILocale;
}
namespace tobrins::platform::engine {
class GameObject;
}
namespace tobrins::platform::ui {
class Button;
}

namespace tobrins::ui::window::resourceview {

// One counter of the resource bar: the amount text, its buy button (shown once the UI unlock of
// ButtonID allows it) and an optional exclamation mark; flying rewards land on "EmitterTarget".
// Parts: "Counter" (the amount as the text's first parameter), "EmitterTarget", "Button",
// optionally "Exclamation".
//
// Once the view is destroyed every operation but the getters does nothing, so a late redraw
// during a scene change is harmless.
class ResourceUiWindowProvider : public platform::engine::Behaviour, public common::IEmitterTarget {
public:
    // The default parts under a new child of parent; `icon` names the picture of the resource
    // counted, where the flying rewards land (none when null).
    static ResourceUiWindowProvider& Build(platform::engine::GameObject& parent, const char* name,
                                           tobrins::config::UIButtons id, const char* icon,
                                           bool withExclamation = false);

    ResourceUiWindowProvider() = default;
    std::unique_ptr<platform::engine::Behaviour> Clone() const override;

    // The button's clicks.
    platform::reactive::Observable<platform::reactive::Unit> ClickStream() const { return clicks_; }
    void UpdateCounter(const std::string& text);
    void SetExclamationVisibility(bool isVisible);
    // Shows or hides the buy button.
    void SetIsUnlocked(bool isUnlocked);
    void SetInteractableState(bool isInteractable);

    tobrins::config::UIButtons ButtonID() const { return id_; }
    void SetButtonID(tobrins::config::UIButtons id) { id_ = id; }
    bool IsDestroyed() const { return isDestroyed_; }

    // What the counter shows now, and whether its parts show.
    std::string CounterText() const;
    bool IsButtonShown() const;
    bool IsExclamationShown() const;
    bool IsCounterShown() const;
    platform::ui::Button* Button() const;

    platform::engine::Vector3 EmitterTargetScreenPosition() const override { return emitterTargetPosition_; }
    void UpdateEmitterTargetWorldPosition(const platform::world::Camera& worldCamera,
                                          const platform::ui::Canvas& canvas) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    tobrins::common::UILocale* CounterLocale() const;
    platform::engine::GameObject* Part(const char* path) const;

    tobrins::config::UIButtons id_ = tobrins::config::UIButtons::Shop;
    std::string counterText_;
    bool isDestroyed_ = false;
    platform::engine::Vector3 emitterTargetPosition_{};
    platform::reactive::Subject<platform::reactive::Unit> clicks_;
    platform::reactive::CompositeDisposable disposable_;
};

}  // namespace tobrins::ui::window::resourceview
