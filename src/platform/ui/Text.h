#pragma once

#include <memory>

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "platform/ui/Graphic.h"
#include "platform/ui/ILayoutElement.h"
#include "platform/ui/TextAnchor.h"
#include "platform/ui/Vector2.h"

namespace tobrins::platform::ui {

// A label. The string is kept exactly as given, rich-text tags such as <color=#ff0000> and
// </color> included; the backend that draws interprets them when rich text is on, and layouts
// measure only the visible characters.
//
// Its preferred layout size comes from a measure function. Headless runs have no fonts, so the
// default one estimates: the widest line's characters at half the font size each, lines 1.2
// font sizes apart. A backend with real fonts installs its own.
class Text : public Graphic, public ILayoutElement {
public:
    std::unique_ptr<engine::Behaviour> Clone() const override { return std::make_unique<Text>(*this); }
    using Measure = std::function<Vector2(const Text&)>;

    const std::string& GetText() const { return text_; }
    void SetText(std::string text);

    bool RichText() const { return richText_; }
    void SetRichText(bool richText);

    // Not positive or not finite is refused with a warning.
    float FontSize() const { return fontSize_; }
    void SetFontSize(float size);
    // Whether a size was ever given: a text left at the default may be fitted to its box.
    bool HasOwnFontSize() const { return ownFontSize_; }

    // A text that fits its box: a backend with real fonts draws it at the largest size between the
    // two at which its wrapped lines fit the rectangle, and at the least size when none does. The
    // font size stays what layouts measure with.
    struct SizeRange {
        float min = 0.0f;
        float max = 0.0f;
    };
    const std::optional<SizeRange>& BestFit() const { return bestFit_; }
    // A range that is not finite, not positive or upside down is refused with a warning.
    void SetBestFit(std::optional<SizeRange> range);

    TextAnchor Alignment() const { return alignment_; }
    void SetAlignment(TextAnchor alignment) {
        alignment_ = alignment;
        ownAlignment_ = true;
    }
    // Whether an alignment was ever given, rather than the default upper left.
    bool HasOwnAlignment() const { return ownAlignment_; }

    // The name of the font's look (outline, shadow) the text is drawn with; empty for the
    // font's own. A backend without such looks draws the plain font.
    const std::string& FontMaterial() const { return fontMaterial_; }
    void SetFontMaterial(std::string material) { fontMaterial_ = std::move(material); }

    // The characters that show: the text without its rich-text tags when rich text is on.
    std::string VisibleText() const;

    float MinWidth() const override { return 0.0f; }
    float PreferredWidth() const override { return Measured().x; }
    float MinHeight() const override { return 0.0f; }
    float PreferredHeight() const override { return Measured().y; }

    // An empty function restores the estimate.
    static void SetMeasure(Measure measure);
    static Vector2 EstimateSize(const Text& text);

private:
    Vector2 Measured() const;

    std::string text_;
    bool richText_ = true;
    float fontSize_ = 14.0f;
    bool ownFontSize_ = false;
    std::optional<SizeRange> bestFit_;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    bool ownAlignment_ = false;
    std::string fontMaterial_;
};

}  // namespace tobrins::platform::ui
