/*
 * Steps that give the player something or change the player's records. They act in Initialize,
 * except ClearCheckpointGroupActivity, which waits for Dispose. Cards are reached through a
 * callable asked at the time of use; potions, elixir, chests and the free double income go through
 * ITutorialGrants; flags, mechanics and progress are written through their own data access. A
 * missing card or card source throws a TutorialError, whereas an unknown chest or flag action is
 * only logged and changes nothing.
 */
#include "tutorial/nodes/activities/TutorialGrantActivities.h"

#include <string>
#include <utility>

#include "config/CardsConfig.h"
#include "platform/numeric/BigInteger.h"
#include "platform/reflect/EnumInfo.h"
#include "tutorial/TutorialData.h"
#include "tutorial/graph/TutorialError.h"
#include "tutorial/graph/TutorialLog.h"
#include "tutorial/nodes/activities/ITutorialGrants.h"
#include "tutorial/runtime/TutorialEvent.h"
#include "userdata/CardContainer.h"
#include "userdata/IMechanicsDataProvider.h"
#include "userdata/IMiscDataProvider.h"
#include "userdata/MechanicsData.h"
#include "userdata/MiscData.h"

namespace tobrins::tutorial {
namespace {

using platform::numeric::BigInteger;

// The source the card container's books keep for the tutorial's grants.
constexpr const char* GrantSource = "tutorial";

// Falls back to the number when the enum has no name for the value, so a message can also be built
// for a value outside the enum: an unnamed 9 becomes "9".
template <typename Enum>
std::string NameOf(Enum value) {
    const std::string* name = platform::reflect::EnumInfoOf<Enum>().NameOf(static_cast<std::int64_t>(value));
    return name != nullptr ? *name : std::to_string(static_cast<std::int64_t>(value));
}

userdata::CardContainer& CardsOf(const TutorialCards& cards) {
    // Tested before the call, so an unset source is reported as an error of the tutorial.
    if (!cards) {
        throw TutorialError("The tutorial was given no cards of the player.");
    }
    return cards();
}

}  // namespace

AddCardActivity::AddCardActivity(std::shared_ptr<const AddCardActivityData> data,
                                 const config::CardsConfig& config, TutorialCards cards)
    : TutorialActivity(std::move(data)), config_(config), cards_(std::move(cards)) {}

void AddCardActivity::Initialize() {
    // The first card of the type in the config's order takes the whole value. With two cards of
    // the type and a Value of 5, the first gets 5 and the second nothing.
    for (const config::CardConfig& card : config_.Cards) {
        if (card.Type == Data().CardType) {
            // The player's cards are asked for only once a match is found, so for a type missing
            // from the config the error below is the one thrown, even without a card source.
            CardsOf(cards_).AddValueToCard(card.Id, BigInteger(Data().Value), GrantSource);
            return;
        }
    }
    throw TutorialError("The cards config has no card of type " + NameOf(Data().CardType) + ".");
}

AddFreeTimePotionsActivity::AddFreeTimePotionsActivity(
    std::shared_ptr<const AddFreeTimePotionsActivityData> data, ITutorialGrants& grants)
    : TutorialActivity(std::move(data)), grants_(grants) {}

void AddFreeTimePotionsActivity::Initialize() {
    grants_.AddFreeTimePotions(Data().SlotId, Data().Count);
}

AddMissingElixirsActivity::AddMissingElixirsActivity(
    std::shared_ptr<const AddMissingElixirsActivityData> data, ITutorialGrants& grants, TutorialCards cards)
    : TutorialActivity(std::move(data)), grants_(grants), cards_(std::move(cards)) {}

void AddMissingElixirsActivity::Initialize() {
    userdata::CardContainer& cards = CardsOf(cards_);
    const std::string& id = Data().CardId;
    // Checked before anything is given, so a missing card leaves the elixir untouched too. It also
    // guards the lookup by id further down.
    if (!cards.ContainsKey(id)) {
        throw TutorialError("The player has no card " + id + ".");
    }
    // Both shortages are taken in one answer before either is filled, so giving the elixir cannot
    // change the number of cards to add.
    const ITutorialGrants::Missing missing = grants_.MissingToUpgrade(id, Data().CardLevel);
    const BigInteger none(0);
    // Each shortage is handled on its own, and one of zero or less gives nothing: 300 elixir and 0
    // cards missing means a gift of elixir only and no log entry.
    if (missing.Elixir > none) {
        grants_.GiveElixir(missing.Elixir);
    }
    if (missing.Cards > none) {
        // Read before the cards are added, because the log shows the count from before the gift: a
        // player with 4 cards who lacks 6 is logged as 4 and 6.
        const BigInteger before = cards[id].Value();
        cards.AddValueToCard(id, missing.Cards, GrantSource);
        TutorialLog::Error("PRUVO2-4852 Cards added\n{\n  \"cardsCount\": " + before.ToString() +
                           ",\n  \"missingCards\": " + missing.Cards.ToString() + "\n}");
    }
}

DoubleIncomeFreeActivity::DoubleIncomeFreeActivity(std::shared_ptr<const DoubleIncomeFreeActivityData> data,
                                                   ITutorialGrants& grants)
    : TutorialActivity(std::move(data)), grants_(grants) {}

void DoubleIncomeFreeActivity::Initialize() {
    grants_.MakeDoubleIncomeFree();
}

FreeChestActivity::FreeChestActivity(std::shared_ptr<const FreeChestActivityData> data,
                                     ITutorialGrants& grants)
    : TutorialActivity(std::move(data)), grants_(grants) {}

void FreeChestActivity::Initialize() {
    switch (Data().Action) {
        case TutorialFreeChestAction::ResetQueueAndLockTheNewestChest:
            // The reset comes first, so the lock is applied to the queue as the reset leaves it;
            // in the other order the reset would follow the lock.
            grants_.ResetFreeChestQueue();
            grants_.LockTheNewestFreeChest();
            return;
        case TutorialFreeChestAction::UnlockAllChests:
            grants_.UnlockAllFreeChests();
            return;
        case TutorialFreeChestAction::ResetQueue:
            grants_.ResetFreeChestQueue();
            return;
        default:
            TutorialLog::Error("Unexpected action type. Type:" + NameOf(Data().Action));
    }
}

GlobalFlagActivity::GlobalFlagActivity(std::shared_ptr<const GlobalFlagActivityData> data,
                                       userdata::IMiscDataProvider& misc)
    : TutorialActivity(std::move(data)), misc_(misc) {}

void GlobalFlagActivity::Initialize() {
    switch (Data().Action) {
        case TutorialGlobalFlagAction::Set:
            // Flags are kept by name, so setting one that is already there or clearing one that is
            // absent leaves the flags as they were.
            misc_.MiscData().ReadWrite().TutorialFlags.insert(Data().FlagName);
            return;
        case TutorialGlobalFlagAction::Clear:
            misc_.MiscData().ReadWrite().TutorialFlags.erase(Data().FlagName);
            return;
        default:
            TutorialLog::Error("Unexpected tutorial flag action provided. " + NameOf(Data().Action));
    }
}

UnlockAutomationMechanicsActivity::UnlockAutomationMechanicsActivity(
    std::shared_ptr<const UnlockAutomationMechanicsData> data, userdata::IMechanicsDataProvider& mechanics)
    : TutorialActivity(std::move(data)), mechanics_(mechanics) {}

void UnlockAutomationMechanicsActivity::Initialize() {
    auto& record = mechanics_.MechanicsData();
    // Looks through the read-only side first and asks for write access only when the flag really
    // has to change, so repeating the step writes nothing.
    if (!record.ReadOnly().IsAutomationMechanicUnlocked()) {
        record.ReadWrite().IsAutomationMechanicUnlocked = true;
    }
}

ClearCheckpointGroupActivity::ClearCheckpointGroupActivity(
    std::shared_ptr<const ClearCheckpointGroupActivityData> data,
    userdata::IUserDataProxy<TutorialData>& progress)
    : TutorialActivity(std::move(data)), progress_(progress) {}

// Runs when the step ends, so the group's check points are still in the progress while the step is
// active. The save is requested after the clearing so that it covers the change.
void ClearCheckpointGroupActivity::Dispose() {
    progress_.ReadWrite().ClearCheckPointGroup(Data().Group);
    progress_.RequestSave();
    TutorialLog::Log("[Tutorial check point group \"" + Data().Group.Name + "\" cleared.]");
}

TutorialEventActivity::TutorialEventActivity(std::shared_ptr<const TutorialEventActivityData> data,
                                             platform::reactive::Subject<TutorialEvent>& events)
    : TutorialActivity(std::move(data)), events_(events) {}

void TutorialEventActivity::Initialize() {
    // A fresh event is built on each start, so a step that is started again publishes its message
    // again.
    events_.OnNext(TutorialEvent{Data().Message});
}

}  // namespace tobrins::tutorial
