/*
 * Checks that MigrationConverter brings old JSON up to a type's current version when reading and
 * stamps that version when writing. The record types below describe their members and, where
 * needed, their migration steps; all tests share the one converter returned by Converter().
 * Reading passes the JSON through the pending steps first and then fills the object, so the
 * results show how many steps ran: each adds 10 to "Level". The converter is tried both by direct
 * calls and as the converter of a member inside another record.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/json/Json.h"
#include "platform/reflect/TypeBuilder.h"
#include "userdata/HashBasedDataMigrator.h"
#include "userdata/IMigratable.h"
#include "userdata/JsonVersionUpdater.h"
#include "userdata/MigrationConverter.h"
#include "userdata/MigrationTypeInfo.h"

namespace tobrins::userdata::migrationconvertertest {

using platform::json::JsonSettings;
using platform::json::Parse;
using platform::json::Value;

// A missing or non-integer "Level" counts as 0, so the step then leaves 10. Changing the value
// through the reference also puts the key into data when it was absent.
Value AddTen(Value data, const JsonSettings&) {
    Value& level = data["Level"];
    level = (level.IsInteger() ? level.AsInt64() : 0) + 10;
    return data;
}

// Steps up to version 4, each adding 10 to "Level".
struct VersionedRecord final : IMigratable {
    std::int32_t Level = 0;
    std::string Name;

    // This 0 is not what ends up in the text: the converter writes 4, the number of the last
    // registered step.
    std::int32_t Version() const override { return 0; }

    static void Describe(platform::reflect::TypeBuilder<VersionedRecord>& type) {
        type.Name("VersionedRecord")
            .Field("Level", &VersionedRecord::Level)
            .Field("Name", &VersionedRecord::Name)
            .Property("Version", [](const VersionedRecord& record) { return record.Version(); });
    }
    // The number in each name is the version the step leads to. Data at version 2 therefore still
    // needs Migrate_3 and Migrate_4.
    static void DescribeMigration(MigrationTypeBuilder<VersionedRecord>& type) {
        type.Method("Migrate_1", &AddTen)
            .Method("Migrate_2", &AddTen)
            .Method("Migrate_3", &AddTen)
            .Method("Migrate_4", &AddTen);
    }
};

// Has no IMigratable base, which makes it the case the converter must refuse.
struct Plain {
    std::int32_t Level = 0;
    static void Describe(platform::reflect::TypeBuilder<Plain>& type) {
        type.Name("Plain").Field("Level", &Plain::Level);
    }
};

// The statics are built on the first call, in this order because each one takes the one before it.
// They live on across tests, so a mark left on a type by one test would be seen by the next.
MigrationConverter& Converter() {
    static JsonVersionUpdater versions;
    static HashBasedDataMigrator<Value> migrator(versions);
    static MigrationConverter converter(migrator);
    return converter;
}

// A record that holds a versioned record, read and written through the converter.
struct Holder {
    VersionedRecord Inner;
    // The converter is attached to the Inner member only; Holder itself is written as an ordinary
    // record without a version.
    static void Describe(platform::reflect::TypeBuilder<Holder>& type) {
        type.Name("Holder")
            .Field("Inner", &Holder::Inner)
            .With(Converter().ForMember<VersionedRecord>(JsonSettings{}));
    }
};

// Its one member fails to write and notes whether the converter had marked the record meanwhile.
struct FailingRecord final : IMigratable {
    std::int32_t Broken = 0;
    std::int32_t Version() const override { return 0; }
    // Starts as true so that the test can find false only if the member's writer has really run.
    static inline bool convertibleWhileWriting = true;

    static void Describe(platform::reflect::TypeBuilder<FailingRecord>& type) {
        type.Name("FailingRecord")
            .Field("Broken", &FailingRecord::Broken)
            .With(platform::json::MakeConverter<std::int32_t>(
                [](const std::int32_t&) -> Value {
                    // Asked from inside the write, while the converter is working on this very
                    // type. It must say no then, or writing the record's members would lead back
                    // into the converter.
                    convertibleWhileWriting = Converter().CanConvert(MigrationTypeInfo::Of<FailingRecord>());
                    throw platform::json::JsonError("cannot write");
                },
                [](const Value&, std::int32_t&) {}));
    }
};

TEST(MigrationConverterTest, WritingStampsTheTypesCurrentVersion) {
    VersionedRecord record;
    record.Level = 7;
    EXPECT_EQ(platform::json::Dump(Converter().WriteJson(record, JsonSettings{})),
              R"({"Level":7,"Name":"","Version":4})");
}

TEST(MigrationConverterTest, ReadingRunsThePendingStepsIntoTheExistingObject) {
    VersionedRecord existing;
    existing.Name = "kept";
    Converter().ReadJson(Parse(R"({"Level":1,"Version":2})"), existing, JsonSettings{});
    // Version 2 leaves two steps to run: 1 + 10 + 10 = 21.
    EXPECT_EQ(existing.Level, 21);
    // "Name" is not in the JSON, so the object passed in keeps its own value.
    EXPECT_EQ(existing.Name, "kept");

    const VersionedRecord fresh =
        Converter().ReadJson<VersionedRecord>(Parse(R"({"Level":1})"), JsonSettings{});
    // Without a "Version" key the data counts as version 0, so all four steps run: 1 + 40 = 41.
    EXPECT_EQ(fresh.Level, 41);
}

TEST(MigrationConverterTest, OnlyVersionedTypesNotBeingConvertedAreConverted) {
    EXPECT_TRUE(Converter().CanConvert(MigrationTypeInfo::Of<VersionedRecord>()));
    EXPECT_FALSE(Converter().CanConvert(MigrationTypeInfo::Of<Plain>()));

    FailingRecord record;
    EXPECT_THROW(Converter().WriteJson(record, JsonSettings{}), platform::json::JsonError);
    EXPECT_FALSE(FailingRecord::convertibleWhileWriting);
    // The write ended in an exception, yet the mark must be gone; otherwise the type would stay
    // refused for as long as the converter lives.
    EXPECT_TRUE(Converter().CanConvert(MigrationTypeInfo::Of<FailingRecord>()));
}

TEST(MigrationConverterTest, AMemberThroughTheConverterRoundTrips) {
    Holder holder;
    holder.Inner.Level = 3;
    EXPECT_EQ(platform::json::ToJson(holder), R"({"Inner":{"Level":3,"Name":"","Version":4}})");

    const std::optional<Holder> old =
        platform::json::FromJson<Holder>(R"({"Inner":{"Level":1,"Version":3}})");
    // The optional is dereferenced next, so the test must stop here if reading gave nothing.
    ASSERT_TRUE(old.has_value());
    // From version 3 only Migrate_4 is pending: 1 + 10 = 11.
    EXPECT_EQ(old->Inner.Level, 11);
}

}  // namespace tobrins::userdata::migrationconvertertest
