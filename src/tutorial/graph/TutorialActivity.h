#pragma once

#include <memory>
#include <utility>

#include "tutorial/graph/ITutorialActivity.h"
#include "tutorial/graph/TutorialObjectWithData.h"

namespace tobrins::tutorial {

// The base of every activity; the base operations do nothing.
template <typename T>
class TutorialActivity : public TutorialObjectWithData<T>, public ITutorialActivity {
public:
    void Initialize() override {}
    void Dispose() override {}
    void Tick() override {}

protected:
    explicit TutorialActivity(std::shared_ptr<const T> data) : TutorialObjectWithData<T>(std::move(data)) {}
};

}  // namespace tobrins::tutorial
