#pragma once

namespace tobrins::platform::ui {

// Something that tells layouts how big it wants to be. A negative value means "no opinion":
// another element of the same object (or the defaults: 0 for minimum and flexible) decides.
// Among the elements of one object, a higher priority wins; equal priorities take the largest.
class ILayoutElement {
public:
    // Called bottom-up before a layout pass along each axis, children before parents.
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}

    virtual float MinWidth() const { return -1.0f; }
    virtual float PreferredWidth() const { return -1.0f; }
    virtual float FlexibleWidth() const { return -1.0f; }
    virtual float MinHeight() const { return -1.0f; }
    virtual float PreferredHeight() const { return -1.0f; }
    virtual float FlexibleHeight() const { return -1.0f; }
    virtual int LayoutPriority() const { return 0; }

protected:
    ~ILayoutElement() = default;
};

}  // namespace tobrins::platform::ui
