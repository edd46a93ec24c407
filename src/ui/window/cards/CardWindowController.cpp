/*
 * Opens the cards window and fills it with card views over several frames. Show sorts the card
 * models, waits for the window, subscribes to its events and starts CreateCards without awaiting
 * it. CreateCards puts each view in the grid for its state, freezes the layouts once they have
 * settled, then either starts the endless visibility sweep or shows every view. Views and the
 * window are kept as plain pointers paired with weak references to their objects, and Window and
 * LiveCard check those before a pointer is used. Data events redraw the views in place, and
 * OnClose drops the sweep and the lists.
 */
#include "ui/window/cards/CardWindowController.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "balance/CardInfoProvider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ViewTemplate.h"
#include "platform/task/Waits.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "ui/window/WindowController.h"
#include "ui/window/cards/CardProvider.h"
#include "ui/window/cards/CardSectionProvider.h"
#include "ui/window/cards/CardWindowProvider.h"

namespace tobrins::ui::window::cards {

using balance::CardViewModel;
using LockingState = decltype(CardViewModel::State);

// Leaves services_ empty, which makes Show, card taps and redraws return without doing anything.
CardWindowController::CardWindowController() = default;

CardWindowController::CardWindowController(Services services) : services_(std::move(services)) {}

CardWindowController::~CardWindowController() {
    cardDataChanged_.Dispose();
}

// Partitions first, so that each half can be sorted by its own key. For example, A (locked, level
// 5), B (found, rarity 2), C (locked, level 3) and D (not found, rarity 1) become D, B, C, A.
// Found and not-found cards are mixed here; SectionFor separates them later.
std::vector<CardViewModel> CardWindowController::CreationOrder(std::vector<CardViewModel> all) {
    const auto locked = std::stable_partition(
        all.begin(), all.end(), [](const CardViewModel& card) { return card.State != LockingState::Locked; });
    std::stable_sort(all.begin(), locked, [](const CardViewModel& a, const CardViewModel& b) {
        return static_cast<int>(a.Rarity) < static_cast<int>(b.Rarity);
    });
    std::stable_sort(locked, all.end(), [](const CardViewModel& a, const CardViewModel& b) {
        return a.UnlockLevel < b.UnlockLevel;
    });
    return all;
}

// The plain pointer is handed out only while the window's object is alive. Callers that suspend
// must ask again afterwards, as the window may have gone in between.
CardWindowProvider* CardWindowController::Window() const {
    const auto object = windowObject_.lock();
    return object != nullptr && !object->IsDestroyed() ? cardWindowProvider_ : nullptr;
}

platform::task::Task<> CardWindowController::Show(WindowSource source) {
    if (!services_.has_value()) {
        co_return;
    }
    // The window keeps this controller: its subscriptions hold it until the view goes.
    const std::shared_ptr<CardWindowController> self = shared_from_this();
    const Services& services = *services_;
    std::vector<CardViewModel> all = services.cardInfo.GetAllCards();
    // The list is sorted before the window is requested, so the counts below and the creation
    // order come from the same snapshot of the cards.
    std::vector<CardViewModel> order = CreationOrder(std::move(all));
    const auto count = [&order](LockingState state) {
        return std::count_if(order.begin(), order.end(),
                             [state](const CardViewModel& card) { return card.State == state; });
    };
    const auto found = static_cast<std::int32_t>(count(LockingState::Found));

    CardWindowProvider* window = co_await services.windows.ShowWindowOfType<CardWindowProvider>(source);
    if (window == nullptr || window->IsDestroyed()) {
        co_return;
    }
    cardWindowProvider_ = window;
    windowObject_ = window->Owner().Weak();
    // Entries from an earlier opening point at that window's views, so they go before new ones are
    // made.
    cards_.clear();
    cardEntries_.clear();
    cardProvidersList_.clear();
    isFilled_ = false;

    // One model per card of the cards config.
    window->SetFoundCardsTotal(found, static_cast<std::int32_t>(order.size()));
    // A section without cards is hidden, title included.
    if (CardSectionProvider* section = window->LockedSection()) {
        section->SetActive(count(LockingState::Locked) > 0);
    }
    if (CardSectionProvider* section = window->NotFoundSection()) {
        section->SetActive(count(LockingState::NotFound) > 0);
    }
    if (CardSectionProvider* section = window->FoundSection()) {
        section->SetActive(found > 0);
    }

    platform::engine::GameObject& owner = window->Owner();
    window->CloseStream()
        .Subscribe([self](const WindowCloseReason& reason) { self->OnClose(reason); })
        .AddTo(owner);
    // Removes the handler of an earlier opening, so that one data change does not redraw twice.
    cardDataChanged_.Dispose();
    cardDataChanged_ =
        services.cardDataChanged.Subscribe([this](const platform::reactive::Unit&) { OnUpgradeSuccess(); });
    cardDataChanged_.AddTo(owner);
    // These handlers capture a plain this. They rely on the close handler above, which holds self
    // and is tied to the same owner.
    services.elixirRedraw.Subscribe([this](const platform::reactive::Unit&) { OnUpgradeSuccess(); })
        .AddTo(owner);
    services.upgradedCards.Subscribe([this](const std::string& id) { OnCardUpgradeSuccess(id); })
        .AddTo(owner);

    // The order is moved away here, so this must stay after the last use of count, which reads it
    // by reference. The task is kept in a member and not awaited, which lets Show complete while
    // views are still being made.
    creation_ = CreateCards(std::move(order), services.templates ? services.templates() : CardTemplates{});
}

// Both parameters are taken by value because the coroutine uses them after it has suspended, when
// the caller's own objects may be gone.
platform::task::Task<> CardWindowController::CreateCards(std::vector<CardViewModel> order,
                                                         CardTemplates templates) {
    CardWindowProvider* window = Window();
    if (window == nullptr) {
        co_return;
    }
    const platform::task::CancellationToken token = window->Owner().GetCancellationTokenOnDestroy();
    std::int32_t shown = 0;
    for (std::size_t i = 0; i < order.size(); ++i) {
        // The test comes before the increment: the eighth card sees shown at 7 and is enabled, the
        // ninth sees 8 and is disabled. From then on shown stays at 8.
        const bool disabled = shown > MaxVisibleCardsCount;
        if (shown <= MaxVisibleCardsCount) {
            ++shown;
        }
        CardProvider* card = InstantiateCard(&order[i], templates, disabled);
        // A null result is stored as well, which keeps both lists in step with the creation order.
        cardProvidersList_.push_back(card);
        cardEntries_.push_back(CardEntry{
            card, card != nullptr ? card->Owner().Weak() : std::weak_ptr<platform::engine::GameObject>()});
        // Yields after indices 0, 10, 20 and so on, so the first card gets a frame of its own and
        // later ones come in batches of ten.
        if (i % 10 == 0) {
            co_await platform::task::NextFrame(token);
        }
    }
    // Gives the layouts two more frames to place the last cards before they are switched off
    // below.
    co_await platform::task::NextFrame(token);
    co_await platform::task::NextFrame(token);
    window = Window();
    if (window == nullptr) {
        co_return;
    }
    // The laid-out positions stay as they are from here on.
    if (auto* fitter = window->ContentFitter()) {
        fitter->SetEnabled(false);
    }
    if (auto* group = window->VerticalGroup()) {
        group->SetEnabled(false);
    }
    for (CardSectionProvider* section :
         {window->FoundSection(), window->LockedSection(), window->NotFoundSection()}) {
        if (section != nullptr && section->Grid() != nullptr) {
            section->Grid()->SetEnabled(false);
        }
    }
    isFilled_ = true;
    if (cardProvidersList_.size() > SweepMinimumCards) {
        if (!window->IsClosed()) {
            // The sweep starts only after the positions are frozen, since it compares each card's
            // position with the window's edges.
            visibility_ = CardVisibilityUpdater();
        }
        co_return;
    }
    // Without the sweep nothing would show the ninth and tenth views: every view is shown.
    for (const CardEntry& entry : cardEntries_) {
        if (CardProvider* card = LiveCard(entry)) {
            card->UpdateVisibility(true);
        }
    }
}

CardProvider* CardWindowController::LiveCard(const CardEntry& entry) const {
    const auto object = entry.object.lock();
    return object != nullptr && !object->IsDestroyed() ? entry.view : nullptr;
}

// Runs until its task is dropped or the window's destruction cancels the token. The entry count is
// read once, so cardEntries_ must not shrink while the sweep can still resume.
platform::task::Task<> CardWindowController::CardVisibilityUpdater() {
    CardWindowProvider* window = Window();
    if (window == nullptr || cardEntries_.empty()) {
        co_return;
    }
    const platform::task::CancellationToken token = window->Owner().GetCancellationTokenOnDestroy();
    platform::ui::ScrollRect* scroll = window->ScrollRect();
    const std::size_t count = cardEntries_.size();
    CardProvider* first = LiveCard(cardEntries_.front());
    // One card's height serves for all of them as the margin; with no live first card the margin
    // is zero.
    const float h = first != nullptr ? first->Height() : 0.0f;
    while (true) {
        // A resting list gets one extra frame per pass. With 12 cards a pass takes four frames
        // while scrolling and five at rest.
        if (scroll != nullptr && std::abs(scroll->Velocity().y) < RestVelocity) {
            co_await platform::task::NextFrame(token);
        }
        // The edges are read each pass: the window may still be animating in when the sweep starts.
        const float topY = window->TopBorder();
        const float bottomY = window->BottomBorder();
        for (std::size_t i = 0; i < count; ++i) {
            if (CardProvider* card = LiveCard(cardEntries_[i])) {
                const float y = card->GetTransform().Position().y;
                // The margin is a full card height on both sides. With edges at 1000 and 0 and a
                // height of 200, cards from y = -200 to y = 1200 are shown, so a card appears
                // before it scrolls into view.
                card->UpdateVisibility(y - h <= topY && y + h >= bottomY);
            }
            // Index 0 always yields, so every pass suspends at least once and the endless loop
            // cannot block the frame.
            if (i % 3 == 0) {
                co_await platform::task::NextFrame(token);
            }
        }
    }
}

CardSectionProvider* CardWindowController::SectionFor(LockingState state) const {
    CardWindowProvider* window = Window();
    if (window == nullptr) {
        return nullptr;
    }
    switch (state) {
        case LockingState::Locked:
            return window->LockedSection();
        case LockingState::NotFound:
            return window->NotFoundSection();
        case LockingState::Found:
            return window->FoundSection();
    }
    return nullptr;
}

// The view is parented to the grid's object, where the layout places it and FitSection counts it.
// Every failure returns null before anything is recorded in cards_.
CardProvider* CardWindowController::InstantiateCard(const CardViewModel* model,
                                                    const CardTemplates& templates, bool disabled) {
    if (model == nullptr) {
        return nullptr;
    }
    CardSectionProvider* section = SectionFor(model->State);
    platform::ui::GridLayoutGroup* grid = section != nullptr ? section->Grid() : nullptr;
    if (grid == nullptr) {
        return nullptr;
    }
    CardProvider* card = CardProvider::MakeTemplate(templates.card, templates.sprites)
                             .InstantiateAs<CardProvider>(grid->Owner());
    if (card == nullptr) {
        return nullptr;
    }
    // Must follow the instantiation, because the height is worked out from the grid's current
    // children.
    CardWindowProvider::FitSection(*section);
    // A view made past the first eight waits hidden for the sweep to reach it.
    if (disabled) {
        card->UpdateVisibility(false);
    }
    // Keyed by id for redraws; if two models shared an id, the later view would take the entry.
    cards_[model->Id] = CardEntry{card, card->Owner().Weak()};
    card->UpdateVisuals(*model, disabled);
    // Locked cards get no click handler, so tapping one never opens the upgrade popup.
    if (model->State != LockingState::Locked) {
        card->CardClicked()
            .Subscribe([this](const std::string& id) { OnCardProviderClicked(id); })
            .AddTo(card->Owner());
    }
    return card;
}

void CardWindowController::OnCardProviderClicked(const std::string& cardId) {
    // Calling an empty std::function would throw, so an unset callback is checked for and the tap
    // ignored.
    if (services_.has_value() && services_->showCardUpgrade) {
        services_->showCardUpgrade(cardId);
    }
}

// The id is not used: one upgraded card redraws all the views.
void CardWindowController::OnCardUpgradeSuccess(const std::string&) {
    OnUpgradeSuccess();
}

void CardWindowController::OnUpgradeSuccess() {
    if (!services_.has_value()) {
        return;
    }
    // Goes through the views made so far, so it may run while creation is still under way. Each
    // model is fetched anew by id, but a view whose state has changed is not moved to another
    // section.
    for (const auto& [id, entry] : cards_) {
        if (CardProvider* card = LiveCard(entry)) {
            card->UpdateVisuals(services_->cardInfo.GetCardViewModel(id), false);
        }
    }
}

void CardWindowController::OnClose(WindowCloseReason) {
    cardDataChanged_.Dispose();
    // The sweep's task is dropped before the lists are cleared, as it indexes cardEntries_ up to a
    // count taken at its start.
    visibility_ = platform::task::Task<>();
    cardProvidersList_.clear();
    cardEntries_.clear();
}

}  // namespace tobrins::ui::window::cards
