#pragma once

#include <string>

#include "ui/common/Emitter.h"
#include "ui/common/ITextProvider.h"

namespace tobrins::platform::ui {
class Text;
}

namespace tobrins::ui::common {

// A flying text (a bonus level-up). It has no pool; after a flight it only announces itself.
class TextEmitter : public Emitter, public ITextProvider<TextEmitter> {
public:
    TextEmitter(platform::engine::Transform& movedContent, platform::ui::Text& text);

    TextEmitter& SetText(std::string text) override;

    platform::ui::Text& Text() const { return *text_; }

protected:
    void OnRunEnded() override;

private:
    platform::ui::Text* text_;
};

}  // namespace tobrins::ui::common
