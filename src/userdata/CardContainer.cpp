/*
 * Holds a mode's cards by id, saves them as a list of key and value pairs, and reports their
 * changes. Loading fills the map; CheckCardsIntegrity then matches it to the config and hooks up
 * the cards that stay. Streams and handler lists live in a shared hub, to which callbacks hold
 * weak pointers, so a subscription can outlive the container without keeping the hub alive. Moving
 * a container moves its hub along, and with it the subscribers.
 */
#include "userdata/CardContainer.h"

#include "platform/reflect/InstantiateType.h"

#include <algorithm>
#include <utility>

#include "config/CardsConfig.h"
#include "platform/json/Json.h"
#include "platform/json/JsonAttributes.h"
#include "platform/log/Logger.h"
#include "platform/reactive/Disposable.h"

namespace tobrins::userdata {
namespace {

namespace json = platform::json;
namespace reactive = platform::reactive;

const platform::log::FeatureLog& CardContainerLog() {
    static const platform::log::FeatureLog log("Cards");
    return log;
}

// Produces a list such as [{"Key": "a", "Value": {...}}], the shape that Read expects back.
json::Value Write(const CardContainer& container) {
    json::Value items = json::Value::MakeArray();
    for (const auto& [id, card] : container.Cards()) {
        json::Value entry = json::Value::MakeObject();
        entry.Set("Key", json::Value(id));
        entry.Set("Value", json::ToDom(card));
        items.Push(std::move(entry));
    }
    return items;
}

// A broken entry is skipped with a warning rather than failing the whole record: the record also
// holds the mode's coins and elixir.
void Read(const json::Value& document, CardContainer& container) {
    if (document.IsNull()) {
        return;
    }
    if (!document.IsArray()) {
        CardContainerLog().Warning("the saved cards are not a list; they are read as none");
        return;
    }
    for (const json::Value& entry : document.Items()) {
        const json::Value* key = entry.IsObject() ? entry.Find("Key") : nullptr;
        if (key == nullptr || !key->IsString()) {
            CardContainerLog().Warning("a saved card without a text \"Key\" is skipped");
            continue;
        }
        // Entries are added to what the container already holds, so an id that is present before
        // the read also counts as a duplicate.
        auto [position, added] = container.Cards().try_emplace(key->AsString());
        if (!added) {
            CardContainerLog().Warning("the card \"{}\" is saved twice; the first entry is kept",
                                       key->AsString());
            continue;
        }
        // Without a "Value" the card stays in the container with its default state.
        if (const json::Value* value = entry.Find("Value")) {
            json::PopulateObject(*value, position->second);
        }
    }
}

}  // namespace

// The source gets a fresh hub because the other methods use hub_ without a null check, and it is
// cleared because a moved-from container need not be empty.
CardContainer::CardContainer(CardContainer&& other)
    : cards_(std::move(other.cards_)), hub_(std::exchange(other.hub_, std::make_shared<Hub>())) {
    other.cards_.clear();
}

CardContainer& CardContainer::operator=(CardContainer&& other) {
    if (this != &other) {
        // The old hub goes first, so its subscriptions end while their cards still exist.
        hub_ = std::exchange(other.hub_, std::make_shared<Hub>());
        cards_ = std::move(other.cards_);
        other.cards_.clear();
    }
    return *this;
}

std::vector<std::string> CardContainer::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(cards_.size());
    for (const auto& [id, card] : cards_) {
        keys.push_back(id);
    }
    return keys;
}

// The pointers lead into the container, so they must not be kept past the removal of a card.
std::vector<const IReadOnlyResourceWithLevel*> CardContainer::Values() const {
    std::vector<const IReadOnlyResourceWithLevel*> values;
    values.reserve(cards_.size());
    for (const auto& [id, card] : cards_) {
        values.push_back(&card);
    }
    return values;
}

// Adds configured cards that are missing, at level -1, and drops cards the config no longer has.
// Dropped ids are appended to removedCards only when their level was above 0 and they are not
// listed yet. With config A, B and saved B, C (level 3), D (level 0): A is added, C is reported
// and erased, D is erased silently.
void CardContainer::CheckCardsIntegrity(const config::CardsConfig& cardsConfig,
                                        std::vector<std::string>& removedCards) {
    for (const config::CardConfig& card : cardsConfig.Cards) {
        auto [position, added] = cards_.try_emplace(card.Id);
        if (added) {
            position->second.Level = -1;
        }
    }
    for (auto entry = cards_.begin(); entry != cards_.end();) {
        if (cardsConfig.Contains(entry->first)) {
            Subscribe(entry->first, entry->second);
            ++entry;
            continue;
        }
        const bool listed =
            std::find(removedCards.begin(), removedCards.end(), entry->first) != removedCards.end();
        if (!listed && entry->second.Level > 0) {
            removedCards.push_back(entry->first);
        }
        // The subscriptions refer to the card, so they end before it is erased.
        hub_->subscriptions.Forget(entry->first);
        entry = cards_.erase(entry);
    }
}

