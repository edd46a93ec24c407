/*
 * Checks that InitialArguments and its subclasses act as value records, compared by runtime type
 * and members, with matching hashes, readable text and clones of the right class. The public
 * operations of the base rely on protected hooks, which LevelArguments overrides for its own
 * members.
 */
#include "common/InitialArguments.h"

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>

#include <gtest/gtest.h>

namespace tobrins::common {
namespace {

// A record that adds nothing: it still is of another type than its base.
class MarkerArguments final : public InitialArguments {
protected:
    // No comparison hook is overridden, so its inequality with a plain base record can come only
    // from the type check.
    std::string_view RecordName() const override { return "MarkerArguments"; }
};

class LevelArguments final : public InitialArguments {
public:
    LevelArguments(int level, std::string mode) : Level(level), Mode(std::move(mode)) {}

    // Const members rule out assignment, so a record's hash cannot change after construction. Copy
    // construction still works, and Clone relies on it.
    const int Level;
    const std::string Mode;

    std::unique_ptr<InitialArguments> Clone() const override {
        return std::make_unique<LevelArguments>(*this);
    }

protected:
    std::string_view RecordName() const override { return "LevelArguments"; }
    bool MembersEqual(const InitialArguments& other) const override {
        // Only called with a record of this type; the checked cast keeps the optimiser from
        // reasoning about the call with a base object that the type check already ruled out.
        const auto* record = dynamic_cast<const LevelArguments*>(&other);
        return record != nullptr && Level == record->Level && Mode == record->Mode;
    }
    // Feeds in the same members that MembersEqual compares, so equal records get equal hashes. A
    // new member belongs in both, and in PrintMembers.
    void HashMembers(std::size_t& seed) const override {
        CombineHash(seed, std::hash<int>{}(Level));
        CombineHash(seed, std::hash<std::string>{}(Mode));
    }
    bool PrintMembers(std::string& text) const override {
        // Adds only the part between the braces; ToString supplies the name and the braces.
        text += "Level = " + std::to_string(Level) + ", Mode = " + Mode;
        return true;
    }
};

TEST(InitialArgumentsTest, RecordsCompareByRuntimeTypeAndMembers) {
    const InitialArguments plain;
    const InitialArguments other;
    const MarkerArguments marker;
    const LevelArguments level3(3, "Main");
    const LevelArguments sameLevel3(3, "Main");
    const LevelArguments level4(4, "Main");

    EXPECT_EQ(plain, other);
    EXPECT_EQ(plain.Hash(), other.Hash());
    // Compared in both directions, as the operand on the left may decide which override runs.
    EXPECT_FALSE(marker == plain);
    EXPECT_FALSE(plain == marker);
    EXPECT_FALSE(level3 == plain);
    EXPECT_EQ(level3, sameLevel3);
    EXPECT_EQ(level3.Hash(), sameLevel3.Hash());
    EXPECT_FALSE(level3 == level4);
    // Unequal records may share a hash in general. For this pair the check shows that Level takes
    // part in it.
    EXPECT_NE(level3.Hash(), level4.Hash());
}

TEST(InitialArgumentsTest, PrintsItsNameAndMembersAndClonesItsRuntimeType) {
    EXPECT_EQ(InitialArguments().ToString(), "InitialArguments { }");
    const LevelArguments level(3, "Main");
    EXPECT_EQ(level.ToString(), "LevelArguments { Level = 3, Mode = Main }");

    const std::unique_ptr<InitialArguments> copy = level.Clone();
    // typeid on a reference to a polymorphic object gives its runtime type, while typeid on the
    // pointer would give just the pointer type.
    const InitialArguments& copied = *copy;
    EXPECT_EQ(typeid(copied), typeid(LevelArguments));
    EXPECT_EQ(*copy, level);
    EXPECT_NE(copy.get(), &level);
    const std::unique_ptr<InitialArguments> plain = InitialArguments().Clone();
    const InitialArguments& plainCopy = *plain;
    EXPECT_EQ(typeid(plainCopy), typeid(InitialArguments));
}

}  // namespace
}  // namespace tobrins::common
