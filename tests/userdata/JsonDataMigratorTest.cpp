#include <gtest/gtest.h>

#include <any>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/json/Json.h"
#include "platform/reflect/TypeBuilder.h"
#include "userdata/DataVersionTooHighException.h"
#include "userdata/HashBasedDataMigrator.h"
#include "userdata/IMigratable.h"
#include "userdata/JsonVersionUpdater.h"
#include "userdata/MigrationException.h"
#include "userdata/MigrationTypeInfo.h"
#include "userdata/VerifyingJsonDataMigrator.h"

namespace tobrins::userdata::jsondatamigratortest {

using platform::json::JsonSettings;
using platform::json::Parse;
using platform::json::Value;

// Each step notes its number in "trail", so the tests see which steps ran and in which order.
Value Trail(Value data, const char* step) {
    data["trail"].Push(Value(step));
    return data;
}
Value Trail1(Value data, const JsonSettings&) {
    return Trail(std::move(data), "1");
}
Value Trail2(Value data, const JsonSettings&) {
    return Trail(std::move(data), "2");
}
Value Trail3(Value data, const JsonSettings&) {
    return Trail(std::move(data), "3");
}
Value Failing(Value, const JsonSettings&) {
    throw std::runtime_error("step failed");
}
Value TakesText(std::string, const JsonSettings&) {
    return Value();
}
std::string GivesText(Value, const JsonSettings&) {
    return "text";
}

struct TrailRecord final : IMigratable {
    std::int32_t Version() const override { return 0; }
    static void DescribeMigration(MigrationTypeBuilder<TrailRecord>& type) {
        type.FullName("tobrins.tests.TrailRecord").Method("Migrate_2", &Trail2).Method("Migrate_1", &Trail1);
    }
};

struct WithoutSteps final : IMigratable {
    std::int32_t Version() const override { return 0; }
};

struct NotVersioned {
    static void DescribeMigration(MigrationTypeBuilder<NotVersioned>& type) {
        type.Method("Migrate_1", &Trail1);
    }
};

struct TextStepRecord final : IMigratable {
    std::int32_t Version() const override { return 0; }
    static void DescribeMigration(MigrationTypeBuilder<TextStepRecord>& type) {
        type.FullName("tobrins.tests.TextStepRecord")
            .Method("Migrate_1", &Trail1)
            .Method("Migrate_2", &TakesText);
    }
};

struct TextResultRecord final : IMigratable {
    std::int32_t Version() const override { return 0; }
    static void DescribeMigration(MigrationTypeBuilder<TextResultRecord>& type) {
        type.FullName("tobrins.tests.TextResultRecord").Method("Migrate_1", &GivesText);
    }
};

struct FailingStepRecord final : IMigratable {
    std::int32_t Version() const override { return 0; }
    static void DescribeMigration(MigrationTypeBuilder<FailingStepRecord>& type) {
        type.Method("Migrate_1", &Trail1).Method("Migrate_2", &Failing);
    }
};

struct GapRecord final : IMigratable {
    std::int32_t Version() const override { return 0; }
    static void DescribeMigration(MigrationTypeBuilder<GapRecord>& type) {
        type.FullName("tobrins.tests.GapRecord").Method("Migrate_2", &Failing).Method("Migrate_3", &Trail3);
    }
};

struct StepsElsewhere {
    static void DescribeMigration(MigrationTypeBuilder<StepsElsewhere>& type) {
        type.Method("Migrate_2", &Trail2).Method("Migrate_3", &Trail3);
    }
};

struct SplitRecord final : IMigratable {
    std::int32_t Version() const override { return 0; }
    static void DescribeMigration(MigrationTypeBuilder<SplitRecord>& type) {
        type.Method("Migrate_01", &Trail1).With(CustomMigratorAttribute::Of<StepsElsewhere>());
    }
};

class JsonDataMigratorTest : public ::testing::Test {
protected:
    std::pair<Value, bool> Migrate(const char* text, const MigrationTypeInfo& type) {
        const Value data = Parse(text);
        return migrator.TryMigrate(&data, &type, settings);
    }

