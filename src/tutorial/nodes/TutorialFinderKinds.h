#pragma once

#include <memory>
#include <vector>

#include "common/Int2.h"
#include "common/ShaftType.h"
#include "platform/engine/Vector3.h"
#include "tutorial/graph/ITutorialFinder.h"

namespace tobrins::platform::engine {
class GameObject;
}
namespace tobrins::field {
class Entity;
class FilledEntity;
class Worker;
}  // namespace tobrins::field

namespace tobrins::tutorial {

// The kinds of answer a finder gives; a port names a finder of one kind. Objects and entities are
// answered as they are at the moment of the call (none when there is none).
using SceneObjectFinder = ITutorialFinder<platform::engine::GameObject*>;
using SceneObjectListFinder = ITutorialFinder<std::vector<platform::engine::GameObject*>>;
using WorldPositionFinder = ITutorialFinder<platform::engine::Vector3>;
using GridCellFinder = ITutorialFinder<common::Int2>;
using EntityResultFinder = ITutorialFinder<std::shared_ptr<field::Entity>>;
using WorkerResultFinder = ITutorialFinder<std::shared_ptr<field::Worker>>;
using FilledEntityResultFinder = ITutorialFinder<std::shared_ptr<field::FilledEntity>>;
using ShaftTypeFinder = ITutorialFinder<common::ShaftType>;

// A finder of several kinds answers each through its own Find overload: a class cannot override
// Get once per kind, since the overrides differ in their return type only.
template <typename T>
struct FinderKind {};

template <typename T>
class TutorialFinderOf : public ITutorialFinder<T> {
public:
    T Get() final { return Find(FinderKind<T>{}); }

protected:
    virtual T Find(FinderKind<T> kind) = 0;
};

}  // namespace tobrins::tutorial
