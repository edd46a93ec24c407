#pragma once

#include <any>
#include <cstdint>
#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/json/JsonSettings.h"
#include "userdata/DataVersionTooHighException.h"
#include "userdata/IMigrateData.h"
#include "userdata/IUpdateVersions.h"
#include "userdata/MigrationMethodVerifier.h"
#include "userdata/MigrationTypeInfo.h"
#include "userdata/VersionMemberName.h"

namespace tobrins::userdata {

// Runs the steps a type declares ("Migrate_1", "Migrate_2", ...) on stored data whose version is
// older than the type's, in order, and stamps the type's version on the result. A type that does
// not derive from IMigratable is left alone. A failing step is explained by the step check when
// its signatures are wrong; otherwise its own error goes on.
template <typename T>
class HashBasedDataMigrator final : public IMigrateData<T> {
public:
    // The updater must outlive the migrator.
    explicit HashBasedDataMigrator(const IUpdateVersions<T>& versionUpdater)
        : versionUpdater_(versionUpdater) {}

    std::pair<T, bool> TryMigrate(const T* serializedData, const MigrationTypeInfo* unserializedDataType,
                                  const platform::json::JsonSettings& serializer) override {
        if (serializedData == nullptr) {
            throw std::invalid_argument("Value cannot be null. (Parameter 'serializedData')");
        }
        if (unserializedDataType == nullptr) {
            throw std::invalid_argument("Value cannot be null. (Parameter 'unserializedDataType')");
        }
        const MigrationTypeInfo& type = *unserializedDataType;
        if (!type.IsMigratable()) {
            return {*serializedData, false};
        }

        const std::int32_t version = versionUpdater_.GetVersion(*serializedData);
        const std::vector<MigrationMethod> steps = VersionMemberName::GetMigrationMethods(type);
        const std::int32_t latest = steps.empty() ? 0 : steps.back().ToVersion;
        if (version > latest) {
            throw DataVersionTooHighException(
                "Trying to load data type '" + type.FullName() + "' from json data " + "at version " +
                std::to_string(version) + "." + " However current software only supports version " +
                std::to_string(latest) + "." + " Please update your installation with a newer version.");
        }

        T data = *serializedData;
        bool migrated = false;
        for (const MigrationMethod& step : steps) {
            if (step.ToVersion <= version) {
                continue;
            }
            try {
                data = RunStep(step, std::move(data), serializer);
            } catch (...) {
                ExplainFailure(steps, std::current_exception());
                throw;
            }
            migrated = true;
        }
        versionUpdater_.SetVersion(data, latest);
        return {std::move(data), migrated};
    }

private:
    static T RunStep(const MigrationMethod& step, T data, const platform::json::JsonSettings& serializer) {
        std::any result = step.Function->Invoke(std::any(std::move(data)), serializer);
        if (!result.has_value()) {
            return T{};
        }
        if (T* value = std::any_cast<T>(&result)) {
            return std::move(*value);
        }
        throw std::bad_any_cast();
    }

    // Raises the first complaint of the step check, with the step's error inside; returns when
    // the check finds nothing wrong.
    static void ExplainFailure(const std::vector<MigrationMethod>& steps, std::exception_ptr stepError) {
        const MigrationMethodVerifier verifier(&VersionMemberName::CanAssign);
        MigrationMethodVerifier::Results results = verifier.VerifyMigrationMethods(steps);
        while (std::optional<VerificationResult> result = results.Next()) {
            if (result->Result != VerificationResultEnum::Ok) {
                result->ThrowIfInvalid(stepError);
            }
        }
    }

    const IUpdateVersions<T>& versionUpdater_;
};

}  // namespace tobrins::userdata
