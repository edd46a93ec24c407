#pragma once

#include <memory>

#include "platform/ui/ILayoutElement.h"
#include "platform/ui/UiBehaviour.h"

namespace tobrins::platform::ui {

// Sizes set by hand for layouts, over what the object's graphic or group would report
// (priority 1). A negative value leaves that size to the others; ignoreLayout takes the object
// out of its parent's layout altogether.
class LayoutElement : public UiBehaviour, public ILayoutElement {
public:
    std::unique_ptr<engine::Behaviour> Clone() const override {
        return std::make_unique<LayoutElement>(*this);
    }
    bool IgnoreLayout() const { return ignoreLayout_; }
    void SetIgnoreLayout(bool ignore);

    float MinWidth() const override { return minWidth_; }
    float PreferredWidth() const override { return preferredWidth_; }
    float FlexibleWidth() const override { return flexibleWidth_; }
    float MinHeight() const override { return minHeight_; }
    float PreferredHeight() const override { return preferredHeight_; }
    float FlexibleHeight() const override { return flexibleHeight_; }
    int LayoutPriority() const override { return priority_; }

    void SetMinWidth(float value);
    void SetPreferredWidth(float value);
    void SetFlexibleWidth(float value);
    void SetMinHeight(float value);
    void SetPreferredHeight(float value);
    void SetFlexibleHeight(float value);
    void SetLayoutPriority(int priority);

protected:
    void OnEnabledChanged() override { Changed(); }

private:
    void Set(float& field, float value);
    void Changed();

    bool ignoreLayout_ = false;
    float minWidth_ = -1.0f;
    float preferredWidth_ = -1.0f;
    float flexibleWidth_ = -1.0f;
    float minHeight_ = -1.0f;
    float preferredHeight_ = -1.0f;
    float flexibleHeight_ = -1.0f;
    int priority_ = 1;
};

}  // namespace tobrins::platform::ui
