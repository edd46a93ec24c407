/*
 * Waits for a portal to start filling and then makes sure the level record holds four reward
 * indexes. Field add and remove events keep one fill listener per portal in listeners_, and the
 * first fill ratio above zero leads from PortalFillRatioChanged to SelectSurpriseRewards. The
 * record is written only when the surprise was active at level start and its four indexes are not
 * there yet. Initialize starts the listening; Dispose, which the destructor runs too, ends it.
 */
#include "field/SurpriseRewardsActivationService.h"

#include <exception>
#include <vector>

#include "common/ExceptionExtensions.h"
#include "field/Field.h"
#include "field/Portal.h"
#include "meta/surprise/SurpriseService.h"
#include "platform/log/Logger.h"

namespace tobrins::field {

SurpriseRewardsActivationService::SurpriseRewardsActivationService(Field& field,
                                                                   userdata::IUserDataProxy<LevelData>& level,
                                                                   meta::surprise::SurpriseService& surprise)
    : field_(field), level_(level), surprise_(surprise) {}

// The subscriptions and portal listeners capture this, so they have to go before the object does.
SurpriseRewardsActivationService::~SurpriseRewardsActivationService() {
    Dispose();
}

void SurpriseRewardsActivationService::Initialize() {
    subscriptions_.Add(field_.EntityAddStream().Subscribe([this](const std::shared_ptr<Entity>& entity) {
        if (auto portal = std::dynamic_pointer_cast<Portal>(entity)) {
            OnPortalAdded(portal);
        }
    }));
    subscriptions_.Add(field_.EntityRemoveStream().Subscribe([this](const Field::Removal& removal) {
        if (auto portal = std::dynamic_pointer_cast<Portal>(removal.first)) {
            OnPortalRemoved(portal);
        }
    }));
}

// The field subscriptions go first, so no portal can join listeners_ while it is being emptied. A
// second call finds nothing left to do.
void SurpriseRewardsActivationService::Dispose() {
    subscriptions_.Clear();
    for (auto& [key, listener] : listeners_) {
        // The weak pointer keeps a listener entry from holding a portal alive. For a portal
        // already destroyed lock() gives null, and its event went with it.
        if (const std::shared_ptr<Portal> portal = listener.first.lock()) {
            portal->FillRatioChanged().Remove(listener.second);
        }
    }
    listeners_.clear();
}

void SurpriseRewardsActivationService::OnPortalAdded(const std::shared_ptr<Portal>& portal) {
    // A portal reported twice keeps its first listener. A second Add would leave a token that
    // emplace does not store, so that listener could not be removed.
    if (listeners_.contains(portal.get())) {
        return;
    }
    const auto token =
        portal->FillRatioChanged().Add([this](FilledEntity& filled) { PortalFillRatioChanged(filled); });
    listeners_.emplace(portal.get(), std::make_pair(std::weak_ptr<Portal>(portal), token));
}

void SurpriseRewardsActivationService::OnPortalRemoved(const std::shared_ptr<Portal>& portal) {
    StopListening(*portal);
}

// Ends the listening for one portal, after its first fill or on its removal, whichever comes
// first; the later call finds no entry and returns.
void SurpriseRewardsActivationService::StopListening(FilledEntity& portal) {
    const auto found = listeners_.find(&portal);
    if (found == listeners_.end()) {
        return;
    }
    portal.FillRatioChanged().Remove(found->second.second);
    listeners_.erase(found);
}

void SurpriseRewardsActivationService::PortalFillRatioChanged(FilledEntity& portal) {
    // An event at ratio 0 leaves the listener in place, so the portal is still watched for its
    // first real fill.
    if (!(portal.FillRatio() > 0.0f)) {
        return;
    }
    const LevelData::ReadOnly& level = level_.ReadOnly();
    const auto& indexes = level.SurpriseRewardsIndexes();
    // Anything but exactly four saved indexes counts as not drawn: none or three lead to a draw,
    // four are kept.
    if (level.WasSurpriseActivedOnLevelStart() && (!indexes.has_value() || indexes->size() != 4)) {
        SelectSurpriseRewards();
    }
    // A level draws at most once per load; one whose four boxes are saved keeps them.
    StopListening(portal);
}

// Leaves four indexes in the record even when the draw throws or returns another number of them.
void SurpriseRewardsActivationService::SelectSurpriseRewards() {
    try {
        const meta::surprise::SurpriseService::SurpriseRewardsData drawn = surprise_.SelectRewards();
        LevelState& state = level_.ReadWrite().EnsureState();
        state.SurpriseRewardsIndexes = drawn.RewardsIndexes;
        state.SurpriseTotalPoints = drawn.TotalPoints;
    } catch (...) {
        common::ExceptionExtensions::LogTobrinsException(std::current_exception(),
                                                         "Surprise select reward error");
    }
    // Read again from the record, so a failed draw and a draw of the wrong size take the same way
    // out.
    const auto& indexes = level_.ReadOnly().SurpriseRewardsIndexes();
    if (!indexes.has_value() || indexes->size() != 4) {
        // The log line below reads entries 0 to 3, so the defaults must hold at least four. Only
        // the indexes are replaced here; SurpriseTotalPoints stays as it stands.
        const std::vector<std::int32_t> fallback = surprise_.DefaultRewardsIndexes(surprise_.LevelNumber());
        platform::log::Logger::Error(
            "Surprise> the level's boxes were not drawn; they get the rewards {}, {}, {}, {}", fallback[0],
            fallback[1], fallback[2], fallback[3]);
        level_.ReadWrite().EnsureState().SurpriseRewardsIndexes = fallback;
    }
}

}  // namespace tobrins::field
