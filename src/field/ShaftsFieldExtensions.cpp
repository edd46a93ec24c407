#include "field/ShaftsFieldExtensions.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <span>
#include <vector>

#include "common/ShaftType.h"
#include "field/Field.h"
#include "field/Shaft.h"
#include "field/ZoneData.h"

namespace tobrins::field {
namespace {

bool IsActiveOrSmithy(const Shaft& shaft) {
    return shaft.IsActivated() || shaft.Type() == common::ShaftType::Smithy;
}

}  // namespace

bool ShaftsFieldExtensions::AreAllShaftsActive(const Field& field) {
    for (const std::shared_ptr<Shaft>& shaft : field.GetAll<Shaft>()) {
        if (!IsActiveOrSmithy(*shaft)) {
            return false;
        }
    }
    return true;
}

bool ShaftsFieldExtensions::AreAllShaftsActiveInZone(const Field& field, const ZoneData& zone) {
    // A zone's last row is its own (the gate above stands on the next zone's first row), and Slice
    // takes its end as exclusive.
    const std::int32_t endExclusive =
        zone.End == std::numeric_limits<std::int32_t>::max() ? zone.End : zone.End + 1;
    // Slice never fills the buffer's last slot, so one slot more than there are shafts lets every
    // shaft of the zone in, however many the level has.
    std::vector<std::shared_ptr<Shaft>> buffer(field.GetAll<Shaft>().size() + 1);
    const std::span<std::shared_ptr<Shaft>> inZone =
        field.Slice<Shaft>(zone.Start, endExclusive, std::span<std::shared_ptr<Shaft>>(buffer));
    for (const std::shared_ptr<Shaft>& shaft : inZone) {
        if (!IsActiveOrSmithy(*shaft)) {
            return false;
        }
    }
    return true;
}

}  // namespace tobrins::field
