#pragma once

#include <string_view>

#include "ui/common/Emitter.h"
#include "ui/common/IIconProvider.h"

namespace tobrins::platform::ui {
class Image;
}

namespace tobrins::ui::common {

// A flying icon. Its image shows only while it flies; after a flight it hides the image and
// goes back to its pool.
class IconEmitter : public Emitter, public IIconProvider<IconEmitter> {
public:
    IconEmitter(platform::engine::Transform& movedContent, platform::ui::Image& image);

    IconEmitter& SetIcon(std::string_view sprite) override;
    void Reset() override;

    platform::ui::Image& Image() const { return *image_; }

protected:
    void Awake() override;
    void OnRun(platform::engine::Vector3 origin, platform::engine::Vector3 target) override;
    void OnRunEnded() override;

private:
    platform::ui::Image* image_;
};

}  // namespace tobrins::ui::common
