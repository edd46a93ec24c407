/*
 * Plays a shaft's bonus and ads-boost celebrations as coroutines that count labels while an
 * animator runs. Play prepares the values, merging them with a run still counting, waits until the
 * block is active and hands over to AnimateLabels, which ends when both counts and the animation
 * pass have ended. PlayForAdsBoost counts on a separate block and then holds its task open until
 * its token is canceled. The waits and counts hang on tokens from one shared cancellation source,
 * which a merge, a finished run, OnDestroy and the destructor cancel. Parts are bound by path on
 * first use, so the tree must have the names that Build gives it.
 */
#include "field/view/BonusIncomeUiProvider.h"

#include <string>
#include <utility>
#include <vector>

#include "common/BigIntExtensions.h"
#include "common/BigIntegerDoTweenPlugin.h"
#include "common/IntExtensions.h"
#include "common/UILocale.h"
#include "field/view/ViewParts.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ViewBinder.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/animation/AnimatorManager.h"
#include "platform/engine/animation/ObservableStateMachineBehaviour.h"
#include "platform/engine/tween/AwaitCompletion.h"
#include "platform/engine/tween/Tweens.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/task/CancellationRegistration.h"
#include "platform/task/OperationCanceledException.h"
#include "platform/task/TaskCompletionSource.h"
#include "platform/task/Waits.h"
#include "platform/task/WhenAll.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace tobrins::field::view {
namespace {

using parts::Label;
using parts::Show;
using platform::engine::GameObject;
using platform::numeric::BigInteger;
using platform::task::CancellationToken;
using platform::task::Task;
namespace animation = platform::engine::animation;
namespace tween = platform::engine::tween;

// These must match the state names in the controller. The boost state is left out, so it does not
// end a bonus run's wait.
constexpr const char* ObservedStates[] = {"Play", "ShowAgain"};

GameObject& Part(GameObject& parent, const char* name, platform::ui::Vector2 position) {
    return parts::Part(parent, name, position, {160.0f, 40.0f});
}

void SetText(const platform::ui::ComponentRef<common::UILocale>& label, std::string text) {
    if (auto* shown = label.Get()) {
        shown->SetParams({common::LocaleArgument(std::move(text))});
    }
}

void SetAmount(const platform::ui::ComponentRef<common::UILocale>& label, const BigInteger& amount) {
    SetText(label, common::BigIntExtensions::ToReadable(amount));
}

// Counts the label from one amount to the other; canceled, it jumps to the end.
tween::Tween CountUp(const platform::ui::ComponentRef<common::UILocale>& label, const BigInteger& from,
                     const BigInteger& to, double duration, const CancellationToken& token) {
    // The getter and the setter share this value, and both outlive the function inside the tween,
    // so it lives on the heap rather than on the stack.
    auto shown = std::make_shared<BigInteger>(from);
    tween::TweenTarget<BigInteger> target{[shown] { return *shown; },
                                          [shown, label](const BigInteger& value) {
                                              *shown = value;
                                              SetAmount(label, value);
                                          }};
    tween::Tween counting = tween::Tweens::To<BigInteger>(
        std::move(target), to, duration, [](const BigInteger& start, const BigInteger& end, double progress) {
            const auto& plugin = common::BigIntegerDoTweenPlugin::Instance();
            return plugin.Evaluate(start, plugin.Change(start, end), static_cast<float>(progress));
        });
    // On cancel the label lands on its end value, which is also the value a merged run starts
    // counting from.
    counting.SetLink(token, tween::LinkBehaviour::CompleteAndKill);
    return counting;
}

// Whether the task ran to its end rather than being canceled.
Task<bool> RanToEnd(Task<> task) {
    // Only cancellation becomes false; other exceptions pass through to the awaiting caller. This
    // lets the callers leave quietly with a plain check when a run is cut off.
    try {
        co_await std::move(task);
    } catch (const platform::task::OperationCanceledException&) {
        co_return false;
    }
    co_return true;
}

// A task that only the token ends (canceled).
Task<> UntilCanceled(CancellationToken token) {
    co_await platform::task::WaitUntil([] { return false; }, std::move(token));
}

}  // namespace

BonusIncomeUiProvider::BonusIncomeUiProvider() : BonusIncomeUiProvider(Settings{}) {}

BonusIncomeUiProvider::BonusIncomeUiProvider(Settings settings) : settings_(std::move(settings)) {
    // Filled in here so that EnsureBound can dereference the controller without a check. A clone
    // receives the settings with the controller already set, but none of the running state.
    if (!settings_.animator) {
        settings_.animator = DefaultAnimator();
    }
}

