/*
 * Lends cell highlights out of a pool: showing takes one and places it on the cell, hiding gives
 * it back. Switching on and off happens in the pool's callbacks, so the two methods never call
 * SetActive themselves. Colour and arrow direction are not reset on return, so a borrower that
 * needs them sets its own.
 */
#include "field/view/HighlightEffectService.h"

#include <utility>

#include "common/Constants.h"
#include "field/view/IHighlightView.h"
#include "platform/engine/Vector3.h"
#include "platform/log/Logger.h"

namespace tobrins::field::view {

namespace {

using Highlight = std::shared_ptr<IHighlightView>;

const platform::log::FeatureLog& HighlightEffectServiceLog() {
    static const platform::log::FeatureLog log("HighlightEffectService");
    return log;
}

}  // namespace

// The make callback captures this, so the service must stay at one address, which the deleted copy
// operations ensure. An empty factory yields a null highlight instead of throwing
// std::bad_function_call.
HighlightEffectService::HighlightEffectService(Factory factory)
    : factory_(std::move(factory)),
      highlights_({[this] { return factory_ ? factory_() : Highlight{}; },
                   [](Highlight& highlight) {
                       if (highlight != nullptr) {
                           highlight->SetActive(true);
                       }
                   },
                   [](Highlight& highlight) {
                       if (highlight != nullptr) {
                           highlight->SetArrowActive(false);
                           highlight->SetActive(false);
                       }
                   },
                   {},
                   [](const Highlight& highlight) { return highlight != nullptr; }},
                  {"Highlights", true, kDefaultCapacity, kMaxSize}) {}

std::shared_ptr<IHighlightView> HighlightEffectService::ShowHighlightInPosition(common::Int2 cell) {
    Highlight highlight = highlights_.Get();
    if (highlight == nullptr) {
        // The flag is never cleared, so repeated failures log a single warning.
        if (!reportedMissing_) {
            reportedMissing_ = true;
            HighlightEffectServiceLog().Warning("No cell highlight can be made; drags show none");
        }
        return nullptr;
    }
    const auto& size = common::Constants::Cell::Size;
    // The grid's y becomes the world's z. With cells 2 by 2, cell (3, 1) would land at x = 3 * 2 +
    // 1 = 7 and z = 1 * 2 + 1 = 3.
    highlight->SetPosition({static_cast<float>(cell.x) * size.x + size.x / 2.0f, 0.0f,
                            static_cast<float>(cell.y) * size.y + size.y / 2.0f});
    return highlight;
}

void HighlightEffectService::HideHighlight(const std::shared_ptr<IHighlightView>& highlight) {
    // Null is accepted, so a caller can hand back whatever a failed show gave it.
    if (highlight != nullptr) {
        highlights_.Release(highlight);
    }
}

}  // namespace tobrins::field::view