    JsonSettings settings;
    JsonVersionUpdater versions;
    HashBasedDataMigrator<Value> migrator{versions};
};

TEST_F(JsonDataMigratorTest, RunsThePendingStepsInOrderAndStampsTheVersion) {
    struct Row {
        const char* data;
        const MigrationTypeInfo& type;
        const char* expected;
        bool migrated;
    };
    const Row rows[] = {
        {R"({"a":1})", MigrationTypeInfo::Of<TrailRecord>(), R"({"a":1,"trail":["1","2"],"Version":2})",
         true},
        {R"({"<>Version":1})", MigrationTypeInfo::Of<TrailRecord>(),
         R"({"<>Version":1,"trail":["2"],"Version":2})", true},
        {R"({"Version":1})", MigrationTypeInfo::Of<TrailRecord>(), R"({"Version":2,"trail":["2"]})", true},
        {R"({"Version":2,"a":1})", MigrationTypeInfo::Of<TrailRecord>(), R"({"Version":2,"a":1})", false},
        {R"({"a":1})", MigrationTypeInfo::Of<WithoutSteps>(), R"({"a":1,"Version":0})", false},
        {R"([1,2])", MigrationTypeInfo::Of<WithoutSteps>(), R"([1,2])", false},
        {R"({"a":1})", MigrationTypeInfo::Of<NotVersioned>(), R"({"a":1})", false},
        // A step named "Migrate_01" is step 1, and a second type's steps follow the type's own.
        {R"({})", MigrationTypeInfo::Of<SplitRecord>(), R"({"trail":["1","2","3"],"Version":3})", true},
    };
    for (const Row& row : rows) {
        const auto [data, migrated] = Migrate(row.data, row.type);
        EXPECT_EQ(platform::json::Dump(data), row.expected) << row.data << " as " << row.type.FullName();
        EXPECT_EQ(migrated, row.migrated) << row.data << " as " << row.type.FullName();
    }
}

TEST_F(JsonDataMigratorTest, DataNewerThanTheTypeIsRefused) {
    try {
        Migrate(R"({"Version":3})", MigrationTypeInfo::Of<TrailRecord>());
        FAIL() << "no error";
    } catch (const DataVersionTooHighException& error) {
        EXPECT_STREQ(
            error.what(),
            "Trying to load data type 'tobrins.tests.TrailRecord' from json data at version 3. However "
            "current software only supports version 2. Please update your installation with a newer "
            "version.");
    }
    EXPECT_THROW(Migrate(R"({"Version":1})", MigrationTypeInfo::Of<WithoutSteps>()),
                 DataVersionTooHighException);
}

TEST_F(JsonDataMigratorTest, MissingArgumentsAreNamed) {
    const Value data = Parse("{}");
    const auto message = [](const std::function<void()>& call) {
        try {
            call();
        } catch (const std::invalid_argument& error) {
            return std::string(error.what());
        }
        return std::string("no error");
    };
    EXPECT_NE(message([&] {
                  migrator.TryMigrate(nullptr, &MigrationTypeInfo::Of<TrailRecord>(), settings);
              }).find("serializedData"),
              std::string::npos);
    EXPECT_NE(message([&] { migrator.TryMigrate(&data, nullptr, settings); }).find("unserializedDataType"),
              std::string::npos);
}

TEST_F(JsonDataMigratorTest, AFailingStepIsExplainedByTheStepCheck) {
    // Step 2 cannot take the document: the check says which signature it needs.
    try {
        Migrate("{}", MigrationTypeInfo::Of<TextStepRecord>());
        FAIL() << "no error";
    } catch (const MigrationException& error) {
        EXPECT_STREQ(error.what(),
                     "Migration method 'TextStepRecord.Migrate_2' should have the following signature:\n"
                     "private static Value Migrate_2(Value data, JsonSettings serializer)\n");
        EXPECT_THROW(std::rethrow_exception(error.InnerException()), std::invalid_argument);
    }
    // A step that gives something other than a document.
    try {
        Migrate("{}", MigrationTypeInfo::Of<TextResultRecord>());
        FAIL() << "no error";
    } catch (const MigrationException& error) {
        EXPECT_NE(std::string(error.what()).find("'TextResultRecord.Migrate_1' should have"),
                  std::string::npos);
        EXPECT_THROW(std::rethrow_exception(error.InnerException()), std::bad_any_cast);
    }
    // Numbering is told before signatures.
    try {
        Migrate("{}", MigrationTypeInfo::Of<GapRecord>());
        FAIL() << "no error";
    } catch (const MigrationException& error) {
        EXPECT_STREQ(error.what(),
                     "Migrations of type 'tobrins.tests.GapRecord' must start with 'Migrate_1.");
        EXPECT_THROW(std::rethrow_exception(error.InnerException()), std::runtime_error);
    }
}

TEST_F(JsonDataMigratorTest, AFailingStepWithValidSignaturesPassesItsOwnError) {
    try {
        Migrate("{}", MigrationTypeInfo::Of<FailingStepRecord>());
        FAIL() << "no error";
    } catch (const MigrationException&) {
        FAIL() << "the step's own error was replaced";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "step failed");
    }
}

TEST(JsonVersionUpdaterTest, ReadsTheFirstVersionMemberAndStampsVersion) {
    const JsonVersionUpdater versions;
    struct Row {
        const char* data;
        std::int32_t version;
    };
    const Row rows[] = {
        {"null", 0},
        {"[1]", 0},
        {"7", 0},
        {"{}", 0},
        {R"({"Version":3})", 3},
        {R"({"<>Version":1})", 1},
        {R"({"<>Version":5,"Version":2})", 2},
        {R"({"Version":2.0})", 2},
        {R"({"Version":-4})", -4},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(versions.GetVersion(Parse(row.data)), row.version) << row.data;
    }
    for (const char* bad : {R"({"Version":"2"})", R"({"Version":null})", R"({"Version":3000000000})",
                            R"({"<>Version":1.5})", R"({"Version":true})"}) {
        EXPECT_THROW(versions.GetVersion(Parse(bad)), MigrationException) << bad;
    }

    struct SetRow {
        const char* data;
        const char* expected;
    };
    const SetRow setRows[] = {
        {R"({"a":1})", R"({"a":1,"Version":4})"},
        {R"({"Version":1,"a":1})", R"({"Version":4,"a":1})"},
        {"[1]", "[1]"},
        {"null", "null"},
    };
    for (const SetRow& row : setRows) {
        Value data = Parse(row.data);
        versions.SetVersion(data, 4);
        EXPECT_EQ(platform::json::Dump(data), row.expected) << row.data;
    }
}

