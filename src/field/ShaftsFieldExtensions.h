#pragma once

namespace tobrins::field {

class Field;
struct ZoneData;

// Questions about the shafts of the field that gates and the portal ask before they open.
class ShaftsFieldExtensions {
public:
    ShaftsFieldExtensions() = delete;

    // Every shaft but the smithy is activated; true without shafts. An inactive smithy never holds
    // anything back.
    static bool AreAllShaftsActive(const Field& field);
    // The same over the shafts anchored on the zone's rows, both ends included.
    static bool AreAllShaftsActiveInZone(const Field& field, const ZoneData& zone);
};

}  // namespace tobrins::field
