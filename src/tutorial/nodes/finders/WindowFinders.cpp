/*
 * Searches the open windows and popups for the object a tutorial finder names. For window finders
 * Get is shared: it returns the remembered object while that is alive, else fetches the window
 * root and calls the subclass's Search, which hands FirstActive a view type and a test. A missing
 * root or no match gives null, and the next call tries again. ConesInfoButtonFinder stands apart:
 * it looks under the popup root and remembers nothing.
 */
#include "tutorial/nodes/finders/WindowFinders.h"

#include "config/CardConfig.h"
#include "config/CardsConfig.h"
#include "platform/engine/GameObject.h"
#include "ui/popup/cones/ConesPopupProgressbar.h"
#include "ui/root/UIProvider.h"
#include "ui/window/cards/CardProvider.h"
#include "ui/window/shop/ShopFreeChestItemViewProvider.h"
#include "ui/window/shop/ShopTimePotionItemViewProvider.h"

namespace tobrins::tutorial {
namespace {

// View cannot be deduced and has to be named by the caller. The false argument leaves inactive
// objects out, so a hidden view is not matched.
template <typename View, typename Predicate>
platform::engine::GameObject* FirstActive(platform::engine::GameObject& root, Predicate predicate) {
    for (View* view : root.GetComponentsInChildren<View>(false)) {
        if (predicate(*view)) {
            return &view->Owner();
        }
    }
    return nullptr;
}

}  // namespace

template <typename Data>
platform::engine::GameObject* WindowViewFinder<Data>::Get() {
    // Both tests are needed: a destroyed object may still be held by a shared_ptr elsewhere, so
    // lock() alone does not prove it usable.
    if (const std::shared_ptr<platform::engine::GameObject> kept = found_.lock();
        kept != nullptr && !kept->IsDestroyed()) {
        return kept.get();
    }
    platform::engine::GameObject* root = uiProvider_.WindowRoot();
    platform::engine::GameObject* found = root != nullptr ? Search(*root) : nullptr;
    // Held weakly, so remembering does not keep the object alive; a miss clears the old entry.
    found_ = found != nullptr ? found->Weak() : std::weak_ptr<platform::engine::GameObject>();
    return found;
}

// Get is defined in this source file, so a record type needs its instantiation here; a new window
// finder without one fails to link.
template class WindowViewFinder<CardFinderData>;
template class WindowViewFinder<FreeChestFinderData>;
template class WindowViewFinder<CardRareFinderData>;
template class WindowViewFinder<CardUncommonFinderData>;
template class WindowViewFinder<FreeTimePotionFinderData>;

platform::engine::GameObject* CardFinder::Search(platform::engine::GameObject& windowRoot) const {
    return FirstActive<ui::window::cards::CardProvider>(
        windowRoot, [this](const ui::window::cards::CardProvider& card) { return card.Id() == Data().Id; });
}

template <typename Data, common::RarityType Rarity>
platform::engine::GameObject* CardOfRarityFinder<Data, Rarity>::Search(
    platform::engine::GameObject& windowRoot) const {
    return FirstActive<ui::window::cards::CardProvider>(
        windowRoot, [this](const ui::window::cards::CardProvider& card) {
            const config::CardConfig* config = cards_.GetCard(card.Id());
            // The null test comes first: a card without config simply does not match, and the scan
            // goes on.
            return config != nullptr && config->Rarity == Rarity;
        });
}

template class CardOfRarityFinder<CardRareFinderData, common::RarityType::Rare>;
template class CardOfRarityFinder<CardUncommonFinderData, common::RarityType::Uncommon>;

platform::engine::GameObject* FreeChestFinder::Search(platform::engine::GameObject& windowRoot) const {
    return FirstActive<ui::window::shop::ShopFreeChestItemViewProvider>(windowRoot,
                                                                        [](const auto&) { return true; });
}

platform::engine::GameObject* FreeTimePotionFinder::Search(platform::engine::GameObject& windowRoot) const {
    return FirstActive<ui::window::shop::ShopTimePotionItemViewProvider>(windowRoot,
                                                                         [](const auto&) { return true; });
}

platform::engine::GameObject* ConesInfoButtonFinder::Get() {
    platform::engine::GameObject* popups = uiProvider_.PopupRoots();
    if (popups == nullptr) {
        return nullptr;
    }
    auto* progressbar = popups->GetComponentInChildren<ui::popup::cones::ConesPopupProgressbar>(false);
    return progressbar != nullptr ? progressbar->Owner().FindChild("HelpButton") : nullptr;
}

}  // namespace tobrins::tutorial
