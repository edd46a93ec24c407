/*
 * Keeps the state of one shaft and shows it through the activation, automation and balance
 * interfaces, all reading the same members. The activation and automation setters store first and
 * then raise their event, while kind and mirroring change silently. For saving, Describe binds the
 * flags directly, past those setters, and turns the kind into text and back through TypeName and
 * TryParseType, which share one name table.
 */
#pragma once

#include "platform/reflect/ExternType.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>

#include "balance/IShaftFacts.h"
#include "common/ShaftType.h"
#include "field/FilledEntity.h"
#include "field/IActivatedEntity.h"
#include "field/IAutomatedEntity.h"
#include "field/IClickableEntity.h"
#include "platform/log/Logger.h"

namespace tobrins::field {

// A shaft: filled like rock, activated by the player, then it produces income by itself. Its kind
// and level are what the balance prices it by.
class Shaft : public FilledEntity,
              public IActivatedEntity,
              public IAutomatedEntity,
              public IClickableEntity,
              public balance::IShaftFacts {
public:
    common::EntityType EntityType() const override { return common::EntityType::Shaft; }

    platform::reactive::Event<IActivatedEntity&>& IsActivatedChanged() override {
        return isActivatedChanged_;
    }
    platform::reactive::Event<IAutomatedEntity&>& IsAutomatedChanged() override {
        return isAutomatedChanged_;
    }

    // Set once the player has activated the shaft.
    bool IsActivated() const override { return isActivated_; }
    // The event fires on every call, even when the value stays the same, and listeners already
    // read the new value.
    void SetIsActivated(bool isActivated) override {
        isActivated_ = isActivated;
        isActivatedChanged_.Invoke(*this);
    }
    bool IsAutomated() const override { return isAutomated_; }
    void SetIsAutomated(bool isAutomated) override {
        isAutomated_ = isAutomated;
        isAutomatedChanged_.Invoke(*this);
    }
    common::ShaftType Type() const override { return type_; }
    // Answers the balance's interface with the level kept by the base class. The qualified name is
    // needed: a plain Level() would call this method again without end.
    std::int32_t Level() const override { return FilledEntity::Level(); }
    void SetType(common::ShaftType type) { type_ = type; }
    // The views draw the shaft mirrored.
    bool IsMirrored() const { return isMirrored_; }
    void SetIsMirrored(bool isMirrored) { isMirrored_ = isMirrored; }

    // "First" ... "Seventeenth", as the level file spells the kind.
    static std::string_view TypeName(common::ShaftType type) {
        // A negative kind converts to a huge index, so the single comparison rejects both ends of
        // the range and yields an empty name.
        const auto index = static_cast<std::size_t>(type);
        return index < TypeNames().size() ? TypeNames()[index] : std::string_view();
    }

    // A kind by name or by number; false for anything else.
    static bool TryParseType(std::string_view text, common::ShaftType& type) {
        // Names are tried first and must match exactly, case included. The position in the table
        // is the kind's number, so "Smithy" gives 12.
        for (std::size_t index = 0; index < TypeNames().size(); ++index) {
            if (TypeNames()[index] == text) {
                type = static_cast<common::ShaftType>(index);
                return true;
            }
        }
        // Numbers count from zero, so "1" means Second, not First. The whole text must be digits
        // of a number from 0 to 17: "3x", "18" and an empty text all fail, and type is left as it
        // was.
        std::int32_t number = -1;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        if (error != std::errc() || end != text.data() + text.size() || number < 0 ||
            number >= static_cast<std::int32_t>(TypeNames().size())) {
            return false;
        }
        type = static_cast<common::ShaftType>(number);
        return true;
    }

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<Shaft>& type) {
        type.Name("Shaft")
            .Tag("Runtime.Entities.Shaft, Runtime")
            .Base<FilledEntity>()
            .Field("IsActivated", &Shaft::isActivated_)
            .Field("IsAutomated", &Shaft::isAutomated_)
            .Field("IsMirrored", &Shaft::isMirrored_)
            .Property(
                "Type", [](const Shaft& shaft) { return std::string(TypeName(shaft.type_)); },
                [](Shaft& shaft, std::string text) {
                    // An unreadable kind does not stop loading: the failed parse leaves the member
                    // alone, so a new shaft stays First and only a warning is logged.
                    if (!TryParseType(text, shaft.type_)) {
                        platform::log::Logger::Warning("Field> \"{}\" is no shaft type; the shaft stays {}",
                                                       text, TypeName(shaft.type_));
                    }
                });
    }

private:
    // The order must follow the numbers of ShaftType, because both lookups use the position as the
    // value. Smithy sits between Twelfth (11) and Thirteenth (13), so from there on the ordinal
    // equals the number, while before it the number is one less. A new name must also raise the
    // array size.
    static const std::array<std::string_view, 18>& TypeNames() {
        static constexpr std::array<std::string_view, 18> names{
            "First",   "Second",     "Third",      "Fourth",    "Fifth",     "Sixth",
            "Seventh", "Eighth",     "Ninth",      "Tenth",     "Eleventh",  "Twelfth",
            "Smithy",  "Thirteenth", "Fourteenth", "Fifteenth", "Sixteenth", "Seventeenth"};
        return names;
    }

    bool isActivated_ = false;
    bool isAutomated_ = false;
    // Also the kind a shaft keeps when nothing sets another.
    common::ShaftType type_ = common::ShaftType::First;
    bool isMirrored_ = false;
    platform::reactive::Event<IActivatedEntity&> isActivatedChanged_;
    platform::reactive::Event<IAutomatedEntity&> isAutomatedChanged_;
};

}  // namespace tobrins::field

#include "field/EntityClasses.h"

TOBRINS_REFLECT_EXTERN(tobrins::field::Shaft)
