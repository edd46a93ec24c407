#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "config/LetterReward.h"
#include "meta/rewards/UniversalRewardConfig.h"
#include "platform/json/OrderedMap.h"
#include "platform/log/Logger.h"
#include "platform/numeric/BigInteger.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/task/Task.h"
#include "ui/mail/LetterView.h"

namespace tobrins::config {
struct ChestConfig;
}
namespace tobrins::meta::mail {
class MailService;
}

namespace tobrins::ui::mail {

// Between the global mail and the game scene: the letters as view data for the mail popups, and
// the payout of a read letter's rewards, each followed by its own reward popup.
class MailUIService {
public:
    using BigInteger = platform::numeric::BigInteger;

    struct Services {
        // The current language's code.
        std::function<std::string()> LocaleCode;
        // The current mode's chest of the id (retired ids resolve to current ones); nullptr when none.
        std::function<const config::ChestConfig*(const std::string&)> FindChest;
        // The value of a reward formula now; throws for a broken one.
        std::function<BigInteger(const std::string&)> EvaluateFormula;
        // Pays one reward now and returns the showing of its popup, deferred until awaited.
        std::function<platform::task::Task<>(const meta::rewards::UniversalRewardConfig&)> GiveReward;
        // Writes the records now, so what was paid is on disk before its popups.
        std::function<void()> SaveAll;
    };

    // The kinds a letter pays; the others are listed on the letter and pay nothing.
    static bool IsPaidKind(config::UniversalRewardType type);
    static std::string BackgroundOf(config::UniversalRewardType type);

    MailUIService(meta::mail::MailService& mail, Services services);
    ~MailUIService();
    MailUIService(const MailUIService&) = delete;
    MailUIService& operator=(const MailUIService&) = delete;

    // Subscribes the payout to the mail's rewards.
    void Initialize();
    void Dispose();

    std::vector<LetterView> GetViewForAllViewable() const;
    LetterView GetLetterView(const std::string& letterId) const;
    // The text of the current language, else the English one, else empty.
    std::string ChooseLocale(const platform::json::OrderedMap<std::string, std::string>& texts) const;
    std::string GetRewardIcon(const config::LetterReward& reward) const;

    // Pays one reward now and returns the showing of its popup. A reward whose amount is no
    // number or is negative pays nothing (logged), as does a kind letters do not pay.
    platform::task::Task<> GiveReward(const config::LetterReward& reward);
    // Pays every reward at once (one failing stops no other), saves, then shows their popups in
    // order, each after the previous one.
    platform::task::Task<> GiveRewards(std::vector<config::LetterReward> rewards);

private:
    LetterRewardView RewardView(const config::LetterReward& reward) const;

    meta::mail::MailService& mail_;
    Services services_;
    platform::reactive::CompositeDisposable disposables_;
    bool disposed_ = false;
    platform::log::FeatureLog log_{"MailUIService"};
};

}  // namespace tobrins::ui::mail