BonusIncomeUiProvider::~BonusIncomeUiProvider() {
    // A block asked to play while it was never shown gets no OnDestroy; its waits end here.
    cancellation_->Cancel();
}

std::unique_ptr<platform::engine::Behaviour> BonusIncomeUiProvider::Clone() const {
    return std::make_unique<BonusIncomeUiProvider>(settings_);
}

animation::AnimatorController BonusIncomeUiProvider::DefaultAnimator() {
    animation::AnimatorController controller;
    controller.name = "BonusIncome";
    for (std::string_view trigger : {PlayTrigger, ShowAgainTrigger, ShowAdsMultiplyTrigger}) {
        controller.AddTrigger(std::string(trigger));
    }
    controller.AddClip({"BonusIncomePlay", 1.0, false, {}});
    controller.AddClip({"BonusIncomeShowAgain", 1.0, false, {}});
    controller.AddClip({"BonusIncomeAds", 1.0, true, {}});
    animation::AnimatorLayer& layer = controller.AddLayer("Base");
    layer.states.push_back({"Idle", "", 1.0, {}, {}});
    animation::AnimatorState play{"Play", "BonusIncomePlay", 1.0, {}, {}};
    // Only Play and ShowAgain carry the observable behaviour, because StatePassEnded listens to
    // those two for the end of a pass.
    play.AddBehaviour<animation::ObservableStateMachineBehaviour>();
    layer.states.push_back(std::move(play));
    animation::AnimatorState again{"ShowAgain", "BonusIncomeShowAgain", 1.0, {}, {}};
    again.AddBehaviour<animation::ObservableStateMachineBehaviour>();
    layer.states.push_back(std::move(again));
    layer.states.push_back({"ShowAdsMultiply", "BonusIncomeAds", 1.0, {}, {}});
    // Each trigger has the same name as its target state, so one string serves as both. Starting
    // from any state lets ShowAgain take over while Play is still running.
    for (std::string_view trigger : {PlayTrigger, ShowAgainTrigger, ShowAdsMultiplyTrigger}) {
        layer.anyStateTransitions.push_back({std::string(trigger),
                                             {{animation::ConditionMode::If, std::string(trigger), 0.0f}},
                                             false,
                                             1.0,
                                             true});
    }
    layer.defaultState = "Idle";
    return controller;
}

BonusIncomeUiProvider& BonusIncomeUiProvider::Build(GameObject& root) {
    return Build(root, Settings{});
}

BonusIncomeUiProvider& BonusIncomeUiProvider::Build(GameObject& root, Settings settings) {
    platform::ui::RectTransform::Of(root).SetSizeDelta({200.0f, 140.0f});
    GameObject& resources = Part(root, "Resources", {0.0f, 20.0f});
    Label(Part(resources, "Income", {0.0f, 30.0f}), "ShaftBonusIncome");
    Label(Part(resources, "Multiplier", {0.0f, 0.0f}), "ShaftBonusMultiplier");
    Label(Part(resources, "Elixirs", {0.0f, -30.0f}), "ShaftBonusElixirs");
    // The amounts show while a bonus counts up, never empty before the first one.
    resources.SetActive(false);
    GameObject& ads = Part(root, "Ads", {0.0f, 20.0f});
    Label(Part(ads, "Income", {0.0f, 15.0f}), "ShaftBonusIncome");
    Label(Part(ads, "Multiplier", {0.0f, -15.0f}), "ShaftBonusMultiplier");
    Part(root, "ElixirOrigin", {0.0f, -30.0f});
    // The component goes on last, when the parts it looks up by path already exist.
    return root.AddComponent<BonusIncomeUiProvider>(std::move(settings));
}

void BonusIncomeUiProvider::Awake() {
    EnsureBound();
}

