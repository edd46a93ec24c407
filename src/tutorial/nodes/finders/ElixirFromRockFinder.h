#pragma once

#include <memory>
#include <vector>

#include "tutorial/graph/TutorialObjectWithData.h"
#include "tutorial/nodes/TutorialFinderKinds.h"
#include "tutorial/nodes/finders/ElixirFromRockFinderData.h"

namespace tobrins::field {
class Elixir;
class ElixirInRock;
class Field;
}  // namespace tobrins::field

namespace tobrins::tutorial {

// Names the elixir that came out of the first elixir rock to be mined out since the finder was
// first asked. The find is shared by every such finder until the game scene ends: once the elixir
// is collected the entity answer is none, while its cell and centre stay those it was found at.
class ElixirFromRockFinder final : public TutorialObjectWithData<ElixirFromRockFinderData>,
                                   public TutorialFinderOf<std::shared_ptr<field::Entity>>,
                                   public TutorialFinderOf<platform::engine::Vector3>,
                                   public TutorialFinderOf<common::Int2> {
public:
    ElixirFromRockFinder(std::shared_ptr<const ElixirFromRockFinderData> data, const field::Field& field);

    // Forgets the shared find (the game scene ended).
    static void ClearSharedResult();

protected:
    std::shared_ptr<field::Entity> Find(FinderKind<std::shared_ptr<field::Entity>>) override;
    platform::engine::Vector3 Find(FinderKind<platform::engine::Vector3>) override;
    common::Int2 Find(FinderKind<common::Int2>) override;

private:
    struct Result {
        bool isSet = false;
        // Not kept alive: a collected elixir is never reached through it.
        std::weak_ptr<field::Elixir> elixir;
        common::Int2 cell;
        platform::engine::Vector3 position;
    };
    static Result& Shared();
    const Result& Look();

    const field::Field& field_;
    bool listed_ = false;
    std::vector<std::shared_ptr<field::ElixirInRock>> rocks_;
};

}  // namespace tobrins::tutorial
