#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

namespace tobrins::common {

// The late arguments of a service's set-up: an immutable value record without members of its own,
// the base of the records that carry some. Records compare by value: equal when they are the same
// object, or of the same runtime type with equal members, so a derived record never equals a
// plain one even when it adds nothing.
//
// A derived record overrides RecordName, MembersEqual, HashMembers, PrintMembers and Clone.
class InitialArguments {
public:
    InitialArguments() = default;
    virtual ~InitialArguments() = default;

    friend bool operator==(const InitialArguments& left, const InitialArguments& right) {
        if (&left == &right) {
            return true;
        }
        return typeid(left) == typeid(right) && left.MembersEqual(right);
    }

    // Combines the runtime type and the members.
    std::size_t Hash() const {
        std::size_t seed = typeid(*this).hash_code();
        HashMembers(seed);
        return seed;
    }

    // "InitialArguments { }"; a record with members: "Name { A = 1, B = x }".
    std::string ToString() const {
        std::string text(RecordName());
        text += " { ";
        if (PrintMembers(text)) {
            text += ' ';
        }
        text += '}';
        return text;
    }

    // A copy of the whole record, of its runtime type.
    virtual std::unique_ptr<InitialArguments> Clone() const {
        return std::unique_ptr<InitialArguments>(new InitialArguments(*this));
    }

protected:
    InitialArguments(const InitialArguments&) = default;
    InitialArguments& operator=(const InitialArguments&) = default;

    virtual std::string_view RecordName() const { return "InitialArguments"; }
    // Only called with a record of the same runtime type.
    virtual bool MembersEqual(const InitialArguments& other) const {
        static_cast<void>(other);
        return true;
    }
    virtual void HashMembers(std::size_t& seed) const { static_cast<void>(seed); }
    // Appends the members as "Name = value", separated by ", "; false when there are none.
    virtual bool PrintMembers(std::string& text) const {
        static_cast<void>(text);
        return false;
    }

    static void CombineHash(std::size_t& seed, std::size_t value) {
        seed ^= value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
    }
};

}  // namespace tobrins::common