// Runs its body once, whichever of Awake, Play or PlayForAdsBoost comes first. Later calls return
// at the flag, so the animator is not replaced in the middle of a run.
void BonusIncomeUiProvider::EnsureBound() {
    if (bound_) {
        return;
    }
    bound_ = true;
    const platform::engine::ViewBinder binder(Owner());
    bonusResourcesContainer_ = binder.Child("Resources").Weak();
    incomeLabel_.Reset(&binder.Component<common::UILocale>("Resources/Income"));
    multiplierLabel_.Reset(&binder.Component<common::UILocale>("Resources/Multiplier"));
    elixirsLabel_.Reset(&binder.Component<common::UILocale>("Resources/Elixirs"));
    adsAnimationObject_ = binder.Child("Ads").Weak();
    incomeAdsLabel_.Reset(&binder.Component<common::UILocale>("Ads/Income"));
    multiplierAdsLabel_.Reset(&binder.Component<common::UILocale>("Ads/Multiplier"));
    elixirEmitterOrigin_ = binder.Child("ElixirOrigin").Weak();
    animator_ = std::make_unique<animation::Animator>(*settings_.animator);
}

void BonusIncomeUiProvider::Start() {
    Show(adsAnimationObject_, false);
}

void BonusIncomeUiProvider::OnDestroy() {
    // Canceling comes before the animator goes, so the waits that watch its states are told to end
    // first. SetTrigger and StatePassEnded both accept a null animator afterwards.
    cancellation_->Cancel();
    animator_.reset();
}

void BonusIncomeUiProvider::SetTrigger(std::string_view trigger) {
    if (animator_ != nullptr) {
        animator_->SetTrigger(trigger);
    }
}

void BonusIncomeUiProvider::UpdateEmitterOriginWorldPosition() {
    // If the origin is gone, the last position read stays in place, so the getter still has a
    // value to return.
    if (const auto origin = elixirEmitterOrigin_.lock(); origin != nullptr && !origin->IsDestroyed()) {
        emitterOrigin_ = origin->GetTransform().Position();
    }
}

Task<> BonusIncomeUiProvider::WaitForActivated(CancellationToken token) {
    co_await platform::task::WaitUntil([this] { return Owner().ActiveInHierarchy(); }, std::move(token));
}

// Starts a fresh run or takes over a counting one. A run counts as running only once the block is
// active, so the merge branch is not taken for a play that still waits to be shown.
Task<> BonusIncomeUiProvider::Play(BonusIncomeUiProviderData data) {
    EnsureBound();
    Show(adsAnimationObject_, false);
    Show(bonusResourcesContainer_, true);
    std::int32_t labelDelay = 0;
    if (animationRunning_) {
        // The running count stops where it is, without its completion; this one takes over from
        // its end values.
        cancellation_->Cancel();
        SetTrigger(ShowAgainTrigger);
        // Example: the running count ends at income 500, multiplier 2 and elixirs 30, and the new
        // play brings multiplier 3 and 20 elixirs. The merged run starts at 500 and 30 and ends at
        // multiplier 6 and 50 elixirs. The end income is taken from the new data as it is, not
        // added.
        if (cachedData_) {
            data.StartIncome = cachedData_->EndIncome;
            data.StartMultiplier = cachedData_->EndMultiplier;
            data.StartElixirs = cachedData_->EndElixirs;
            data.EndElixirs = data.EndElixirs + cachedData_->EndElixirs;
            data.EndMultiplier = data.EndMultiplier * cachedData_->EndMultiplier;
        }
        cachedData_.reset();
    } else {
        SetTrigger(PlayTrigger);
        // Only a fresh run waits out the delay; a merged one keeps 0 because the block is already
        // showing. The start values are written now so that the labels show them during the delay.
        labelDelay = settings_.labelAnimationFrameDelay;
        SetAmount(incomeLabel_, data.StartIncome);
        SetAmount(multiplierLabel_, data.StartMultiplier);
        SetAmount(elixirsLabel_, data.StartElixirs);
    }
    // The multiplier is not counted up: it shows its end value from the beginning, the product in
    // a merged run.
    SetAmount(multiplierLabel_, data.EndMultiplier);
    // Stored after merging, so a third play builds on the combined totals and not just on the
    // second play's own.
    cachedData_ = data;
    // A new source gives this run a token that the cancel above has not touched.
    cancellation_ = std::make_unique<platform::task::CancellationTokenSource>();
    const CancellationToken token = cancellation_->Token();

    // The second check catches a cancel that arrives after the wait itself has succeeded. The exit
    // touches no members, since the cancel may come from the destructor.
    if (!co_await RanToEnd(WaitForActivated(token)) || token.IsCancellationRequested()) {
        co_return;
    }
    // Example: run 1 is cut off by run 2, which raises the counter to 2. If run 1 resumes after
    // that, it still holds 1, sees the mismatch and leaves the flag set for run 2.
    const std::uint64_t generation = ++animationGeneration_;
    animationRunning_ = true;
    co_await AnimateLabels(std::move(data), labelDelay, token);
    // A merge or the view's end may have taken over meanwhile; only this run's own state is cleared.
    if (generation == animationGeneration_) {
        animationRunning_ = false;
    }
}

