#pragma once

#include "common/Direction.h"

namespace tobrins::platform::engine {
struct Vector3;
}
namespace tobrins::platform::ui {
struct Color;
}

namespace tobrins::field::view {

// A cell highlight as the drag and the merge effects use it: a tinted mark on a cell with an arrow
// that can point to one side.
class IHighlightView {
public:
    virtual ~IHighlightView() = default;

    virtual void SetActive(bool active) = 0;
    virtual void SetPosition(const platform::engine::Vector3& position) = 0;
    virtual void SetColor(const platform::ui::Color& color) = 0;
    virtual void SetArrowActive(bool active) = 0;
    virtual void SetArrowRotation(common::Direction direction) = 0;

protected:
    IHighlightView() = default;
    IHighlightView(const IHighlightView&) = default;
    IHighlightView& operator=(const IHighlightView&) = default;
};

}  // namespace tobrins::field::view
