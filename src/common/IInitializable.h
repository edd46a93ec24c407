#pragma once

namespace tobrins::common {

// A service that the composition roots set up once, after construction, with an argument that is
// known only then. `IInitializable<>` takes none.
template <typename TParam = void>
class IInitializable {
public:
    virtual ~IInitializable() = default;

    virtual void Initialize(TParam param) = 0;
};

template <>
class IInitializable<void> {
public:
    virtual ~IInitializable() = default;

    virtual void Initialize() = 0;
};

}  // namespace tobrins::common