// Waits out the delay, then counts income and elixirs side by side. The slowest of the two counts
// and the animation pass decides when the run completes.
Task<> BonusIncomeUiProvider::AnimateLabels(BonusIncomeUiProviderData data, std::int32_t labelDelay,
                                            CancellationToken token) {
    Task<> passEnded = StatePassEnded(token);
    if (!co_await RanToEnd(platform::task::DelayFrame(labelDelay, token))) {
        co_return;
    }
    const double duration = settings_.labelAnimationDuration;
    tween::Tween income = CountUp(incomeLabel_, data.StartIncome, data.EndIncome, duration, token);
    tween::Tween elixirs = CountUp(elixirsLabel_, data.StartElixirs, data.EndElixirs, duration, token);
    // A canceled count is completed rather than abandoned, so its await may finish normally. The
    // token check is what tells a cut-off run from a finished one and keeps OnComplete from firing
    // for it.
    if (!co_await RanToEnd(platform::task::WhenAll(tween::AwaitCompletion(income),
                                                   tween::AwaitCompletion(elixirs), std::move(passEnded))) ||
        token.IsCancellationRequested()) {
        co_return;
    }
    // In a merged run this is the combined total, so the cut-off run's elixirs are reported here,
    // once.
    if (data.OnComplete) {
        data.OnComplete(data.EndElixirs);
    }
    cancellation_->Cancel();
    // The bonus has been counted and paid: its amounts go until the next one.
    Show(bonusResourcesContainer_, false);
}

Task<> BonusIncomeUiProvider::StatePassEnded(CancellationToken token) {
    std::vector<animation::ObservableStateMachineBehaviour*> observed;
    if (animator_ != nullptr) {
        for (const char* state : ObservedStates) {
            for (auto* behaviour :
                 animator_->GetBehaviours<animation::ObservableStateMachineBehaviour>(0, state)) {
                observed.push_back(behaviour);
            }
        }
    }
    // Nothing would ever signal the end in this case, so the wait finishes at once instead of
    // hanging.
    if (observed.empty()) {
        co_return;
    }
    platform::task::TaskCompletionSource<> ended;
    platform::reactive::CompositeDisposable watch;
    for (auto* behaviour : observed) {
        watch.Add(behaviour->OnStateUpdateAsObservable().Subscribe(
            [ended](const animation::AnimatorStateEvent& update) mutable {
                // Updates go on after the pass has ended, hence the Try form. With updates at 0.4,
                // 0.98, 1.02 and 1.05, the third completes the wait and the fourth changes
                // nothing.
                if (update.state.normalizedTime >= 1.0) {
                    ended.TrySetResult();
                }
            }));
    }
    // The destructor removes the token callback on every way out of the coroutine, including the
    // exception of a canceled wait. Being declared after the subscriptions, it is destroyed before
    // them.
    struct Registration {
        platform::task::CancellationRegistration registration;
        ~Registration() { registration.Dispose(); }
    } cancel{token.Register([ended]() mutable { ended.TrySetCanceled(); })};
    co_await ended.Task();
}

// Example: 500 without ads, 1000 with them and a multiplier of 2. The income label starts at 500
// and counts to 1000, while the multiplier label shows its value at once.
Task<> BonusIncomeUiProvider::PlayForAdsBoost(BigInteger currentIncome, BigInteger currentWithoutAds,
                                              std::int32_t adsMultiplier) {
    EnsureBound();
    Show(bonusResourcesContainer_, false);
    Show(adsAnimationObject_, true);
    SetText(elixirsLabel_, {});
    SetTrigger(ShowAdsMultiplyTrigger);
    SetAmount(incomeAdsLabel_, currentWithoutAds);
    SetText(multiplierAdsLabel_, common::IntExtensions::ToReadable(adsMultiplier));
    const CancellationToken token = cancellation_->Token();
    tween::Tween income = CountUp(incomeAdsLabel_, currentWithoutAds, currentIncome,
                                  settings_.adsLabelAnimationDuration, token);
    // The boost block stays until the next play or the view's end cancels the token.
    co_await RanToEnd(platform::task::WhenAll(tween::AwaitCompletion(income), UntilCanceled(token)));
}

}  // namespace tobrins::field::view
