/*
 * Assembles a vertical scroll view from a clipping viewport and a self-sizing column inside it.
 * The layout group stacks the children, the size fitter turns their total into the column's
 * height, and the scroll rectangle moves the column. Callers add their rows to the returned
 * object, not to the scroll view.
 */
#include "ui/common/ScrolledColumn.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/TextAnchor.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace tobrins::ui::common {

platform::engine::GameObject& BuildScrolledColumn(platform::engine::GameObject& scroll, float width,
                                                  float spacing) {
    using platform::ui::RectTransform;
    platform::engine::GameObject& viewport = scroll.CreateChild("Viewport");
    RectTransform::Of(viewport).StretchToParent();
    viewport.AddComponent<platform::ui::RectMask>();
    platform::engine::GameObject& content = viewport.CreateChild("Content");
    auto& contentRect = RectTransform::Of(content);
    // Anchor and pivot both sit at the top centre, so the column grows downwards and its top stays
    // in place as rows are added.
    contentRect.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    contentRect.SetPivot({0.5f, 1.0f});
    // Only the width is fixed here; the height of 0 is a start value that the fitter replaces.
    contentRect.SetSizeDelta({width, 0.0f});
    auto& layout = content.AddComponent<platform::ui::VerticalLayoutGroup>();
    layout.SetSpacing(spacing);
    layout.SetChildAlignment(platform::ui::TextAnchor::UpperCenter);
    // The group positions the children but leaves their sizes alone, so each row must bring its
    // own width and height.
    layout.SetChildControlWidth(false);
    layout.SetChildControlHeight(false);
    layout.SetChildForceExpandWidth(false);
    layout.SetChildForceExpandHeight(false);
    content.AddComponent<platform::ui::ContentSizeFitter>().SetVerticalFit(
        platform::ui::ContentSizeFitter::FitMode::PreferredSize);
    auto& scrollRect = scroll.AddComponent<platform::ui::ScrollRect>();
    scrollRect.SetContent(&contentRect);
    scrollRect.SetViewport(&RectTransform::Of(viewport));
    scrollRect.SetHorizontal(false);
    return content;
}

}  // namespace tobrins::ui::common
