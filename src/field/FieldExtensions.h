#pragma once

#include <cstdint>
#include <memory>

#include "common/Int2.h"
#include "field/Field.h"

namespace tobrins::field {

struct FieldExtensions {
    // Inside the playable area: the two-cell wall ring around the level is outside it.
    static bool Contains(const Field& field, common::Int2 cell) {
        const common::Int2 size = field.GridSize();
        return cell.x >= 2 && cell.y >= 2 && cell.x < size.x - 2 && cell.y < size.y - 2;
    }

    // The lowest and the highest level among the tobrins on the field; 0 when there is none.
    static std::int32_t GetMinWorkerLevel(const Field& field);
    static std::int32_t GetMaxWorkerLevel(const Field& field);

    template <typename T>
    static bool TryGet(const Field& field, std::shared_ptr<T>& entity) {
        return field.TryGet<T>(entity);
    }

    // The first entity on the cell that is a T (or derives from one); only inside the playable area.
    template <typename T>
    static bool TryGet(const Field& field, common::Int2 cell, std::shared_ptr<T>& entity) {
        for (const std::shared_ptr<Entity>& candidate : field.GetAll(cell)) {
            if (auto* typed = dynamic_cast<T*>(candidate.get())) {
                entity = std::shared_ptr<T>(candidate, typed);
                return true;
            }
        }
        return false;
    }
};

}  // namespace tobrins::field
