/*
 * Settles the test lock at construction from the stored test groups, while the button lock follows
 * the kept property.
 */
#include "meta/jettons/EventJettonsMechanics.h"

#include <utility>

#include "config/AbTestGroup.h"
#include "userdata/AbTestData.h"
#include "userdata/GlobalRecords.h"

namespace tobrins::meta::jettons {

EventJettonsMechanics::EventJettonsMechanics(
    platform::reactive::ReadOnlyReactiveProperty<bool> eventButtonUnlocked, userdata::GlobalRecords& global)
    : eventButtonUnlocked_(std::move(eventButtonUnlocked)) {
    const auto& tests = global.AbTestData().ReadOnly().Tests();
    const auto found = tests.find(AbTestName);
    // A player with no entry for this test counts as locked too.
    abTestLocked_ = found == tests.end() || found->second != config::AbTestGroup::B;
}

}  // namespace tobrins::meta::jettons
