#pragma once

#include <memory>
#include <optional>
#include <string>

#include "config/UniversalRewardType.h"
#include "platform/assets/Sprite.h"
#include "platform/engine/Behaviour.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"

namespace tobrins::config {
struct ChestConfig;
}
namespace tobrins::platform::engine {
class GameObject;
}

namespace tobrins::ui::window::events {

// One reward slot of a crown bracket: a resource picture with its amount, or a 3D chest whose info
// button asks for the chest's contents. Parts: "Image" (with the resource tooltip), "ChestImage"
// (the chest's raw image, holding the 3D chest render "Chest"), "Text" (a locale text) and
// "InfoButton".
class EventRatingRewardElement : public platform::engine::Behaviour {
public:
    static EventRatingRewardElement& Build(platform::engine::GameObject& parent, const char* name);

    std::unique_ptr<platform::engine::Behaviour> Clone() const override {
        return std::make_unique<EventRatingRewardElement>();
    }

    void SetAsResourceReward(const std::optional<platform::assets::Sprite>& sprite, const std::string& amount,
                             config::UniversalRewardType type);
    void SetAsChestReward(const config::ChestConfig& chestConfig);

    // The id of the chest whose info button was pressed.
    platform::reactive::Observable<std::string> ChestInfoClickStream() const { return chestInfoClicks_; }

protected:
    void OnDestroy() override;

private:
    platform::reactive::Subject<std::string> chestInfoClicks_;
    platform::reactive::CompositeDisposable infoButton_;
};

}  // namespace tobrins::ui::window::events
