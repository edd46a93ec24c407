/*
 * Runs the showing of a chest's rewards as one coroutine, Show, paced by taps on a button over the
 * whole window. Build puts up the tree, and Awake finds the parts by the same paths. Show queues
 * the items, opens the chest at a tap, brings the items one by one to the centre and sends them
 * off at the next tap, then hands them to a summary and any bonus items to a second one. The moves
 * under way are kept in members, so that OnDestroy can kill them while Show is suspended.
 */
#include "ui/window/chest/ChestRewardWindow.h"

#include <set>
#include <string>
#include <utility>

#include "common/FloatExtensions.h"
#include "common/LocaleArgument.h"
#include "common/MusicType.h"
#include "common/SoundType.h"
#include "common/UILocale.h"
#include "field/view/AudioSystem.h"
#include "field/view/IMusicController.h"
#include "field/view/ISoundController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ViewBinder.h"
#include "platform/engine/tween/TransformTargets.h"
#include "platform/engine/tween/Tweens.h"
#include "platform/task/FirstValueAsync.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Image.h"
#include "ui/common/ChestThirdDRender.h"
#include "ui/window/portrait/PortraitViewParts.h"
#include "ui/window/rewards/BonusRewardSummaryView.h"
#include "ui/window/rewards/RewardItemMoves.h"

namespace tobrins::ui::window::chest {

using platform::engine::GameObject;
using tobrins::common::SoundType;
namespace parts = portrait::parts;
namespace tween = platform::engine::tween;

namespace chest_reward_window_detail {

// The sounds of one show: only those it started are stopped at its end, however the show ends, so
// that sounds of the game going on meanwhile are left alone; the music it paused is resumed.
class ShowSounds {
public:
    ShowSounds() {
        field::view::IAudioController* audio = field::view::AudioSystem::Instance();
        // Without a clip for the theme the whole opening is skipped: the music is not paused, and
        // only the tap sounds are played and later stopped.
        themeOn_ = audio != nullptr && audio->Sound().HasAudioClip(SoundType::RewardWindowTheme);
        if (!themeOn_) {
            return;
        }
        audio->Music().Pause();
        StopAndPlay(SoundType::OpenRewardsWindow);
        // The loop depends on the music being enabled, while the opening sound plays either way.
        // The theme is noted as started only if it was.
        if (audio->Music().Enabled()) {
            audio->Sound().PlayLooped(SoundType::RewardWindowTheme);
            started_.insert(SoundType::RewardWindowTheme);
        }
    }
    ShowSounds(const ShowSounds&) = delete;
    ShowSounds& operator=(const ShowSounds&) = delete;
    ~ShowSounds() {
        // The audio system may have gone with the scene meanwhile.
        field::view::IAudioController* audio = field::view::AudioSystem::Instance();
        if (audio == nullptr) {
            return;
        }
        // A set holds each sound once, so a tap sound played ten times is stopped once.
        for (const SoundType type : started_) {
            audio->Sound().Stop(type);
        }
        if (themeOn_) {
            audio->Music().UnPause();
        }
    }

