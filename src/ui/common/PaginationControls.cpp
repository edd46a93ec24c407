/*
 * Shows the current page as a row of dots between two buttons and reports clicks as page requests.
 * SetValue is the one way in: it fits the number of dots to the page total, lights the current one
 * and sets which buttons can be pressed. A click changes nothing here; it publishes the wanted
 * page, and the display moves only when SetValue is called with it.
 */
#include "ui/common/PaginationControls.h"

#include <utility>
#include <vector>

#include <fmt/format.h>

#include "platform/engine/Instantiate.h"
#include "platform/log/Logger.h"
#include "platform/ui/Button.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "ui/common/PaginationDot.h"
#include "ui/common/WidgetParts.h"

namespace tobrins::ui::common {

std::string PaginationControls::PageChangedData::ToString() const {
    return fmt::format("PageChangedData {{ NewPage = {}, OldPage = {} }}", NewPage, OldPage);
}

PaginationControls& PaginationControls::Build(platform::engine::GameObject& parent, const char* name) {
    platform::engine::GameObject& root = parts::Child(parent, name, {0.0f, 0.0f}, {420.0f, 64.0f});
    for (const auto& [side, x] : {std::pair{"Left", -180.0f}, std::pair{"Right", 180.0f}}) {
        platform::engine::GameObject& button = parts::Child(root, side, {x, 0.0f}, {56.0f, 56.0f});
        auto& background = button.AddComponent<platform::ui::Image>();
        button.AddComponent<platform::ui::Button>().SetTargetGraphic(&background);
    }
    platform::engine::GameObject& dots = parts::Child(root, "Dots", {0.0f, 0.0f}, {280.0f, 32.0f});
    dots.AddComponent<platform::ui::HorizontalLayoutGroup>();
    // One dot is enough, as SetDotsCount copies it for further pages.
    PaginationDot::Build(dots, "Dot");
    return root.AddComponent<PaginationControls>();
}

void PaginationControls::Awake() {
    Bind();
}

// Called from Awake and from SetValue, so a value that comes before Awake still finds the parts.
// The flag also keeps the clicks from being subscribed twice, which would publish each request
// twice.
void PaginationControls::Bind() {
    if (bound_) {
        return;
    }
    bound_ = true;
    buttonLeft_ = parts::ComponentAt<platform::ui::Button>(Owner(), "Left");
    buttonRight_ = parts::ComponentAt<platform::ui::Button>(Owner(), "Right");
    dotsRoot_ = parts::ObjectAt(Owner(), "Dots");
    if (auto* left = buttonLeft_.Get()) {
        left->OnClick()
            .Subscribe([this](const platform::reactive::Unit&) { Publish(currentPage_ - 1); })
            .AddTo(Owner());
    }
    if (auto* right = buttonRight_.Get()) {
        right->OnClick()
            .Subscribe([this](const platform::reactive::Unit&) { Publish(currentPage_ + 1); })
            .AddTo(Owner());
    }
}

// On page 2 a click on the right button publishes NewPage 3 and OldPage 2. The range is not
// checked here; the buttons' interactable state, set in SetValue, bounds it.
void PaginationControls::Publish(std::int32_t newPage) {
    pageChanged_.OnNext(PageChangedData{newPage, currentPage_});
}

void PaginationControls::SetValue(const ViewData& value) {
    Bind();
    currentPage_ = value.CurrentPage;
    if (!SetDotsCount(value.PagesTotal)) {
        Owner().SetActive(false);
        hiddenForError_ = true;
        return;
    }
    // Only a hiding done here is undone: controls that their owner switched off stay off when a
    // good value comes.
    if (hiddenForError_) {
        hiddenForError_ = false;
        Owner().SetActive(true);
    }
    // Not null here: SetDotsCount returns true only after finding dots under this root.
    const auto dotsRoot = dotsRoot_.lock();
    std::int32_t index = 0;
    for (PaginationDot* dot : dotsRoot->GetComponentsInChildren<PaginationDot>(true)) {
        dot->SetIsActive(index == value.CurrentPage);
        ++index;
    }
    if (auto* left = buttonLeft_.Get()) {
        left->SetInteractable(value.IsInteractable && value.CurrentPage > 0);
    }
    if (auto* right = buttonRight_.Get()) {
        // Pages count from 0, so with 5 pages the button works up to page 3 and stops at page 4.
        right->SetInteractable(value.IsInteractable && value.CurrentPage < value.PagesTotal - 1);
    }
}

bool PaginationControls::SetDotsCount(std::int32_t count) {
    if (count < 1 || count > MaxDots) {
        platform::log::Logger::Error("Pagination error. Unexpected dots count {}", count);
        return false;
    }
    const auto dotsRoot = dotsRoot_.lock();
    std::vector<PaginationDot*> dots;
    if (dotsRoot != nullptr && !dotsRoot->IsDestroyed()) {
        dots = dotsRoot->GetComponentsInChildren<PaginationDot>(true);
    }
    if (dots.empty()) {
        platform::log::Logger::Error("Pagination error. Dot view not found");
        return false;
    }
    // Surplus dots go from the back, and count is at least 1 here, so the front dot survives as
    // the template for later copies.
    while (static_cast<std::int32_t>(dots.size()) > count) {
        platform::engine::Destroy(dots.back()->Owner());
        dots.pop_back();
    }
    while (static_cast<std::int32_t>(dots.size()) < count) {
        PaginationDot* copy = platform::engine::Instantiate(*dots.front(), *dotsRoot);
        // SetValue then hides the controls, as it does for a bad count; the copies already made
        // stay and count on the next call.
        if (copy == nullptr) {
            return false;
        }
        dots.push_back(copy);
    }
    return true;
}

}  // namespace tobrins::ui::common
