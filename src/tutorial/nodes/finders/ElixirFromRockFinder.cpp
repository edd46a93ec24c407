/*
 * Watches the field's elixir rocks for one that has left the field and records the elixir lying in
 * its cell. The three answers all go through Look, which returns the function-wide static result
 * once it is set and otherwise polls this finder's own rock list. ClearSharedResult empties that
 * static result but leaves the finders' lists as they are.
 */
#include "tutorial/nodes/finders/ElixirFromRockFinder.h"

#include <algorithm>
#include <utility>

#include "field/Elixir.h"
#include "field/ElixirInRock.h"
#include "field/Field.h"

namespace tobrins::tutorial {

ElixirFromRockFinder::ElixirFromRockFinder(std::shared_ptr<const ElixirFromRockFinderData> data,
                                           const field::Field& field)
    : TutorialObjectWithData(std::move(data)), field_(field) {}

ElixirFromRockFinder::Result& ElixirFromRockFinder::Shared() {
    static Result result;
    return result;
}

void ElixirFromRockFinder::ClearSharedResult() {
    Shared() = Result{};
}

const ElixirFromRockFinder::Result& ElixirFromRockFinder::Look() {
    Result& shared = Shared();
    if (shared.isSet) {
        return shared;
    }
    // Filled once, on the first look that finds no shared result, so rocks added to the field
    // later are not watched.
    if (!listed_) {
        listed_ = true;
        const auto& rocks = field_.GetAll<field::ElixirInRock>();
        rocks_.assign(rocks.begin(), rocks.end());
    }
    const auto mined = std::find_if(rocks_.begin(), rocks_.end(),
                                    [this](const auto& rock) { return !field_.HasEntity(*rock); });
    if (mined != rocks_.end()) {
        const common::Int2 cell = (*mined)->GridPosition();
        // Dropped even when its cell holds no elixir, so the next call moves on to another rock.
        rocks_.erase(mined);
        if (auto elixir = std::dynamic_pointer_cast<field::Elixir>(field_.Get(cell))) {
            shared.isSet = true;
            shared.cell = elixir->GridPosition();
            shared.position = elixir->WorldPosition();
            shared.elixir = elixir;
        }
    }
    return shared;
}

std::shared_ptr<field::Entity> ElixirFromRockFinder::Find(FinderKind<std::shared_ptr<field::Entity>>) {
    const std::shared_ptr<field::Elixir> elixir = Look().elixir.lock();
    // Another owner may keep a removed elixir alive, so a successful lock alone does not prove it
    // is still on the field.
    return elixir != nullptr && field_.HasEntity(*elixir) ? elixir : nullptr;
}

platform::engine::Vector3 ElixirFromRockFinder::Find(FinderKind<platform::engine::Vector3>) {
    return Look().position;
}

common::Int2 ElixirFromRockFinder::Find(FinderKind<common::Int2>) {
    return Look().cell;
}

}  // namespace tobrins::tutorial
