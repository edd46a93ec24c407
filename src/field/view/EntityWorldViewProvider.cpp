/*
 * Picks view templates out of the content: decorations by number range, shafts by type and
 * mirroring, workers by variant. Results refer to members of this provider, so they hold only
 * while it lives and its lists stay unchanged.
 */
#include "field/view/EntityWorldViewProvider.h"

#include "common/ShaftType.h"
#include "field/Shaft.h"
#include "platform/reflect/InstantiateType.h"

namespace tobrins::field::view {
namespace {

// A negative index or one past the end gives nullptr.
const EntityViewTemplate* At(const std::vector<EntityViewTemplate>& list, std::int32_t index) {
    return index >= 0 && static_cast<std::size_t>(index) < list.size()
               ? &list[static_cast<std::size_t>(index)]
               : nullptr;
}

}  // namespace

// Ranges are tested from the top down, as the dummies' numbers would also pass the rocks' test:
// 100502 gives Dummies[2], 7 gives Rocks[3]. Zero and negative types reach the default.
const EntityViewTemplate* EntityWorldViewProvider::GetDecoration(std::int32_t decorationType) const {
    if (decorationType >= DummiesFrom) {
        return At(Dummies, decorationType - DummiesFrom);
    }
    if (decorationType >= RocksFrom) {
        return At(Rocks, decorationType - RocksFrom);
    }
    switch (decorationType) {
        case 1:
            return &Lantern;
        case 2:
            return &Wall;
        case 3:
            return &Crystal_1_1;
        default:
            return nullptr;
    }
}

const EntityViewTemplate& EntityWorldViewProvider::GetShaftView(const field::Shaft& shaft) const {
    // A smithy has one view, mirrored or not.
    if (shaft.Type() == common::ShaftType::Smithy) {
        return Smithy;
    }
    return shaft.IsMirrored() ? ShaftMirrored : Shaft;
}

const EntityViewTemplate* EntityWorldViewProvider::GetWorker(config::WorkerModelType variant) const {
    if (const auto found = Workers.find(variant); found != Workers.end()) {
        return &found->second;
    }
    if (const auto fallback = Workers.find(config::WorkerModelType::Variant1); fallback != Workers.end()) {
        return &fallback->second;
    }
    return nullptr;
}

}  // namespace tobrins::field::view

// The member descriptions of the types above are built here, once for the program.
TOBRINS_REFLECT_INSTANTIATE(tobrins::field::view::EntityWorldViewProvider)
