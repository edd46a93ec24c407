/*
 * Adds the current mini-game's price and input blocking to the shared jettons section. Initialize
 * stores the game, binds the base class to the section of the game's visualiser and forwards the
 * game's block requests to that section. Each counter update then compares the balance with the
 * game's cost to choose the label and the button wiggle.
 */
#include "minigames/MiniGameJettonsSectionController.h"

#include "balance/DailyJettonsInfoService.h"
#include "balance/ILocaleInfo.h"
#include "common/BigIntExtensions.h"
#include "minigames/IMiniGame.h"
#include "minigames/IMiniGameJettonsSection.h"
#include "minigames/IMiniGameVisualiser.h"
#include "userdata/IJettonsResourceProvider.h"

namespace tobrins::minigames {

MiniGameJettonsSectionController::MiniGameJettonsSectionController(JettonsViewServices services,
                                                                   const balance::ILocaleInfo& locale,
                                                                   bool main)
    : JettonsViewBasics(std::move(services)), locale_(locale), main_(main) {}

void MiniGameJettonsSectionController::Initialize(IMiniGame& game) {
    // Set before the base Initialize, whose first draw reaches UpdateJettonsCounter below and
    // reads the cost from this game.
    game_ = &game;
    IMiniGameVisualiser* visualiser = game.Visualiser();
    if (visualiser == nullptr) {
        return;
    }
    IMiniGameJettonsSection& section = visualiser->JettonsSection();
    JettonsViewBasics::Initialize(section);
    // Added after the base Initialize, which clears this list. The lambda holds a reference to the
    // section, and the list is cleared when the view's DestroyToken is cancelled.
    ViewSubscriptions().Add(
        game.NeedsInputBlock().Subscribe([&section](bool blocked) { section.SetNeedsInputBlock(blocked); }));
}

platform::task::CancellationToken MiniGameJettonsSectionController::GetCancellationToken() const {
    return View() != nullptr ? View()->DestroyToken() : platform::task::CancellationToken::None();
}

void MiniGameJettonsSectionController::UpdateJettonsCounter(IMiniGameJettonsSection& view) {
    JettonsViewBasics::UpdateJettonsCounter(view);
    if (game_ == nullptr || Services().Jettons == nullptr) {
        return;
    }
    const platform::numeric::BigInteger cost = game_->Cost();
    view.SetJettonsCost(common::BigIntExtensions::ToReadable(cost));
    // A balance equal to the cost is enough: at a cost of 10, 10 jettons pass and 9 do not.
    const bool notEnough = Services().Jettons->JettonReadOnly().Value() < cost;
    const char* key =
        notEnough ? (main_ ? "MiniGameWindowNew_JettonsCounter_NotEnough"
                           : "EventMiniGameWindowNew_JettonsCounter_NotEnough")
                  : (main_ ? "MiniGameWindowNew_JettonsCounter" : "EventMiniGameWindow_JettonsCounter");
    view.SetJettonsCountKey(locale_.GetKey(key));
    const balance::DailyJettonsInfoService* daily = Services().DailyJettons;
    // The wiggle draws attention to an ad refill, so it needs a shortage, no waiting free reward
    // and an ad reward left.
    if (notEnough && daily != nullptr && !daily->HasFreeReward() && daily->HasAdsReward()) {
        view.PlayButtonWiggleAnimation();
    } else {
        view.StopButtonWiggleAnimation();
    }
}

void MiniGameJettonsSectionController::OnBeforeJettonsAnimation() {
    if (game_ != nullptr) {
        game_->SetIsInputBlocked(true);
    }
}

void MiniGameJettonsSectionController::OnAfterJettonsAnimation() {
    if (game_ != nullptr) {
        game_->SetIsInputBlocked(false);
    }
}

}  // namespace tobrins::minigames
