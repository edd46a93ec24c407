#pragma once

#include <functional>
#include <memory>

#include "common/Int2.h"
#include "platform/engine/ObjectPool.h"

namespace tobrins::field::view {

class IHighlightView;

// The pool of cell highlights that the drag and the merge highlights draw from. Highlights are made
// on demand and reused; a returned one is hidden with its arrow off.
class HighlightEffectService {
public:
    // Makes one highlight from the mode's template; none when it cannot, and then nothing is shown.
    using Factory = std::function<std::shared_ptr<IHighlightView>()>;

    static constexpr std::size_t kDefaultCapacity = 10;
    static constexpr std::size_t kMaxSize = 10000;

    explicit HighlightEffectService(Factory factory);
    HighlightEffectService(const HighlightEffectService&) = delete;
    HighlightEffectService& operator=(const HighlightEffectService&) = delete;

    // An active highlight at the centre of the cell; none while highlights cannot be made.
    std::shared_ptr<IHighlightView> ShowHighlightInPosition(common::Int2 cell);
    void HideHighlight(const std::shared_ptr<IHighlightView>& highlight);

private:
    Factory factory_;
    platform::engine::ObjectPool<std::shared_ptr<IHighlightView>> highlights_;
    bool reportedMissing_ = false;
};

}  // namespace tobrins::field::view
