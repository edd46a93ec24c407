#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "meta/cones/ConesViewData.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/reactive/Unit.h"
#include "platform/task/Task.h"
#include "platform/ui/ComponentRef.h"
#include "ui/popup/BasePopupProvider.h"

namespace tobrins::ui::popup::cones {

class ConesBannerElement;
class ConesPopupProgressbar;
class ConesScrollElement;

// The cones reward popup: the line's bar and timer, the premium banner, and a list of every reward
// of the line, scrolled so that the reward to act on stands at the top.
//
//   Content
//     CloseButton, Header
//     Progressbar                       ConesPopupProgressbar
//     Banner                            ConesBannerElement
//     Viewport/Rewards                  the rows (a vertical layout under a mask)
//     Templates/Reward                  an inactive ConesScrollElement
class ConesRewardPopup : public BasePopupProvider {
public:
    static constexpr std::string_view ViewType = "ConesRewardPopup";
    static constexpr std::string_view TemplateKey = "ConesReward";
    static constexpr float RowSpacing = 12.0f;
    static void Build(platform::engine::GameObject& root);

    // Draws the data; rows whose state, number and premium flag are unchanged are left alone, and
    // rows are made anew only when the rewards differ in count, kind or numbering. Scrolls again
    // one frame later.
    void Show(const meta::cones::ConesViewData& data);
    // The bar's time left; a line with the premium track closes the popup when it is up.
    void UpdateTimer();

    platform::reactive::Observable<std::int32_t> RewardClick() const { return rewardClick_; }
    platform::reactive::Observable<std::string> ChestClick() const { return chestClick_; }
    platform::reactive::Observable<std::string> BannerClick() const;
    platform::reactive::Observable<platform::reactive::Unit> InfoPopupClick() const;

    // The rows by reward number, in the order they were made.
    const std::vector<std::pair<std::int32_t, platform::ui::ComponentRef<ConesScrollElement>>>& Instances()
        const {
        return instances_;
    }
    ConesPopupProgressbar* Progressbar() const { return progressbar_.Get(); }
    // The list's vertical offset: rows scrolled past times the row pitch.
    float ScrollOffset() const;
    bool IsLogickWithoutPremium = true;

protected:
    void PopupAwake() override;

private:
    void SetContent(const meta::cones::ConesViewData& data);
    bool IsSameRewards(const meta::cones::ConesViewData& data) const;
    void UpdateContent(const meta::cones::ConesViewData& data);
    void MakeContent(const meta::cones::ConesViewData& data);
    void Clear();
    platform::task::Task<> UpdateFocus(std::int32_t focusNumber);
    void FocusOnItem(std::int32_t focusNumber);
    ConesScrollElement* Row(std::int32_t rewardNumber) const;

    platform::ui::ComponentRef<ConesScrollElement> rewardsPrefab_;
    platform::ui::ComponentRef<ConesPopupProgressbar> progressbar_;
    platform::ui::ComponentRef<ConesBannerElement> banner_;
    std::weak_ptr<platform::engine::GameObject> verticalLayout_;
    platform::reactive::Subject<std::int32_t> rewardClick_;
    platform::reactive::Subject<std::string> chestClick_;
    std::vector<std::pair<std::int32_t, platform::ui::ComponentRef<ConesScrollElement>>> instances_;
    std::vector<platform::task::Task<>> focus_;
};

}  // namespace tobrins::ui::popup::cones
