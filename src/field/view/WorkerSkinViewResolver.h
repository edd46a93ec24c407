#pragma once

#include "field/view/IEntityViewResolver.h"

namespace tobrins::field::view {

// The skin of a tobrin of the newer looks: ten bands of levels, the last skin for a level outside
// them.
class WorkerSkinViewResolver final : public IEntityViewResolver<int> {
public:
    int Resolve(std::int32_t level) const override;
};

}  // namespace tobrins::field::view
