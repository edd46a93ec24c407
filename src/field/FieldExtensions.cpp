/*
 * Finds the lowest and highest worker level with one linear scan of the field's workers per call,
 * nothing being cached.
 */
#include "field/FieldExtensions.h"

#include <algorithm>

namespace tobrins::field {

std::int32_t FieldExtensions::GetMinWorkerLevel(const Field& field) {
    const auto& workers = field.GetAll<Worker>();
    // On an empty range min_element returns the end iterator, which must not be dereferenced, so
    // this check has to come first.
    if (workers.empty()) {
        return 0;
    }
    return (*std::min_element(
                workers.begin(), workers.end(),
                [](const auto& left, const auto& right) { return left->Level() < right->Level(); }))
        ->Level();
}

std::int32_t FieldExtensions::GetMaxWorkerLevel(const Field& field) {
    const auto& workers = field.GetAll<Worker>();
    if (workers.empty()) {
        return 0;
    }
    return (*std::max_element(
                workers.begin(), workers.end(),
                [](const auto& left, const auto& right) { return left->Level() < right->Level(); }))
        ->Level();
}

}  // namespace tobrins::field
