/*
 * Prepares letters for display and pays out their rewards. For display, GetLetterView joins a
 * letter's config with its active entry, picks texts by locale and builds one tile per reward
 * through RewardView. For payment, Initialize subscribes to the mail service's reward stream, and
 * each list that arrives goes to GiveRewards, which starts all payments, saves, and only then
 * waits for the popups. Problems with a single reward are logged and do not stop the others.
 */
#include "ui/mail/MailUIService.h"

#include <exception>
#include <optional>
#include <utility>

#include "balance/UniversalRewardTypeExtensions.h"
#include "common/BigIntExtensions.h"
#include "common/Constants.h"
#include "common/UILocale.h"
#include "config/ChestConfig.h"
#include "config/LetterConfig.h"
#include "config/LettersConfig.h"
#include "meta/mail/MailService.h"
#include "platform/task/OperationCanceledException.h"

namespace tobrins::ui::mail {
namespace {

using config::UniversalRewardType;

constexpr const char* kMailRewardSource = "mail";
constexpr const char* kMailEnglish = "en";

// Adds with saturation, since signed overflow is undefined in C++. An overflow needs two operands
// of the same sign, so the sign of the lifetime tells which end was passed: 1700000000 plus the
// largest 64-bit value stays at that largest value.
std::int64_t MailUiOverdue(std::int64_t receiving, std::int64_t lifetime) {
    std::int64_t sum = 0;
    if (__builtin_add_overflow(receiving, lifetime, &sum)) {
        return lifetime > 0 ? INT64_MAX : INT64_MIN;
    }
    return sum;
}

// The amounts of these kinds are lengths of time, so RewardView shows them in words instead of as
// a number.
bool MailUiIsDuration(UniversalRewardType type) {
    return type == UniversalRewardType::TimePotion || type == UniversalRewardType::TemporaryNoAds;
}

}  // namespace

// The list of kinds that mail may pay. A new reward type falls to the default, and GiveReward then
// finishes without paying or logging, so it has to be added here as well.
bool MailUIService::IsPaidKind(UniversalRewardType type) {
    switch (type) {
        case UniversalRewardType::Gem:
        case UniversalRewardType::Elixir:
        case UniversalRewardType::Chest:
        case UniversalRewardType::Jetton:
        case UniversalRewardType::TimePotion:
        case UniversalRewardType::MysteryPage:
        case UniversalRewardType::Crystal:
        case UniversalRewardType::RandomScroll:
        case UniversalRewardType::TemporaryNoAds:
        case UniversalRewardType::Key:
        case UniversalRewardType::Compass:
            return true;
        default:
            return false;
    }
}

std::string MailUIService::BackgroundOf(UniversalRewardType type) {
    switch (type) {
        case UniversalRewardType::Gem:
            return "mail_reward_background_4";
        case UniversalRewardType::Elixir:
            return "mail_reward_background_3";
        case UniversalRewardType::TimePotion:
            return "mail_reward_background_2";
        default:
            return "mail_reward_background_1";
    }
}

MailUIService::MailUIService(meta::mail::MailService& mail, Services services)
    : mail_(mail), services_(std::move(services)) {}

// The stream's callback captures this, so the subscription must end before the object goes away.
MailUIService::~MailUIService() {
    Dispose();
}

// Call this once: a second call would add a second subscription, and each list of rewards would be
// paid twice.
void MailUIService::Initialize() {
    mail_.MailRewardGivingStream()
        .Subscribe(
            [this](const std::vector<config::LetterReward>& rewards) { GiveRewards(rewards).Forget(); })
        .AddTo(disposables_);
}

void MailUIService::Dispose() {
    // Makes repeated calls harmless; the destructor calls Dispose again after an explicit one.
    if (disposed_) {
        return;
    }
    disposed_ = true;
    disposables_.Dispose();
}

// Keeps the order of the mail service's list. An id without a config or active entry yields an
// empty view rather than being dropped, so the result has one view per id.
std::vector<LetterView> MailUIService::GetViewForAllViewable() const {
    std::vector<LetterView> views;
    for (const std::string& id : mail_.ViewableLetters()) {
        views.push_back(GetLetterView(id));
    }
    return views;
}

// Tries the current locale, then English, then gives an empty string. With code "fr" and texts for
// "de" and "en", the English text is chosen. Without a locale provider the search starts at
// English.
std::string MailUIService::ChooseLocale(
    const platform::json::OrderedMap<std::string, std::string>& texts) const {
    const std::string code = services_.LocaleCode ? services_.LocaleCode() : std::string(kMailEnglish);
    if (const auto found = texts.find(code); found != texts.end()) {
        return found->second;
    }
    if (const auto found = texts.find(kMailEnglish); found != texts.end()) {
        return found->second;
    }
    return {};
}

LetterView MailUIService::GetLetterView(const std::string& letterId) const {
    const config::LetterConfig* letter = mail_.FindConfig(letterId);
    const auto& active = mail_.Letters().ActiveLettersData;
    const auto entry = active.find(letterId);
    if (letter == nullptr || entry == active.end()) {
        return LetterView::Empty();
    }
    LetterView view;
    view.Id = letterId;
    view.Title = ChooseLocale(letter->TitleLocalizations);
    view.Body = ChooseLocale(letter->BodyLocalizations);
    // A letter received at 1700000000 with a lifetime of 86400 is overdue at 1700086400.
    view.OverdueTimestamp = MailUiOverdue(entry->second.ReceivingTimestamp, letter->LifetimeSinceDelivery);
    view.IsWasRead = entry->second.IsWasRead();
    view.LetterIcon = letter->LetterIconName;
    for (const config::LetterReward& reward : letter->LetterRewards) {
        view.LetterRewards.push_back(RewardView(reward));
    }
    return view;
}

// A chest's icon depends on its config, found by the reward's id; an unknown chest or an absent
// lookup falls back to the wooden icon. Other kinds without an icon name give an empty string.
std::string MailUIService::GetRewardIcon(const config::LetterReward& reward) const {
    if (reward.Type == UniversalRewardType::Chest) {
        const config::ChestConfig* chest = services_.FindChest ? services_.FindChest(reward.Id) : nullptr;
        return tobrins::common::Constants::IconNames::Chest(
            chest != nullptr ? chest->Type : tobrins::common::ChestVisualType::Wooden);
    }
    return balance::UniversalRewardTypeExtensions::ToIconName(reward.Type).value_or("");
}

LetterRewardView MailUIService::RewardView(const config::LetterReward& reward) const {
    LetterRewardView view;
    view.RewardType = reward.Type;
    view.BackgroundSprite = BackgroundOf(reward.Type);
    view.Sprite = GetRewardIcon(reward);
    if (reward.Type == UniversalRewardType::Chest) {
        const config::ChestConfig* chest = services_.FindChest ? services_.FindChest(reward.Id) : nullptr;
        // The tile is still returned with its background and the wooden icon set above, but
        // without a name.
        if (chest == nullptr) {
            log_.Error("no chest \"{}\" for a letter's reward", reward.Id);
            return view;
        }
        view.Name = chest->ChestNameToken();
        view.ChestType = chest->Type;
        return view;
    }
    view.Name = balance::UniversalRewardTypeExtensions::ToName(reward.Type).value_or("");
    // A formula that fails costs the tile only its amount: Value stays empty, and the letter still
    // opens with its other rewards.
    try {
        const BigInteger amount = services_.EvaluateFormula(reward.ValueFormula);
        view.Value = MailUiIsDuration(reward.Type)
                         ? tobrins::common::UILocale::GetAliquotTimeWithWords(amount.ToInt64(), 2)
                         : tobrins::common::BigIntExtensions::ToReadable(amount);
    } catch (const std::exception& error) {
        log_.Error("the amount \"{}\" of a letter's reward is no number: {}", reward.ValueFormula,
                   error.what());
    }
    return view;
}

// Checks the reward, then passes it to the reward service and returns that service's task, which
// GiveRewards awaits as the popup. A reward that is skipped returns a finished task, so the caller
// needs no special case.
platform::task::Task<> MailUIService::GiveReward(const config::LetterReward& reward) {
    if (!IsPaidKind(reward.Type)) {
        return platform::task::Task<>::FromResult();
    }
    std::optional<std::string> value;
    if (reward.Type != UniversalRewardType::Chest) {
        // The amount is fixed here, so the payment and its popup agree whatever the formula reads.
        BigInteger amount;
        try {
            amount = services_.EvaluateFormula(reward.ValueFormula);
        } catch (const std::exception& error) {
            log_.Error("a letter's reward ({}) is skipped: its amount \"{}\" failed: {}",
                       balance::UniversalRewardTypeExtensions::ToAnalyticsName(reward.Type),
                       reward.ValueFormula, error.what());
            return platform::task::Task<>::FromResult();
        }
        // Only negative amounts are refused; zero is passed on like any other amount.
        if (amount.Sign() < 0) {
            log_.Error("a letter's reward ({}) is skipped: its amount \"{}\" is negative",
                       balance::UniversalRewardTypeExtensions::ToAnalyticsName(reward.Type),
                       reward.ValueFormula);
            return platform::task::Task<>::FromResult();
        }
        value = amount.ToString();
    }
    meta::rewards::UniversalRewardConfig config;
    config.Type = reward.Type;
    // Carries the evaluated number as text, for example "250", and not the original formula. A
    // chest has no evaluated amount and is paid as "1", with the id telling which chest.
    config.ValueFormula = value.value_or("1");
    config.Source = kMailRewardSource;
    config.Id = reward.Id;
    return services_.GiveReward(config);
}

// The list is taken by value, so the coroutine owns its copy and does not depend on the vector
// that the stream passed to its callback.
platform::task::Task<> MailUIService::GiveRewards(std::vector<config::LetterReward> rewards) {
    std::vector<platform::task::Task<>> popups;
    for (const config::LetterReward& reward : rewards) {
        // Each reward pays on its own: one that fails does not keep the others back.
        try {
            popups.push_back(GiveReward(reward));
        } catch (const std::exception& error) {
            log_.Error("a letter's reward ({}) failed to pay: {}",
                       balance::UniversalRewardTypeExtensions::ToAnalyticsName(reward.Type), error.what());
        }
    }
    // Saving comes before the first wait, so it does not depend on the player closing any popup.
    if (services_.SaveAll) {
        services_.SaveAll();
    }
    // Popups are awaited in the order of the rewards. If the second of three payments threw above,
    // only two tasks are here.
    for (platform::task::Task<>& popup : popups) {
        try {
            co_await std::move(popup);
        } catch (const platform::task::OperationCanceledException&) {
            // Cancellation ends the waiting for all remaining popups, while any other failure is
            // logged and the next popup is awaited. The payments were started and the save was
            // requested before this loop.
            co_return;
        } catch (const std::exception& error) {
            log_.Error("a reward popup failed: {}", error.what());
        }
    }
}

}  // namespace tobrins::ui::mail
