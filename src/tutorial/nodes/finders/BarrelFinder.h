#pragma once

#include <memory>

#include "tutorial/graph/TutorialObjectWithData.h"
#include "tutorial/nodes/TutorialFinderKinds.h"
#include "tutorial/nodes/finders/BarrelFinderData.h"
#include "tutorial/nodes/finders/MysteryBoxFinderData.h"

namespace tobrins::field {
class Field;
}

namespace tobrins::tutorial {

// Names the centre of the first barrel, remembered: once the barrel is opened the answer stays
// where it was, so a pointer does not jump away; (0, 0, 0) before any was found.
class BarrelFinder final : public TutorialObjectWithData<BarrelFinderData>, public WorldPositionFinder {
public:
    BarrelFinder(std::shared_ptr<const BarrelFinderData> data, const field::Field& field);
    platform::engine::Vector3 Get() override;

private:
    const field::Field& field_;
    platform::engine::Vector3 barrelWorldPosition_{};
};

// The same for the first mystery barrel.
class MysteryBoxPosFinder final : public TutorialObjectWithData<MysteryBoxFinderData>,
                                  public WorldPositionFinder {
public:
    MysteryBoxPosFinder(std::shared_ptr<const MysteryBoxFinderData> data, const field::Field& field);
    platform::engine::Vector3 Get() override;

private:
    const field::Field& field_;
    platform::engine::Vector3 barrelWorldPosition_{};
};

}  // namespace tobrins::tutorial
