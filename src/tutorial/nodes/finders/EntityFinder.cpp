/*
 * Turns the kind stored in the finder's data into one entity by searching the field from scratch.
 * FindEntity makes the choice, with the helpers above it covering the usual searches: first of a
 * class, first that passes a test, highest worker, and shafts in descending type. The Find
 * overloads only convert its result, so each of them repeats the search and can throw as it does.
 * Nothing is cached, and two answers asked at different times may therefore describe different
 * entities.
 */
#include "tutorial/nodes/finders/EntityFinder.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "field/Barrel.h"
#include "field/Coin.h"
#include "field/Cone.h"
#include "field/Dynamite.h"
#include "field/Elixir.h"
#include "field/ElixirInRock.h"
#include "field/Field.h"
#include "field/Gate.h"
#include "field/MysteryBarrel.h"
#include "field/Portal.h"
#include "field/Shaft.h"
#include "field/ShaftAutomationInfoCalculator.h"
#include "field/ShaftLevelUpService.h"
#include "field/Worker.h"

namespace tobrins::tutorial {
namespace {

// Takes the front of the field's list for T, checking for an empty list first because front() on
// one is undefined.
template <typename T>
std::shared_ptr<field::Entity> First(const field::Field& field) {
    const auto& all = field.GetAll<T>();
    return all.empty() ? nullptr : std::shared_ptr<field::Entity>(all.front());
}

// Walks the list in field order and stops at the first match, so the predicate is not run on later
// entities.
template <typename T, typename Predicate>
std::shared_ptr<field::Entity> FirstWhere(const field::Field& field, Predicate predicate) {
    for (const auto& entity : field.GetAll<T>()) {
        if (predicate(*entity)) {
            return entity;
        }
    }
    return nullptr;
}

// The tobrin of highest level among those that pass; the first of equal levels.
template <typename Predicate>
std::shared_ptr<field::Entity> HighestWorker(const field::Field& field, Predicate predicate) {
    std::shared_ptr<field::Worker> best;
    for (const auto& worker : field.GetAll<field::Worker>()) {
        // The strict comparison keeps the earlier of equals: with levels 3, 5, 5 the second worker
        // replaces the first, and the third does not replace the second.
        if (predicate(*worker) && (best == nullptr || worker->Level() > best->Level())) {
            best = worker;
        }
    }
    return best;
}

// The shafts from the highest type down; equal types keep the field's order.
std::vector<std::shared_ptr<field::Shaft>> ShaftsHighFirst(const field::Field& field, bool smithyLast) {
    const auto& all = field.GetAll<field::Shaft>();
    // Sorting works on a copy of the pointers, so the field's own order is untouched.
    std::vector<std::shared_ptr<field::Shaft>> shafts(all.begin(), all.end());
    // With smithyLast the Smithy ranks as -1, below every type whose number is 0 or more; without
    // it the Smithy ranks by its own number like the rest.
    const auto rank = [smithyLast](const field::Shaft& shaft) {
        const auto type = static_cast<std::int32_t>(shaft.Type());
        return smithyLast && shaft.Type() == common::ShaftType::Smithy ? -1 : type;
    };
    // A stable sort is what keeps shafts of equal rank in field order; std::sort would give no
    // such promise.
    std::stable_sort(shafts.begin(), shafts.end(),
                     [&rank](const auto& left, const auto& right) { return rank(*left) > rank(*right); });
    return shafts;
}

}  // namespace

EntityFinder::EntityFinder(std::shared_ptr<const EntityFinderData> data, const field::Field& field,
                           field::ShaftLevelUpService& shaftLevelUp,
                           const field::ShaftAutomationInfoCalculator& automation)
    : TutorialObjectWithData(std::move(data)),
      field_(field),
      shaftLevelUp_(shaftLevelUp),
      automation_(automation) {}

// Each case returns by itself, with null for no match; only a kind without a result reaches the
// throw at the end.
std::shared_ptr<field::Entity> EntityFinder::FindEntity() {
    using field::Shaft;
    switch (Data().Type) {
        case EntityFinderType::MysteryBox:
            return First<field::MysteryBarrel>(field_);
        case EntityFinderType::Box:
            return First<field::Barrel>(field_);
        case EntityFinderType::Coin:
            return First<field::Coin>(field_);
        case EntityFinderType::AnyBarrel:
            // One pass over all entities returns whichever of the two barrel classes comes first
            // in field order; asking for each class in turn would favour one of them.
            for (const auto& entity : field_.GetAll<field::Entity>()) {
                if (dynamic_cast<const field::Barrel*>(entity.get()) != nullptr ||
                    dynamic_cast<const field::MysteryBarrel*>(entity.get()) != nullptr) {
                    return entity;
                }
            }
            return nullptr;
        case EntityFinderType::ShaftLevelUp:
            // The Smithy is tried last, so it is named only when no other activated shaft has a
            // level available.
            for (const auto& shaft : ShaftsHighFirst(field_, true)) {
                if (shaft->IsActivated() &&
                    shaftLevelUp_.ShaftLevelUpInfoProvider().GetLevelUpInfo(*shaft).AvailableLevels > 0) {
                    return shaft;
                }
            }
            return nullptr;
        case EntityFinderType::ShaftWithReward:
            // Automated shafts are passed over even when they are filled.
            return FirstWhere<Shaft>(field_, [](const Shaft& shaft) {
                return shaft.IsActivated() && !shaft.IsAutomated() && shaft.IsFilled();
            });
        case EntityFinderType::WorkerIdle:
            // Busy workers are skipped before levels are compared, so an idle worker of level 2
            // wins over a mining one of level 7.
            return HighestWorker(field_, [](const field::Worker& worker) { return !worker.IsMining(); });
        case EntityFinderType::WorkerAny:
            return First<field::Worker>(field_);
        case EntityFinderType::Portal:
            return First<field::Portal>(field_);
        case EntityFinderType::WorkerMax:
            return HighestWorker(field_, [](const field::Worker&) { return true; });
        case EntityFinderType::ShaftFirst:
            return FirstWhere<Shaft>(
                field_, [](const Shaft& shaft) { return shaft.Type() == common::ShaftType::First; });
        case EntityFinderType::ShaftAutomate:
            return FirstWhere<Shaft>(field_, [this](const Shaft& shaft) {
                // The flags come first, so the automation info is calculated only for activated
                // shafts that are not yet automated.
                return shaft.IsActivated() && !shaft.IsAutomated() &&
                       automation_.CalculateShaftAutomationInfo(shaft).VisualState ==
                           field::AutomateButtonVisualState::CanBeAutomated;
            });
        case EntityFinderType::Elixir:
            return First<field::Elixir>(field_);
        case EntityFinderType::Gate:
            return First<field::Gate>(field_);
        case EntityFinderType::Dynamite:
            return First<field::Dynamite>(field_);
        case EntityFinderType::ElixirInRock:
            return First<field::ElixirInRock>(field_);
        case EntityFinderType::Cone:
            return First<field::Cone>(field_);
        case EntityFinderType::ShaftActivation:
            // Here the Smithy keeps its normal place in the order. The shaft must be filled and
            // not yet activated, so it can never be one that the level-up, reward or automate
            // kinds would name at that moment.
            for (const auto& shaft : ShaftsHighFirst(field_, false)) {
                if (shaft->IsFilled() && !shaft->IsActivated()) {
                    return shaft;
                }
            }
            return nullptr;
        case EntityFinderType::MysteryBoxDynamite:
            return FirstWhere<field::MysteryBarrel>(field_, [](const field::MysteryBarrel& barrel) {
                // The test is on what the barrel holds, not on the barrel; a null content pointer
                // casts to null and so does not match.
                return dynamic_cast<const field::Dynamite*>(barrel.Entity().get()) != nullptr;
            });
        // Leaves the switch for the throw below, where a number read from data that matches no
        // enumerator also ends up.
        case EntityFinderType::Undefined:
            break;
    }
    throw std::out_of_range("EntityFinder: the entity kind " + std::to_string(static_cast<int>(Data().Type)) +
                            " is out of range");
}

platform::engine::Vector3 EntityFinder::Find(FinderKind<platform::engine::Vector3>) {
    const std::shared_ptr<field::Entity> entity = FindEntity();
    // A caller cannot tell this zero vector from an entity that really stands at the origin.
    return entity != nullptr ? entity->WorldPosition() : platform::engine::Vector3{};
}

common::Int2 EntityFinder::Find(FinderKind<common::Int2>) {
    const std::shared_ptr<field::Entity> entity = FindEntity();
    return entity != nullptr ? entity->GridPosition() : common::Int2{};
}

common::ShaftType EntityFinder::Find(FinderKind<common::ShaftType>) {
    // Casting a null pointer yields null, so no entity and an entity of another class take the
    // same path to First.
    const auto shaft = std::dynamic_pointer_cast<field::Shaft>(FindEntity());
    return shaft != nullptr ? shaft->Type() : common::ShaftType::First;
}

std::shared_ptr<field::Worker> EntityFinder::Find(FinderKind<std::shared_ptr<field::Worker>>) {
    // Null both when nothing was found and when the kind names something other than a worker.
    return std::dynamic_pointer_cast<field::Worker>(FindEntity());
}

std::shared_ptr<field::FilledEntity> EntityFinder::Find(FinderKind<std::shared_ptr<field::FilledEntity>>) {
    return std::dynamic_pointer_cast<field::FilledEntity>(FindEntity());
}

}  // namespace tobrins::tutorial
