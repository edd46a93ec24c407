/*
 * Runs a show as one coroutine: Show queues the items hidden, sends each to the centre, waits for
 * a tap on the fullscreen button and sends it on to the end, then waits for the flights still
 * under way. The queue and the deque of moves are members of the window, and OnDestroy kills the
 * moves and cancels the token. After waiting for a tap, Show therefore checks its token before it
 * touches a member again.
 */
#include "ui/window/rewards/ItemQueueRewardWindow.h"

#include <utility>

#include "common/SoundType.h"
#include "field/view/AudioSystem.h"
#include "field/view/ISoundController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ViewBinder.h"
#include "platform/task/FirstValueAsync.h"
#include "platform/task/OperationCanceledException.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Image.h"
#include "ui/window/cards/CardProvider.h"
#include "ui/window/portrait/PortraitViewParts.h"
#include "ui/window/rewards/RewardItemMoves.h"

namespace tobrins::ui::window::rewards {

using platform::engine::GameObject;
namespace parts = portrait::parts;

namespace item_queue_window_detail {

// Does nothing when there is no audio system. A restart cuts off the same sound still playing, as
// quick taps can ask for it again before it ends.
void PlaySound(tobrins::common::SoundType type, bool restart) {
    if (field::view::IAudioController* audio = field::view::AudioSystem::Instance()) {
        if (restart) {
            audio->Sound().StopAndPlay(type);
        } else {
            audio->Sound().Play(type);
        }
    }
}

}  // namespace item_queue_window_detail

// Copies the base alone: the clone gets an empty queue, no moves and a token source of its own, so
// destroying one window doesn't cancel the other's show.
ItemQueueRewardWindow::ItemQueueRewardWindow(const ItemQueueRewardWindow& other)
    : platform::engine::Behaviour(other) {}

ItemQueueRewardWindow::~ItemQueueRewardWindow() = default;

std::unique_ptr<platform::engine::Behaviour> ItemQueueRewardWindow::Clone() const {
    return std::unique_ptr<ItemQueueRewardWindow>(new ItemQueueRewardWindow(*this));
}

ItemQueueRewardWindow& ItemQueueRewardWindow::Build(GameObject& parent) {
    GameObject& root = parts::Part(parent, "ItemQueueRewardWindow", {0.0f, 0.0f}, {720.0f, 1280.0f});
    parts::Part(root, "QueueRoot", {0.0f, -900.0f}, {200.0f, 260.0f});
    parts::Part(root, "CenterRoot", {0.0f, 60.0f}, {200.0f, 260.0f});
    parts::Part(root, "EndRoot", {0.0f, 900.0f}, {200.0f, 260.0f});
    // Over everything else, so that a tap anywhere reaches it.
    auto& tap = parts::Picture(parts::Part(root, "FullscreenButton", {0.0f, 0.0f}, {720.0f, 1280.0f}));
    tap.SetColor(platform::ui::Color::Clear());
    parts::ButtonOn(tap.Owner());
    return root.AddComponent<ItemQueueRewardWindow>();
}

void ItemQueueRewardWindow::Awake() {
    const platform::engine::ViewBinder binder(Owner(), "ItemQueueRewardWindow");
    queueRoot_ = binder.Child("QueueRoot").Weak();
    centerRoot_ = binder.Child("CenterRoot").Weak();
    endRoot_ = binder.Child("EndRoot").Weak();
    fullscreenButton_.Reset(&binder.Component<platform::ui::Button>("FullscreenButton"));
}

void ItemQueueRewardWindow::OnDestroy() {
    for (platform::engine::tween::Tween& move : flyAnimations_) {
        move.Kill();
    }
    flyAnimations_.clear();
    if (cancellationTokenSource_ != nullptr) {
        cancellationTokenSource_->Cancel();
    }
}

platform::task::Task<> ItemQueueRewardWindow::Show(std::vector<std::weak_ptr<GameObject>> items) {
    // Kept by the show: the window may be destroyed while the show still runs.
    const platform::task::CancellationToken token = cancellationTokenSource_->Token();
    for (const std::weak_ptr<GameObject>& handle : items) {
        parts::Show(handle, false);
    }
    item_queue_window_detail::PlaySound(tobrins::common::SoundType::SpecialAction, false);
    // Items stay queued until the show has ended, because the card pass after the loop goes
    // through them all again.
    queue_.insert(queue_.end(), items.begin(), items.end());
    GameObject* queueRoot = QueueRoot();
    for (const std::weak_ptr<GameObject>& handle : items) {
        if (const auto item = handle.lock(); item != nullptr && queueRoot != nullptr) {
            item->SetParent(queueRoot, false);
        }
    }
    flyAnimations_.clear();

    // Loops over a copy kept in the coroutine, since the member queue may be gone or changed by
    // the time a tap resumes it. An item already destroyed is passed over without costing a tap.
    for (const std::weak_ptr<GameObject>& handle : std::vector<std::weak_ptr<GameObject>>(queue_)) {
        const auto item = handle.lock();
        if (item == nullptr || item->IsDestroyed()) {
            continue;
        }
        item->SetActive(true);
        platform::engine::tween::Tween toCenter = RewardItemMoves::MoveTo(*item, CenterRoot(), MoveSeconds);
        flyAnimations_.push_back(toCenter);
        platform::ui::Button* button = fullscreenButton_.Get();
        if (button == nullptr || token.IsCancellationRequested()) {
            co_return;
        }
        try {
            co_await platform::task::FirstValueAsync(button->OnClick(), token);
        } catch (const platform::task::OperationCanceledException&) {
            // Cancellation by the window's own token is an ordinary end; any other is passed on to
            // the caller.
            if (!token.IsCancellationRequested()) {
                throw;
            }
        }
        if (token.IsCancellationRequested()) {
            // The window went away: what has not been shown stays hidden where it waits.
            co_return;
        }
        // The queue doesn't shrink during the loop: with three items all three taps play this
        // sound, with a single item its tap doesn't.
        if (queue_.size() >= 2) {
            item_queue_window_detail::PlaySound(tobrins::common::SoundType::InRewardWindowRewardTap, true);
        }
        // The oldest move is finished at once. With quick taps, the first tap completes item 1's
        // move to the centre and adds its move to the end; the second completes that one, and item
        // 2's own move to the centre is handled below.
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
        // The locked handle keeps the object in memory across the wait, but it may have been
        // destroyed in the scene meanwhile.
        if (!item->IsDestroyed()) {
            flyAnimations_.push_back(RewardItemMoves::MoveTo(*item, EndRoot(), MoveSeconds));
        }
    }

    for (const std::weak_ptr<GameObject>& handle : queue_) {
        const auto item = handle.lock();
        if (item == nullptr) {
            continue;
        }
        if (auto* card = item->GetComponent<cards::CardProvider>()) {
            if (GameObject* effect = card->GivenAmountEffect()) {
                effect->SetActive(false);
            }
            card->SetAsInfoView();
        }
    }

    while (!flyAnimations_.empty()) {
        platform::engine::tween::Tween move = flyAnimations_.front();
        flyAnimations_.pop_front();
        try {
            co_await RewardItemMoves::AwaitArrival(std::move(move), token);
        } catch (const platform::task::OperationCanceledException&) {
            if (!token.IsCancellationRequested()) {
                throw;
            }
            // The window is going away, so its members, the queue included, are left alone.
            co_return;
        }
    }
    queue_.clear();
}

}  // namespace tobrins::ui::window::rewards
