#pragma once

#include <cstdint>
#include <memory>
#include <variant>

#include "field/ConeTarget.h"
#include "field/LevelData.h"
#include "userdata/IUserDataProxy.h"

namespace tobrins::field {

class Cone;
class Field;
class FilledEntity;
class PathfindingInfoService;
class Worker;

// Where the cones of a drop go. Each pair of a tobrin and the entity it mines fills one cone,
// remembered in the level's state; while that cone lies there, drops pile onto it, otherwise a new
// cone goes to the free cell nearest to the tobrin.
class ConePositionFinder {
public:
    // Add the drop to this cone.
    struct LastConeInfo {
        std::shared_ptr<Cone> LastCone;
        friend bool operator==(const LastConeInfo&, const LastConeInfo&) = default;
    };
    // Make a new cone: its cell and its entity id.
    struct ConeTargetInfo {
        ConeTarget Target;
        friend bool operator==(const ConeTargetInfo&, const ConeTargetInfo&) = default;
    };
    // Monostate: no free cell.
    using Place = std::variant<std::monostate, LastConeInfo, ConeTargetInfo>;

    ConePositionFinder(userdata::IUserDataProxy<LevelData>& level, const PathfindingInfoService& pathfinding,
                       const Field& field);

    // A new target is written to the level's state (saved with the level); the id it names is free
    // on the field.
    Place GetPositionForCone(const Worker& worker, const FilledEntity& workerTarget);

    // workerId * 31 + workerTargetId + 16337, wrapping in 32 bits.
    static std::int32_t HashCombine(std::int32_t workerId, std::int32_t workerTargetId);
    // The cone the pair's entry names, when its cell still holds a cone with that id.
    std::shared_ptr<Cone> GetLastConeTargetIfExists(std::int32_t hash) const;

private:
    std::int32_t DrawFreeConeId() const;

    userdata::IUserDataProxy<LevelData>& level_;
    const PathfindingInfoService& pathfinding_;
    const Field& field_;
};

}  // namespace tobrins::field
