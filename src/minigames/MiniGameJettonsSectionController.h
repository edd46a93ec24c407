#pragma once

#include "minigames/JettonsViewBasics.h"

namespace tobrins::balance {
class ILocaleInfo;
}

namespace tobrins::minigames {

class IMiniGame;

// The jettons section of the mini-game window: bound anew each time the game is drawn.
class MiniGameJettonsSectionController final : public JettonsViewBasics {
public:
    // main: the main game runs (not a live event).
    MiniGameJettonsSectionController(JettonsViewServices services, const balance::ILocaleInfo& locale,
                                     bool main);

    // Binds to the game's visualiser's jettons section, and the section's input to the game's.
    void Initialize(IMiniGame& game);

protected:
    ads::AdSource AdSource() const override { return ads::AdSource::MiniGame; }
    balance::DailyJettonsFeature DailyJettonsFeature() const override {
        return balance::DailyJettonsFeature::MiniGame;
    }
    platform::task::CancellationToken GetCancellationToken() const override;
    void UpdateJettonsCounter(IMiniGameJettonsSection& view) override;
    void OnBeforeJettonsAnimation() override;
    void OnAfterJettonsAnimation() override;

private:
    const balance::ILocaleInfo& locale_;
    bool main_;
    IMiniGame* game_ = nullptr;
};

}  // namespace tobrins::minigames
