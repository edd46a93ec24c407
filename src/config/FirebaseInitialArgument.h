#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "common/InitialArguments.h"

namespace tobrins::config {

// How the remote configuration starts: IsSequential fetches (when online) and activates before
// the start-up goes on; otherwise the values of an earlier fetch are activated and a new fetch runs
// in the background.
class FirebaseInitialArgument final : public common::InitialArguments {
public:
    explicit FirebaseInitialArgument(bool isSequential) : IsSequential(isSequential) {}
    FirebaseInitialArgument(const FirebaseInitialArgument&) = default;

    bool IsSequential = false;

    std::unique_ptr<common::InitialArguments> Clone() const override {
        return std::make_unique<FirebaseInitialArgument>(*this);
    }

protected:
    std::string_view RecordName() const override { return "FirebaseInitialArgument"; }
    bool MembersEqual(const common::InitialArguments& other) const override {
        return IsSequential == static_cast<const FirebaseInitialArgument&>(other).IsSequential;
    }
    void HashMembers(std::size_t& seed) const override { CombineHash(seed, IsSequential ? 1U : 0U); }
    bool PrintMembers(std::string& text) const override {
        text += IsSequential ? "IsSequential = True" : "IsSequential = False";
        return true;
    }
};

}  // namespace tobrins::config
