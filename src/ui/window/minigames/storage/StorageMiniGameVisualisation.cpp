/*
 * Draws the storage mini game's field and plays its animations in step with the game's state.
 * ShowField stores the game, copies the hidden crate template into a grid, binds taps, redraws,
 * lets the crates appear and then starts the idle loop. Taps go to the game, and the Play methods
 * show the results as awaited sequences. elements_, indexed by column and then row like the field,
 * is shared by nearly all of them, so it must not be rebuilt while one is running. SetServices has
 * to come before ShowField, and ClearField removes the crates.
 */
#include "ui/window/minigames/storage/StorageMiniGameVisualisation.h"

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>

#include "common/SoundType.h"
#include "common/UILocale.h"
#include "config/UniversalRewardType.h"
#include "field/view/AudioSystem.h"
#include "field/view/ISoundController.h"
#include "meta/minigames/StorageMiniGameBundle.h"
#include "minigames/storage/StorageMiniGame.h"
#include "platform/device/RandomSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ViewTemplateRegistry.h"
#include "platform/task/OperationCanceledException.h"
#include "platform/task/Waits.h"
#include "platform/task/WhenAll.h"
#include "platform/time/FrameClock.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/common/ImageExtensions.h"
#include "ui/common/SimpleOrigin.h"
#include "ui/common/TutorialId.h"
#include "ui/window/minigames/JettonEmittersExtension.h"
#include "ui/window/minigames/MiniGameJettonsSection.h"
#include "ui/window/minigames/storage/DynamiteBooster.h"
#include "ui/window/minigames/storage/SpriteRandomizer.h"
#include "ui/window/minigames/storage/StorageFieldElementView.h"
#include "ui/window/minigames/storage/StorageImageRewardView.h"
#include "ui/window/minigames/storage/StorageUltimatePrizeElementView.h"

