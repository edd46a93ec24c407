/*
 * Follows the shafts of the field and sends an event when one is activated ("mine_open") or
 * automated ("mine_automatization"). The field's add stream attaches handlers to a shaft's own
 * signals, and the remove stream or Unsubscribe takes them off again; hooks_ holds what that
 * needs, keyed by entity address. The smithy is left out of this and reported through
 * OnSmithyIsAutomated. Both events read the field, the statistics and the sources at the moment
 * they are sent.
 */
#include "analytics/events/ObjectEvents.h"

#include <string>
#include <typeinfo>
#include <utility>

#include <fmt/format.h>

#include "common/ShaftTypeExtensions.h"
#include "field/AnalyticsFieldExtensions.h"
#include "field/Field.h"
#include "field/FieldExtensions.h"
#include "field/Shaft.h"
#include "field/ShaftAutomateRequirementsConfig.h"
#include "platform/log/Logger.h"

namespace tobrins::analytics::events {

namespace {

// A function-local static is built on first use, so logging does not depend on the order in which
// globals are initialized.
const platform::log::FeatureLog& ObjectEventsLog() {
    static const platform::log::FeatureLog log("ObjectEvents");
    return log;
}

// JSON member names are text, hence to_string: levels 5 and 3 for ids 1 and 2 become {"1": 5, "2":
// 3}. Members are appended with no check for a name already there.
platform::json::Value ObjectEventsMinesLevel(const field::ShaftsAnalyticsInfo& info) {
    platform::json::Value map = platform::json::Value::MakeObject();
    for (const auto& [id, level] : info.MinesLevel) {
        map.Members().emplace_back(std::to_string(id), level);
    }
    return map;
}

}  // namespace

ObjectEvents::ObjectEvents(IAnalytics& analytics, field::Field& field,
                           userdata::IUserDataProxy<userdata::PersistentData>& persistent,
                           userdata::IUserDataProxy<userdata::StatisticsData>& statistics,
                           ObjectEventsSources sources)
    : AnalyticsEventBase(analytics, "ObjectEvents"),
      field_(field),
      persistent_(persistent),
      statistics_(statistics),
      sources_(std::move(sources)) {}

// The handlers capture this, so a shaft that outlives the group must not keep them.
ObjectEvents::~ObjectEvents() {
    Unsubscribe();
}

void ObjectEvents::Subscribe(platform::reactive::CompositeDisposable& disposable) {
    disposable.Add(field_.EntityAddStream().Subscribe([this](const std::shared_ptr<field::Entity>& entity) {
        Guard("OnEntityAdded", [&] { OnEntityAdded(entity); });
    }));
    disposable.Add(field_.EntityRemoveStream().Subscribe([this](const field::Field::Removal& removal) {
        Guard("OnEntityRemoved", [&] { OnEntityRemoved(removal.first); });
    }));
}

// The shafts' handlers are not in the disposable, so they are taken off here. That needs the ids
// stored in the entries, so the map is cleared last.
void ObjectEvents::Unsubscribe() {
    for (auto& [key, hooks] : hooks_) {
        Unhook(hooks);
    }
    hooks_.clear();
}

// The caller vouches for the moment: neither the shaft's type nor its automated state is checked
// here.
void ObjectEvents::OnSmithyIsAutomated(const field::Shaft& shaft) {
    Guard("OnSmithyIsAutomated", [&] { SendAutomation(shaft); });
}

void ObjectEvents::OnEntityAdded(const std::shared_ptr<field::Entity>& entity) {
    if (entity == nullptr) {
        return;
    }
    const field::Entity& added = *entity;
    // An exact type match, so a class derived from Shaft is passed over too. It also makes the
    // static cast below valid.
    if (typeid(added) != typeid(field::Shaft)) {
        return;
    }
    auto shaft = std::static_pointer_cast<field::Shaft>(entity);
    if (shaft->Type() == common::ShaftType::Smithy) {
        return;
    }
    // A shaft announced again finds its old entry, and Unhook drops the earlier handlers first, so
    // that one activation does not send two events.
    Hooks& hooks = hooks_[entity.get()];
    Unhook(hooks);
    hooks.shaft = shaft;
    // The handlers sit in the shaft's own signals, so capturing a shared_ptr there would make the
    // shaft keep itself alive.
    field::Shaft* raw = shaft.get();
    hooks.activated = raw->IsActivatedChanged().Add(
        [this, raw](field::IActivatedEntity&) { Guard("mine_open", [&] { SendMineOpen(*raw); }); });
    // A shaft already automated gets no second handler, and its id stays 0, which Unhook reads as
    // nothing to remove. The check inside the handler ignores a change to not automated.
    if (!raw->IsAutomated()) {
        hooks.automated = raw->IsAutomatedChanged().Add([this, raw](field::IAutomatedEntity&) {
            if (raw->IsAutomated()) {
                Guard("mine_automatization", [&] { SendAutomation(*raw); });
            }
        });
    }
}

void ObjectEvents::OnEntityRemoved(const std::shared_ptr<field::Entity>& entity) {
    if (entity == nullptr) {
        return;
    }
    const auto found = hooks_.find(entity.get());
    if (found == hooks_.end()) {
        return;
    }
    Unhook(found->second);
    hooks_.erase(found);
}

// hooks.shaft does not own the shaft: one already destroyed fails to lock, and its ids are just
// dropped. The reset leaves a second call nothing to remove.
void ObjectEvents::Unhook(Hooks& hooks) {
    if (const auto shaft = hooks.shaft.lock()) {
        if (hooks.activated != 0) {
            shaft->IsActivatedChanged().Remove(hooks.activated);
        }
        if (hooks.automated != 0) {
            shaft->IsAutomatedChanged().Remove(hooks.automated);
        }
    }
    hooks = Hooks{};
}

void ObjectEvents::SendAutomation(const field::Shaft& shaft) {
    const field::ShaftsAnalyticsInfo shafts = field::AnalyticsFieldExtensions::GetShaftsAnalyticsInfo(field_);
    AnalyticsEventInfo info("mine_automatization", AnalyticsEventInfo::NonAppMetricaAnalytics());
    auto& parameters = info.Parameters;
    parameters.insert_or_assign("id", common::ShaftTypeExtensions::ToAnalyticsId(shaft.Type()));
    parameters.insert_or_assign("object_level", shaft.Level());
    parameters.insert_or_assign("forge_level", shafts.ForgeLevel);
    parameters.insert_or_assign("mines_level", ObjectEventsMinesLevel(shafts));
    parameters.insert_or_assign("mines", shafts.AutomatedMines);
    parameters.insert_or_assign("soft_cummulative", sources_.ElixirCumulative());
    parameters.insert_or_assign("tobrin_level", field::FieldExtensions::GetMaxWorkerLevel(field_));
    parameters.insert_or_assign("tobrin_min_level", field::FieldExtensions::GetMinWorkerLevel(field_));
    parameters.insert_or_assign("duration", statistics_.ReadOnly().TotalTimeInGameCurrent_Minutes());
    parameters.insert_or_assign("place", sources_.Place());
    parameters.insert_or_assign("event_duration", sources_.EventDuration());
    Send(info);
}

// Sends nothing unless a requirement exists for the shaft's type at the current level; both
// lookups come before the event is built.
void ObjectEvents::SendMineOpen(const field::Shaft& shaft) {
    const common::ShaftType type = shaft.Type();
    const std::string typeName(field::Shaft::TypeName(type));
    const field::ShaftAutomateRequirementsConfig& requirements = sources_.Requirements();
    const auto entry = requirements.find(type);
    if (entry == requirements.end()) {
        ObjectEventsLog().Error("No Requirements for shaft {}", typeName);
        return;
    }
    const std::int32_t levelIndex = persistent_.ReadOnly().Level();
    const auto& list = entry->second;
    // The level is an index from 0: with three requirements, 0 to 2 are valid, while 3 is logged
    // and sends nothing. The sign is tested before the cast to an unsigned type.
    if (levelIndex < 0 || static_cast<std::size_t>(levelIndex) >= list.size()) {
        ObjectEventsLog().Error("No requriement for level {}. Levels: {} Shaft: {}", levelIndex, list.size(),
                                typeName);
        return;
    }
    const auto& requirement = list[static_cast<std::size_t>(levelIndex)];
    const platform::numeric::BigInteger cards = sources_.RequiredCardAmount(type, requirement.Rarity);
    const field::ShaftsAnalyticsInfo shafts = field::AnalyticsFieldExtensions::GetShaftsAnalyticsInfo(field_);
    AnalyticsEventInfo info("mine_open", AnalyticsEventInfo::AllAnalytics());
    auto& parameters = info.Parameters;
    parameters.insert_or_assign("id", common::ShaftTypeExtensions::ToAnalyticsId(type));
    parameters.insert_or_assign("forge_level", shafts.ForgeLevel);
    parameters.insert_or_assign("mines_level", ObjectEventsMinesLevel(shafts));
    parameters.insert_or_assign("mines", shafts.AutomatedMines);
    parameters.insert_or_assign("soft_currency", fmt::format("{}", sources_.Elixir()));
    parameters.insert_or_assign("soft_cummulative", fmt::format("{}", sources_.ElixirCumulative()));
    parameters.insert_or_assign("cards", fmt::format("{}", cards));
    // Here object_level comes from the whole field, and the shaft's own level goes out as
    // obstacle_level; in the automation event object_level is the shaft's own.
    parameters.insert_or_assign("object_level",
                                field::AnalyticsFieldExtensions::GetMinObjectLevelForAnalytics(field_));
    parameters.insert_or_assign("obstacle_level", shaft.Level());
    parameters.insert_or_assign("tobrin_level", field::FieldExtensions::GetMaxWorkerLevel(field_));
    parameters.insert_or_assign("tobrin_min_level", field::FieldExtensions::GetMinWorkerLevel(field_));
    parameters.insert_or_assign("duration", statistics_.ReadOnly().TotalTimeInGameCurrent_Minutes());
    parameters.insert_or_assign("place", sources_.Place());
    parameters.insert_or_assign("event_duration", sources_.EventDuration());
    Send(info);
}

}  // namespace tobrins::analytics::events
