/*
 * Puts the live event's checks in front of the main game's portal rule. ActivatePortal first
 * compares the keys collected on the current level with the rewards configured for it, then asks
 * for confirmation if the shafts are active but something is left on the field. Requests that pass
 * go on to the base class, which decides what opens. The confirmation arrives later from a popup,
 * so that path works through weak references.
 */
#include "ui/popup/activation/EventActivationRequestService.h"

#include <cstdint>
#include <limits>
#include <utility>

#include "events/EventRewardConfigsProvider.h"
#include "events/EventsService.h"
#include "field/Chest.h"
#include "field/Field.h"
#include "field/FilledEntity.h"
#include "field/Portal.h"
#include "field/Resource.h"
#include "field/Shaft.h"
#include "field/ShaftsFieldExtensions.h"
#include "platform/log/Logger.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/events/CollectAllKeyPopupController.h"
#include "ui/popup/events/FieldNotClearedPopupController.h"
#include "userdata/IKeyResourceProvider.h"

namespace tobrins::ui::popup::activation {
namespace {

// A count beyond 32 bits is no count the level can require; it still means every key is in.
std::int32_t ToCount(const platform::numeric::BigInteger& keys) {
    // Clamping by sign keeps the later comparison right: 5,000,000,000 becomes 2,147,483,647,
    // which no required count exceeds, while a huge negative value becomes the minimum and stays
    // below a requirement of zero.
    if (keys.FitsInt32()) {
        return keys.ToInt32();
    }
    platform::log::Logger::Warning("Activation> {} keys collected on one level do not fit a count",
                                   keys.ToString());
    return keys.Sign() > 0 ? std::numeric_limits<std::int32_t>::max()
                           : std::numeric_limits<std::int32_t>::min();
}

}  // namespace

EventActivationRequestService::EventActivationRequestService(
    field::Field& field, field::view::EntityUiViewSpawner& entityUiViewSpawner, field::ZonesService& zones,
    NextLevelIndexReader nextLevelIndex, PopupController& popups, userdata::IKeyResourceProvider& keys,
    userdata::IUserDataProxy<userdata::PersistentData>& persistent,
    const tobrins::events::EventRewardConfigsProvider& eventRewards)
    : ActivationRequestService(field, entityUiViewSpawner, zones, std::move(nextLevelIndex), popups),
      keys_(keys),
      persistent_(persistent),
      eventRewards_(eventRewards) {}

void EventActivationRequestService::ActivatePortal(const std::shared_ptr<field::Portal>& portal) {
    if (tobrins::events::EventsService::IsMainMode()) {
        ActivationRequestService::ActivatePortal(portal);
        return;
    }
    // The record holds an index from zero while both tables below are keyed from one, so index 4
    // looks up level 5.
    const std::int32_t levelNumber = persistent_.ReadOnly().Level() + 1;

    const auto& keyRewards = eventRewards_.EventKeyRewards();
    const auto rewards = keyRewards.find(levelNumber);
    // A level without an entry requires no keys. With nothing collected either, 0 < 0 is false and
    // the key check passes.
    const std::int32_t required =
        rewards != keyRewards.end() ? static_cast<std::int32_t>(rewards->second.size()) : 0;
    const auto& collectedByLevel = keys_.KeyResource().ReadOnly().Data().KeysByLevel;
    const auto collectedEntry = collectedByLevel.find(levelNumber);
    const std::int32_t collected =
        collectedEntry != collectedByLevel.end() ? ToCount(collectedEntry->second) : 0;

    // With three rewards and two keys collected, the request ends here. It also ends here when no
    // popup controller is created, so the portal rule never runs with keys missing.
    if (collected < required) {
        if (auto controller = Popups().CreateController<events::CollectAllKeyPopupController>()) {
            controller->Show().Forget();
        }
        return;
    }
    // Shafts are tested first, which spares the scan of the field and lets IsFieldCleared ignore
    // shafts.
    if (!field::ShaftsFieldExtensions::AreAllShaftsActive(TheField()) || IsFieldCleared()) {
        // The main game's rule asks for the shafts first, or opens the portal.
        ActivationRequestService::ActivatePortal(portal);
        return;
    }
    auto controller = Popups().CreateController<events::FieldNotClearedPopupController>();
    if (controller == nullptr) {
        return;
    }
    // The popup may outlive this service or the portal; the rule runs only while both are there.
    std::weak_ptr<field::Portal> weakPortal = portal;
    // The callback holds a raw this, so the token must be tested before any member is touched.
    std::weak_ptr<const int> alive = lifetime_;
    controller
        ->Show([this, weakPortal, alive] {
            if (alive.expired()) {
                return;
            }
            // Something else may still own a portal that has left the field, so a successful lock
            // is not enough and the field is asked too.
            if (auto shown = weakPortal.lock(); shown != nullptr && TheField().HasEntity(*shown)) {
                ActivationRequestService::ActivatePortal(shown);
            }
        })
        .Forget();
}

bool EventActivationRequestService::IsFieldCleared() const {
    // Resources and chests block by being present, filled entities only until they are filled.
    // Shafts are skipped because the caller has already found them all active. An empty field
    // counts as cleared.
    for (const std::shared_ptr<field::Entity>& entity : TheField().GetAll<field::Entity>()) {
        if (dynamic_cast<const field::Resource*>(entity.get()) != nullptr ||
            dynamic_cast<const field::Chest*>(entity.get()) != nullptr) {
            return false;
        }
        const auto* filled = dynamic_cast<const field::FilledEntity*>(entity.get());
        if (filled != nullptr && dynamic_cast<const field::Shaft*>(filled) == nullptr &&
            !filled->IsFilled()) {
            return false;
        }
    }
    return true;
}

}  // namespace tobrins::ui::popup::activation
