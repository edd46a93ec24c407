/*
 * Keeps a row of pooled reward items and a progress bar in step with the targets, collected count
 * and claimed set passed to each update. Build lays out the parts once, and copies get their part
 * pointers remapped in OnCloned. Initialize should come before the first update, because new items
 * are handed whatever services are stored at that moment. UpdateRewardsState sizes the row through
 * ResizeItems, picks a state for each item and then fills the bar. Item presses flow back through
 * one shared click stream, so listeners need not follow items as they come and go.
 */
#include "ui/adventure/AdventureBonusRewardsVisual.h"

#include <algorithm>
#include <utility>

#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Instantiate.h"
#include "platform/log/Logger.h"
#include "platform/numeric/BigInteger.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/adventure/AdventureBonusRewardItemVisual.h"
#include "ui/common/SlicedFilledImage.h"
#include "ui/common/WidgetParts.h"

namespace tobrins::ui::adventure {
namespace {

// The bar spans three compasses per reward of the page, ending at the page's last reward.
constexpr std::int32_t BonusStripCompassesPerReward = 3;

}  // namespace

// Copies only the part pointers, which still refer to the source's objects until OnCloned maps
// them. Items, services and click subscribers are left out, so a copy starts with an empty row and
// needs its own Initialize.
AdventureBonusRewardsVisual::AdventureBonusRewardsVisual(const AdventureBonusRewardsVisual& other)
    : Behaviour(other),
      progressBar_(other.progressBar_),
      rewardsContainer_(other.rewardsContainer_),
      itemTemplate_(other.itemTemplate_) {}

AdventureBonusRewardsVisual::~AdventureBonusRewardsVisual() = default;

std::unique_ptr<platform::engine::Behaviour> AdventureBonusRewardsVisual::Clone() const {
    return std::make_unique<AdventureBonusRewardsVisual>(*this);
}

void AdventureBonusRewardsVisual::OnCloned(const platform::engine::CloneMap& map) {
    progressBar_ = map.Map(progressBar_);
    rewardsContainer_ = map.Map(rewardsContainer_);
    itemTemplate_ = map.Map(itemTemplate_);
}

AdventureBonusRewardsVisual& AdventureBonusRewardsVisual::Build(platform::engine::GameObject& root) {
    platform::ui::RectTransform::Of(root).SetSizeDelta({640.0f, 220.0f});
    platform::engine::GameObject& bar = common::parts::Child(root, "Bar", {0.0f, -80.0f}, {560.0f, 32.0f});
    bar.AddComponent<platform::ui::Image>().SetRaycastTarget(false);
    platform::engine::GameObject& fill = bar.CreateChild("Fill");
    platform::ui::RectTransform::Of(fill).StretchToParent();
    auto& filled = fill.AddComponent<common::SlicedFilledImage>();
    filled.SetRaycastTarget(false);
    filled.SetFillAmount(0.0f);
    platform::engine::GameObject& rewards =
        common::parts::Child(root, "Rewards", {0.0f, 20.0f}, {640.0f, 150.0f});
    auto& row = rewards.AddComponent<platform::ui::HorizontalLayoutGroup>();
    row.SetSpacing(20.0f);
    row.SetChildAlignment(platform::ui::TextAnchor::MiddleCenter);
    platform::engine::GameObject& templates = root.CreateChild("Templates");
    // The template's parent is inactive, which keeps the template itself off the screen while it
    // stays available for copying.
    templates.SetActive(false);
    platform::engine::GameObject& item = templates.CreateChild("Item");
    AdventureBonusRewardItemVisual::Build(item);
    auto& view = root.AddComponent<AdventureBonusRewardsVisual>();
    view.progressBar_ = &fill;
    view.rewardsContainer_ = &rewards;
    view.itemTemplate_ = &item;
    return view;
}

void AdventureBonusRewardsVisual::Initialize(
    std::shared_ptr<const tobrins::common::ISpriteProvider> spriteProvider,
    const config::ChestsConfig* chestsConfig) {
    _spriteProvider = std::move(spriteProvider);
    _chestsConfig = chestsConfig;
    // Items that already exist get the new services here; items made later receive the stored ones
    // in ResizeItems.
    for (AdventureBonusRewardItemVisual* item : bonusRewards_) {
        item->Initialize(_spriteProvider, _chestsConfig);
    }
}

void AdventureBonusRewardsVisual::UpdateAnchoredPosition(float x, float y) {
    RectTransform().SetAnchoredPosition({x, y});
}

void AdventureBonusRewardsVisual::ResizeItems(std::size_t count) {
    // Surplus items go from the end, so the remaining ones keep their index and their click
    // subscription. The object is destroyed before the pop because back() is the way to reach it.
    while (bonusRewards_.size() > count) {
        platform::engine::Destroy(bonusRewards_.back()->Owner());
        bonusRewards_.pop_back();
    }
    const AdventureBonusRewardItemVisual* original =
        itemTemplate_ != nullptr ? itemTemplate_->GetComponent<AdventureBonusRewardItemVisual>() : nullptr;
    // A missing template or row matters only when the strip has to grow; shrinking, or keeping the
    // same size, works without them.
    if (bonusRewards_.size() < count && (original == nullptr || rewardsContainer_ == nullptr)) {
        platform::log::Logger::Error("Adventure> The bonus strip has no item template or row");
        return;
    }
    while (bonusRewards_.size() < count) {
        AdventureBonusRewardItemVisual* item = platform::engine::Instantiate(*original, *rewardsContainer_);
        if (item == nullptr) {
            platform::log::Logger::Error("Adventure> The bonus reward item could not be made");
            return;
        }
        item->Owner().SetActive(true);
        item->Initialize(_spriteProvider, _chestsConfig);
        // Subscribed once, when the item is made. Reused items are not subscribed again in later
        // updates, so one press is forwarded once. The subscription is tied to the strip because
        // the callback captures this.
        item->ClickStream()
            .Subscribe([this](std::int32_t key) { rewardClickStream_.OnNext(key); })
            .AddTo(*this);
        bonusRewards_.push_back(item);
    }
}

void AdventureBonusRewardsVisual::UpdateRewardsState(const Targets& targets,
                                                     const platform::numeric::BigInteger& collected,
                                                     const std::set<std::int32_t>& claimed) {
    if (targets.empty()) {
        platform::log::Logger::Log("Adventure> No bonus rewards to show: the strip is hidden");
        // Items are removed before hiding, so BonusRewards() is empty while the strip has nothing
        // to show.
        ResizeItems(0);
        Owner().SetActive(false);
        return;
    }
    Owner().SetActive(true);
    ResizeItems(targets.size());
    std::vector<std::int32_t> keys;
    keys.reserve(targets.size());
    std::size_t index = 0;
    for (const auto& [key, content] : targets) {
        keys.push_back(key);
        // ResizeItems may have stopped early after an error, leaving fewer items than targets;
        // this keeps the index inside the vector.
        if (index >= bonusRewards_.size()) {
            break;
        }
        AdventureBonusRewardState state = AdventureBonusRewardState::Normal;
        // The count is checked before the claim, so a claimed reward above the collected count
        // still shows as Normal. With 7 collected and 3 claimed, key 3 is Collected, key 6 is
        // ReadyToCollect and key 9 is Normal.
        if (collected >= key) {
            state = claimed.contains(key) ? AdventureBonusRewardState::Collected
                                          : AdventureBonusRewardState::ReadyToCollect;
        }
        bonusRewards_[index]->UpdateStateAndVisual(key, state, content);
        ++index;
    }
    if (common::SlicedFilledImage* bar = ProgressBar()) {
        bar->SetFillAmount(ProgressFill(keys, collected));
    }
}

float AdventureBonusRewardsVisual::ProgressFill(const std::vector<std::int32_t>& keys,
                                                const platform::numeric::BigInteger& collected) {
    if (keys.empty()) {
        return 0.0f;
    }
    // The bar covers a window that ends at the last key, so only the last key and the number of
    // keys matter. Keys 12, 15 and 18 give a span of 9 and a start of 9; 12 collected then fills
    // 3/9, about 0.33. The product is taken in 64 bits.
    const std::int64_t span = BonusStripCompassesPerReward * static_cast<std::int64_t>(keys.size());
    const std::int64_t start = static_cast<std::int64_t>(keys.back()) - span;
    if (collected <= start) {
        return 0.0f;
    }
    if (collected >= start + span) {
        return 1.0f;
    }
    // The two early returns leave a value strictly between 0 and the span, so converting it to
    // double is harmless however large the collected count can grow.
    const platform::numeric::BigInteger progressed = collected - platform::numeric::BigInteger(start);
    return std::clamp(static_cast<float>(progressed.ToDouble() / static_cast<double>(span)), 0.0f, 1.0f);
}

platform::ui::RectTransform& AdventureBonusRewardsVisual::RectTransform() const {
    return platform::ui::RectTransform::Of(Owner());
}

common::SlicedFilledImage* AdventureBonusRewardsVisual::ProgressBar() const {
    return progressBar_ != nullptr ? progressBar_->GetComponent<common::SlicedFilledImage>() : nullptr;
}

// Drops the item pointers without destroying the objects, since the vector does not own them.
void AdventureBonusRewardsVisual::OnDestroy() {
    bonusRewards_.clear();
}

}  // namespace tobrins::ui::adventure
