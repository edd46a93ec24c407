#pragma once

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/ui/ComponentRef.h"

namespace tobrins::platform::ui {
class Button;
}

namespace tobrins::ui::common {

// Left and right buttons with one dot per page. Parts: "Left", "Right" (buttons) and "Dots", which
// holds the dots (PaginationDot; the template gives at least one, which the others copy).
//
// A click only asks for a page: the owner answers by setting the value again.
class PaginationControls : public platform::engine::Behaviour {
public:
    static constexpr std::int32_t MaxDots = 10;

    struct ViewData {
        bool IsInteractable = true;
        std::int32_t PagesTotal = 0;
        // From 0.
        std::int32_t CurrentPage = 0;
    };

    struct PageChangedData {
        std::int32_t NewPage = 0;
        std::int32_t OldPage = 0;

        friend bool operator==(const PageChangedData&, const PageChangedData&) = default;
        std::string ToString() const;
        friend std::ostream& operator<<(std::ostream& out, const PageChangedData& data) {
            return out << data.ToString();
        }
    };

    static PaginationControls& Build(platform::engine::GameObject& parent, const char* name);

    std::unique_ptr<platform::engine::Behaviour> Clone() const override {
        return std::make_unique<PaginationControls>();
    }

    // A page total outside 1..10, or a template without a dot, is logged and hides the controls
    // until a value that can be shown comes.
    void SetValue(const ViewData& value);
    platform::reactive::Observable<PageChangedData> PageChanged() const {
        return pageChanged_.AsObservable();
    }
    std::int32_t CurrentPage() const { return currentPage_; }

protected:
    void Awake() override;

private:
    void Bind();
    bool SetDotsCount(std::int32_t count);
    void Publish(std::int32_t newPage);

    bool bound_ = false;
    bool hiddenForError_ = false;
    platform::ui::ComponentRef<platform::ui::Button> buttonLeft_;
    platform::ui::ComponentRef<platform::ui::Button> buttonRight_;
    std::weak_ptr<platform::engine::GameObject> dotsRoot_;
    platform::reactive::Subject<PageChangedData> pageChanged_;
    std::int32_t currentPage_ = 0;
};

}  // namespace tobrins::ui::common
