/*
 * Connects the project's mail service to the game scene: its analytics, the service behind the
 * letters' view, and the mail popup. Binding creates the objects, and the two initialize calls
 * start them later, each on its own. When there is no mail service nothing is created, and the
 * later calls see the null pointers and do nothing.
 */
#include "startup/roots/game/MailModule.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "analytics/AnalyticsController.h"
#include "analytics/MailEvents.h"
#include "balance/UniversalRewardFormulaInfo.h"
#include "balance/UniversalRewardTypeExtensions.h"
#include "common/Locale.h"
#include "config/ChestConfigExtensions.h"
#include "meta/mail/MailService.h"
#include "startup/roots/GameContext.h"
#include "startup/roots/ProjectContext.h"
#include "startup/roots/game/BalanceModule.h"
#include "startup/roots/game/PopupsModule.h"
#include "startup/roots/game/RewardsModule.h"
#include "startup/roots/project/MailModule.h"
#include "startup/roots/project/RecordsModule.h"
#include "state/GlobalUserDataContainer.h"
#include "state/SpecificConfigContainer.h"
#include "state/UserDataContainer.h"
#include "ui/mail/MailUIService.h"
#include "ui/popup/PopupControllerFactory.h"
#include "ui/popup/mail/MailPopupController.h"
#include "ui/rewards/RewardSystem.h"

namespace tobrins::startup::game {

MailModule::MailModule(GameContext& ctx) : ctx_(ctx) {}

MailModule::~MailModule() = default;

void MailModule::BindMail() {
    meta::mail::MailService* mail = ctx_.Parent().Mail().FindMailService();
    if (mail == nullptr) {
        return;
    }
    analytics::MailEventsSources events;
    events.MailRewardGive = mail->MailRewardGiveStream();
    // Builds a fresh map on each call, keyed by letter id. Should an id come twice, the later
    // entry replaces the earlier one.
    events.ViewableLetters = [mail] {
        std::map<std::string, analytics::MailLetterAnalytics> letters;
        for (auto& [id, data] : mail->GetAnalyticsDataOfAllViewable()) {
            letters[id] = analytics::MailLetterAnalytics{data.TimeToTheOverdue, std::move(data.Rewards)};
        }
        return letters;
    };
    // Parsing gives back a callable, and the trailing () runs it straight away. The formula is
    // therefore worked out against the balance at the time of the call, with no result kept.
    events.EvaluateFormula = [this](const std::string& formula) {
        return ctx_.Balance().UniversalRewardFormulaInfo().ParseResourceValueFormula(formula)();
    };
    events.RewardAnalyticsName = [](config::UniversalRewardType type) {
        return balance::UniversalRewardTypeExtensions::ToAnalyticsName(type);
    };
    mailEvents_ = std::make_unique<analytics::MailEvents>(analytics::AnalyticsController::Instance(),
                                                          std::move(events));
    ui::mail::MailUIService::Services services;
    // Falls back to "en" as long as no locale instance exists, so the letters always have a
    // language code to go by.
    services.LocaleCode = [] {
        const tobrins::common::Locale* locale = tobrins::common::Locale::Instance();
        return locale != nullptr ? locale->GetCurrentLocale() : std::string("en");
    };
    services.FindChest = [this](const std::string& id) {
        return config::ChestConfigExtensions::Get(ctx_.Parent().Records().SpecificConfigContainer().Chests,
                                                  id);
    };
    services.EvaluateFormula = [this](const std::string& formula) {
        return ctx_.Balance().UniversalRewardFormulaInfo().ParseResourceValueFormula(formula)();
    };
    services.GiveReward = [this](const meta::rewards::UniversalRewardConfig& config) {
        return ctx_.Rewards().RewardSystem().GiveRewardInternal(config, true, std::nullopt, {}, true);
    };
    // Both records are saved together, the global one first, so a reward that touches either of
    // them is written out.
    services.SaveAll = [this] {
        ctx_.Parent().Records().GlobalUserDataContainer().ForceSave();
        ctx_.Parent().Records().UserDataContainer().ForceSave();
    };
    mailUIService_ = std::make_unique<ui::mail::MailUIService>(*mail, std::move(services));
    ui::popup::PopupControllerFactory* factory = ctx_.Popups().FindPopupControllerFactory();
    // With no popup factory the UI service built above stays in place; only the popup goes
    // unregistered.
    if (factory == nullptr) {
        return;
    }
    // The UI service is read through the module when a popup is made, so it must still exist then.
    // The analytics go in as a plain pointer that the popup does not own.
    factory->Register<ui::popup::mail::MailPopupController>([this, mail] {
        return std::make_shared<ui::popup::mail::MailPopupController>(
            ctx_.Popups().PopupController(), *mailUIService_, *mail, mailEvents_.get());
    });
}

void MailModule::InitializeMail() {
    meta::mail::MailService* mail = ctx_.Parent().Mail().FindMailService();
    // Covers a scene where binding stopped early: the UI service is then null and there is nothing
    // to start.
    if (mailUIService_ == nullptr || mail == nullptr) {
        return;
    }
    mailUIService_->Initialize();
}

void MailModule::InitializeMailEvents() {
    if (mailEvents_ == nullptr) {
        return;
    }
    mailEvents_->Initialize();
    // Set only after the events have been initialized, so it stays false when they were never
    // built.
    mailEventsStarted_ = true;
}

void MailModule::DisposeMail() {
    disposables_.Dispose();
    // The service is disposed but not released: FindMailUIService() goes on returning it until the
    // module itself is destroyed.
    if (mailUIService_ != nullptr) {
        mailUIService_->Dispose();
    }
}

}  // namespace tobrins::startup::game
