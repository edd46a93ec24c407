/*
 * Computes the surprise's player scores as doubles: three are read straight from the player's
 * criteria, and the rune score is summed over the legendary cards.
 */
#include "balance/SurpriseScores.h"

#include "balance/CardInfoProvider.h"
#include "config/CardsConfig.h"
#include "promotions/CriteriaInfo.h"

namespace tobrins::balance {

double SurpriseScores::Gems() const {
    return criteria_.GetValue(config::Criteria::PlayerGems, 0);
}

double SurpriseScores::LegendaryRunes() const {
    // Summing as BigInteger and converting once at the end keeps the additions exact; with no
    // legendary cards the score is 0.
    platform::numeric::BigInteger total(0);
    for (const config::CardConfig& card : cardsConfig_.GetCardsByRarity(common::RarityType::Legendary)) {
        total += cards_.GetCardsTotal(card);
    }
    return total.ToDouble();
}

double SurpriseScores::AveragePayment() const {
    return criteria_.GetValue(config::Criteria::AverageReceiptByDays, 7);
}

double SurpriseScores::MagicPoints() const {
    return criteria_.GetValue(config::Criteria::MagicPoints, 0);
}

}  // namespace tobrins::balance