namespace tobrins::ui::window::minigames::storage {
namespace {

using ::tobrins::minigames::storage::OpenResult;
using ::tobrins::minigames::storage::StorageMiniGameSound;

void StorageVisualisationSound(tobrins::common::SoundType sound) {
    // With no audio controller present the sound is simply skipped.
    if (field::view::IAudioController* audio = field::view::AudioSystem::Instance()) {
        audio->Sound().StopAndPlay(sound);
    }
}

void StorageVisualisationShow(platform::engine::GameObject* object, bool shown) {
    // Accepting null lets callers pass the result of a part lookup straight in.
    if (object != nullptr) {
        object->SetActive(shown);
    }
}

// Every child of the transform's object goes.
void StorageVisualisationClear(platform::engine::Transform& root) {
    platform::engine::GameObject* owner = root.Owner();
    if (owner == nullptr) {
        return;
    }
    for (platform::engine::GameObject* child : owner->Children()) {
        platform::engine::Destroy(*child);
    }
}

// A prize that is absent counts as no booster, so after a true result the optional can be
// dereferenced, as PlayOpenAnimations does.
bool StorageVisualisationIsBooster(const std::optional<meta::StorageMiniGameRewardConfig>& prize) {
    return prize.has_value() && (prize->RewardType == config::UniversalRewardType::Dynamite ||
                                 prize->RewardType == config::UniversalRewardType::DynamiteBundle);
}

}  // namespace

// The child names created here and in the nested builders are the paths used by the lookups below,
// such as "Elements" and "Templates/Element"; change them together.
StorageMiniGameVisualisation& StorageMiniGameVisualisation::Build(platform::engine::GameObject& root) {
    platform::ui::RectTransform::Of(root).StretchToParent();
    MiniGameJettonsSection::Build(root);
    StorageUltimatePrizeElementView::Build(root);

    // The crates fill the rest from the top, a column per first index of the field.
    platform::engine::GameObject& elements = root.CreateChild("Elements");
    auto& rect = platform::ui::RectTransform::Of(elements);
    // Stretched over the parent with the pivot on the top edge, the area starts 740 units down and
    // is 760 shorter than the parent, which leaves 20 at the bottom, and 20 on each side. In a
    // parent 1920 high it is 1160 tall and runs from 740 to 1900.
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect.SetPivot({0.5f, 1.0f});
    rect.SetSizeDelta({-40.0f, -760.0f});
    rect.SetAnchoredPosition({0.0f, -740.0f});
    elements.AddComponent<common::TutorialId>(std::string(GridTutorialId));
    auto& grid = elements.AddComponent<platform::ui::GridLayoutGroup>();
    grid.SetCellSize({CellSize, CellSize});
    grid.SetSpacing({CellSpacing, CellSpacing});
    grid.SetStartCorner(platform::ui::GridLayoutGroup::Corner::UpperLeft);
    // Filled down each column first: the view [i][j] stands in column i, row j.
    grid.SetStartAxis(platform::ui::GridLayoutGroup::Axis::Vertical);
    grid.SetChildAlignment(platform::ui::TextAnchor::UpperCenter);
    grid.SetConstraint(platform::ui::GridLayoutGroup::Constraint::FixedColumnCount);
    // A starting value only: ShowField replaces it with the column count of the game's field.
    grid.SetConstraintCount(4);

    platform::engine::GameObject& templates = root.CreateChild("Templates");
    StorageFieldElementView::Build(templates);
    // Being inactive hides the crate inside; copies are placed under "Elements", outside this
    // branch.
    templates.SetActive(false);

    UltimatePrizeWindow::Build(root);
    return root.AddComponent<StorageMiniGameVisualisation>();
}

StorageMiniGameVisualisation::StorageMiniGameVisualisation() = default;
StorageMiniGameVisualisation::~StorageMiniGameVisualisation() = default;

// Only the timings are copied. The game, services, crates and subscriptions belong to one
// instance, so a copy needs its own SetServices and ShowField.
StorageMiniGameVisualisation::StorageMiniGameVisualisation(const StorageMiniGameVisualisation& other)
    : platform::engine::Behaviour(other), IStorageMiniGameVisualiser(other), timings_(other.timings_) {}

std::unique_ptr<platform::engine::Behaviour> StorageMiniGameVisualisation::Clone() const {
    // The plain new is needed because std::make_unique cannot call a constructor that is not
    // public.
    return std::unique_ptr<StorageMiniGameVisualisation>(new StorageMiniGameVisualisation(*this));
}

void StorageMiniGameVisualisation::SetServices(Services services) {
    services_ = std::move(services);
    // The jettons section needs the emitter controller as well, so it is handed on here; the other
    // services are read from services_ at the time of use.
    if (MiniGameJettonsSection* section = Section()) {
        section->SetEmitterController(services_.Emitters);
    }
}

// The subscriptions capture this, so all of them are dropped before the object goes. Clearing
// game_ also matters to sequences still suspended: those that test it again after a wait stop
// using the game.
void StorageMiniGameVisualisation::OnDestroy() {
    jettonsRedraw_.Dispose();
    newFieldButton_.Dispose();
    for (platform::reactive::Disposable& click : elementClicks_) {
        click.Dispose();
    }
    if (idle_ != nullptr) {
        idle_->Cancel();
    }
    game_ = nullptr;
}

MiniGameJettonsSection* StorageMiniGameVisualisation::Section() const {
    platform::engine::GameObject* section = Owner().FindChild("JettonsSection");
    return section != nullptr ? section->GetComponent<MiniGameJettonsSection>() : nullptr;
}

::tobrins::minigames::IMiniGameJettonsSection& StorageMiniGameVisualisation::JettonsSection() {
    MiniGameJettonsSection* section = Section();
    if (section == nullptr) {
        // The caller gets a reference, which cannot express a missing section, so this lookup
        // throws where the others return nullptr.
        throw std::logic_error("StorageMiniGameVisualisation: the template has no jettons section");
    }
    return *section;
}

// This is the hidden template to copy from, not a crate of the field; those are in elements_.
StorageFieldElementView* StorageMiniGameVisualisation::ElementView() const {
    platform::engine::GameObject* element = Owner().FindChild("Templates/Element");
    return element != nullptr ? element->GetComponent<StorageFieldElementView>() : nullptr;
}

StorageUltimatePrizeElementView* StorageMiniGameVisualisation::UltimatePrizeElementView() const {
    platform::engine::GameObject* element = Owner().FindChild("UltimatePrize");
    return element != nullptr ? element->GetComponent<StorageUltimatePrizeElementView>() : nullptr;
}

platform::engine::Transform* StorageMiniGameVisualisation::ElementsRoot() const {
    platform::engine::GameObject* elements = Owner().FindChild("Elements");
    return elements != nullptr ? &elements->GetTransform() : nullptr;
}

platform::ui::GridLayoutGroup* StorageMiniGameVisualisation::GridLayout() const {
    platform::engine::GameObject* elements = Owner().FindChild("Elements");
    return elements != nullptr ? elements->GetComponent<platform::ui::GridLayoutGroup>() : nullptr;
}

storage::UltimatePrizeWindow* StorageMiniGameVisualisation::UltimatePrizeWindow() const {
    platform::engine::GameObject* window = Owner().FindChild("UltimatePrizeWindow");
    return window != nullptr ? window->GetComponent<storage::UltimatePrizeWindow>() : nullptr;
}

// Completes when the crates have appeared; the idle loop started at the end goes on by itself
// until it is cancelled.
platform::task::Task<> StorageMiniGameVisualisation::ShowField(
    ::tobrins::minigames::storage::StorageMiniGame& game) {
    // Kept as a plain pointer, not owned: the game has to stay alive until another one is shown or
    // this view is destroyed.
    game_ = &game;
    const auto [columns, rows] = game.GetFieldDimensions();
    static_cast<void>(rows);
    if (platform::ui::GridLayoutGroup* grid = GridLayout()) {
        // The grid fills downwards, so with 5 columns and 6 rows the first six crates form column
        // 0, the next six column 1, and so on.
        grid->SetConstraintCount(columns);
    }
    // The loop of the former field is stopped before its source is replaced; two loops at once
    // would take each frame's time off the crates' timers twice.
    if (idle_ != nullptr) {
        idle_->Cancel();
    }
    idle_ = std::make_unique<platform::task::CancellationTokenSource>();
    InitializeField();
    UnbindNewFieldButton();
    if (StorageUltimatePrizeElementView* ultimate = UltimatePrizeElementView()) {
        if (platform::ui::Button* button = ultimate->ActiveNewFieldButton()) {
            newFieldButton_ = button->OnClick().Subscribe([this](const platform::reactive::Unit&) {
                // The game is read at the tap, not captured, so a view that has let go of its game
                // ignores the button.
                if (game_ != nullptr) {
                    game_->OnNewFieldButtonClicked().Forget();
                }
            });
        }
    }
    // One redraw per change of the jettons: a field drawn again replaces the subscription of the
    // field before it instead of adding a second.
    jettonsRedraw_.Dispose();
    if (services_.JettonsRedraw) {
        jettonsRedraw_ =
            services_.JettonsRedraw->Subscribe([this](const platform::reactive::Unit&) { Redraw(); });
    }
    // The crates are still fully transparent here, so their state is in place before the first one
    // is seen.
    Redraw();
    platform::task::Task<> appearing = PlayFieldAppearAnimation();
    co_await appearing;
    // The loop stops on whichever comes first: the view's destruction or the cancelling of idle_
    // by ClearField, PlayFieldEnd or another ShowField. It starts only after the appearing has
    // ended, because PlayClip waits for any clip on the crate and a twitch could hold it up.
    platform::task::CancellationTokenSource linked =
        platform::task::CancellationTokenSource::CreateLinkedTokenSource(GetCancellationTokenOnDestroy(),
                                                                         idle_->Token());
    IdleLoop(linked.Token()).Forget();
}

// Drops the former listeners and view pointers, then creates a crate per cell. The objects of an
// earlier field are not destroyed here; that is the work of ClearField, which should come first.
void StorageMiniGameVisualisation::InitializeField() {
    for (platform::reactive::Disposable& click : elementClicks_) {
        click.Dispose();
    }
    elementClicks_.clear();
    elements_.clear();
    StorageFieldElementView* element = ElementView();
    platform::engine::Transform* root = ElementsRoot();
    // Tested after the lists are emptied, so when something is missing the field is empty and the
    // loops over elements_ have nothing to visit.
    if (game_ == nullptr || element == nullptr || root == nullptr || root->Owner() == nullptr) {
        return;
    }
    const auto [columns, rows] = game_->GetFieldDimensions();
    platform::device::RandomSource& random = platform::device::RandomSource::Current();
    // The clamp keeps a negative count from turning into a huge unsigned size.
    elements_.assign(static_cast<std::size_t>(std::max(0, columns)), {});
    for (std::int32_t i = 0; i < columns; ++i) {
        for (std::int32_t j = 0; j < rows; ++j) {
            // The creation order has to match the grid's downward filling. In a field of 4 columns
            // and 5 rows, view [1][0] is the sixth child and so stands at the top of the second
            // column.
            StorageFieldElementView* view = platform::engine::Instantiate(*element, *root->Owner());
            // A null result is stored too, so that j remains the row number for the crates after
            // it; the other loops skip such entries.
            elements_[static_cast<std::size_t>(i)].push_back(view);
            if (view == nullptr) {
                continue;
            }
            // The coordinates are what a tap will report, so they are set before anyone listens.
            view->SetCoordinates(i, j);
            elementClicks_.push_back(
                view->Click().Subscribe([this](const IStorageFieldElement::Position& cell) {
                    if (game_ != nullptr) {
                        game_->OnElementClicked(cell.first, cell.second).Forget();
                    }
                }));
            if (SpriteRandomizer* randomizer = view->SpriteRandomizer()) {
                randomizer->Randomize(random);
            }
            if (platform::ui::CanvasGroup* group = view->CanvasGroup()) {
                // Hidden by alpha while the object stays active; PlayFieldAppearAnimation raises
                // it to 1 when the column's turn comes.
                group->SetAlpha(0.0f);
            }
            // The copy constructor hands each crate the template's idle data, so without this
            // reset they would all start from the same values.
            view->RandomIdleAnimationData().Reset(random);
            // The sparkles stay off until the idle loop has asked the game whether the crate can
            // be broken.
            StorageVisualisationShow(view->ShineParticles(), false);
        }
    }
}

// Removes the crates and everything that refers to them, but keeps game_ and the redraw
// subscription.
void StorageMiniGameVisualisation::ClearField() {
    for (platform::reactive::Disposable& click : elementClicks_) {
        click.Dispose();
    }
    elementClicks_.clear();
    for (const auto& column : elements_) {
        for (StorageFieldElementView* view : column) {
            if (view != nullptr) {
                platform::engine::Destroy(view->Owner());
            }
        }
    }
    // Emptied as soon as the objects are destroyed, so that Redraw or the idle loop finds no
    // pointer to a crate that is gone.
    elements_.clear();
    UnbindNewFieldButton();
    if (idle_ != nullptr) {
        idle_->Cancel();
    }
}

void StorageMiniGameVisualisation::UnbindNewFieldButton() {
    newFieldButton_.Dispose();
}

// Runs when a field is shown and on every jettons change, so it has to give the same picture
// however often it is called. It sets the closed crate, the open crate, the glow and the text, and
// builds no prize views inside the crates.
void StorageMiniGameVisualisation::Redraw() {
    if (game_ == nullptr) {
        return;
    }
    RedrawUltimatePrizeSection();
    const auto& field = game_->Data().Field;
    for (std::size_t i = 0; i < elements_.size(); ++i) {
        for (std::size_t j = 0; j < elements_[i].size(); ++j) {
            StorageFieldElementView* view = elements_[i][j];
            if (view == nullptr) {
                continue;
            }
            // The indices of elements_ are the cell's coordinates, which holds because
            // InitializeField stores a place for every cell.
            const bool opened = field.IsOpen({static_cast<std::int32_t>(i), static_cast<std::int32_t>(j)});
            StorageVisualisationShow(view->NotOpenedImage(), !opened);
            StorageVisualisationShow(view->RewardDummy(), false);
            StorageVisualisationShow(view->GivenEffect(), true);
            if (tobrins::common::UILocale* info = view->Info()) {
                // The text component sits on the "Info" part itself, so its owner is the object to
                // hide.
                info->Owner().SetActive(false);
            }
        }
    }
}

void StorageMiniGameVisualisation::RedrawUltimatePrizeSection() {
    StorageUltimatePrizeElementView* ultimate = UltimatePrizeElementView();
    if (ultimate == nullptr || game_ == nullptr) {
        return;
    }
    // This one flag decides between the two looks: once the prize is collected, the checkmark, the
    // new field button and the taken section show and the other section hides.
    const bool collected = game_->Data().IsUltimatePrizeCollected;
    StorageVisualisationShow(ultimate->Checkmark(), collected);
    if (platform::ui::Button* button = ultimate->ActiveNewFieldButton()) {
        button->Owner().SetActive(collected);
    }
    StorageVisualisationShow(ultimate->TakenSection(), collected);
    StorageVisualisationShow(ultimate->NotTakenSection(), !collected);
    if (platform::engine::Transform* root = ultimate->RewardRoot()) {
        // The prize's view is created anew on each redraw, so the former one is removed first;
        // otherwise views would pile up in the slot.
        StorageVisualisationClear(*root);
        CreateRewardView(*root, game_->UltimateRewardConfig());
    }
    if (tobrins::common::UILocale* label = ultimate->PrizeInfoLabel()) {
        label->SetParams({game_->GetUltimatePrizeInfo(game_->UltimateRewardConfig())});
    }
}

// Returns nullptr when a service or the root's object is missing, and passes on whatever the
// registry returned otherwise, so callers must check. The new view is placed under root beside any
// earlier children.
platform::engine::GameObject* StorageMiniGameVisualisation::CreateRewardView(
    platform::engine::Transform& root, const std::optional<meta::StorageMiniGameRewardConfig>& prize) {
    if (services_.Templates == nullptr || services_.Bundle == nullptr || root.Owner() == nullptr) {
        return nullptr;
    }
    const meta::minigames::StorageMiniGameBundle& bundle = *services_.Bundle;
    const bool dynamite = prize.has_value() && prize->RewardType == config::UniversalRewardType::Dynamite;
    const bool bundleOfDynamite =
        prize.has_value() && prize->RewardType == config::UniversalRewardType::DynamiteBundle;
    // Dynamite takes DynamiteRewardView, DynamiteBundle takes DynamiteBundleView, and everything
    // else, an absent prize included, takes ImageRewardView.
    const std::string& key = dynamite
                                 ? bundle.DynamiteRewardView
                                 : (bundleOfDynamite ? bundle.DynamiteBundleView : bundle.ImageRewardView);
    platform::engine::GameObject* view = services_.Templates->Instantiate(key, *root.Owner());
    // The dynamite templates set their own sprite when built; only the plain picture needs an icon
    // from the game.
    if (view != nullptr && !dynamite && !bundleOfDynamite && game_ != nullptr) {
        if (auto* image = view->GetComponent<StorageImageRewardView>()) {
            image->SetIcon(game_->GetPrizeIconKey(prize));
        }
    }
    return view;
}

bool StorageMiniGameVisualisation::HasUltimatePrizeElement() const {
    StorageUltimatePrizeElementView* ultimate = UltimatePrizeElementView();
    // The canvas group is part of the condition because without it
    // SetUltimatePrizeElementInteractable has no effect.
    return ultimate != nullptr && ultimate->CanvasGroup() != nullptr;
}

void StorageMiniGameVisualisation::SetUltimatePrizeElementInteractable(bool value) {
    if (StorageUltimatePrizeElementView* ultimate = UltimatePrizeElementView()) {
        if (platform::ui::CanvasGroup* group = ultimate->CanvasGroup()) {
            group->SetInteractable(value);
        }
    }
}

void StorageMiniGameVisualisation::PlaySound(StorageMiniGameSound sound) {
    // Maps the game's sounds to the application's sound types; a value without a case plays
    // nothing.
    switch (sound) {
        case StorageMiniGameSound::JettonsNotEnough:
            StorageVisualisationSound(tobrins::common::SoundType::JettonsNotEnough);
            break;
        case StorageMiniGameSound::JettonsSpent:
            StorageVisualisationSound(tobrins::common::SoundType::JettonsSpent);
            break;
        case StorageMiniGameSound::StorageMiniGameTap:
            StorageVisualisationSound(tobrins::common::SoundType::StorageMiniGameTap);
            break;
        case StorageMiniGameSound::StorageMiniGameFieldRefresh:
            StorageVisualisationSound(tobrins::common::SoundType::StorageMiniGameFieldRefresh);
            break;
    }
}

platform::task::Task<> StorageMiniGameVisualisation::SendJettonsToElement(
    tobrins::common::Int2 position, platform::task::CancellationToken token) {
    MiniGameJettonsSection* section = Section();
    StorageFieldElementView* element = StorageElementAt(elements_, position);
    // A missing section or a cell without a crate ends the call at once, so the caller's sequence
    // continues without a flight.
    if (section == nullptr || element == nullptr) {
        co_return;
    }
    platform::task::Task<> flight =
        SendJettonEmitters(services_.Emitters, section->JettonCounterEmitterOrigin(), *element, token);
    co_await flight;
}

// Starts the columns one after another and lets their clips overlap. With 4 columns and a pause of
// d they start at 0, d, 2d and 3d; a last pause follows, and then the task waits for any clip
// still running. elements_ must keep its shape until then, as the loop walks it across the waits.
platform::task::Task<> StorageMiniGameVisualisation::PlayFieldAppearAnimation() {
    const platform::task::CancellationToken token = GetCancellationTokenOnDestroy();
    std::vector<platform::task::Task<>> appearing;
    for (const auto& column : elements_) {
        for (StorageFieldElementView* view : column) {
            if (view == nullptr) {
                continue;
            }
            if (platform::ui::CanvasGroup* group = view->CanvasGroup()) {
                // Raised just before the clip starts, as InitializeField left the crate
                // transparent.
                group->SetAlpha(1.0f);
            }
            appearing.push_back(view->PlayAppearAnimation());
        }
        // One pause per column, despite the name of the timing, since the outer list holds
        // columns.
        platform::task::Task<> pause = platform::task::Delay(timings_.RowAppearAnimationDuration, token);
        co_await pause;
    }
    platform::task::Task<> all = platform::task::WhenAll(std::move(appearing));
    co_await all;
}

platform::task::Task<> StorageMiniGameVisualisation::PlayFieldDisappearAnimation() {
    const platform::task::CancellationToken token = GetCancellationTokenOnDestroy();
    std::vector<platform::task::Task<>> disappearing;
    const auto columns = static_cast<std::int32_t>(elements_.size());
    for (std::int32_t step = 0; step < columns; ++step) {
        // With 4 columns the reversed order turns steps 0, 1, 2, 3 into columns 3, 2, 1, 0.
        const std::int32_t i = timings_.IsDisappearAnimationReversed ? columns - 1 - step : step;
        for (StorageFieldElementView* view : elements_[static_cast<std::size_t>(i)]) {
            if (view == nullptr) {
                continue;
            }
            if (platform::ui::CanvasGroup* group = view->CanvasGroup()) {
                // The crate is made fully opaque so that the clip starts from a visible one.
                group->SetAlpha(1.0f);
            }
            disappearing.push_back(view->PlayDisappearAnimation());
        }
        // The disappearing uses the same pause between columns as the appearing.
        platform::task::Task<> pause = platform::task::Delay(timings_.RowAppearAnimationDuration, token);
        co_await pause;
    }
    platform::task::Task<> all = platform::task::WhenAll(std::move(disappearing));
    co_await all;
}

// Makes one pass over the crates per frame, updating sparkles and twitches. ShowField starts it
// without awaiting it, so it ends through its token alone.
platform::task::Task<> StorageMiniGameVisualisation::IdleLoop(platform::task::CancellationToken token) {
    while (!token.IsCancellationRequested()) {
        // Without a game the pass is skipped but the loop keeps waiting for frames.
        if (game_ != nullptr) {
            const auto delta = static_cast<float>(platform::time::FrameClock::Current().DeltaTime());
            platform::device::RandomSource& random = platform::device::RandomSource::Current();
            for (std::size_t i = 0; i < elements_.size(); ++i) {
                for (std::size_t j = 0; j < elements_[i].size(); ++j) {
                    StorageFieldElementView* view = elements_[i][j];
                    if (view == nullptr) {
                        continue;
                    }
                    const bool breakable =
                        game_->IsBreakable({static_cast<std::int32_t>(i), static_cast<std::int32_t>(j)});
                    // Asked anew on each frame, so the sparkles follow the game's answer without
                    // needing a Redraw.
                    StorageVisualisationShow(view->ShineParticles(), breakable);
                    RandomIdleAnimationData& idle = view->RandomIdleAnimationData();
                    if (!breakable) {
                        view->StopStoneBreakableAnimation();
                    } else if (idle.IsTimerFired()) {
                        view->PlayStoneBreakableAnimation();
                        // Reset even if the twitch was skipped because another clip was playing;
                        // the crate then waits out a new interval instead of trying again on the
                        // next frame.
                        idle.Reset(random);
                    }
                    // Time is taken off whether or not the crate can be broken, and a timer reset
                    // on this pass already loses this frame's share.
                    idle.SubtractRemainingTime(delta);
                }
            }
        }
        platform::task::Task<> frame = platform::task::NextFrame(token);
        try {
            co_await frame;
        } catch (const platform::task::OperationCanceledException&) {
            co_return;
        }
    }
}

// Plays one move: the first result is revealed, then each booster in list order blows up and the
// crates it opened are revealed together. Say dynamite at (1,1) opens (0,1) and (2,1), and (2,1)
// holds dynamite too: (1,1) is revealed and blasts, both neighbours are revealed at once, and only
// then does (2,1) blast. Results that are neither first nor named in a BoosterOpened list are not
// revealed here.
platform::task::Task<> StorageMiniGameVisualisation::PlayOpenAnimations(
    const std::vector<OpenResult>& results) {
    if (results.empty()) {
        co_return;
    }
    // Copied: the game's list may go before the last step.
    const std::vector<OpenResult> steps = results;
    platform::task::Task<> first = PlayBreakAndReveal(steps.front());
    co_await first;
    for (const OpenResult& result : steps) {
        if (!StorageVisualisationIsBooster(result.RewardConfig)) {
            continue;
        }
        if (result.RewardConfig->RewardType == config::UniversalRewardType::Dynamite) {
            // A local of the coroutine, so it lives until the blast it started has been awaited.
            DynamiteBooster booster(elements_);
            platform::task::Task<> blast = booster.BlowUp(result.Position, result.BoosterExplosions);
            co_await blast;
        } else {
            DynamiteBundleBooster booster(elements_);
            platform::task::Task<> blast = booster.BlowUp(result.Position, result.BoosterExplosions);
            co_await blast;
        }
        std::vector<platform::task::Task<>> reveals;
        for (const tobrins::common::Int2 opened : result.BoosterOpened) {
            for (const OpenResult& other : steps) {
                // Only positions are listed, so the matching result is searched for. The break
                // keeps it to one reveal per listed cell, and a cell without a result is passed
                // over.
                if (other.Position == opened) {
                    reveals.push_back(PlayBreakAndReveal(other));
                    break;
                }
            }
        }
        // Waiting for all reveals means that a booster among them is already visible when its own
        // turn to blast comes.
        platform::task::Task<> all = platform::task::WhenAll(std::move(reveals));
        co_await all;
    }
}

// Prepares the prize under the closed crate, plays the break and then the fitting reveal. A cell
// without a crate, or a view without a game, completes at once.
platform::task::Task<> StorageMiniGameVisualisation::PlayBreakAndReveal(const OpenResult& result) {
    StorageFieldElementView* view = StorageElementAt(elements_, result.Position);
    if (view == nullptr || game_ == nullptr) {
        co_return;
    }
    // Taken as copies before the first wait, so nothing after it depends on the referenced result.
    const std::optional<meta::StorageMiniGameRewardConfig> prize = result.RewardConfig;
    const bool ultimate = result.IsUltimate;
    if (tobrins::common::UILocale* info = view->Info()) {
        info->SetParams({game_->GetPrizeInfo(prize)});
    }
    if (platform::engine::Transform* root = view->RewardRoot()) {
        // Created before the break clip: "RewardRoot" lies behind the closed crate, so the prize
        // is covered until the reveal hides that picture.
        platform::engine::GameObject* reward = CreateRewardView(*root, prize);
        // Also set when no view was made, so the crate does not keep a pointer to an earlier one.
        view->SetRewardView(reward != nullptr ? reward->GetComponent<IStorageRewardView>() : nullptr);
    }
    platform::task::Task<> breaking = view->PlayBreakAnimation();
    co_await breaking;
    if (ultimate) {
        platform::task::Task<> showing = PlayShowUltimateElementAnimation(*view);
        co_await showing;
    } else {
        platform::task::Task<> showing = PlayShowElementAnimation(*view);
        co_await showing;
    }
}

platform::task::Task<> StorageMiniGameVisualisation::PlayShowElementAnimation(StorageFieldElementView& view) {
    // All parts are switched before the clip starts, so the motion already shows the open crate
    // with its prize.
    StorageVisualisationShow(view.RewardDummy(), true);
    StorageVisualisationShow(view.GivenEffect(), true);
    for (platform::engine::GameObject* effect : view.UltimatePrizeEffects()) {
        effect->SetActive(false);
    }
    StorageVisualisationShow(view.NotOpenedImage(), false);
    if (tobrins::common::UILocale* info = view.Info()) {
        info->Owner().SetActive(true);
    }
    StorageVisualisationSound(tobrins::common::SoundType::MiniGameOnRewardOpen);
    platform::task::Task<> showing = view.PlayShowRewardAnimation();
    co_await showing;
    platform::task::Task<> pause =
        platform::task::Delay(timings_.OpenElementShowDuration, view.GetCancellationTokenOnDestroy());
    co_await pause;
}

// The counterpart of PlayShowElementAnimation for the main prize: the ordinary glow goes off and
// the ultimate effects come on, with a sound and a pause of their own.
platform::task::Task<> StorageMiniGameVisualisation::PlayShowUltimateElementAnimation(
    StorageFieldElementView& view) {
    StorageVisualisationShow(view.RewardDummy(), true);
    StorageVisualisationShow(view.GivenEffect(), false);
    for (platform::engine::GameObject* effect : view.UltimatePrizeEffects()) {
        effect->SetActive(true);
    }
    StorageVisualisationShow(view.ShineParticles(), false);
    StorageVisualisationShow(view.NotOpenedImage(), false);
    if (tobrins::common::UILocale* info = view.Info()) {
        info->Owner().SetActive(true);
    }
    StorageVisualisationSound(tobrins::common::SoundType::MiniGameOnMainRewardOpen);
    platform::task::Task<> showing = view.PlayShowRewardAnimation();
    co_await showing;
    // Holds the opened prize in view, so a caller that shows the window next does not cover it at
    // once.
    platform::task::Task<> pause = platform::task::Delay(timings_.DelayBeforeUltimatePrizeWindowOpen,
                                                         view.GetCancellationTokenOnDestroy());
    co_await pause;
}

// Shows the window for a fixed time and hides it again; no tap is awaited here.
platform::task::Task<> StorageMiniGameVisualisation::ShowUltimatePrizeWindow() {
    storage::UltimatePrizeWindow* window = UltimatePrizeWindow();
    if (window == nullptr || game_ == nullptr) {
        co_return;
    }
    // The picture is set while the window is still hidden, so it opens with the right prize.
    if (platform::ui::Image* image = window->Image()) {
        ui::common::ImageExtensions::SetSpriteByName(*image,
                                                     game_->GetPrizeIconKey(game_->UltimateRewardConfig()));
    }
    // The window may be destroyed during the pause, so it is held weakly and checked before being
    // hidden.
    const std::weak_ptr<platform::engine::GameObject> shown = window->Owner().Weak();
    window->Owner().SetActive(true);
    platform::task::Task<> pause =
        platform::task::Delay(timings_.UltimatePrizeWindowShowDuration, GetCancellationTokenOnDestroy());
    co_await pause;
    if (const auto held = shown.lock(); held != nullptr && !held->IsDestroyed()) {
        held->SetActive(false);
    }
}

// Goes through the closed crates column by column and shows a prize in each. The clips overlap,
// since only a short delay separates their starts: 3 closed crates take three of those delays plus
// the final pause.
platform::task::Task<> StorageMiniGameVisualisation::PlayShowUnopenedRewardsAnimation() {
    const platform::task::CancellationToken token = GetCancellationTokenOnDestroy();
    if (game_ != nullptr) {
        const auto& field = game_->Data().Field;
        for (std::size_t i = 0; i < elements_.size(); ++i) {
            for (std::size_t j = 0; j < elements_[i].size(); ++j) {
                StorageFieldElementView* view = elements_[i][j];
                // game_ is tested again for each crate because OnDestroy may have cleared it
                // during a pause; the test stands before the use of field, which refers into that
                // game's data.
                if (view == nullptr || game_ == nullptr ||
                    field.IsOpen({static_cast<std::int32_t>(i), static_cast<std::int32_t>(j)})) {
                    continue;
                }
                // The prize is drawn for display only: the cell is not opened in the field here.
                const std::optional<meta::StorageMiniGameRewardConfig> prize = game_->GetRandomBasicPrize();
                if (SpriteRandomizer* randomizer = view->SpriteRandomizer()) {
                    randomizer->Stop();
                }
                StorageVisualisationShow(view->NotOpenedImage(), false);
                StorageVisualisationShow(view->RewardDummy(), true);
                StorageVisualisationShow(view->GivenEffect(), false);
                for (platform::engine::GameObject* effect : view->UltimatePrizeEffects()) {
                    effect->SetActive(false);
                }
                if (platform::engine::Transform* root = view->RewardRoot()) {
                    CreateRewardView(*root, prize);
                }
                if (tobrins::common::UILocale* info = view->Info()) {
                    info->Owner().SetActive(true);
                    info->SetParams({game_->GetPrizeInfo(prize)});
                }
                StorageVisualisationSound(tobrins::common::SoundType::StorageMiniGameNotOpenedReward);
                // Not awaited, so the next crate can start while this one is still moving.
                view->PlayShowRewardAnimation().Forget();
                platform::task::Task<> pause =
                    platform::task::Delay(timings_.DelayAfterStartRewardAnimationOnElement, token);
                co_await pause;
            }
        }
    }
    // Stands outside the game check, so the pause before the next field is kept even when there
    // was nothing to reveal.
    platform::task::Task<> pause = platform::task::Delay(timings_.DelayBeforeNewFieldShowed, token);
    co_await pause;
}

// Closes a field by revealing what was left and then letting the crates disappear. Their objects
// remain until ClearField is called.
platform::task::Task<> StorageMiniGameVisualisation::PlayFieldEnd() {
    if (idle_ != nullptr) {
        // The idle loop goes first: it would keep switching the sparkles and starting twitches on
        // crates that are being revealed.
        idle_->Cancel();
    }
    // Unbound before the animations, so a tap on the button cannot ask for another field while
    // this one is closing.
    UnbindNewFieldButton();
    platform::task::Task<> reveal = PlayShowUnopenedRewardsAnimation();
    co_await reveal;
    platform::task::Task<> disappearing = PlayFieldDisappearAnimation();
    co_await disappearing;
}

}  // namespace tobrins::ui::window::minigames::storage
