#pragma once

namespace tobrins::field::view {

// The UI overlay of a field entity, as the overlay view spawner hands it out. Features cast it to
// the face they drive (an activate button, a shaft's level-up button, ...).
class IEntityUiView {
public:
    virtual ~IEntityUiView() = default;

    // The overlay's scene object is gone (or goes at the end of this frame).
    virtual bool IsDestroyed() const = 0;

protected:
    IEntityUiView() = default;
    IEntityUiView(const IEntityUiView&) = default;
    IEntityUiView& operator=(const IEntityUiView&) = default;
};

}  // namespace tobrins::field::view
