#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/json/Json.h"
#include "platform/json/JsonAttributes.h"
#include "platform/json/OrderedMap.h"
#include "platform/log/Logger.h"
#include "platform/reactive/Subject.h"
#include "platform/reactive/Unit.h"
#include "userdata/EntrySubscriptions.h"
#include "userdata/LockingState.h"

namespace tobrins::userdata {

// The rare or the legendary items by item type, in the order they were added. Saved as an array
// of {"Key": type, "Value": item} objects.
//
// The container turns the changes of the items that an integrity check kept into its own two
// subjects, which holders may also publish on. They live as long as the container object.
template <typename TType, typename TItem>
class ItemsContainerBase {
public:
    using Map = platform::json::OrderedMap<TType, TItem>;

    virtual ~ItemsContainerBase() = default;
    ItemsContainerBase(const ItemsContainerBase&) = delete;
    ItemsContainerBase& operator=(const ItemsContainerBase&) = delete;

    Map& Items() { return items_; }
    const Map& Items() const { return items_; }
    bool Contains(TType type) const { return items_.contains(type); }

    // Every type gets an entry (locked, level -1, when new); then every entry of a listed type is
    // subscribed (once, however often this runs) and every other one is dropped.
    void CheckIntegrity(const std::vector<TType>& types) {
        for (TType type : types) {
            GetItemSafe(type);
        }
        for (auto entry = items_.begin(); entry != items_.end();) {
            if (std::find(types.begin(), types.end(), entry->first) != types.end()) {
                Subscribe(entry->first, entry->second);
                ++entry;
                continue;
            }
            hub_->subscriptions.Forget(entry->first);
            entry = items_.erase(entry);
        }
    }

    // The item; an absent one is stored locked (level -1), without subscriptions.
    TItem& GetItemSafe(TType type) {
        auto [position, added] = items_.try_emplace(type);
        if (added) {
            position->second.Level = -1;
        }
        return position->second;
    }

    // A locked item becomes unlocked (level 0); an absent one is made first.
    void TryUnlock(TType type) {
        TItem& item = GetItemSafe(type);
        if (item.State() == LockingState::Locked) {
            item.Level = 0;
        }
    }

    // Marks that the player has seen the item's info; ChangedStream fires when it was not marked.
    void SetInfoShowed(TType type) {
        const auto found = items_.find(type);
        if (found == items_.end() || found->second.IsInfoShowed) {
            return;
        }
        found->second.IsInfoShowed = true;
        hub_->changed.OnNext();
    }

    // Fires when the value or the level of a kept item changes and when SetInfoShowed marks one.
    platform::reactive::Subject<platform::reactive::Unit>& ChangedStream() const { return hub_->changed; }
    // The type of a kept item after each assignment of its level.
    platform::reactive::Subject<TType>& LevelChangedStream() const { return hub_->levelChanged; }

protected:
    ItemsContainerBase() = default;
    // The moved-from container is left empty and usable.
    ItemsContainerBase(ItemsContainerBase&& other)
        : items_(std::move(other.items_)), hub_(std::exchange(other.hub_, std::make_shared<Hub>())) {
        other.items_.clear();
    }

    // The saved form of a derived container. The key is written as the item type's own JSON form
    // (a name or a number). A broken element is skipped with a warning, as the record holds more
    // than these items; so is one of the type 0 (Undefined), which is no item and which a key the
    // reader does not know also reads as.
    template <typename TContainer>
    static platform::json::JsonConverter Converter(const char* feature) {
        namespace json = platform::json;
        return json::MakeConverter<TContainer>(
            [](const TContainer& container) {
                json::Value items = json::Value::MakeArray();
                for (const auto& [type, item] : container.Items()) {
                    json::Value entry = json::Value::MakeObject();
                    entry.Set("Key", json::ToDom(type));
                    entry.Set("Value", json::ToDom(item));
                    items.Push(std::move(entry));
                }
                return items;
            },
            [feature](const json::Value& document, TContainer& container) {
                const platform::log::FeatureLog log(feature);
                if (document.IsNull()) {
                    return;
                }
                if (!document.IsArray()) {
                    log.Warning("the saved items are not a list; they are read as none");
                    return;
                }
                for (const json::Value& entry : document.Items()) {
                    const json::Value* key = entry.IsObject() ? entry.Find("Key") : nullptr;
                    std::optional<TType> type;
                    if (key != nullptr && !key->IsNull()) {
                        type = json::FromDom<TType>(*key);
                    }
                    if (!type.has_value() || *type == TType{}) {
                        log.Warning("a saved item without a known \"Key\" is skipped");
                        continue;
                    }
                    auto [position, added] = container.Items().try_emplace(*type);
                    if (!added) {
                        log.Warning("the item {} is saved twice; the first entry is kept", json::Dump(*key));
                        continue;
                    }
                    if (const json::Value* value = entry.Find("Value")) {
                        json::PopulateObject(*value, position->second);
                    }
                }
            });
    }

private:
    struct Hub {
        platform::reactive::Subject<platform::reactive::Unit> changed;
        platform::reactive::Subject<TType> levelChanged;
        EntrySubscriptions<TType> subscriptions;
    };

    void Subscribe(TType type, TItem& item) {
        const std::weak_ptr<Hub> weak = hub_;
        hub_->subscriptions.Subscribe(
            type, item,
            [weak, type] {
                if (const auto hub = weak.lock()) {
                    hub->levelChanged.OnNext(type);
                    hub->changed.OnNext();
                }
            },
            [weak] {
                if (const auto hub = weak.lock()) {
                    hub->changed.OnNext();
                }
            });
    }

    Map items_;
    std::shared_ptr<Hub> hub_ = std::make_shared<Hub>();
};

}  // namespace tobrins::userdata
