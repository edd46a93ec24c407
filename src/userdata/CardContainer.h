#pragma once

#include "platform/reflect/ExternType.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/json/OrderedMap.h"
#include "platform/numeric/BigInteger.h"
#include "platform/reactive/Event.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/reactive/Unit.h"
#include "platform/reflect/TypeBuilder.h"
#include "userdata/CardResource.h"
#include "userdata/EntrySubscriptions.h"

namespace tobrins::config {
class CardsConfig;
}

namespace tobrins::userdata {

// The cards of a mode by card id, in the order they were added. Saved as an array of
// {"Key": id, "Value": card} objects.
//
// The container turns the changes of the cards that an integrity check kept into its own
// streams and handlers. Those live as long as the container object; a reload that reads the
// record anew builds a new container, so holders subscribe again then. Handlers can be added
// through a const container too: the mode container hands the cards out read-only.
class CardContainer {
public:
    using Map = platform::json::OrderedMap<std::string, CardResource>;
    using DataChangedHandlers = platform::reactive::Event<>;
    // (card id, amount, source)
    using ValueAddedHandlers =
        platform::reactive::Event<std::string, platform::numeric::BigInteger, std::string>;

    CardContainer() = default;
    // The moved-from container is left empty and usable.
    CardContainer(CardContainer&& other);
    CardContainer& operator=(CardContainer&& other);

    Map& Cards() { return cards_; }
    const Map& Cards() const { return cards_; }
    bool ContainsKey(const std::string& id) const { return cards_.contains(id); }
    // Throws std::out_of_range for an unknown id: callers make sure the card exists first.
    const CardResource& operator[](const std::string& id) const { return cards_.at(id); }
    std::vector<std::string> Keys() const;
    std::vector<const IReadOnlyResourceWithLevel*> Values() const;

    // Brings the cards in line with the mode's cards config, in two steps: every configured card
    // gets an entry (locked, level -1, when new); then every entry the config knows is subscribed
    // (once, however often this runs), and every other one is dropped, leaving its id in
    // removedCards, once, when the card had been found (level above 0).
    void CheckCardsIntegrity(const config::CardsConfig& cardsConfig, std::vector<std::string>& removedCards);

    // The card; an absent one is stored locked (level -1), without subscriptions.
    CardResource& GetItemSafe(const std::string& id);
    // Copies of a card the player receives: a card not found yet is found with them. Throws
    // std::out_of_range for an unknown id. The value-added handlers run also for an amount of 0.
    void AddValueToCard(const std::string& id, const platform::numeric::BigInteger& amount,
                        const std::string& source);
    // A locked card becomes unlocked but not found (level 0); an absent one is made first.
    void TryUnlockCard(const std::string& id);
    // Marks that the player has seen the card's info; the data-changed handlers run when it was
    // not marked yet.
    void SetInfoShowed(const std::string& id);

    // The ids the predicate accepts, in map order.
    std::vector<std::string> GetCardsId(
        const std::function<bool(const std::string&, const CardResource&)>& predicate) const;
    // The ids of the cards that are not locked.
    std::vector<std::string> GetUnlockedCards() const;

    // The id of a kept card after each assignment of its level.
    platform::reactive::Observable<std::string> CardLevelChanged() const;
    // Run when the value or the level of a kept card changes and when SetInfoShowed marks a card.
    DataChangedHandlers::Token AddCardDataChanged(DataChangedHandlers::Handler handler) const;
    bool RemoveCardDataChanged(DataChangedHandlers::Token token) const;
    // The data-changed handlers as a stream: subscribing adds a handler, disposing removes it.
    platform::reactive::Observable<platform::reactive::Unit> CardDataChangedStream() const;
    ValueAddedHandlers::Token AddCardValueAdded(ValueAddedHandlers::Handler handler) const;
    bool RemoveCardValueAdded(ValueAddedHandlers::Token token) const;

    static void Describe(platform::reflect::TypeBuilder<CardContainer>& type);

private:
    // Shared with the streams handed out, which may outlive the container.
    struct Hub {
        platform::reactive::Subject<std::string> cardLevelChanged;
        DataChangedHandlers cardDataChanged;
        ValueAddedHandlers cardValueAdded;
        EntrySubscriptions<std::string> subscriptions;
    };

    void Subscribe(const std::string& id, CardResource& card);

    Map cards_;
    std::shared_ptr<Hub> hub_ = std::make_shared<Hub>();
};

}  // namespace tobrins::userdata

TOBRINS_REFLECT_EXTERN(tobrins::userdata::CardContainer)
