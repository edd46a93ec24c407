/*
 * Runs the inner migrator first and then, if a step ran or checking is forced, compares the member
 * names of the result with those its type writes back. The flag isVerifying_ is raised for the
 * length of that comparison, so a TryMigrate call arriving meanwhile returns the inner result
 * unchecked. A mismatch leaves as a MigrationException listing the names concerned.
 */
#include "userdata/VerifyingJsonDataMigrator.h"

#include <algorithm>
#include <string>
#include <vector>

#include "userdata/MigrationException.h"
#include "userdata/MigrationTypeInfo.h"
#include "userdata/VersionMemberName.h"

namespace tobrins::userdata {

using platform::json::Value;

namespace {

bool IsVersionMember(const std::string& name) {
    const auto& names = VersionMemberName::SupportedVersionPropertyNames;
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Gives an empty list for anything but an object, so two plain values compare as equal. Version
// members are left out because a type need not declare one.
std::vector<std::string> MemberNames(const Value& document) {
    std::vector<std::string> names;
    if (document.IsObject()) {
        for (const Value::Member& member : document.Members()) {
            if (!IsVersionMember(member.first)) {
                names.push_back(member.first);
            }
        }
    }
    return names;
}

// The names of `names` that `other` lacks, each once, in order.
std::vector<std::string> Missing(const std::vector<std::string>& names,
                                 const std::vector<std::string>& other) {
    std::vector<std::string> missing;
    for (const std::string& name : names) {
        // The second search keeps a name that occurs twice in the input from being reported twice.
        if (std::find(other.begin(), other.end(), name) == other.end() &&
            std::find(missing.begin(), missing.end(), name) == missing.end()) {
            missing.push_back(name);
        }
    }
    return missing;
}

std::string Join(const std::vector<std::string>& names) {
    std::string joined;
    for (const std::string& name : names) {
        if (!joined.empty()) {
            joined += ", ";
        }
        joined += name;
    }
    return joined;
}

// Clears the flag however the check ends.
class VerifyingScope {
public:
    explicit VerifyingScope(VerifyingJsonDataMigrator& migrator) : migrator_(migrator) {
        migrator_.SetIsVerifying(true);
    }
    // Runs during unwinding too; a flag left set after a failed check would switch off every later
    // check.
    ~VerifyingScope() { migrator_.SetIsVerifying(false); }
    VerifyingScope(const VerifyingScope&) = delete;
    VerifyingScope& operator=(const VerifyingScope&) = delete;

private:
    VerifyingJsonDataMigrator& migrator_;
};

}  // namespace

std::pair<Value, bool> VerifyingJsonDataMigrator::TryMigrate(const Value* data, const MigrationTypeInfo* type,
                                                             const platform::json::JsonSettings& serializer) {
    // The inner migration runs even during a check, since nested data still has to be lifted to
    // its current layout.
    std::pair<Value, bool> result = innerMigrator_.TryMigrate(data, type, serializer);
    if (isVerifying_) {
        return result;
    }
    if (result.second || isForceVerifying_) {
        const VerifyingScope scope(*this);
        Verify(result.first, *type, serializer);
    }
    return result;
}

void VerifyingJsonDataMigrator::Verify(const Value& data, const MigrationTypeInfo& type,
                                       const platform::json::JsonSettings& serializer) {
    if (data.IsArray()) {
        // An array has no members of its own, so each item is checked against the element type.
        // Without a generic argument there is nothing to compare with, and the array passes.
        if (const MigrationTypeInfo* element = type.FirstGenericArgument()) {
            for (const Value& item : data.Items()) {
                Verify(item, *element, serializer);
            }
        }
        return;
    }
    const std::vector<std::string> stored = MemberNames(data);
    // Reading the data into the type and writing it out again yields the names the type knows. If
    // the data holds A and B and the type writes B and C, A is reported as extra.
    const std::vector<std::string> expected = MemberNames(type.ReadAndWriteBack(data, serializer));
    if (const std::vector<std::string> extra = Missing(stored, expected); !extra.empty()) {
        throw MigrationException(
            "The following properties should be removed from the serialized data because they don't exist in "
            "type " +
            type.FullName() + ": " + Join(extra));
    }
    // Reached only when nothing is extra, so one exception never mixes names to remove with names
    // to add.
    if (const std::vector<std::string> absent = Missing(expected, stored); !absent.empty()) {
        throw MigrationException(
            "The following properties should be added to the serialized data because they exist in type " +
            type.FullName() + ": " + Join(absent));
    }
}

}  // namespace tobrins::userdata