    void StopAndPlay(SoundType type) {
        if (field::view::IAudioController* audio = field::view::AudioSystem::Instance()) {
            audio->Sound().StopAndPlay(type);
            started_.insert(type);
        }
    }

private:
    bool themeOn_ = false;
    std::set<SoundType> started_;
};

void ShowParams(tobrins::common::UILocale* label, tobrins::common::LocaleArgument value) {
    if (label != nullptr) {
        label->SetParams({std::move(value)});
    }
}

}  // namespace chest_reward_window_detail

// Copies the base only: the references to parts, the queue and the tweens belong to one window,
// and the clone's Awake binds its own parts.
ChestRewardWindow::ChestRewardWindow(const ChestRewardWindow& other) : platform::engine::Behaviour(other) {}

ChestRewardWindow::~ChestRewardWindow() = default;

std::unique_ptr<platform::engine::Behaviour> ChestRewardWindow::Clone() const {
    return std::unique_ptr<ChestRewardWindow>(new ChestRewardWindow(*this));
}

ChestRewardWindow& ChestRewardWindow::Build(GameObject& parent) {
    GameObject& root = parts::Part(parent, "ChestRewardWindow", {0.0f, 0.0f}, {720.0f, 1280.0f});
    // An item waits under QueueRoot, moves to CenterRoot and leaves for EndRoot. The window is
    // 1280 high and so reaches 640 up from its centre, which puts EndRoot, at 900, above its top
    // edge.
    parts::Part(root, "QueueRoot", {0.0f, -200.0f}, {200.0f, 260.0f});
    parts::Part(root, "CenterRoot", {0.0f, 120.0f}, {200.0f, 260.0f});
    parts::Part(root, "EndRoot", {0.0f, 900.0f}, {200.0f, 260.0f});
    GameObject& header = parts::Part(root, "ChestNameHeader", {0.0f, 460.0f}, {600.0f, 90.0f});
    parts::Picture(header).SetColor({0.2f, 0.15f, 0.3f, 1.0f});
    parts::Label(parts::Part(header, "Label", {0.0f, 0.0f}, {580.0f, 80.0f}), "");
    GameObject& chestImage = parts::Part(root, "ChestImage", {0.0f, -120.0f}, {360.0f, 360.0f});
    common::ChestThirdDRender::Build(chestImage, "Chest");
    GameObject& badge = parts::Part(chestImage, "RemainingCards", {140.0f, 140.0f}, {64.0f, 64.0f});
    parts::Picture(badge).SetColor({0.8f, 0.2f, 0.2f, 1.0f});
    parts::Label(parts::Part(badge, "Label", {0.0f, 0.0f}, {60.0f, 60.0f}), "ChestRewardWindow_Remaining");
    // Markers that only give positions to the chest's moves: the start, which is ChestImage's own
    // place, the lower place it takes once opened, and one at -1000, below the window's bottom
    // edge at -640.
    parts::Part(root, "ChestImageOrigin", {0.0f, -120.0f}, {10.0f, 10.0f});
    parts::Part(root, "ChestImageTarget", {0.0f, -380.0f}, {10.0f, 10.0f});
    parts::Part(root, "ChestImageOffScreenTarget", {0.0f, -1000.0f}, {10.0f, 10.0f});
    parts::Label(parts::Part(root, "MagicLevel", {-220.0f, 560.0f}, {240.0f, 50.0f}),
                 "ChestRewardWindow_MagicLevel");
    parts::Label(parts::Part(root, "ChestBonus", {220.0f, 560.0f}, {240.0f, 50.0f}),
                 "ChestRewardWindow_ChestBonus");
    rewards::BonusRewardSummaryView::Build(root, "SummaryView");
    rewards::BonusRewardSummaryView::Build(root, "BonusView");
    // Over everything but the summaries' buttons, so that a tap anywhere reaches it.
    auto& tap = parts::Picture(parts::Part(root, "FullscreenButton", {0.0f, 0.0f}, {720.0f, 1280.0f}));
    tap.SetColor(platform::ui::Color::Clear());
    parts::ButtonOn(tap.Owner());
    tap.Owner().SetSiblingIndex(root.FindChild("SummaryView")->SiblingIndex());
    return root.AddComponent<ChestRewardWindow>();
}

void ChestRewardWindow::Awake() {
    const platform::engine::ViewBinder binder(Owner(), "ChestRewardWindow");
    queueRoot_ = binder.Child("QueueRoot").Weak();
    centerRoot_ = binder.Child("CenterRoot").Weak();
    endRoot_ = binder.Child("EndRoot").Weak();
    chestNameHeader_ = binder.Child("ChestNameHeader").Weak();
    chestNameLabel_.Reset(&binder.Component<tobrins::common::UILocale>("ChestNameHeader/Label"));
    chestImage_ = binder.Child("ChestImage").Weak();
    chestThirdDRender_.Reset(&binder.Component<common::ChestThirdDRender>("ChestImage/Chest"));
    remainingCardsObject_ = binder.Child("ChestImage/RemainingCards").Weak();
    remainingCardsLabel_.Reset(
        &binder.Component<tobrins::common::UILocale>("ChestImage/RemainingCards/Label"));
    chestImageOrigin_ = binder.Child("ChestImageOrigin").Weak();
    chestImageTarget_ = binder.Child("ChestImageTarget").Weak();
    chestImageOffScreenTarget_ = binder.Child("ChestImageOffScreenTarget").Weak();
    magicLevel_.Reset(&binder.Component<tobrins::common::UILocale>("MagicLevel"));
    chestBonus_.Reset(&binder.Component<tobrins::common::UILocale>("ChestBonus"));
    summaryView_.Reset(&binder.Component<rewards::BonusRewardSummaryView>("SummaryView"));
    bonusView_.Reset(&binder.Component<rewards::BonusRewardSummaryView>("BonusView"));
    fullscreenButton_.Reset(&binder.Component<platform::ui::Button>("FullscreenButton"));
}

void ChestRewardWindow::OnDestroy() {
    chestImageTween_.Kill();
    flowSequence_.Kill();
    for (tween::Tween& move : flyAnimations_) {
        move.Kill();
    }
    flyAnimations_.clear();
}

// One call waits for one tap. The destroy token ties the wait to the window's life, so that Show
// does not hang on a button that has gone.
platform::task::Task<> ChestRewardWindow::NextTap() {
    platform::ui::Button* button = fullscreenButton_.Get();
    if (button == nullptr) {
        // A window whose template lost its button would hold the player forever.
        co_return;
    }
    co_await platform::task::FirstValueAsync(button->OnClick(), GetCancellationTokenOnDestroy());
}

// The number is written before the badge is shown, so that it does not appear with the old one; at
// 0 the badge is hidden.
void ChestRewardWindow::SetRemaining(std::int32_t remaining) {
    chest_reward_window_detail::ShowParams(remainingCardsLabel_.Get(), remaining);
    parts::Show(remainingCardsObject_, remaining > 0);
}

// The view data is taken by value, so the coroutine keeps it across its waits. Three items need
// four taps before the summary: the first opens the chest and brings item one, the second and
// third each send an item off and bring the next, and the fourth sends item three off.
platform::task::Task<> ChestRewardWindow::Show(ViewData viewData) {
    const platform::task::CancellationToken token = GetCancellationTokenOnDestroy();
    // Lives as long as the coroutine's frame, so the music is resumed even when a wait is cut
    // short.
    chest_reward_window_detail::ShowSounds sounds;

    GameObject* queueRoot = QueueRoot();
    for (const std::weak_ptr<GameObject>& handle : viewData.BaseItems) {
        // A handle may still lock although its object is already destroyed, so both are checked.
        // An item that is gone is not queued and does not count as remaining.
        if (const auto item = handle.lock(); item != nullptr && !item->IsDestroyed()) {
            queue_.push_back(handle);
            if (queueRoot != nullptr) {
                item->SetParent(queueRoot, false);
            }
        }
    }

    const auto image = chestImage_.lock();
    // A former show leaves the chest below the window, scaled and hidden, so its place and scale
    // are reset here and it is shown again further down.
    if (const auto origin = chestImageOrigin_.lock(); image != nullptr && origin != nullptr) {
        image->GetTransform().SetPosition(origin->GetTransform().Position());
        image->GetTransform().localScale = platform::engine::Vector3::One();
    }
    if (auto* chest = chestThirdDRender_.Get()) {
        chest->SetChestType(viewData.ChestConfig.Type);
        chest->SetClosedWithAttractionAnimation();
    }
    parts::Show(remainingCardsObject_, false);
    parts::Show(chestImage_, true);
    parts::Show(chestNameHeader_, true);
    if (auto* label = chestNameLabel_.Get()) {
        label->Owner().SetActive(true);
        label->SetNewToken(viewData.ChestConfig.ChestNameToken());
    }
    chest_reward_window_detail::ShowParams(magicLevel_.Get(), viewData.MagicLevel);
    chest_reward_window_detail::ShowParams(chestBonus_.Get(),
                                           tobrins::common::FloatExtensions::ToPercent(viewData.ChestBonus));
    for (auto* summary : {summaryView_.Get(), bonusView_.Get()}) {
        if (summary != nullptr) {
            summary->Hide();
        }
    }
    if (auto* bonus = bonusView_.Get()) {
        bonus->Owner().SetActive(false);
    }

    co_await NextTap();

    sounds.StopAndPlay(SoundType::InRewardWindowChestTap);
    if (auto* chest = chestThirdDRender_.Get()) {
        chest->SetClickAnimation();
    }
    // Shared with the sequence's end, which may come after this show has gone.
    const auto remaining = std::make_shared<std::int32_t>(static_cast<std::int32_t>(queue_.size()));
    if (image != nullptr) {
        // The old sequence would pull at the same transform as the new one.
        flowSequence_.Kill();
        flowSequence_ = tween::Sequence::Create();
        if (const auto target = chestImageTarget_.lock()) {
            // Appended steps run in turn: the chest moves down first and scales after that.
            // Without a target it only scales.
            flowSequence_.Append(tween::Tweens::Move(tween::PositionOf(image->GetTransform()),
                                                     target->GetTransform().Position(), ChestMoveSeconds));
        }
        flowSequence_.Append(tween::Tweens::Scale(tween::LocalScaleOf(image->GetTransform()),
                                                  OpenedChestScale, ChestScaleSeconds));
        flowSequence_.SetLink(image->OnDestroyAsObservable());
        flowSequence_.OnComplete([remaining, badge = remainingCardsObject_] {
            // With a single item the count is already 0 when the sequence ends, so the badge stays
            // off.
            if (*remaining > 0) {
                parts::Show(badge, true);
            }
        });
    }
    parts::Show(chestNameHeader_, false);
    if (auto* label = chestNameLabel_.Get()) {
        label->Owner().SetActive(false);
    }

    flyAnimations_.clear();
    // Walks a copy, so that a change to queue_ during a wait cannot upset the loop. The queue
    // itself is left whole for the summary.
    for (const std::weak_ptr<GameObject>& handle : std::vector<std::weak_ptr<GameObject>>(queue_)) {
        const auto item = handle.lock();
        // Counted down before the check, so that an item destroyed since it was queued is taken
        // off as well. Three items show 2, then 1, then no badge.
        --*remaining;
        if (item == nullptr || item->IsDestroyed()) {
            continue;
        }
        SetRemaining(*remaining);
        item->SetActive(true);
        // Kept in two places: the list lets OnDestroy kill the move, and toCenter lets the code
        // after the tap end this very one.
        tween::Tween toCenter = rewards::RewardItemMoves::MoveTo(*item, CenterRoot(), ItemMoveSeconds);
        flyAnimations_.push_back(toCenter);
        co_await NextTap();
        sounds.StopAndPlay(SoundType::InRewardWindowRewardTap);
        if (auto* chest = chestThirdDRender_.Get()) {
            chest->SetClickAnimation();
        }
        // A tap ends the oldest move in the list. For the first item that is its own way to the
        // centre; for the second it is the first item's way to the end, so quick taps do not pile
        // up moves.
        if (!flyAnimations_.empty()) {
            flyAnimations_.front().Complete();
            flyAnimations_.pop_front();
        }
        // An item leaves for the end from the centre, never from half-way there: a move of its own
        // still under way would fight the new one.
        if (toCenter.IsActive()) {
            toCenter.Complete();
            std::erase(flyAnimations_, toCenter);
        }
        // The pointer held across the wait keeps the memory, but the object may have been
        // destroyed meanwhile, so it is checked again.
        if (!item->IsDestroyed()) {
            flyAnimations_.push_back(rewards::RewardItemMoves::MoveTo(*item, EndRoot(), ItemMoveSeconds));
        }
    }
    // Waits for the moves in the order they began, so that the summary does not take over an item
    // still on its way.
    while (!flyAnimations_.empty()) {
        tween::Tween move = flyAnimations_.front();
        flyAnimations_.pop_front();
        co_await rewards::RewardItemMoves::AwaitArrival(std::move(move), token);
    }
    // Nothing below waits for the sequence: its badge must not come back once the items are out.
    *remaining = 0;

    if (const auto offScreen = chestImageOffScreenTarget_.lock(); image != nullptr && offScreen != nullptr) {
        const std::weak_ptr<GameObject> moved = image;
        chestImageTween_.Kill();
        // Not awaited: the chest slides out while the summary comes up, and is hidden on arrival.
        chestImageTween_ = tween::Tweens::Move(tween::PositionOf(image->GetTransform()),
                                               offScreen->GetTransform().Position(), ChestMoveSeconds)
                               .SetLink(image->OnDestroyAsObservable())
                               .OnComplete([moved] { parts::Show(moved, false); });
    }
    parts::Show(remainingCardsObject_, false);
    if (auto* chest = chestThirdDRender_.Get()) {
        chest->SetClosedStaticAnimation();
    }

    if (auto* summary = summaryView_.Get()) {
        co_await summary->Show(queue_, fullscreenButton_.Get(), true);
    }
    if (!viewData.BonusItems.empty()) {
        // The queue is used again for the bonus items, which are filtered and parented like the
        // base ones. This has to follow the wait for the first summary, which was given the same
        // queue.
        queue_.clear();
        for (const std::weak_ptr<GameObject>& handle : viewData.BonusItems) {
            if (const auto item = handle.lock(); item != nullptr && !item->IsDestroyed()) {
                queue_.push_back(handle);
                if (queueRoot != nullptr) {
                    item->SetParent(queueRoot, false);
                }
            }
        }
        if (auto* bonus = bonusView_.Get()) {
            // The first summary makes way only when there is a bonus view to follow it.
            if (auto* summary = summaryView_.Get()) {
                summary->Hide();
            }
            // The bonus view has been inactive since the start of the show, so it is switched on
            // before its own Show runs.
            bonus->Owner().SetActive(true);
            co_await bonus->Show(queue_, fullscreenButton_.Get(), true);
        }
    }

    // Left empty for the next show, which adds to the queue without clearing it first.
    queue_.clear();
    if (auto* chest = chestThirdDRender_.Get()) {
        chest->Clear();
    }
}

}  // namespace tobrins::ui::window::chest
