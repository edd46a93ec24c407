#pragma once

#include <string>
#include <string_view>

#include "ui/common/Emitter.h"
#include "ui/common/IIconProvider.h"
#include "ui/common/ITextProvider.h"

namespace tobrins::platform::ui {
class Image;
class Text;
}  // namespace tobrins::platform::ui

namespace tobrins::ui::common {

// A flying icon with an amount beside it. After a flight it hides both and goes back to its pool.
class IconAndTextEmitter : public Emitter,
                           public IIconProvider<IconAndTextEmitter>,
                           public ITextProvider<IconAndTextEmitter> {
public:
    IconAndTextEmitter(platform::engine::Transform& movedContent, platform::ui::Image& icon,
                       platform::ui::Text& text);

    IconAndTextEmitter& SetIcon(std::string_view sprite) override;
    IconAndTextEmitter& SetText(std::string text) override;
    void Reset() override;

    platform::ui::Image& Icon() const { return *icon_; }
    platform::ui::Text& Text() const { return *text_; }

protected:
    void OnRunEnded() override;

private:
    void Hide();

    platform::ui::Image* icon_;
    platform::ui::Text* text_;
};

}  // namespace tobrins::ui::common
