#pragma once

namespace tobrins::platform::engine {
class Transform;
}

namespace tobrins::field::view {

// The node of a world view that follows its entity's world position.
class ITransformProvider {
public:
    virtual ~ITransformProvider() = default;
    virtual platform::engine::Transform& Transform() const = 0;

protected:
    ITransformProvider() = default;
    ITransformProvider(const ITransformProvider&) = default;
    ITransformProvider& operator=(const ITransformProvider&) = default;
};

}  // namespace tobrins::field::view
