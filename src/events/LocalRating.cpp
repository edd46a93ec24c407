/*
 * Ranks the player by comparing their crowns with what each rival's formula gives for the minutes
 * played. Rating and Placement each run Compute afresh, and Compute takes the compiled formulas
 * from Rivals. Only those formulas and a log flag are kept between calls, so a change in crowns or
 * minutes shows at the next call.
 */
#include "events/LocalRating.h"

#include <algorithm>
#include <exception>
#include <utility>
#include <vector>

#include "config/EventRatingConfig.h"
#include "platform/log/Logger.h"

namespace tobrins::events {

using platform::numeric::BigInteger;

LocalRating::LocalRating(Reads reads) : reads_(std::move(reads)) {}

const std::map<std::int32_t, LocalRating::CrownsByMinutes>* LocalRating::Rivals() const {
    std::shared_ptr<const config::EventRatingConfig> table =
        reads_.RatingTable ? reads_.RatingTable() : nullptr;
    if (table == nullptr || !reads_.ParseFormula) {
        return nullptr;
    }
    // Tables are told apart by pointer, not by content. Holding the shared pointer keeps the old
    // table's address from being reused by a new one.
    if (table == compiledTable_) {
        return &rivals_;
    }
    // Compiled into a local map, so a formula that throws halfway leaves the kept table and its
    // rivals matching.
    std::map<std::int32_t, CrownsByMinutes> rivals;
    try {
        for (const auto& [place, formula] : *table) {
            rivals.insert_or_assign(place, reads_.ParseFormula(formula));
        }
    } catch (const std::exception& error) {
        // One error line per run of failures; a later successful compile arms it again.
        if (!brokenTableLogged_) {
            brokenTableLogged_ = true;
            platform::log::Logger::Error(
                "EventRatingService> The event's rating table cannot be read; the rating shows no place: {}",
                error.what());
        }
        return nullptr;
    }
    brokenTableLogged_ = false;
    compiledTable_ = std::move(table);
    rivals_ = std::move(rivals);
    return &rivals_;
}

std::optional<LocalRating::Standing> LocalRating::Compute() const {
    const std::map<std::int32_t, CrownsByMinutes>* rivals = Rivals();
    if (rivals == nullptr) {
        return std::nullopt;
    }
    const BigInteger crowns = reads_.PlayerCrowns ? reads_.PlayerCrowns() : BigInteger(0);
    const double minutes =
        reads_.MinutesInEvent ? static_cast<double>(std::max<std::int64_t>(reads_.MinutesInEvent(), 0)) : 0.0;
    Standing standing;
    std::optional<BigInteger> above;
    // Places are walked from best to worst. With rivals at 100, 60 and 40 crowns, a player with 50
    // passes two, stops at place 3 and needs 10 to ascend; with 30 they end at place 4, last.
    for (const auto& [place, rivalCrowns] : *rivals) {
        // A rival whose formula throws keeps 0 crowns, so any player with 0 or more takes that
        // place.
        BigInteger theirs(0);
        try {
            theirs = rivalCrowns(minutes);
        } catch (const std::exception& error) {
            platform::log::Logger::Warning("EventRatingService> The rival at place {} has no crowns: {}",
                                           place, error.what());
        }
        // Equal crowns share the better place.
        if (crowns >= theirs) {
            standing.Place = place;
            break;
        }
        above = theirs;
        standing.Place = place + 1;
    }
    if (rivals->empty()) {
        standing.Place = 1;
    }
    standing.IsLast = rivals->empty() || standing.Place > rivals->rbegin()->first;
    if (above.has_value()) {
        standing.CrownsToAscend = *above - crowns;
    }
    return standing;
}

RatingData LocalRating::Rating() const {
    const std::optional<Standing> standing = Compute();
    if (!standing.has_value()) {
        return RatingData::Initial();
    }
    return RatingData{RatingState::Ok, standing->Place};
}

std::optional<EventPlacementData> LocalRating::Placement() const {
    const std::optional<Standing> standing = Compute();
    if (!standing.has_value()) {
        return std::nullopt;
    }
    std::vector<std::int32_t> brackets = reads_.Brackets ? reads_.Brackets() : std::vector<std::int32_t>{};
    std::sort(brackets.begin(), brackets.end());
    EventPlacementData placement;
    // The first threshold not below the place: with brackets 1, 3 and 10, place 4 gives 10 and
    // place 11 gives 0.
    const auto bracket = std::lower_bound(brackets.begin(), brackets.end(), standing->Place);
    placement.Placement = bracket != brackets.end() ? *bracket : 0;
    placement.IsRatingReady = true;
    placement.IsLastInRating = standing->IsLast;
    if (standing->CrownsToAscend.has_value()) {
        placement.NeededCrownsToAscend = standing->CrownsToAscend->ToString();
    }
    return placement;
}

}  // namespace tobrins::events
