/*
 * Holds one table of unlock rules and answers queries from it, while announcing the results
 * through per-button properties and a shared stream. The constructor fills the table; Initialize
 * then subscribes to the events that lead to Check, which decides each rule and passes the result
 * to Publish. Queries decide afresh from the sources and do not read the published properties, so
 * the two can differ between checks.
 */
#include "ui/common/UIUnlockService.h"

#include <vector>

#include "platform/log/Logger.h"

namespace tobrins::ui::common {
namespace {

using config::UIButtons;
using config::UIUnlockConfig;

UIUnlockConfig Rule(std::int32_t level, bool state, bool stateBeforeUnlock) {
    UIUnlockConfig rule;
    rule.Level = level;
    rule.State = state;
    rule.StateBeforeUnlock = stateBeforeUnlock;
    return rule;
}

// An unset source is allowed and yields the fallback, so a service without sources acts as main
// mode, level 1, with no tutorial.
template <typename T>
T ReadOr(const std::function<T()>& read, T fallback) {
    return read ? read() : fallback;
}

}  // namespace

UIUnlockService::UIUnlockService(Sources sources) : sources_(std::move(sources)) {
    ChooseRules();
}

// The handlers capture this, so the subscriptions must end before the members they use are gone.
UIUnlockService::~UIUnlockService() {
    disposable_.Clear();
}

// The second and third arguments steer visibility. Wheel has State false and stays hidden even
// once unlocked; MiniGameRight has State true but false before unlock, so it appears only when
// unlocked.
config::UIUnlockConfigs UIUnlockService::EventDefaultRules() {
    return {
        {UIButtons::Shop, Rule(0, true, true)},           {UIButtons::Cards, Rule(0, true, true)},
        {UIButtons::Wheel, Rule(1000, false, false)},     {UIButtons::Event, Rule(0, true, true)},
        {UIButtons::AdsBoost, Rule(0, false, false)},     {UIButtons::MiniGameLeft, Rule(0, false, false)},
        {UIButtons::MiniGameRight, Rule(0, true, false)},
    };
}

// A null table and an empty one are treated alike. In main mode that is logged as an error and
// leaves no rules, so buttons that depend on a rule count as locked.
void UIUnlockService::ChooseRules() {
    const config::UIUnlockConfigs* rules = sources_.rules ? sources_.rules() : nullptr;
    if (rules != nullptr && !rules->empty()) {
        currentUI_ = *rules;
        return;
    }
    if (ReadOr<bool>(sources_.isMainMode, true)) {
        platform::log::Logger::Error("UIUnlockConfigs for main mode is empty!");
        currentUI_ = {};
        return;
    }
    currentUI_ = EventDefaultRules();
}

// Only subscribes and makes no check itself, so the properties keep their initial false until a
// Check or ManualUnlock publishes.
void UIUnlockService::Initialize() {
    const auto check = [this](const platform::reactive::Unit&) { Check(); };
    disposable_.Add(sources_.levelLoaded.Subscribe(check));
    disposable_.Add(sources_.tutorialEnded.Subscribe(check));
    disposable_.Add(sources_.tutorialStepActivated.Subscribe(check));
    // New rules are applied at once, so every answer and announcement follows them.
    disposable_.Add(sources_.balanceVersionChanged.Subscribe([this](const platform::reactive::Unit&) {
        // The rules must be replaced before the check, or it would announce results of the old
        // table.
        ChooseRules();
        Check();
    }));
}

void UIUnlockService::Dispose() {
    disposable_.Clear();
}

std::int32_t UIUnlockService::MainLevel() const {
    return ReadOr<std::int32_t>(sources_.mainLevel, 1);
}

const UIUnlockConfig* UIUnlockService::RuleOf(UIButtons button) const {
    const auto found = currentUI_.find(button);
    return found != currentUI_.end() ? &found->second : nullptr;
}

bool UIUnlockService::Decide(const UIUnlockConfig& rule) const {
    const ReachedSteps progress = ReadOr<ReachedSteps>(sources_.tutorialProgress, {});
    return rule.IsButtonUnlocked(MainLevel(), ReadOr<bool>(sources_.isTutorialActive, false), progress);
}

bool UIUnlockService::IsButtonUnlocked(UIButtons button) const {
    // This button is unlocked whatever the table says, even when it is empty.
    if (button == UIButtons::MagicLevel) {
        return true;
    }
    const UIUnlockConfig* rule = RuleOf(button);
    return rule != nullptr && Decide(*rule);
}

// Without a rule a button is visible, although IsButtonUnlocked reports it as locked. With one,
// State false hides it in every case, and StateBeforeUnlock lets a locked button show.
bool UIUnlockService::IsButtonVisible(UIButtons button) const {
    if (button == UIButtons::Piggybank) {
        return ReadOr<bool>(sources_.isPiggyBankUnlocked, false);
    }
    const UIUnlockConfig* rule = RuleOf(button);
    if (rule == nullptr) {
        return true;
    }
    return (IsButtonUnlocked(button) || rule->StateBeforeUnlock) && rule->State;
}

std::int32_t UIUnlockService::GetButtonUnlockLevel(UIButtons button) const {
    const UIUnlockConfig* rule = RuleOf(button);
    return rule != nullptr ? rule->UnlockLevel() : 1;
}

bool UIUnlockService::IsBuyAbsentResourcesUnlocked() const {
    return IsButtonUnlocked(UIButtons::Shop);
}

void UIUnlockService::Check() {
    // The table may change under a listener; walk a copy.
    const config::UIUnlockConfigs rules = currentUI_;
    for (const auto& [button, rule] : rules) {
        Publish(button, Decide(rule));
    }
}

// Subscriptions end first so that a later event cannot publish decided values over the forced
// ones. The rules stay as they are, so IsButtonUnlocked may still answer false.
void UIUnlockService::ManualUnlock() {
    Dispose();
    const config::UIUnlockConfigs rules = currentUI_;
    for (const auto& entry : rules) {
        Publish(entry.first, true);
    }
}

void UIUnlockService::Publish(UIButtons button, bool isUnlocked) {
    switch (button) {
        case UIButtons::Shop:
            shop_.SetValue(isUnlocked);
            break;
        case UIButtons::Cards:
            cards_.SetValue(isUnlocked);
            break;
        case UIButtons::Wheel:
            wheel_.SetValue(isUnlocked);
            break;
        case UIButtons::Event:
            event_.SetValue(isUnlocked);
            break;
        case UIButtons::AdsBoost:
            adsBoost_.SetValue(isUnlocked);
            break;
        case UIButtons::MiniGameRight:
            miniGame_.SetValue(isUnlocked);
            break;
        // Buttons without a property, such as MiniGameLeft, are announced on the stream alone.
        default:
            break;
    }
    // Sent after the property is set, so a stream listener that reads the property finds the new
    // value.
    checkSubject_.OnNext({button, isUnlocked});
}

}  // namespace tobrins::ui::common
