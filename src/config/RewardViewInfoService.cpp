/*
 * Works out the amount, chest look, icon and label token of one reward. GetViewData drives the
 * private steps in that order and passes the chest look it found on to Label. The steps only read
 * the input and the referenced configs, and they signal an unresolved part by throwing, which
 * GetViewData turns into a log entry carrying the input's text. SpriteName and Label both go
 * through CardRarity for a specific card, so its icon and its name follow the same card entry.
 */
#include "config/RewardViewInfoService.h"

#include <exception>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "common/ExceptionExtensions.h"
#include "common/RarityTypeExtensions.h"
#include "config/CardsConfig.h"
#include "config/ChestExtensions.h"
#include "config/ChestsConfig.h"
#include "config/EnumName.h"
#include "config/ShopConfig.h"

namespace tobrins::config {

namespace {

using platform::numeric::BigInteger;

// An absent value prints as "null", while a present but empty string prints as nothing, so the two
// can be told apart in a log.
template <typename T>
std::string RewardViewOptionalText(const std::optional<T>& value) {
    if (!value.has_value()) {
        return "null";
    }
    // The choice must be made at compile time: a plain if would compile every branch for each T,
    // and a string has no ToString to call.
    if constexpr (std::is_enum_v<T>) {
        return EnumName::Of(*value);
    } else if constexpr (std::is_same_v<T, BigInteger>) {
        return value->ToString();
    } else {
        return *value;
    }
}

// Treats an absent text and an empty one alike, as a failure with the given message. The optional
// is taken by value so its text can be moved out.
std::string RewardViewRequired(std::optional<std::string> text, const char* error) {
    if (!text.has_value() || text->empty()) {
        throw std::runtime_error(error);
    }
    return std::move(*text);
}

// The name tokens of the kinds a reward view labels with their own name.
std::string RewardKindNameToken(UniversalRewardType type) {
    switch (type) {
        case UniversalRewardType::Gem:
            return "GemReward";
        case UniversalRewardType::Elixir:
            return "MagicDust";
        case UniversalRewardType::Jetton:
            return "Jettons";
        case UniversalRewardType::Worker:
            return "Worker";
        case UniversalRewardType::Coin:
            return "Coins";
        case UniversalRewardType::Dynamite:
            return "DynamiteReward";
        case UniversalRewardType::MysteryPage:
            return "MysteryPageReward";
        case UniversalRewardType::Crystal:
            return "CrystalReward";
        case UniversalRewardType::RandomScroll:
        case UniversalRewardType::Scroll:
            return "ScrollReward";
        // Kinds whose label depends on more than the kind, such as chests, cards and time potions,
        // end here; Label handles those itself and does not pass them on.
        default:
            throw std::runtime_error("Can't get label.");
    }
}

constexpr const char* kNoSpriteName = "Can't get sprite name.";
constexpr const char* kNoLabel = "Can't get label.";

}  // namespace

// Doubled braces in the format text are how fmt writes one literal brace. GetViewData attaches
// this text to a logged failure.
std::string RewardViewInfoService::Input::ToString() const {
    return fmt::format(
        "Input {{ Type = {}, Id = {}, Value = {}, ValueFormula = {}, Rarity = {}, ScrollType = {}, "
        "TimePotionSlotId = {}, ChestType = {}, IconSpriteName = {} }}",
        EnumName::Of(Type), RewardViewOptionalText(Id), RewardViewOptionalText(Value),
        RewardViewOptionalText(ValueFormula), RewardViewOptionalText(Rarity),
        RewardViewOptionalText(ScrollType), RewardViewOptionalText(TimePotionSlotId),
        RewardViewOptionalText(ChestType), RewardViewOptionalText(IconSpriteName));
}

std::string RewardViewInfoService::ViewData::ToString() const {
    return fmt::format(
        "ViewData {{ RewardType = {}, Value = {}, Label = {}, SpriteName = {}, Chest = {}, ChestId = {} }}",
        EnumName::Of(RewardType), Value.ToString(), RewardViewOptionalText(Label),
        RewardViewOptionalText(SpriteName), RewardViewOptionalText(Chest), RewardViewOptionalText(ChestId));
}

// The three configs are kept as references, so they must outlive the service; the evaluator is
// owned and may be empty, which Amount checks before calling it.
RewardViewInfoService::RewardViewInfoService(const ChestsConfig& chests, const CardsConfig& cards,
                                             const ShopConfig& shop, FormulaEvaluator evaluateFormula)
    : chests_(chests), cards_(cards), shop_(shop), evaluateFormula_(std::move(evaluateFormula)) {}

RewardViewInfoService::ViewData RewardViewInfoService::GetViewData(const Input& input,
                                                                   bool useVisualFromMain) const {
    ViewData data;
    // Kind and id are copied before the try block, so they are present in the result even when
    // every later step fails.
    data.RewardType = input.Type;
    data.ChestId = input.Id;
    try {
        // The order matters, because the first throw skips the rest. If Amount throws, chest,
        // sprite and label stay empty; if only Label throws, the three parts before it are kept.
        data.Value = Amount(input);
        data.Chest = ChestTypeOf(input);
        data.SpriteName = SpriteName(input, useVisualFromMain);
        // For kinds other than Chest, data.Chest is empty and Wooden merely fills the argument,
        // which Label reads only in its Chest case.
        data.Label = Label(input, data.Chest.value_or(common::ChestVisualType::Wooden));
    } catch (...) {
        common::ExceptionExtensions::LogTobrinsException(
            common::ExceptionExtensions::AddData(std::current_exception(), "Data", input.ToString()),
            "RewardViewInfoService");
    }
    return data;
}

// Sources are tried from the most specific to the least: shop slot, the fixed one of a chest, the
// given value, then the formula. A potion with both a slot and a Value of 10 still gets the slot's
// seconds.
BigInteger RewardViewInfoService::Amount(const Input& input) const {
    // A time potion without a slot falls through and is treated like any other kind, by its value
    // or formula.
    if (input.Type == UniversalRewardType::TimePotion && input.TimePotionSlotId.has_value()) {
        const auto slot = shop_.TimeAccelerationPotions.find(*input.TimePotionSlotId);
        if (slot == shop_.TimeAccelerationPotions.end()) {
            throw std::runtime_error("No time potion in the shop's slot " + *input.TimePotionSlotId + ".");
        }
        return BigInteger(slot->second.AcceleratedSeconds);
    }
    // A chest counts as one even when the input carries another Value.
    if (input.Type == UniversalRewardType::Chest) {
        return BigInteger(1);
    }
    if (input.Value.has_value()) {
        return *input.Value;
    }
    // An empty evaluator is tested here because calling an empty std::function throws
    // bad_function_call; this way the failure reads "Can't get value." instead.
    if (input.ValueFormula.has_value() && !input.ValueFormula->empty() && evaluateFormula_) {
        return evaluateFormula_(*input.ValueFormula);
    }
    throw std::runtime_error("Can't get value.");
}

// Nothing is returned for other kinds, which is a normal answer; a chest whose look cannot be
// found throws. A look given in the input wins over the one configured for its id.
std::optional<common::ChestVisualType> RewardViewInfoService::ChestTypeOf(const Input& input) const {
    if (input.Type != UniversalRewardType::Chest) {
        return std::nullopt;
    }
    if (input.ChestType.has_value()) {
        return input.ChestType;
    }
    if (input.Id.has_value()) {
        if (const auto chest = chests_.find(*input.Id); chest != chests_.end()) {
            return chest->second.Type;
        }
    }
    throw std::runtime_error("Can't get chest type.");
}

common::RarityType RewardViewInfoService::CardRarity(const Input& input) const {
    // A missing id and an unknown id both end as a null card, so the check below covers both.
    const CardConfig* card = input.Id.has_value() ? cards_.GetCard(*input.Id) : nullptr;
    if (card == nullptr) {
        throw std::runtime_error("No card " + input.Id.value_or(std::string()) + " in the mode's cards.");
    }
    return card->Rarity;
}

std::optional<std::string> RewardViewInfoService::SpriteName(const Input& input,
                                                             bool useVisualFromMain) const {
    // This comes before the icon override, so IconSpriteName has no effect on a chest; its look
    // travels in ViewData::Chest instead.
    if (input.Type == UniversalRewardType::Chest) {
        return std::nullopt;
    }
    // An override also spares the card lookup, so a specific card missing from the configs still
    // gets its icon here, though Label will then throw for it.
    if (input.IconSpriteName.has_value() && !input.IconSpriteName->empty()) {
        return input.IconSpriteName;
    }
    switch (input.Type) {
        case UniversalRewardType::Gem:
            return "game.header-panel.icon.gem";
        case UniversalRewardType::Elixir:
            return useVisualFromMain ? "main_elixir" : "game.header-panel.icon.potion 1";
        case UniversalRewardType::Jetton:
            return useVisualFromMain ? "main_jettons" : "jettons-icon";
        case UniversalRewardType::Worker:
            return "worker_icon";
        case UniversalRewardType::Coin:
            return useVisualFromMain ? "main_coins" : "game.button.white.gold";
        case UniversalRewardType::TimePotion: {
            if (!input.TimePotionSlotId.has_value()) {
                return "time_potion_instant";
            }
            const std::string& slot = *input.TimePotionSlotId;
            if (slot == "4") {
                return "time_potion";
            }
            // Slot "5" gives "Shop.Slot.Icon.5". A slot other than "4", "5" and "6" leaves the
            // switch and throws below.
            if (slot == "5" || slot == "6") {
                return "Shop.Slot.Icon." + slot;
            }
            break;
        }
        case UniversalRewardType::RandomCard:
            if (input.Rarity.has_value()) {
                return common::RarityTypeExtensions::CardIconName(*input.Rarity);
            }
            break;
        case UniversalRewardType::SpecificCard:
            return common::RarityTypeExtensions::CardIconName(CardRarity(input));
        case UniversalRewardType::Dynamite:
            return "dynamiteIcon";
        case UniversalRewardType::MysteryPage:
            return "resource_tome";
        case UniversalRewardType::Crystal:
            return "core_icon_resource_crystall";
        case UniversalRewardType::RandomScroll:
        case UniversalRewardType::Scroll:
            return "game.header-panel.icon.scroll";
        default:
            break;
    }
    // Reached by kinds without a case, by a random card without a rarity and by a potion slot
    // without an icon.
    throw std::runtime_error(kNoSpriteName);
}

std::string RewardViewInfoService::Label(const Input& input, common::ChestVisualType chest) const {
    switch (input.Type) {
        case UniversalRewardType::Gem:
        case UniversalRewardType::Elixir:
        case UniversalRewardType::Jetton:
        case UniversalRewardType::Worker:
        case UniversalRewardType::Coin:
        case UniversalRewardType::Dynamite:
        case UniversalRewardType::MysteryPage:
        case UniversalRewardType::Crystal:
            return RewardKindNameToken(input.Type);
        case UniversalRewardType::RandomScroll:
        case UniversalRewardType::Scroll:
            // Both scroll kinds are passed on as Scroll and share one token.
            return RewardKindNameToken(UniversalRewardType::Scroll);
        case UniversalRewardType::Chest:
            // The comparison relies on the order of the ChestVisualType enumerators: a look placed
            // after Royal gets no token and ends in the throw below.
            if (chest <= common::ChestVisualType::Royal) {
                return ChestExtensions::GetNameToken(chest);
            }
            break;
        case UniversalRewardType::TimePotion: {
            if (!input.TimePotionSlotId.has_value()) {
                return "TimePotion";
            }
            const std::string& slot = *input.TimePotionSlotId;
            // Slot "6" gives "Shop.Slot.Name.6"; unlike the icons, slot "4" follows the same
            // pattern here.
            if (slot == "4" || slot == "5" || slot == "6") {
                return "Shop.Slot.Name." + slot;
            }
            break;
        }
        case UniversalRewardType::RandomCard:
            if (input.Rarity.has_value()) {
                // NameToken may give no text, and RewardViewRequired turns that into the same
                // error as an unlabelled kind.
                return RewardViewRequired(common::RarityTypeExtensions::NameToken(*input.Rarity), kNoLabel);
            }
            break;
        case UniversalRewardType::SpecificCard:
            return RewardViewRequired(common::RarityTypeExtensions::NameToken(CardRarity(input)), kNoLabel);
        default:
            break;
    }
    throw std::runtime_error(kNoLabel);
}

}  // namespace tobrins::config
