#pragma once

#include <memory>
#include <optional>
#include <string>

#include "events/EventRewardsForKeyData.h"
#include "platform/engine/Behaviour.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"

namespace tobrins::platform::engine {
class GameObject;
}

namespace tobrins::ui::window::events {

// One step of the key ladder: the number of keys that reaches it and its reward, a resource
// picture or a 3D chest whose info button asks for the chest's contents; a reached step is
// highlighted and marked. It draws its row when it starts. Parts: "RegularBackground",
// "HighlightedBackground", "RewardImage" (with the resource tooltip), "ChestContainer" (holding
// the 3D chest render "Chest"), "Text" (a locale text), "AmountContainer" with
// "AmountContainer/AmountText" (a locale text), "ReachedMark", "KeyImage", "InfoButton" and
// "Mark".
class KeyRewardElement : public platform::engine::Behaviour {
public:
    static KeyRewardElement& Build(platform::engine::GameObject& parent, const char* name);

    std::unique_ptr<platform::engine::Behaviour> Clone() const override {
        return std::make_unique<KeyRewardElement>();
    }

    // Sets the row the element draws when it starts.
    void Initialize(const tobrins::events::EventRewardsForKeyData& row);
    // Draws the row; nothing while the element has none.
    void UpdateView(const std::optional<tobrins::events::EventRewardsForKeyData>& row);
    void HideMark();

    const std::optional<tobrins::events::EventRewardsForKeyData>& Row() const { return row_; }
    // The id of the chest whose info button was pressed.
    platform::reactive::Observable<std::string> InfoButtonClickStream() const { return infoButtonClicks_; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    std::optional<tobrins::events::EventRewardsForKeyData> row_;
    platform::reactive::Subject<std::string> infoButtonClicks_;
    platform::reactive::CompositeDisposable infoButton_;
};

}  // namespace tobrins::ui::window::events
