/*
 * Adds a background to the base row and colours it by the kind of reward. Awake and SetValue both
 * run the base version first and then deal with the background alone. The two colours are given to
 * the template, which passes them to the view it adds.
 */
#include "ui/window/chest/ChestRandomContentProvider.h"

#include <utility>

#include "common/ISpriteProvider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ViewBinder.h"
#include "platform/ui/Image.h"
#include "ui/window/portrait/PortraitViewParts.h"

namespace tobrins::ui::window::chest {

ChestRandomContentProvider::ChestRandomContentProvider(
    std::shared_ptr<const tobrins::common::ISpriteProvider> sprites, platform::ui::Color regular,
    platform::ui::Color scrolls)
    : ChestContentProvider(std::move(sprites)), regular_(regular), scrolls_(scrolls) {}

// The background reference is left out on purpose: it would point into the other row's tree. The
// clone's Awake finds its own.
ChestRandomContentProvider::ChestRandomContentProvider(const ChestRandomContentProvider& other)
    : ChestContentProvider(other), regular_(other.regular_), scrolls_(other.scrolls_) {}

std::unique_ptr<platform::engine::Behaviour> ChestRandomContentProvider::Clone() const {
    return std::unique_ptr<ChestRandomContentProvider>(new ChestRandomContentProvider(*this));
}

platform::engine::ViewTemplate ChestRandomContentProvider::MakeTemplate(
    std::string key, const std::string& labelToken, platform::ui::Color regular, platform::ui::Color scrolls,
    std::shared_ptr<const tobrins::common::ISpriteProvider> sprites) {
    return platform::engine::ViewTemplate(std::move(key), [labelToken, regular, scrolls,
                                                           sprites](platform::engine::GameObject& root) {
        // Made before the other parts, so that it comes ahead of them among the children and lies
        // behind the icon and label.
        portrait::parts::Picture(portrait::parts::Part(root, "Background", {0.0f, 0.0f}, {150.0f, 150.0f}));
        BuildParts(root, labelToken, true);
        root.AddComponent<ChestRandomContentProvider>(sprites, regular, scrolls);
    });
}

void ChestRandomContentProvider::Awake() {
    ChestContentProvider::Awake();
    background_.Reset(&platform::engine::ViewBinder(Owner()).Component<platform::ui::Image>("Background"));
}

void ChestRandomContentProvider::SetValue(const ViewData& data) {
    ChestContentProvider::SetValue(data);
    if (auto* background = background_.Get()) {
        // Set for either kind of reward, so that a row filled again with something else does not
        // keep the scrolls' colour.
        background->SetColor(data.RewardType == config::UniversalRewardType::Scroll ? scrolls_ : regular_);
    }
}

}  // namespace tobrins::ui::window::chest