// A record read back from JSON, for the member-for-member check after migrating.
struct ShapeRecord final : IMigratable {
    std::string Name;
    std::int32_t Level = 0;

    std::int32_t Version() const override { return 0; }

    // Old files wrote "name" in lower case.
    static Value Migrate_1(Value data, const JsonSettings&) {
        Value::Object& members = data.Members();
        for (Value::Member& member : members) {
            if (member.first == "name") {
                member.first = "Name";
            }
        }
        return data;
    }

    static void Describe(platform::reflect::TypeBuilder<ShapeRecord>& type) {
        type.Name("ShapeRecord")
            .Field("Name", &ShapeRecord::Name)
            .Field("Level", &ShapeRecord::Level)
            .Property("Version", [](const ShapeRecord& record) { return record.Version(); });
    }
    static void DescribeMigration(MigrationTypeBuilder<ShapeRecord>& type) {
        type.FullName("tobrins.tests.ShapeRecord").Method("Migrate_1", &Migrate_1);
    }
};

class VerifyingJsonDataMigratorTest : public ::testing::Test {
protected:
    std::string Problem(VerifyingJsonDataMigrator& verifying, const char* text,
                        const MigrationTypeInfo& type) {
        const Value data = Parse(text);
        try {
            verifying.TryMigrate(&data, &type, settings);
        } catch (const MigrationException& error) {
            return error.what();
        }
        return {};
    }

    JsonSettings settings;
    JsonVersionUpdater versions;
    HashBasedDataMigrator<Value> inner{versions};
};

TEST_F(VerifyingJsonDataMigratorTest, MigratedDataMustMatchTheTypeMemberForMember) {
    VerifyingJsonDataMigrator verifying(inner, false);
    const MigrationTypeInfo& shape = MigrationTypeInfo::Of<ShapeRecord>();
    struct Row {
        const char* data;
        std::string problem;
    };
    const std::vector<Row> rows = {
        {R"({"name":"a","Level":2})", ""},
        {R"({"<>Version":0,"Level":2,"name":"a"})", ""},
        {R"({"name":"a","Level":2,"Old":1,"Gone":2,"Old":3})",
         "The following properties should be removed from the serialized data because they don't exist in "
         "type "
         "tobrins.tests.ShapeRecord: Old, Gone"},
        {R"({"name":"a"})",
         "The following properties should be added to the serialized data because they exist in type "
         "tobrins.tests.ShapeRecord: Level"},
        {R"({"Old":1})",
         "The following properties should be removed from the serialized data because they don't exist in "
         "type "
         "tobrins.tests.ShapeRecord: Old"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(Problem(verifying, row.data, shape), row.problem) << row.data;
        EXPECT_FALSE(verifying.IsVerifying()) << row.data;
    }
}

TEST_F(VerifyingJsonDataMigratorTest, DataThatNeedsNoStepIsCheckedOnlyWhenForced) {
    const char* current = R"({"Version":1,"Name":"a","Level":2,"Extra":0})";
    const MigrationTypeInfo& shape = MigrationTypeInfo::Of<ShapeRecord>();

    VerifyingJsonDataMigrator relaxed(inner, false);
    EXPECT_EQ(Problem(relaxed, current, shape), "");

    VerifyingJsonDataMigrator forced(inner, true);
    EXPECT_NE(Problem(forced, current, shape).find("should be removed"), std::string::npos);
    EXPECT_EQ(Problem(forced, R"({"Version":1,"Name":"a","Level":2})", shape), "");

    // Inside a check (IsVerifying set) no further check starts.
    forced.SetIsVerifying(true);
    EXPECT_EQ(Problem(forced, current, shape), "");
    EXPECT_TRUE(forced.IsVerifying());
}

TEST_F(VerifyingJsonDataMigratorTest, ArraysAreCheckedElementByElementForListTypes) {
    VerifyingJsonDataMigrator forced(inner, true);
    EXPECT_EQ(Problem(forced, R"([{"Name":"a","Level":1},{"Name":"b","Level":2}])",
                      MigrationTypeInfo::Of<std::vector<ShapeRecord>>()),
              "");
    EXPECT_NE(Problem(forced, R"([{"Name":"a","Level":1},{"Name":"b"}])",
                      MigrationTypeInfo::Of<std::vector<ShapeRecord>>())
                  .find("should be added to the serialized data because they exist in type "
                        "tobrins.tests.ShapeRecord: Level"),
              std::string::npos);
    // An array checked against a type that is no list passes.
    EXPECT_EQ(Problem(forced, R"([{"x":1}])", MigrationTypeInfo::Of<WithoutSteps>()), "");
}

}  // namespace tobrins::userdata::jsondatamigratortest
