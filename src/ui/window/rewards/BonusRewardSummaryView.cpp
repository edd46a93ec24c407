#include "ui/window/rewards/BonusRewardSummaryView.h"

#include "common/UILocale.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/animation/Animator.h"
#include "platform/ui/Button.h"
#include "ui/window/rewards/RedrawEventListener.h"

namespace tobrins::ui::window::rewards {

BonusRewardSummaryView::BonusRewardSummaryView(const BonusRewardSummaryView& other)
    : platform::engine::Behaviour(other), itemsPerPage_(other.itemsPerPage_) {}

BonusRewardSummaryView::~BonusRewardSummaryView() = default;

std::unique_ptr<platform::engine::Behaviour> BonusRewardSummaryView::Clone() const {
    return std::unique_ptr<BonusRewardSummaryView>(new BonusRewardSummaryView(*this));
}

BonusRewardSummaryView& BonusRewardSummaryView::Build(platform::engine::GameObject& parent, const char* name,
                                                      std::int32_t itemsPerPage) {
    auto& view = parent.CreateChild(name).AddComponent<BonusRewardSummaryView>();
    view.itemsPerPage_ = itemsPerPage;
    return view;
}

void BonusRewardSummaryView::Awake() {}
void BonusRewardSummaryView::OnDestroy() {}

platform::task::Task<> BonusRewardSummaryView::Show(
    std::vector<std::weak_ptr<platform::engine::GameObject>> items, platform::ui::Button* fullscreenButton,
    bool canSkip) {
    (void)items;
    (void)fullscreenButton;
    (void)canSkip;
    return platform::task::Task<>::FromResult();
}

void BonusRewardSummaryView::Hide() {}
void BonusRewardSummaryView::DrawPage(std::int32_t page) {
    shownPage_ = page;
}

platform::task::Task<> BonusRewardSummaryView::ChangePage(common::PaginationControls::PageChangedData data,
                                                          std::int32_t pages) {
    (void)data;
    (void)pages;
    return platform::task::Task<>::FromResult();
}

}  // namespace tobrins::ui::window::rewards
