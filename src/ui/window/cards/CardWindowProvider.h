#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/ui/ComponentRef.h"
#include "ui/window/BaseWindow.h"

namespace tobrins::common {
class UILocale;
}
namespace tobrins::platform::engine {
class GameObject;
}
namespace tobrins::platform::ui {
class Canvas;
class ContentSizeFitter;
class ScrollRect;
class VerticalLayoutGroup;
}  // namespace tobrins::platform::ui

namespace tobrins::ui::window::cards {

class CardSectionProvider;

// The cards window: a scrolled column of three sections of cards (found, not found, locked) under
// a title and the count of cards found. What goes in the sections is its controller's.
//
// Parts: "Background", "Header" (with "Title" and "CloseButton"), "FoundCardsTotal", "Scroll" (the
// scroll view) with "Viewport/Content" (the sections' column: "FoundSection", "NotFoundSection" and
// "LockedSection", each a title over a card section), and "TopBorder" and "BottomBorder", markers
// at the top and bottom edges of the scrolled area.
class CardWindowProvider : public BaseWindow {
public:
    static constexpr std::string_view ViewType = "CardWindowProvider";
    static constexpr std::string_view TemplateKey = "CardWindow";
    static constexpr const char* TitleToken = "CardWindow_Title";
    // Two parameters: the cards found and the cards there are.
    static constexpr const char* FoundCardsTotalToken = "CardWindow_FoundCardsTotal";

    static void Build(platform::engine::GameObject& root);

    std::string_view WindowType() const override { return ViewType; }
    std::unique_ptr<platform::engine::Behaviour> Clone() const override {
        return std::make_unique<CardWindowProvider>();
    }

    CardSectionProvider* FoundSection() const;
    CardSectionProvider* NotFoundSection() const;
    CardSectionProvider* LockedSection() const;
    platform::ui::Canvas* Canvas1() const;
    platform::ui::ScrollRect* ScrollRect() const { return scrollRect_.Get(); }
    platform::ui::VerticalLayoutGroup* VerticalGroup() const { return verticalGroup_.Get(); }
    platform::ui::ContentSizeFitter* ContentFitter() const { return contentFitter_.Get(); }
    tobrins::common::UILocale* FoundCardsTotalText() const { return foundCardsTotalText_.Get(); }
    // World heights of the top and bottom edges of the scrolled area.
    float TopBorder() const;
    float BottomBorder() const;

    CardWindowProvider& SetFoundCardsTotal(std::int32_t found, std::int32_t total);
    // Makes a section tall enough for the cards in its grid, so the column places the next one
    // below them.
    static void FitSection(CardSectionProvider& section);

protected:
    void Awake() override;

private:
    CardSectionProvider* SectionAt(std::string_view path) const;

    platform::ui::ComponentRef<platform::ui::ScrollRect> scrollRect_;
    platform::ui::ComponentRef<platform::ui::VerticalLayoutGroup> verticalGroup_;
    platform::ui::ComponentRef<platform::ui::ContentSizeFitter> contentFitter_;
    platform::ui::ComponentRef<tobrins::common::UILocale> foundCardsTotalText_;
    std::weak_ptr<platform::engine::GameObject> topBorder_;
    std::weak_ptr<platform::engine::GameObject> bottomBorder_;
};

}  // namespace tobrins::ui::window::cards
