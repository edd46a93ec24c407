#pragma once

namespace tobrins::config {
class CardsConfig;
}
namespace tobrins::promotions {
class CriteriaInfo;
}

namespace tobrins::balance {

class CardInfoProvider;

// The four scores of the player that the surprise's draw turns into points.
class SurpriseScores {
public:
    // The mode's cards config, filled anew in place on a reload.
    SurpriseScores(const promotions::CriteriaInfo& criteria, const CardInfoProvider& cards,
                   const config::CardsConfig& cardsConfig)
        : criteria_(criteria), cards_(cards), cardsConfig_(cardsConfig) {}

    double Gems() const;
    // Every legendary card ever collected, those spent on its levels included.
    double LegendaryRunes() const;
    // The average receipt of the purchases of the last seven days.
    double AveragePayment() const;
    double MagicPoints() const;

private:
    const promotions::CriteriaInfo& criteria_;
    const CardInfoProvider& cards_;
    const config::CardsConfig& cardsConfig_;
};

}  // namespace tobrins::balance
