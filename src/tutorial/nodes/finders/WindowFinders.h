#pragma once

#include <memory>

#include "common/RarityType.h"
#include "tutorial/graph/TutorialObjectWithData.h"
#include "tutorial/nodes/TutorialFinderKinds.h"
#include "tutorial/nodes/finders/CardFinderData.h"
#include "tutorial/nodes/finders/CardRareFinderData.h"
#include "tutorial/nodes/finders/CardUncommonFinderData.h"
#include "tutorial/nodes/finders/ConesInfoButtonData.h"
#include "tutorial/nodes/finders/FreeChestFinderData.h"
#include "tutorial/nodes/finders/FreeTimePotionFinderData.h"

namespace tobrins::config {
class CardsConfig;
}
namespace tobrins::ui {
class UIProvider;
}

namespace tobrins::tutorial {

// A finder of a view in the open windows (the active objects under the window root, in hierarchy
// order). What it found is remembered and searched for again only once it is gone; none while
// nothing matches.
template <typename Data>
class WindowViewFinder : public TutorialObjectWithData<Data>, public SceneObjectFinder {
public:
    platform::engine::GameObject* Get() final;

protected:
    WindowViewFinder(std::shared_ptr<const Data> data, const ui::UIProvider& uiProvider)
        : TutorialObjectWithData<Data>(std::move(data)), uiProvider_(uiProvider) {}

    // The first matching view's object under the root, or none.
    virtual platform::engine::GameObject* Search(platform::engine::GameObject& windowRoot) const = 0;

private:
    const ui::UIProvider& uiProvider_;
    std::weak_ptr<platform::engine::GameObject> found_;
};

// The view of the card of the record's id.
class CardFinder final : public WindowViewFinder<CardFinderData> {
public:
    CardFinder(std::shared_ptr<const CardFinderData> data, const ui::UIProvider& uiProvider)
        : WindowViewFinder(std::move(data), uiProvider) {}

protected:
    platform::engine::GameObject* Search(platform::engine::GameObject& windowRoot) const override;
};

// The view of the first card of a rarity, by the mode's cards config (a card it does not hold is
// logged there and passed over).
template <typename Data, common::RarityType Rarity>
class CardOfRarityFinder final : public WindowViewFinder<Data> {
public:
    CardOfRarityFinder(std::shared_ptr<const Data> data, const ui::UIProvider& uiProvider,
                       const config::CardsConfig& cards)
        : WindowViewFinder<Data>(std::move(data), uiProvider), cards_(cards) {}

protected:
    platform::engine::GameObject* Search(platform::engine::GameObject& windowRoot) const override;

private:
    const config::CardsConfig& cards_;
};

using CardRareFinder = CardOfRarityFinder<CardRareFinderData, common::RarityType::Rare>;
using CardUncommonFinder = CardOfRarityFinder<CardUncommonFinderData, common::RarityType::Uncommon>;

class FreeChestFinder final : public WindowViewFinder<FreeChestFinderData> {
public:
    FreeChestFinder(std::shared_ptr<const FreeChestFinderData> data, const ui::UIProvider& uiProvider)
        : WindowViewFinder(std::move(data), uiProvider) {}

protected:
    platform::engine::GameObject* Search(platform::engine::GameObject& windowRoot) const override;
};

class FreeTimePotionFinder final : public WindowViewFinder<FreeTimePotionFinderData> {
public:
    FreeTimePotionFinder(std::shared_ptr<const FreeTimePotionFinderData> data,
                         const ui::UIProvider& uiProvider)
        : WindowViewFinder(std::move(data), uiProvider) {}

protected:
    platform::engine::GameObject* Search(platform::engine::GameObject& windowRoot) const override;
};

// The help button of the first cones progress bar in the popups; none while the popup is closed.
class ConesInfoButtonFinder final : public TutorialObjectWithData<ConesInfoButtonData>,
                                    public SceneObjectFinder {
public:
    ConesInfoButtonFinder(std::shared_ptr<const ConesInfoButtonData> data, const ui::UIProvider& uiProvider)
        : TutorialObjectWithData(std::move(data)), uiProvider_(uiProvider) {}
    platform::engine::GameObject* Get() override;

private:
    const ui::UIProvider& uiProvider_;
};

}  // namespace tobrins::tutorial
