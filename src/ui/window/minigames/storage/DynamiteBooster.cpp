/*
 * Plays the blast of a single dynamite and of a dynamite bundle on the grid of crate views. Both
 * BlowUp methods find the crate, check that its reward view is of their own kind, wait for the
 * ignite animation, and hand over to the shared DynamiteBlasts. That step runs the hit crates'
 * explosions together with the booster's own and ends when all have ended. The grid is held by
 * reference, so it must outlive the booster and a running blast.
 */
#include "ui/window/minigames/storage/DynamiteBooster.h"

#include <memory>
#include <string>
#include <typeinfo>
#include <utility>

#include "common/SoundType.h"
#include "field/view/AudioSystem.h"
#include "field/view/ISoundController.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Logger.h"
#include "platform/task/WhenAll.h"
#include "ui/window/minigames/storage/StorageFieldElementView.h"
#include "ui/window/minigames/storage/StorageMiniGameDynamiteBoosterView.h"

namespace tobrins::ui::window::minigames::storage {
namespace {

// Names the view's dynamic type for the error log. The null test comes first because typeid on a
// dereferenced null pointer throws.
std::string DynamiteViewName(const IStorageRewardView* view) {
    return view != nullptr ? platform::engine::TypeNameOf(typeid(*view)) : std::string();
}

// The booster's own crate explodes, then its glows go out.
platform::task::Task<> DynamiteOwnBlast(StorageFieldElementView* element, bool ultimateEffectsToo) {
    if (element == nullptr) {
        co_return;
    }
    // The crate may be destroyed while its explosion plays, so a weak handle is taken before the
    // wait and the raw element pointer is not used again until the handle has been checked.
    const std::weak_ptr<platform::engine::GameObject> owner = element->Owner().Weak();
    platform::task::Task<> blast = element->PlayExplosionAnimation();
    co_await blast;
    const auto held = owner.lock();
    // An object can still be held in memory after it was marked destroyed, so both states end the
    // work here.
    if (held == nullptr || held->IsDestroyed()) {
        co_return;
    }
    if (auto* given = element->GivenEffect()) {
        given->SetActive(false);
    }
    if (ultimateEffectsToo) {
        for (platform::engine::GameObject* effect : element->UltimatePrizeEffects()) {
            effect->SetActive(false);
        }
    }
}

platform::task::Task<> DynamiteBlasts(const StorageElementGrid& elements, tobrins::common::Int2 position,
                                      const std::vector<tobrins::common::Int2>& targets,
                                      bool ultimateEffectsToo) {
    // One sound for the whole blast, however many crates it hits; without an audio controller the
    // blast goes on silently.
    if (field::view::IAudioController* audio = field::view::AudioSystem::Instance()) {
        audio->Sound().StopAndPlay(tobrins::common::SoundType::StorageMiniGameDynamite);
    }
    std::vector<platform::task::Task<>> blasts;
    for (const tobrins::common::Int2 target : targets) {
        // Targets outside the grid, and cells that hold no view, are skipped.
        if (StorageFieldElementView* element = StorageElementAt(elements, target)) {
            blasts.push_back(element->PlayExplosionAnimation());
        }
    }
    blasts.push_back(DynamiteOwnBlast(StorageElementAt(elements, position), ultimateEffectsToo));
    platform::task::Task<> all = platform::task::WhenAll(std::move(blasts));
    co_await all;
}

}  // namespace

StorageFieldElementView* StorageElementAt(const StorageElementGrid& elements,
                                          tobrins::common::Int2 position) {
    // Columns may differ in length, so y is checked against its own column. In a grid of 3
    // columns, x = 3 gives nullptr before any column is read.
    if (position.x < 0 || position.y < 0 || static_cast<std::size_t>(position.x) >= elements.size()) {
        return nullptr;
    }
    const auto& column = elements[static_cast<std::size_t>(position.x)];
    return static_cast<std::size_t>(position.y) < column.size() ? column[static_cast<std::size_t>(position.y)]
                                                                : nullptr;
}

// The targets are taken by value so that the coroutine owns the list across its waits;
// DynamiteBlasts only refers to it, which holds because this frame stays suspended until the
// blasts end.
platform::task::Task<> DynamiteBooster::BlowUp(tobrins::common::Int2 position,
                                               std::vector<tobrins::common::Int2> targets) {
    StorageFieldElementView* element = StorageElementAt(elements_, position);
    // The cast also gives nullptr for a crate without a reward, so the one test below covers a
    // cell with no crate, an empty crate and a reward of another kind.
    auto* view = element != nullptr ? dynamic_cast<StorageMiniGameDynamiteBoosterView*>(element->RewardView())
                                    : nullptr;
    if (view == nullptr) {
        platform::log::Logger::Error("Incorrect reward view for dynamite. {}",
                                     DynamiteViewName(element != nullptr ? element->RewardView() : nullptr));
        co_return;
    }
    platform::task::Task<> ignite = view->PlayIgniteAnimation();
    co_await ignite;
    // The false leaves the crate's ultimate-prize effects as they are.
    platform::task::Task<> blasts = DynamiteBlasts(elements_, position, targets, false);
    co_await blasts;
}

platform::task::Task<> DynamiteBundleBooster::BlowUp(tobrins::common::Int2 position,
                                                     std::vector<tobrins::common::Int2> targets) {
    StorageFieldElementView* element = StorageElementAt(elements_, position);
    // Only the bundle's own view passes here; a single dynamite's view is accepted only if its
    // class derives from the bundle's.
    auto* view = element != nullptr
                     ? dynamic_cast<StorageMiniGameDynamiteBundleBoosterView*>(element->RewardView())
                     : nullptr;
    if (view == nullptr) {
        platform::log::Logger::Error("Incorrect view for dynamite bundle. Got {}",
                                     DynamiteViewName(element != nullptr ? element->RewardView() : nullptr));
        co_return;
    }
    platform::task::Task<> ignite = view->PlayIgniteAnimation();
    co_await ignite;
    // The same blast as for a single dynamite, but the true also switches off the ultimate-prize
    // effects of the booster's own crate.
    platform::task::Task<> blasts = DynamiteBlasts(elements_, position, targets, true);
    co_await blasts;
}

}  // namespace tobrins::ui::window::minigames::storage
