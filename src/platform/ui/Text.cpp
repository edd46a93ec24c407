/*
 * Holds a label's string and font settings and works out the size that layouts ask for. Changes
 * that affect this size mark the layout dirty; the size itself is computed on each request, by the
 * installed measure function or else by the estimate.
 */
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "platform/engine/GameObject.h"
#include "platform/log/Logger.h"
#include "platform/text/RichTextTags.h"
#include "platform/ui/detail/RichText.h"

namespace tobrins::platform::ui {

namespace {

// One function shared by all texts, created empty on first use.
Text::Measure& CurrentMeasure() {
    static Text::Measure measure;
    return measure;
}

}  // namespace

void Text::SetText(std::string text) {
    if (text_ == text) {
        return;
    }
    text_ = std::move(text);
    SetLayoutDirty();
}

void Text::SetRichText(bool richText) {
    if (richText_ != richText) {
        richText_ = richText;
        SetLayoutDirty();
    }
}

void Text::SetFontSize(float size) {
    if (!std::isfinite(size) || size <= 0.0f) {
        log::Logger::Warning("UI> font size {} on '{}' refused, keeping {}", size, Owner().Name(), fontSize_);
        return;
    }
    // Set before the comparison, so asking for exactly the default 14 still counts as choosing a
    // size.
    ownFontSize_ = true;
    if (fontSize_ != size) {
        fontSize_ = size;
        SetLayoutDirty();
    }
}

void Text::SetBestFit(std::optional<SizeRange> range) {
    // An absent range passes and turns fitting off. The layout is not marked dirty, since
    // measuring uses the font size alone.
    if (range.has_value() && !(std::isfinite(range->min) && std::isfinite(range->max) && range->min > 0.0f &&
                               range->min <= range->max)) {
        log::Logger::Warning("UI> best-fit sizes {} to {} on '{}' refused", range->min, range->max,
                             Owner().Name());
        return;
    }
    bestFit_ = range;
}

std::string Text::VisibleText() const {
    return richText_ ? text::StripRichText(text_) : text_;
}

void Text::SetMeasure(Measure measure) {
    CurrentMeasure() = std::move(measure);
}

// At size 14, "ab\nabcd" has a widest line of 4 characters and 2 lines, giving 28 by 33.6. A
// trailing newline adds an empty line to the height.
Vector2 Text::EstimateSize(const Text& text) {
    const std::string visible = text.VisibleText();
    if (visible.empty()) {
        return Vector2::Zero();
    }
    std::size_t lines = 0;
    std::size_t widest = 0;
    std::string_view rest = visible;
    while (true) {
        const std::size_t end = rest.find('\n');
        widest = std::max(widest, detail::CountCharacters(rest.substr(0, end)));
        ++lines;
        if (end == std::string_view::npos) {
            break;
        }
        rest.remove_prefix(end + 1);
    }
    return {static_cast<float>(widest) * text.FontSize() * 0.5f,
            static_cast<float>(lines) * text.FontSize() * 1.2f};
}

Vector2 Text::Measured() const {
    const Measure& measure = CurrentMeasure();
    return measure ? measure(*this) : EstimateSize(*this);
}

}  // namespace tobrins::platform::ui
