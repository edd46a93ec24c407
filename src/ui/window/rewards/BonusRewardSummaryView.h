#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/reactive/Disposable.h"
#include "platform/task/Task.h"
#include "platform/ui/ComponentRef.h"
#include "ui/common/PaginationControls.h"

namespace tobrins::common {
class UILocale;
}
namespace tobrins::platform::engine {
class GameObject;
}
namespace tobrins::platform::engine::animation {
class Animator;
}
namespace tobrins::platform::ui {
class Button;
}

namespace tobrins::ui::window::rewards {

class RedrawEventListener;

// The paged summary of received items: a page of at most ItemsPerPage items at a time, turned by
// the pagination, closed by a tap anywhere or, when there are several pages or the summary must
// not be skipped, by its continue button. The items belong to the caller: the summary moves and
// shows them but never destroys them.
//
// Its parts, by path under its object: "Header" (with "Header/Label", the summary's text),
// "FinalRoot" (the shown page; its animator turns it, with the RedrawEventListener on it),
// "FinishPanel" with "FinishPanel/ContinueButton" and "FinishPanel/TapToOpen", and
// "PaginationPanel" with "PaginationPanel/Pagination".
class BonusRewardSummaryView : public platform::engine::Behaviour {
public:
    static constexpr std::int32_t DefaultItemsPerPage = 6;
    // How long a summary that cannot be skipped keeps its finish panel hidden.
    static constexpr double UnskippableDelaySeconds = 1.5;
    // The pause after a page is drawn before the pagination takes clicks again.
    static constexpr double PageChangeCooldownSeconds = 0.25;

    BonusRewardSummaryView() = default;
    ~BonusRewardSummaryView() override;
    std::unique_ptr<platform::engine::Behaviour> Clone() const override;

    // The summary's tree under parent, with the view on its object.
    static BonusRewardSummaryView& Build(platform::engine::GameObject& parent, const char* name,
                                         std::int32_t itemsPerPage = DefaultItemsPerPage);

    // Completes when the player closes the summary; with no items, at once without showing a
    // page. A destroyed view ends the show as cancelled.
    platform::task::Task<> Show(std::vector<std::weak_ptr<platform::engine::GameObject>> items,
                                platform::ui::Button* fullscreenButton, bool canSkip);
    // Hides the label, the header, the shown page and the finish panel.
    void Hide();

    std::int32_t ItemsPerPage() const { return itemsPerPage_; }
    std::int32_t PagesTotal() const { return pagesTotal_; }
    std::int32_t ShownPage() const { return shownPage_; }
    platform::engine::GameObject* FinalRoot() const { return finalRoot_.lock().get(); }
    platform::engine::GameObject* FinishPanel() const { return finishPanel_.lock().get(); }
    platform::engine::GameObject* PaginationPanel() const { return paginationPanel_.lock().get(); }
    platform::ui::Button* ContinueButton() const { return continueButton_.Get(); }
    platform::engine::GameObject* TapToOpenLabel() const { return tapToOpenLabel_.lock().get(); }
    common::PaginationControls* Pagination() const { return pagination_.Get(); }
    RedrawEventListener* RedrawListener() const { return redrawListener_.Get(); }
    // The page turn ("Right" and "Left" triggers; its event calls the listener's OnRedrawPage). The
    // animator must outlive the view; without one a page is drawn at once.
    void SetPagesAnimation(platform::engine::animation::Animator* animator) { pagesAnimation_ = animator; }

protected:
    BonusRewardSummaryView(const BonusRewardSummaryView& other);
    void Awake() override;
    void OnDestroy() override;

private:
    void DrawPage(std::int32_t page);
    platform::task::Task<> ChangePage(common::PaginationControls::PageChangedData data, std::int32_t pages);

    std::int32_t itemsPerPage_ = DefaultItemsPerPage;
    std::weak_ptr<platform::engine::GameObject> finalRoot_;
    platform::ui::ComponentRef<tobrins::common::UILocale> summaryLabel_;
    std::weak_ptr<platform::engine::GameObject> summaryHeader_;
    std::weak_ptr<platform::engine::GameObject> finishPanel_;
    platform::ui::ComponentRef<platform::ui::Button> continueButton_;
    std::weak_ptr<platform::engine::GameObject> tapToOpenLabel_;
    std::weak_ptr<platform::engine::GameObject> paginationPanel_;
    platform::ui::ComponentRef<common::PaginationControls> pagination_;
    platform::engine::animation::Animator* pagesAnimation_ = nullptr;
    platform::ui::ComponentRef<RedrawEventListener> redrawListener_;
    std::vector<std::weak_ptr<platform::engine::GameObject>> queue_;
    std::int32_t pagesTotal_ = 0;
    std::int32_t shownPage_ = 0;
    platform::reactive::Disposable pageSubscription_;
    std::vector<platform::task::Task<>> pageChanges_;
};

}  // namespace tobrins::ui::window::rewards
