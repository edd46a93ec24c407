#pragma once

#include <map>
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/json/OrderedMap.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/ui/ComponentRef.h"

namespace tobrins::platform::ui {
class Dropdown;
}

namespace tobrins::ui::popup::feedback {

// The theme choice of the feedback form: the dropdown on the object itself shows the themes'
// texts; "Placeholder" the hint while none is chosen. State is true once a theme is chosen.
class FeedbackDropdownField : public platform::engine::Behaviour {
public:
    static constexpr const char* kPlaceholderToken = "ContactUs_ThemePlaceholder";

    static FeedbackDropdownField& Build(platform::engine::GameObject& parent, const char* name, float y);

    // Theme key → locale key, shown in the map's order.
    void SetOptions(const platform::json::OrderedMap<std::string, std::string>& options);
    // The chosen theme's key; empty while none is chosen.
    std::string GetTheme() const;
    platform::reactive::ReadOnlyReactiveProperty<bool> State() const { return state_; }

    platform::ui::Dropdown* Dropdown() const { return dropdown_.Get(); }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    platform::ui::ComponentRef<platform::ui::Dropdown> dropdown_;
    std::map<int, std::string> themeIndexes_;
    platform::reactive::ReactiveProperty<bool> state_{false};
    platform::reactive::CompositeDisposable subscriptions_;
};

}  // namespace tobrins::ui::popup::feedback