void CardContainer::Subscribe(const std::string& id, CardResource& card) {
    // The hub owns the subscriptions and they own these callbacks; a shared pointer in them would
    // form a cycle and the hub would never be freed.
    const std::weak_ptr<Hub> weak = hub_;
    hub_->subscriptions.Subscribe(
        id, card,
        [weak, id] {
            if (const auto hub = weak.lock()) {
                hub->cardLevelChanged.OnNext(id);
                hub->cardDataChanged.Invoke();
            }
        },
        [weak] {
            if (const auto hub = weak.lock()) {
                hub->cardDataChanged.Invoke();
            }
        });
}

// Adds an unknown id at level -1 instead of failing. The new card is not subscribed here;
// CheckCardsIntegrity does that.
CardResource& CardContainer::GetItemSafe(const std::string& id) {
    auto [position, added] = cards_.try_emplace(id);
    if (added) {
        position->second.Level = -1;
    }
    return position->second;
}

// The card must already exist, since at() does not add one. A positive amount lifts a card below
// level 1 to level 1, so 5 given to a card at -1 leaves it at level 1, while an amount of 0 leaves
// the level alone. Handlers run last and see the updated totals.
void CardContainer::AddValueToCard(const std::string& id, const platform::numeric::BigInteger& amount,
                                   const std::string& source) {
    CardResource& card = cards_.at(id);
    if (amount > 0 && card.Level < 1) {
        card.Level = 1;
    }
    card.IncrementWithRedraw(amount, false);
    card.CumulativeValue += amount;
    hub_->cardValueAdded.Invoke(id, amount, source);
}

// Only a locked card moves to level 0; a card in another state keeps its level. An unknown id is
// added first.
void CardContainer::TryUnlockCard(const std::string& id) {
    CardResource& card = GetItemSafe(id);
    if (card.State() == LockingState::Locked) {
        card.Level = 0;
    }
}

// An unknown id or a card already marked does nothing, so handlers hear of the mark once.
void CardContainer::SetInfoShowed(const std::string& id) {
    const auto found = cards_.find(id);
    if (found == cards_.end() || found->second.IsInfoShowed) {
        return;
    }
    found->second.IsInfoShowed = true;
    hub_->cardDataChanged.Invoke();
}

std::vector<std::string> CardContainer::GetCardsId(
    const std::function<bool(const std::string&, const CardResource&)>& predicate) const {
    std::vector<std::string> ids;
    for (const auto& [id, card] : cards_) {
        if (predicate(id, card)) {
            ids.push_back(id);
        }
    }
    return ids;
}

std::vector<std::string> CardContainer::GetUnlockedCards() const {
    return GetCardsId(
        [](const std::string&, const CardResource& card) { return card.State() != LockingState::Locked; });
}

reactive::Observable<std::string> CardContainer::CardLevelChanged() const {
    return hub_->cardLevelChanged.AsObservable();
}

CardContainer::DataChangedHandlers::Token CardContainer::AddCardDataChanged(
    DataChangedHandlers::Handler handler) const {
    return hub_->cardDataChanged.Add(std::move(handler));
}

bool CardContainer::RemoveCardDataChanged(DataChangedHandlers::Token token) const {
    return hub_->cardDataChanged.Remove(token);
}

// Every subscription adds its own handler, and disposing it removes just that one. Once the hub is
// gone, subscribing yields an empty disposable and disposing does nothing.
reactive::Observable<reactive::Unit> CardContainer::CardDataChangedStream() const {
    const std::weak_ptr<Hub> weak = hub_;
    return reactive::Observable<reactive::Unit>::Create([weak](reactive::Observer<reactive::Unit> observer) {
        const auto hub = weak.lock();
        if (!hub) {
            return reactive::Disposable();
        }
        const auto token = hub->cardDataChanged.Add([observer] { observer.onNext(reactive::Unit{}); });
        return reactive::Disposable::Create([weak, token] {
            if (const auto alive = weak.lock()) {
                alive->cardDataChanged.Remove(token);
            }
        });
    });
}

CardContainer::ValueAddedHandlers::Token CardContainer::AddCardValueAdded(
    ValueAddedHandlers::Handler handler) const {
    return hub_->cardValueAdded.Add(std::move(handler));
}

bool CardContainer::RemoveCardValueAdded(ValueAddedHandlers::Token token) const {
    return hub_->cardValueAdded.Remove(token);
}

// No fields are described: the converter pair handles the whole container, so a change to the
// saved shape belongs in both Write and Read.
void CardContainer::Describe(platform::reflect::TypeBuilder<CardContainer>& type) {
    type.Name("CardContainer").TypeAttribute(json::MakeConverter<CardContainer>(Write, Read));
}

}  // namespace tobrins::userdata

// The member descriptions of the types above are built here, once for the program.
TOBRINS_REFLECT_INSTANTIATE(tobrins::userdata::CardContainer)
