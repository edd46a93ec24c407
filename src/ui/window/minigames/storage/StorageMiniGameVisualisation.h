#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "meta/StorageMiniGameRewardConfig.h"
#include "minigames/storage/IStorageMiniGameVisualiser.h"
#include "platform/engine/Behaviour.h"
#include "platform/reactive/Disposable.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Unit.h"
#include "platform/task/CancellationTokenSource.h"

namespace tobrins::meta::minigames {
class StorageMiniGameBundle;
}
namespace tobrins::platform::engine {
class Transform;
class ViewTemplateRegistry;
}  // namespace tobrins::platform::engine
namespace tobrins::platform::ui {
class GridLayoutGroup;
}
namespace tobrins::ui::common {
class EmitterController;
}
namespace tobrins::ui::window::minigames {
class MiniGameJettonsSection;
}

namespace tobrins::ui::window::minigames::storage {

class StorageFieldElementView;
class StorageUltimatePrizeElementView;
class UltimatePrizeWindow;

// The storage game drawn in the mini-game window: it builds the crates of the game's field, redraws
// them from its state, plays the waves, the idle shine and twitch of affordable crates, the
// break-and-reveal of each opening with the booster blasts in between, the ultimate prize window
// and the end of a field. It decides nothing; the game does and saves first.
//
// Parts, by path under its object: "JettonsSection" (the jettons strip), "UltimatePrize" (the
// ultimate prize element), "Elements" (the crates' grid), "Templates/Element" (the hidden crate
// template) and "UltimatePrizeWindow" (hidden until the ultimate prize is found).
class StorageMiniGameVisualisation : public platform::engine::Behaviour,
                                     public ::tobrins::minigames::storage::IStorageMiniGameVisualiser {
public:
    static constexpr std::string_view TemplateKey = "StorageMiniGameVisualisation";
    // The tutorial finds the crates' grid by this id.
    static constexpr std::string_view GridTutorialId = "StorageMiniGame.Grid";
    // The crates' cells and the room between them, in the canvas's units.
    static constexpr float CellSize = 220.0f;
    static constexpr float CellSpacing = 20.0f;

    struct Timings {
        float OpenElementShowDuration = 0.3f;
        float DelayAfterStartRewardAnimationOnElement = 0.08f;
        float DelayBeforeNewFieldShowed = 0.6f;
        float DelayBeforeUltimatePrizeWindowOpen = 0.4f;
        float UltimatePrizeWindowShowDuration = 1.2f;
        // The pause between two lines of crates when a field appears or disappears.
        float RowAppearAnimationDuration = 0.08f;
        bool IsDisappearAnimationReversed = true;
    };

    // What the drawing needs of the game scene; the factory hands it over once instantiated.
    struct Services {
        // The jettons' redraws: each redraws the field.
        std::optional<platform::reactive::Observable<platform::reactive::Unit>> JettonsRedraw;
        // The prize views' templates and their keys.
        const platform::engine::ViewTemplateRegistry* Templates = nullptr;
        std::shared_ptr<const meta::minigames::StorageMiniGameBundle> Bundle;
        // nullptr: no jettons fly.
        ui::common::EmitterController* Emitters = nullptr;
    };

    // Builds the area into the given object (the template's root), stretched over its parent.
    static StorageMiniGameVisualisation& Build(platform::engine::GameObject& root);

    StorageMiniGameVisualisation();
    ~StorageMiniGameVisualisation() override;
    std::unique_ptr<platform::engine::Behaviour> Clone() const override;

    void SetServices(Services services);
    const Timings& GetTimings() const { return timings_; }
    void SetTimings(const Timings& timings) { timings_ = timings; }

    // IMiniGameVisualiser
    ::tobrins::minigames::IMiniGameJettonsSection& JettonsSection() override;
    // IStorageMiniGameVisualiser
    platform::task::Task<> ShowField(::tobrins::minigames::storage::StorageMiniGame& game) override;
    void ClearField() override;
    void Redraw() override;
    bool HasUltimatePrizeElement() const override;
    void SetUltimatePrizeElementInteractable(bool value) override;
    void PlaySound(::tobrins::minigames::storage::StorageMiniGameSound sound) override;
    platform::task::Task<> SendJettonsToElement(tobrins::common::Int2 position,
                                                platform::task::CancellationToken token) override;
    platform::task::Task<> PlayOpenAnimations(
        const std::vector<::tobrins::minigames::storage::OpenResult>& results) override;
    platform::task::Task<> ShowUltimatePrizeWindow() override;
    platform::task::Task<> PlayFieldEnd() override;

    // The parts.
    MiniGameJettonsSection* Section() const;
    StorageFieldElementView* ElementView() const;
    StorageUltimatePrizeElementView* UltimatePrizeElementView() const;
    platform::engine::Transform* ElementsRoot() const;
    platform::ui::GridLayoutGroup* GridLayout() const;
    storage::UltimatePrizeWindow* UltimatePrizeWindow() const;
    // The crate views of the drawn field, [x][y]; empty before ShowField and after ClearField.
    const std::vector<std::vector<StorageFieldElementView*>>& Elements() const { return elements_; }
    // A new prize view under root: the dynamite's or the bundle's, else a picture of the prize.
    platform::engine::GameObject* CreateRewardView(
        platform::engine::Transform& root, const std::optional<meta::StorageMiniGameRewardConfig>& prize);

protected:
    StorageMiniGameVisualisation(const StorageMiniGameVisualisation& other);
    void OnDestroy() override;

private:
    void InitializeField();
    void RedrawUltimatePrizeSection();
    platform::task::Task<> PlayFieldAppearAnimation();
    platform::task::Task<> PlayFieldDisappearAnimation();
    platform::task::Task<> PlayShowUnopenedRewardsAnimation();
    platform::task::Task<> IdleLoop(platform::task::CancellationToken token);
    platform::task::Task<> PlayBreakAndReveal(const ::tobrins::minigames::storage::OpenResult& result);
    platform::task::Task<> PlayShowElementAnimation(StorageFieldElementView& view);
    platform::task::Task<> PlayShowUltimateElementAnimation(StorageFieldElementView& view);
    void UnbindNewFieldButton();

    Timings timings_;
    Services services_;
    ::tobrins::minigames::storage::StorageMiniGame* game_ = nullptr;
    std::vector<std::vector<StorageFieldElementView*>> elements_;
    std::unique_ptr<platform::task::CancellationTokenSource> idle_;
    platform::reactive::Disposable jettonsRedraw_;
    platform::reactive::Disposable newFieldButton_;
    std::vector<platform::reactive::Disposable> elementClicks_;
};

}  // namespace tobrins::ui::window::minigames::storage
