/*
 * Fills an offer view from a view model: bonus text, background, badge, price colour, title with
 * countdown and a set of reward cells. Fill starts with SetData because UpdateTimer takes the
 * title key from Data() and not from an argument. After that first pass UpdateTimer can be called
 * alone to refresh the title. Reward cells are discarded and created again from their templates on
 * each Fill, and the click subscriptions made here are bound to the cell objects.
 */
#include "ui/promotions/PromotionConfigurableView.h"

#include "balance/CardViewModel.h"
#include "common/Locale.h"
#include "common/ServerTime.h"
#include "common/UILocale.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Color.h"
#include "platform/ui/Image.h"
#include "ui/promotions/PromotionCardReward.h"
#include "ui/promotions/PromotionChestReward.h"
#include "ui/promotions/PromotionDoubleReward.h"
#include "ui/promotions/PromotionNoAdsReward.h"
#include "ui/promotions/PromotionRewardLayout.h"
#include "ui/promotions/PromotionSingleReward.h"
#include "ui/promotions/PromotionViewPriceButtonsGroup.h"

namespace tobrins::ui::promotions {

namespace {

using tobrins::promotions::PriceType;
using tobrins::promotions::PromotionViewData;

// A part that was not supplied becomes an empty weak pointer, as Weak cannot be called on a null
// object.
std::weak_ptr<platform::engine::GameObject> WeakOfOfferPart(platform::engine::GameObject* object) {
    return object != nullptr ? object->Weak() : std::weak_ptr<platform::engine::GameObject>{};
}

}  // namespace

// The members are listed by hand, so a new one has to be added here or the clone starts with its
// default value. If it refers to a scene object, it needs a line in OnCloned too; cardModels_ and
// endTimestamp_ are copied without remapping.
PromotionConfigurableView::PromotionConfigurableView(const PromotionConfigurableView& other)
    : SingleContentPromotionView(other),
      bonusText_(other.bonusText_),
      promotionBonus_(other.promotionBonus_),
      background_(other.background_),
      temporaryNoAdsTemplate_(other.temporaryNoAdsTemplate_),
      noAdsTemplate_(other.noAdsTemplate_),
      doubleTemplate_(other.doubleTemplate_),
      singleReward_(other.singleReward_),
      cardTemplate_(other.cardTemplate_),
      chestTemplate_(other.chestTemplate_),
      cardModels_(other.cardModels_),
      endTimestamp_(other.endTimestamp_),
      rewardCells_(other.rewardCells_) {}

std::unique_ptr<platform::engine::Behaviour> PromotionConfigurableView::Clone() const {
    return std::unique_ptr<PromotionConfigurableView>(new PromotionConfigurableView(*this));
}

// Until this has run, the copied references name the original's objects. One left out would make
// the clone draw on the original or create cells from its templates. The base call does the same
// for the inherited parts.
void PromotionConfigurableView::OnCloned(const platform::engine::CloneMap& map) {
    SingleContentPromotionView::OnCloned(map);
    bonusText_.Remap(map);
    // A bare weak pointer has no Remap of its own, so the result is assigned back.
    promotionBonus_ = platform::ui::RemapObject(promotionBonus_, map);
    rewardCells_.RemapRoot(map);
    background_.Remap(map);
    temporaryNoAdsTemplate_.Remap(map);
    noAdsTemplate_.Remap(map);
    doubleTemplate_.Remap(map);
    singleReward_.Remap(map);
    cardTemplate_.Remap(map);
    chestTemplate_.Remap(map);
}

// Replaces the whole set of parts at once: a field left null in the argument clears the part held
// before.
void PromotionConfigurableView::SetConfigurableParts(const ConfigurableParts& parts) {
    bonusText_.Reset(parts.BonusText);
    promotionBonus_ = WeakOfOfferPart(parts.PromotionBonus);
    rewardCells_.SetRoot(parts.RewardRoot);
    background_.Reset(parts.Background);
    temporaryNoAdsTemplate_.Reset(parts.TemporaryNoAdsTemplate);
    noAdsTemplate_.Reset(parts.NoAdsTemplate);
    doubleTemplate_.Reset(parts.DoubleTemplate);
    singleReward_.Reset(parts.SingleReward);
    cardTemplate_.Reset(parts.CardTemplate);
    chestTemplate_.Reset(parts.ChestTemplate);
}

void PromotionConfigurableView::Fill(const PromotionViewData& data) {
    SetData(data);
    if (tobrins::common::UILocale* bonus = bonusText_.Get(); bonus != nullptr) {
        if (data.PriceType == PriceType::Gems) {
            bonus->SetNewToken("HardResourcePromo_IncomeText");
        }
        bonus->SetParams({data.BonusText});
    }
    // An offer without a background of its own keeps the view's; one without a bonus text shows no
    // badge.
    if (platform::ui::Image* background = background_.Get(); background != nullptr && data.Background) {
        background->SetSprite(data.Background);
    }
    ShowBonusBadge(data.BonusText);
    // Only gem offers can count as unaffordable, and a balance equal to the price is enough: at a
    // price of 100, 100 gems keep the text white and 99 turn it red. The price is converted to
    // BigInteger for the comparison.
    const bool unaffordable = data.PriceType == PriceType::Gems &&
                              platform::numeric::BigInteger(data.GemPriceInt) > data.GemsCurrent;
    if (PromotionViewPriceButtonsGroup* group = ButtonsGroup(); group != nullptr) {
        // The colour is set in both cases, so a refill with an affordable offer clears an earlier
        // red.
        group->PriceButton().SetTextColor(unaffordable ? platform::ui::Color{1.0f, 0.0f, 0.0f, 1.0f}
                                                       : platform::ui::Color::White());
    }
    // Has to be stored before the next call, which reads the field to choose the title's token and
    // work out the time left.
    endTimestamp_ = data.EndTimestamp;
    UpdateTimer(tobrins::common::ServerTime::CurrentUtc());
    SetupRewards(data);
}

// Reads only stored state and the given time, so a caller can repeat it as time passes without
// another Fill. It leaves the reward cells alone.
void PromotionConfigurableView::UpdateTimer(std::int64_t currentTimestamp) {
    tobrins::common::UILocale* title = TitleLocale();
    if (title == nullptr) {
        return;
    }
    const tobrins::common::Locale* locale = tobrins::common::UILocale::CurrentLocale();
    // An offer without a title key shows no title rather than the locale's note of a missing key.
    const std::string& titleKey = Data().TitleKey;
    // With no current locale the raw key serves as the title text.
    std::string titleText = titleKey.empty() || locale == nullptr ? titleKey : locale->GetLocale(titleKey);
    // An end of zero or below means no countdown, so the plain token is chosen. Otherwise the
    // second parameter carries the time left: an end of 5000 at time 4400 gives 600 seconds.
    title->SetNewToken(endTimestamp_ > 0 ? "ConfigurablePromotion_Header" : "SimpleText");
    title->SetParams({std::move(titleText), tobrins::common::UILocale::GetAliquotTimeWithWords(
                                                endTimestamp_ - currentTimestamp, 2)});
}

void PromotionConfigurableView::ShowBonusBadge(const std::string& bonusText) {
    if (platform::engine::GameObject* badge = PromotionBonus(); badge != nullptr) {
        badge->SetActive(!bonusText.empty());
    }
}

std::vector<platform::engine::GameObject*> PromotionConfigurableView::RewardCells() const {
    return rewardCells_.Cells();
}

void PromotionConfigurableView::SetupRewards(const PromotionViewData& data) {
    // Clearing first keeps a refill from adding its cells to those of the previous offer.
    rewardCells_.Clear();
    for (const PromotionRewardLayout::Cell& cell : PromotionRewardLayout::Make(data.Rewards)) {
        switch (cell.Kind) {
            case PromotionRewardLayout::CellKind::NoAds:
                // This kind has nothing to fill in: the template's copy is shown as it is, so the
                // result of Create is not needed.
                rewardCells_.Create(noAdsTemplate_);
                break;
            case PromotionRewardLayout::CellKind::TemporaryNoAds:
                // Create can give null, and the reward then gets no cell while the loop goes on
                // with the next one.
                if (PromotionNoAdsReward* created = rewardCells_.Create(temporaryNoAdsTemplate_);
                    created != nullptr) {
                    created->SetData(*cell.First);
                }
                break;
            case PromotionRewardLayout::CellKind::Single:
                if (PromotionSingleReward* created = rewardCells_.Create(singleReward_); created != nullptr) {
                    created->SetData(*cell.First);
                }
                break;
            case PromotionRewardLayout::CellKind::DailySingle:
                // Daily rewards share the template of ordinary single ones; only the filling
                // method differs.
                if (PromotionSingleReward* created = rewardCells_.Create(singleReward_); created != nullptr) {
                    created->SetDataAsDaily(*cell.First);
                }
                break;
            case PromotionRewardLayout::CellKind::Double:
                if (PromotionDoubleReward* created = rewardCells_.Create(doubleTemplate_);
                    created != nullptr) {
                    // The one kind that uses Second: two rewards share a single cell.
                    created->SetData({cell.First, cell.Second});
                }
                break;
            case PromotionRewardLayout::CellKind::Card:
                // Relies on the layout giving this kind only to rewards with a CardId, since the
                // subscription below dereferences it without a test.
                if (PromotionCardReward* created = rewardCells_.Create(cardTemplate_); created != nullptr) {
                    created->SetData(*cell.First);
                    // The card is drawn only when a model source is set and knows this reward.
                    // Otherwise the cell stays with what SetData did, and its button still works.
                    if (cardModels_) {
                        if (const std::optional<balance::CardViewModel> model = cardModels_(*cell.First);
                            model.has_value()) {
                            created->ShowCard(*model, cell.First->Amount);
                        }
                    }
                    // The cell goes with the next fill, and so does its subscription.
                    created->ButtonClickStream()
                        .Subscribe([onClick = data.OnCardInfoButtonClicked,
                                    id = *cell.First->CardId](const platform::reactive::Unit&) {
                            // A click comes after this loop has ended, so the handler holds its
                            // own copies of the callback and the id instead of referring to data
                            // or cell. The callback is optional, and without one the click does
                            // nothing.
                            if (onClick) {
                                onClick(id);
                            }
                        })
                        .AddTo(created->Owner());
                }
                break;
            case PromotionRewardLayout::CellKind::Chest:
                // As with cards, the kind itself vouches for the content: Chest is dereferenced
                // below for its id without a test.
                if (PromotionChestReward* created = rewardCells_.Create(chestTemplate_); created != nullptr) {
                    created->SetData(*cell.First);
                    created->ButtonClickStream()
                        .Subscribe([onClick = data.OnChestInfoButtonClicked,
                                    id = cell.First->Chest->Id](const platform::reactive::Unit&) {
                            if (onClick) {
                                onClick(id);
                            }
                        })
                        .AddTo(created->Owner());
                }
                break;
        }
    }
}

}  // namespace tobrins::ui::promotions
