#pragma once

#include <memory>
#include <utility>

#include "tutorial/graph/ITutorialChecker.h"
#include "tutorial/graph/TutorialObjectWithData.h"

namespace tobrins::tutorial {

// The base of every checker: it passes and does nothing else.
template <typename T>
class TutorialChecker : public TutorialObjectWithData<T>, public ITutorialChecker {
public:
    bool Check() override { return true; }
    void Initialize() override {}
    void Dispose() override {}

protected:
    explicit TutorialChecker(std::shared_ptr<const T> data) : TutorialObjectWithData<T>(std::move(data)) {}
};

}  // namespace tobrins::tutorial
