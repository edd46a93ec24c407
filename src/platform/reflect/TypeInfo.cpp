/*
 * Turns the declaration of one class into its finished member tables and answers lookups in them.
 * The constructor wraps inherited members so that they accept a pointer to the derived object,
 * lets own members hide base ones by name, puts fields before properties and indexes the result by
 * name and by key. The tables hold raw pointers to members owned by storage_, and a lookup that
 * finds nothing returns null.
 */
#include "platform/reflect/TypeInfo.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_set>
#include <utility>

#include "platform/reflect/TextCase.h"

namespace tobrins::platform::reflect {

namespace {

// A base class's member seen through the derived type: adjusts the object pointer first,
// which matters as soon as a class has more than one base.
class InheritedMember final : public MemberInfo {
public:
    // Keeps a reference to the base's member, so the base's TypeInfo must outlive this object; the
    // cast functions in `base` are copied.
    InheritedMember(const MemberInfo& inner, const BaseType& base)
        : MemberInfo(inner.Name(), inner.Kind(), inner.Type()), inner_(inner), base_(base) {
        CopyDeclaration(inner);
    }

    const void* Address(const void* object) const override {
        return inner_.Address(base_.upcastConst(object));
    }
    void* Address(void* object) const override { return inner_.Address(base_.upcast(object)); }
    void Visit(const void* object, FunctionRef<void(const void*)> visit) const override {
        inner_.Visit(base_.upcastConst(object), visit);
    }
    void Update(void* object, FunctionRef<void(void*)> change) const override {
        inner_.Update(base_.upcast(object), change);
    }
    AnyValue GetAny(const void* object) const override { return inner_.GetAny(base_.upcastConst(object)); }

private:
    bool HasSetter() const override { return inner_.CanSet(); }

    const MemberInfo& inner_;
    BaseType base_;
};

}  // namespace

TypeInfo::TypeInfo(Declaration declaration)
    : name_(std::move(declaration.name)),
      tag_(declaration.tag.empty() ? name_ : std::move(declaration.tag)),
      id_(declaration.id),
      type_(declaration.type),
      bases_(std::move(declaration.bases)),
      derived_(std::move(declaration.derived)),
      attributes_(std::move(declaration.attributes)) {
    // Holds own names only: repeating one is an error, while sharing one with a base is allowed
    // and hides the base's member.
    std::unordered_set<std::string> ownNames;
    for (const auto& member : declaration.members) {
        if (!ownNames.insert(member->Name()).second) {
            throw std::logic_error("type " + name_ + " declares the member " + member->Name() + " twice");
        }
    }

    std::vector<const MemberInfo*> ordered;
    for (const BaseType& base : bases_) {
        for (const MemberInfo* inherited : base.info->Members()) {
            // If two bases offer the same name, the base declared first wins.
            if (ownNames.count(inherited->Name()) != 0 || byName_.find(inherited->Name()) != byName_.end()) {
                continue;
            }
            storage_.push_back(std::make_unique<InheritedMember>(*inherited, base));
            ordered.push_back(storage_.back().get());
            byName_.emplace(inherited->Name(), storage_.back().get());
        }
    }
    for (auto& member : declaration.members) {
        byName_.emplace(member->Name(), member.get());
        ordered.push_back(member.get());
        storage_.push_back(std::move(member));
    }
    if (declaration.formulaReadable) {
        // Sets the flag on the wrappers of inherited members, so the base's own description stays
        // as it was.
        for (auto& member : storage_) {
            member->formulaReadable_ = true;
        }
    }
    // Must be stable to keep base members first within each group: base field F and property P,
    // then own field G and property Q, end up as F, G, P, Q.
    std::stable_partition(ordered.begin(), ordered.end(),
                          [](const MemberInfo* member) { return member->Kind() == MemberKind::Field; });
    members_ = std::move(ordered);

    for (const MemberInfo* member : members_) {
        // A hidden base member is no longer in the list, so its key may be used again.
        if (!byKey_.emplace(member->Key(), member).second) {
            throw std::logic_error("type " + name_ + " has two members with the JSON key " + member->Key());
        }
        // The first entry stays: with the keys "Id" and "ID", a search for "id" finds whichever
        // comes first in members_.
        byLowerKey_.emplace(ToLowerAscii(member->Key()), member);
    }
}

const MemberInfo* TypeInfo::FindMember(std::string_view name) const {
    auto found = byName_.find(name);
    return found == byName_.end() ? nullptr : found->second;
}

const MemberInfo* TypeInfo::FindMemberByKey(std::string_view key) const {
    auto exact = byKey_.find(key);
    if (exact != byKey_.end()) {
        return exact->second;
    }
    auto folded = byLowerKey_.find(ToLowerAscii(key));
    return folded == byLowerKey_.end() ? nullptr : folded->second;
}

const DerivedType* TypeInfo::FindDerived(std::string_view tag) const {
    for (const DerivedType& derived : derived_) {
        // Unlike keys, tags must match in letter case too.
        if (derived.Info().Tag() == tag) {
            return &derived;
        }
    }
    return nullptr;
}

const DerivedType* TypeInfo::FindDerived(TypeId id) const {
    for (const DerivedType& derived : derived_) {
        if (derived.Id() == id) {
            return &derived;
        }
    }
    return nullptr;
}

}  // namespace tobrins::platform::reflect
