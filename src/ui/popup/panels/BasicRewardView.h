#pragma once

#include <memory>
#include <string>

#include "config/RewardViewInfoService.h"
#include "platform/engine/Behaviour.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"

namespace tobrins::ui::popup::panels {

// One reward in a popup: an icon with its amount, or a chest model with an info button that asks
// for the chest's contents. Parts: "Icon", "AmountRoot" holding "Amount", "ChestRoot" holding
// "Chest" (a ChestThirdDRender), "InfoButton" and, when the template has one, "Label".
class BasicRewardView : public platform::engine::Behaviour {
public:
    static BasicRewardView& Build(platform::engine::GameObject& parent, const char* name);

    std::unique_ptr<platform::engine::Behaviour> Clone() const override;

    void SetValue(const config::RewardViewInfoService::ViewData& value);
    // The chest id of the shown reward at each click of the info button.
    platform::reactive::Observable<std::string> InfoButtonClicked() const {
        return infoButtonClicked_.AsObservable();
    }
    const std::string& ChestId() const { return chestId_; }

    // Set in the template: the amount's key, and the key of the kinds whose amount is a level.
    std::string ValueToken = "SimpleText";
    std::string LevelToken = "MiniGame_WorkerLevel";

protected:
    void Awake() override;

private:
    void Bind();

    bool bound_ = false;
    std::string chestId_;
    platform::reactive::Subject<std::string> infoButtonClicked_;
};

}  // namespace tobrins::ui::popup::panels
