#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/json/JsonSettings.h"
#include "platform/json/Value.h"
#include "userdata/IMigratable.h"
#include "userdata/MigrationException.h"
#include "userdata/MigrationMethod.h"
#include "userdata/MigrationMethodVerifier.h"
#include "userdata/MigrationTypeInfo.h"
#include "userdata/VersionMemberName.h"

namespace tobrins::userdata::migrationstepstest {

using platform::json::JsonSettings;
using platform::json::Value;

Value Unchanged(Value data, const JsonSettings&) {
    return data;
}

// Steps from a second type, named by the record's CustomMigratorAttribute.
struct ExtraSteps {
    static void DescribeMigration(MigrationTypeBuilder<ExtraSteps>& type) {
        type.FullName("tobrins.tests.ExtraSteps")
            .Method("Migrate_4", &Unchanged)
            .Method("Helper", &Unchanged);
    }
};

// Declares its functions out of order and under names that only look like steps.
struct NamingRecord final : IMigratable {
    std::int32_t Version() const override { return 0; }

    static void DescribeMigration(MigrationTypeBuilder<NamingRecord>& type) {
        type.FullName("tobrins.tests.NamingRecord")
            .Method("Migrate_3", &Unchanged)
            .Method("Migrate_1a", &Unchanged)
            .Method("migrate_1", &Unchanged)
            .Method("Migrate_01", &Unchanged)
            .Method("Migrate_", &Unchanged)
            .Method("Migrate_2", &Unchanged)
            .With(CustomMigratorAttribute::Of<ExtraSteps>());
    }
};

struct Base {
    virtual ~Base() = default;
    static void DescribeMigration(MigrationTypeBuilder<Base>& type) { type.FullName("tobrins.tests.Base"); }
};

struct Derived : Base {
    static void DescribeMigration(MigrationTypeBuilder<Derived>& type) {
        type.FullName("tobrins.tests.Derived").Base<Base>();
    }
};

std::vector<std::int32_t> Versions(const std::vector<MigrationMethod>& steps) {
    std::vector<std::int32_t> versions;
    for (const MigrationMethod& step : steps) {
        versions.push_back(step.ToVersion);
    }
    return versions;
}

TEST(JsonMigrationStepsTest, StepNamesAreMigrateFollowedByDigitsOnly) {
    struct Row {
        const char* name;
        std::optional<std::int32_t> version;
    };
    const Row rows[] = {
        {"Migrate_1", 1},
        {"Migrate_01", 1},
        {"Migrate_42", 42},
        {"Migrate_2147483647", 2147483647},
        {"Migrate_1a", std::nullopt},
        {"migrate_1", std::nullopt},
        {"Migrate_", std::nullopt},
        {"Migrate_-1", std::nullopt},
        {"Migrate_+1", std::nullopt},
        {" Migrate_1", std::nullopt},
        {"Migrate_1\n", std::nullopt},
        {"Migrate 1", std::nullopt},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(MigrationMethod::ParseToVersion(row.name), row.version) << row.name;
    }
    EXPECT_THROW(MigrationMethod::ParseToVersion("Migrate_2147483648"), MigrationException);
}

TEST(JsonMigrationStepsTest, StepsAreFoundOnTheTypeAndItsMigratorInVersionOrder) {
    const MigrationTypeInfo& type = MigrationTypeInfo::Of<NamingRecord>();
    const std::vector<MigrationMethod> steps = VersionMemberName::GetMigrationMethods(type);

    EXPECT_EQ(Versions(steps), (std::vector<std::int32_t>{1, 2, 3, 4}));
    EXPECT_EQ(steps[0].Name(), "Migrate_1");  // declared as "Migrate_01"
    EXPECT_EQ(steps[0].FullName(), "NamingRecord.Migrate_1");
    EXPECT_EQ(steps[3].FullName(), "ExtraSteps.Migrate_4");
    EXPECT_EQ(steps[3].DeclaringType.FullName, "tobrins.tests.ExtraSteps");
    ASSERT_EQ(steps[1].Parameters.size(), 2U);
    EXPECT_EQ(steps[1].Parameters[0].Type, MigrationMethodVerifier::JsonTokenType());
    EXPECT_EQ(steps[1].Parameters[1].Type, MigrationMethodVerifier::JsonSerializerType());
    EXPECT_EQ(steps[1].ReturnType, MigrationMethodVerifier::JsonTokenType());

    EXPECT_EQ(VersionMemberName::GetCurrentVersion(type), 4);
    EXPECT_EQ(VersionMemberName::GetCurrentVersion(MigrationTypeInfo::Of<Base>()), 0);
}

TEST(JsonMigrationStepsTest, CustomMigratorIsGivenAtMostOnce) {
    MigrationTypeBuilder<Base> builder;
    builder.With(CustomMigratorAttribute::Of<ExtraSteps>());
    EXPECT_THROW(builder.With(CustomMigratorAttribute::Of<ExtraSteps>()), std::logic_error);
}

TEST(JsonMigrationStepsTest, SimpleTypeNamesAndAssignability) {
    const SimpleType& token = MigrationMethodVerifier::JsonTokenType();
    EXPECT_EQ(token.AssemblyQualifiedName(), "tobrins.platform.json.Value, tobrins_platform_json");
    EXPECT_EQ(token.Name(), "Value");
    EXPECT_EQ((SimpleType{"NoDots", "m"}).Name(), "NoDots");
    EXPECT_EQ(MigrationMethodVerifier::JsonSerializerType().Name(), "JsonSettings");
    EXPECT_EQ(MigrationTypeInfo::DefaultFullName(typeid(std::vector<NamingRecord>)), "std.vector");

    const SimpleType& base = MigrationTypeInfo::Of<Base>().Type();
    const SimpleType& derived = MigrationTypeInfo::Of<Derived>().Type();
    EXPECT_TRUE(VersionMemberName::CanAssign(token, token));
    EXPECT_TRUE(VersionMemberName::CanAssign(derived, base));
    EXPECT_FALSE(VersionMemberName::CanAssign(base, derived));
    EXPECT_FALSE(VersionMemberName::CanAssign(derived, token));
    EXPECT_FALSE(VersionMemberName::CanAssign(SimpleType{"tobrins.tests.Unknown", "tobrins"}, token));
}

MigrationMethod Step(std::int32_t toVersion, std::vector<SimpleType> parameters = {},
                     std::optional<SimpleType> returnType = std::nullopt) {
    MigrationMethod step;
    step.DeclaringType = SimpleType{"tobrins.tests.Steps", "tobrins"};
    step.ToVersion = toVersion;
    if (parameters.empty()) {
        parameters = {MigrationMethodVerifier::JsonTokenType(),
                      MigrationMethodVerifier::JsonSerializerType()};
    }
    for (SimpleType& parameter : parameters) {
        step.Parameters.push_back(MethodParameter{std::move(parameter)});
    }
    step.ReturnType = returnType.value_or(MigrationMethodVerifier::JsonTokenType());
    return step;
}

TEST(JsonMigrationStepsTest, SignatureCheckNamesTheFirstProblem) {
    const SimpleType token = MigrationMethodVerifier::JsonTokenType();
    const SimpleType settings = MigrationMethodVerifier::JsonSerializerType();
    const SimpleType text = MigrationTypeInfo::Of<std::string>().Type();
    const SimpleType number = MigrationTypeInfo::Of<int>().Type();
    struct Row {
        const char* what;
        std::vector<SimpleType> parameters;
        SimpleType returnType;
        std::optional<SimpleType> previousReturn;
        VerificationResultEnum expected;
    };
    const std::vector<Row> rows = {
        {"valid", {token, settings}, token, std::nullopt, VerificationResultEnum::Ok},
        {"valid after a valid step", {token, settings}, token, token, VerificationResultEnum::Ok},
        {"text data",
         {text, settings},
         token,
         std::nullopt,
         VerificationResultEnum::FirstParameterIsNotJsonToken},
        {"data only", {token}, token, std::nullopt, VerificationResultEnum::ParameterCountDoesntMatch},
        {"three parameters",
         {token, settings, number},
         token,
         std::nullopt,
         VerificationResultEnum::ParameterCountDoesntMatch},
        {"previous gives text",
         {token, settings},
         token,
         text,
         VerificationResultEnum::PreviousReturnTypeDoesntMatch},
        {"no settings",
         {token, number},
         token,
         std::nullopt,
         VerificationResultEnum::SecondParameterIsNotJsonSerializer},
        {"gives a number",
         {token, settings},
         number,
         std::nullopt,
         VerificationResultEnum::ReturnTypeIsNotJsonToken},
    };
    const MigrationMethodVerifier verifier(&VersionMemberName::CanAssign);
    for (const Row& row : rows) {
        const VerificationResult result =
            verifier.Verify(Step(1, row.parameters, row.returnType), row.previousReturn);
        EXPECT_EQ(result.Result, row.expected) << row.what;
        EXPECT_EQ(result.ExpectedDataArgumentType, row.previousReturn) << row.what;
    }

    // A step without any parameter is a wrong count, not a failure of the check.
    MigrationMethod bare = Step(1);
    bare.Parameters.clear();
    EXPECT_EQ(verifier.Verify(bare, std::nullopt).Result, VerificationResultEnum::ParameterCountDoesntMatch);
}

TEST(JsonMigrationStepsTest, NumberingIsCheckedBeforeSignatures) {
    const MigrationMethodVerifier verifier(&VersionMemberName::CanAssign);
    struct Row {
        std::vector<std::int32_t> versions;
        std::vector<std::pair<std::int32_t, VerificationResultEnum>> expected;
    };
    const std::vector<Row> rows = {
        {{}, {}},
        {{1, 2}, {{1, VerificationResultEnum::Ok}, {2, VerificationResultEnum::Ok}}},
        {{2, 3},
         {{2, VerificationResultEnum::DoesntStartWithOne},
          {2, VerificationResultEnum::Ok},
          {3, VerificationResultEnum::Ok}}},
        {{1, 3},
         {{3, VerificationResultEnum::IsNotConsecutive},
          {1, VerificationResultEnum::Ok},
          {3, VerificationResultEnum::Ok}}},
        {{1, 1},
         {{1, VerificationResultEnum::IsNotConsecutive},
          {1, VerificationResultEnum::Ok},
          {1, VerificationResultEnum::Ok}}},
    };
    for (const Row& row : rows) {
        std::vector<MigrationMethod> steps;
        for (const std::int32_t version : row.versions) {
            steps.push_back(Step(version));
        }
        std::vector<std::pair<std::int32_t, VerificationResultEnum>> actual;
        for (const VerificationResult& result : verifier.VerifyMigrationMethods(steps).All()) {
            actual.emplace_back(result.Method.ToVersion, result.Result);
            if (result.Result == VerificationResultEnum::DoesntStartWithOne ||
                result.Result == VerificationResultEnum::IsNotConsecutive) {
                EXPECT_FALSE(result.ExpectedDataArgumentType.has_value());
            }
        }
        EXPECT_EQ(actual, row.expected) << ::testing::PrintToString(row.versions);
    }
}

TEST(JsonMigrationStepsTest, InvalidResultsRaiseTheirMessageWithTheInnerError) {
    const SimpleType text = MigrationTypeInfo::Of<std::string>().Type();
    const std::exception_ptr inner = std::make_exception_ptr(std::runtime_error("step failed"));
    struct Row {
        VerificationResult result;
        std::string message;
    };
    const std::vector<Row> rows = {
        {{Step(3), VerificationResultEnum::IsNotConsecutive, std::nullopt},
         "Migrations of type 'tobrins.tests.Steps' must be consecutive."},
        {{Step(2), VerificationResultEnum::DoesntStartWithOne, std::nullopt},
         "Migrations of type 'tobrins.tests.Steps' must start with 'Migrate_1."},
        {{Step(2), VerificationResultEnum::FirstParameterIsNotJsonToken, std::nullopt},
         "Migration method 'Steps.Migrate_2' should have the following signature:\n"
         "private static Value Migrate_2(Value data, JsonSettings serializer)\n"},
        {{Step(2), VerificationResultEnum::PreviousReturnTypeDoesntMatch, text},
         "Migration method 'Steps.Migrate_2' should have the following signature:\n"
         "private static Value Migrate_2(basic_string data, JsonSettings serializer)\n"},
    };
    for (const Row& row : rows) {
        try {
            row.result.ThrowIfInvalid(inner);
            ADD_FAILURE() << "no error for " << row.message;
        } catch (const MigrationException& error) {
            EXPECT_EQ(error.what(), row.message);
            EXPECT_EQ(error.InnerException(), inner);
        }
    }
    EXPECT_NO_THROW(
        (VerificationResult{Step(1), VerificationResultEnum::Ok, std::nullopt}.ThrowIfInvalid(inner)));
}

}  // namespace tobrins::userdata::migrationstepstest
