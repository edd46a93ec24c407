/*
 * Turns a gift's config into the data its popup draws. Each content entry becomes a resource tile
 * or a card tile, with amounts, cards, state and end time read through the functions in sources_.
 * The stored state then decides whether the button claims or promotes, and the opening is
 * announced last, just before the view is returned.
 */
#include "ui/popup/gifts/GiftViewService.h"

#include <algorithm>
#include <cctype>

#include "balance/UniversalRewardTypeExtensions.h"
#include "config/EnumName.h"
#include "config/UniversalRewardType.h"
#include "platform/log/Logger.h"
#include "ui/rewards/RewardSystem.h"

namespace tobrins::ui::popup::gifts {

namespace {

// A kind missing from this list goes on to the card check in GetRewardsView and, unless it is
// SpecificCard, is logged and dropped.
bool GiftViewIsResourceTile(config::UniversalRewardType type) {
    using config::UniversalRewardType;
    switch (type) {
        case UniversalRewardType::Gem:
        case UniversalRewardType::Elixir:
        case UniversalRewardType::Coin:
        case UniversalRewardType::MysteryPage:
        case UniversalRewardType::Crystal:
        case UniversalRewardType::Crown:
        case UniversalRewardType::MagicPoint:
        case UniversalRewardType::Key:
            return true;
        default:
            return false;
    }
}

std::string GiftViewUpperName(config::UniversalRewardType type) {
    std::string name = config::EnumName::Of(type);
    // The character is taken as unsigned because std::toupper is undefined for negative values
    // other than EOF.
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return name;
}

}  // namespace

GiftViewService::GiftViewService(Sources sources) : sources_(std::move(sources)) {}

GiftResourceViewData GiftViewService::GetResourceViewData(const config::ContentConfig& content) const {
    const meta::rewards::UniversalRewardConfig reward =
        ::tobrins::ui::rewards::RewardSystem::ConvertToUniversal(content, "none");
    GiftResourceViewData data;
    data.CalculatedValue = sources_.rewardValue(reward);
    data.IssuedIcon = balance::UniversalRewardTypeExtensions::ToChestIconName(content.RewardType);
    if (data.IssuedIcon.empty()) {
        // A kind without a chest picture keeps its own icon rather than an empty tile.
        data.IssuedIcon = balance::UniversalRewardTypeExtensions::ToIconName(content.RewardType).value_or("");
    }
    return data;
}

GiftViewData GiftViewService::GetRewardsView(const config::GiftConfig& config,
                                             meta::gift::OpeningSourceType sourceType) {
    GiftViewData view;
    view.GiftId = config.Id;
    // Tiles keep the order of the contents, but a skipped entry leaves no gap: with the second of
    // three unsupported, the third becomes Rewards[1].
    for (const config::ContentConfig& content : config.Content) {
        if (GiftViewIsResourceTile(content.RewardType)) {
            view.Rewards.emplace_back(GetResourceViewData(content));
        } else if (content.RewardType == config::UniversalRewardType::SpecificCard) {
            const meta::rewards::UniversalRewardConfig reward =
                ::tobrins::ui::rewards::RewardSystem::ConvertToUniversal(content, "none");
            GiftCardViewData card;
            // A card entry without a query id is looked up under an empty id.
            card.CardModel = sources_.cardModel(content.RewardQueryId.value_or(""));
            card.CalculatedValue = sources_.rewardValue(reward);
            view.Rewards.emplace_back(std::move(card));
        } else {
            platform::log::Logger::Error("GIFT REWARD VIEW AS {0} NOT SUPPORTED",
                                         GiftViewUpperName(content.RewardType));
        }
    }
    // Only the gift's own state makes it claimable: a purchase of its promotion in an earlier run of
    // the gift made that run's gift ready, not this one.
    const std::string giftId = config.Id;
    if (sources_.giftState(giftId) == userdata::GiftState::ReadyForIssue) {
        // Both callbacks hold their own copies of the function and the id, so they keep no
        // reference to config or to this service.
        view.ButtonCallback = [issue = sources_.issue, giftId] { issue(giftId); };
    } else {
        view.ButtonCallback = [show = sources_.showPromotion, promotionId = config.PromoId] {
            show(promotionId);
        };
    }
    view.EndTimeStamp = sources_.endTimestamp(config);
    // Every call emits, so asking for the view again just to refresh it counts as another opening.
    opened_.OnNext({giftId, static_cast<std::int32_t>(sourceType)});
    return view;
}

}  // namespace tobrins::ui::popup::gifts
