#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/assets/Sprite.h"
#include "platform/engine/Behaviour.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/reactive/Unit.h"
#include "platform/ui/ComponentRef.h"

namespace tobrins::common {
class UILocale;
}
namespace tobrins::platform::ui {
class Button;
class Image;
}  // namespace tobrins::platform::ui

namespace tobrins::ui::popup::settings {

// One language's button: its name in that language, its flag, and whether it is the current one.
//
// Its parts, by path: "Active" and "Inactive" (exactly one shown), "Label" (a text), "Flag" (an
// image); the button on the root reports its clicks through OnClicked.
class LanguageOptionButtonProvider : public platform::engine::Behaviour {
public:
    static LanguageOptionButtonProvider& Build(platform::engine::GameObject& root);

    std::unique_ptr<platform::engine::Behaviour> Clone() const override;

    platform::reactive::Observable<platform::reactive::Unit> ClickStream() const {
        return clicks_.AsObservable();
    }
    bool IsClickActive() const { return isClickActive_; }
    void SetIsClickActive(bool active) { isClickActive_ = active; }

    LanguageOptionButtonProvider& SetIsActive(bool isActive);
    LanguageOptionButtonProvider& SetLabel(std::string languageToken);
    LanguageOptionButtonProvider& SetFlagIcon(std::optional<platform::assets::Sprite> sprite);
    void OnClicked();

    bool IsActiveShown() const;
    tobrins::common::UILocale* Label() const;
    platform::ui::Image* Flag() const;
    platform::ui::Button* Button() const;

protected:
    void Awake() override;

private:
    platform::engine::GameObject* Part(const char* path) const;

    platform::reactive::Subject<platform::reactive::Unit> clicks_;
    bool isClickActive_ = true;
};

}  // namespace tobrins::ui::popup::settings
