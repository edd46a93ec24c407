#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "field/view/IEntityViewResolver.h"
#include "field/view/WorkerLevelNormalizer.h"

namespace tobrins::field::view {

// The newer tobrin looks give each level a tool (and with it a tool sound) from one table of
// level lists; subclasses say what each list stands for.
template <typename T>
class WorkerWeaponResolver : public IEntityViewResolver<T> {
public:
    static constexpr std::size_t ListCount = 10;

    // Every level from 1 to 50 stands in exactly one list.
    static const std::array<std::vector<std::int32_t>, ListCount>& CorrespondsList() {
        static const std::array<std::vector<std::int32_t>, ListCount> lists{{
            {1},
            {2},
            {3},
            {4, 16, 22, 32, 42},
            {5, 6, 14, 20, 25, 30, 40},
            {7, 15, 21, 26, 31, 41},
            {10, 11, 18, 24, 28, 34, 35, 44, 45},
            {8, 9, 17, 23, 27, 33, 43},
            {12, 13, 19, 29, 36, 37, 46, 47},
            {38, 39, 48, 49, 50},
        }};
        return lists;
    }

    T Resolve(std::int32_t level) const override {
        const std::int32_t normalized = WorkerLevelNormalizer::Normalize(level);
        const auto& lists = CorrespondsList();
        for (std::size_t index = 0; index < lists.size(); ++index) {
            if (std::find(lists[index].begin(), lists[index].end(), normalized) != lists[index].end()) {
                return Answer(index);
            }
        }
        return Fallback();
    }

protected:
    virtual T Answer(std::size_t index) const = 0;
    virtual T Fallback() const = 0;
};

}  // namespace tobrins::field::view
