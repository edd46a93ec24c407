#pragma once

#include <memory>

#include "tutorial/graph/TutorialObjectWithData.h"
#include "tutorial/nodes/TutorialFinderKinds.h"
#include "tutorial/nodes/finders/EntityFinderData.h"

namespace tobrins::field {
class Field;
class ShaftAutomationInfoCalculator;
class ShaftLevelUpService;
}  // namespace tobrins::field

namespace tobrins::tutorial {

// Names the field entity of its kind, asked anew on every call; none when nothing qualifies. Its
// other answers follow from that entity: its centre ((0, 0, 0) for none), its cell ((0, 0)), its
// shaft type (First when it is no shaft), and the entity itself as a tobrin or a filled entity.
class EntityFinder final : public TutorialObjectWithData<EntityFinderData>,
                           public TutorialFinderOf<std::shared_ptr<field::Entity>>,
                           public TutorialFinderOf<platform::engine::Vector3>,
                           public TutorialFinderOf<common::Int2>,
                           public TutorialFinderOf<common::ShaftType>,
                           public TutorialFinderOf<std::shared_ptr<field::Worker>>,
                           public TutorialFinderOf<std::shared_ptr<field::FilledEntity>> {
public:
    EntityFinder(std::shared_ptr<const EntityFinderData> data, const field::Field& field,
                 field::ShaftLevelUpService& shaftLevelUp,
                 const field::ShaftAutomationInfoCalculator& automation);

    // Throws std::out_of_range for Undefined or an unknown kind.
    std::shared_ptr<field::Entity> FindEntity();

protected:
    std::shared_ptr<field::Entity> Find(FinderKind<std::shared_ptr<field::Entity>>) override {
        return FindEntity();
    }
    platform::engine::Vector3 Find(FinderKind<platform::engine::Vector3>) override;
    common::Int2 Find(FinderKind<common::Int2>) override;
    common::ShaftType Find(FinderKind<common::ShaftType>) override;
    std::shared_ptr<field::Worker> Find(FinderKind<std::shared_ptr<field::Worker>>) override;
    std::shared_ptr<field::FilledEntity> Find(FinderKind<std::shared_ptr<field::FilledEntity>>) override;

private:
    const field::Field& field_;
    field::ShaftLevelUpService& shaftLevelUp_;
    const field::ShaftAutomationInfoCalculator& automation_;
};

}  // namespace tobrins::tutorial
