#pragma once

#include <memory>
#include <type_traits>
#include <utility>

#include "tutorial/graph/TutorialObject.h"
#include "tutorial/graph/TutorialObjectData.h"

namespace tobrins::tutorial {

// A node with its record. The record is shared with the loaded asset and never changed.
template <typename T>
class TutorialObjectWithData : public TutorialObject {
    static_assert(std::is_base_of_v<TutorialObjectData, T>);

public:
    using DataType = T;

    const T& Data() const { return *data_; }
    const T& GetData() const { return *data_; }
    const std::shared_ptr<const T>& SharedData() const { return data_; }

protected:
    explicit TutorialObjectWithData(std::shared_ptr<const T> data)
        : TutorialObject(data->Guid), data_(std::move(data)) {}

private:
    std::shared_ptr<const T> data_;
};

}  // namespace tobrins::tutorial
