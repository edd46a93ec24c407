/*
 * Checks how a payload of remote configs is read, cleaned, hashed and turned into typed configs.
 * Read sends text through the JSON converter, and Written turns the result back into text for
 * comparison. ConvertConfigs then uses the names and factories of PromotionKeys to build objects
 * keyed by their type, which As looks up. The cases also fix what happens to values that are
 * empty, malformed, unregistered or not sent.
 */
#include "config/ServerRemoteConfigs.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "config/JsonServerRemoteConfigsConverter.h"
#include "platform/json/Json.h"
#include "platform/log/ScopedLogCapture.h"
#include "promotions/PromotionsContentConfig.h"
#include "promotions/PromotionsParametersConfig.h"
#include "promotions/PromotionsSegmentationConfig.h"

namespace tobrins::config {
namespace {

using platform::json::Value;
using platform::log::LogLevel;
using platform::log::ScopedLogCapture;

// The three promotion configs under the names the mode container registers them with.
class PromotionKeys final : public IServerRemoteConfigKeysProvider {
public:
    PromotionKeys() {
        Add<promotions::PromotionsParametersConfig>("promotionsParams");
        Add<promotions::PromotionsContentConfig>("promotionsContent");
        Add<promotions::PromotionsSegmentationConfig>("promotionsSegmentation");
    }

    const std::map<std::string, RegisteredKey>& RegisteredKeys() const override { return keys_; }

private:
    template <typename T>
    void Add(const std::string& name) {
        // The factory and the type index must name the same T: the index becomes the key in the
        // converted map, and As casts what it finds there to T.
        keys_.emplace(name, RegisteredKey{[] { return std::make_shared<T>(); }, std::type_index(typeid(T))});
    }

    std::map<std::string, RegisteredKey> keys_;
};

ServerRemoteConfigs Read(const std::string& dynamicPromo) {
    return JsonServerRemoteConfigsConverter::ReadJson(platform::json::Parse(dynamicPromo));
}

std::string Written(const ServerRemoteConfigs& configs) {
    return platform::json::Dump(JsonServerRemoteConfigsConverter::WriteJson(configs));
}

// Gives nullptr both when no config of this type was made and when the stored object is of another
// type. The pointer belongs to the map and is valid only while that lives.
template <typename T>
const T* As(const TypedServerRemoteConfigs& typed) {
    const auto found = typed.find(std::type_index(typeid(T)));
    return found == typed.end() ? nullptr : dynamic_cast<const T*>(found->second.get());
}

// Cleaning works from the inside out: in the first case z shrinks to [2] and stays, while y, b and
// c hold nothing and go. A text that contains only an empty object or list, such as " { } ", goes
// as well, but an empty text is a value and is kept. Texts are replaced by a document only if they
// parse as one; otherwise they stay untouched, quotes included.
TEST(ServerRemoteConfigsTest, ThePayloadIsCleanedOnArrival) {
    struct Case {
        const char* name;
        std::string payload;
        std::string cleaned;
    };
    const std::vector<Case> cases = {
        {"empty members and elements go at every depth",
         R"({"a":{"x":1,"y":{},"z":[null,{},[ ],2]},"b":{},"c":[],"d":null,"e":" { } ","f":"[ ]"})",
         R"({"a":{"x":1,"z":[2]}})"},
        {"a text holding single-quoted JSON becomes the document",
         R"({"a":"{'p1':{'type':1,'title':'Go'}}"})", R"({"a":{"p1":{"type":1,"title":"Go"}}})"},
        {"a text holding double-quoted JSON becomes the document", R"({"a":" [\"x\", 2]"})",
         R"({"a":["x",2]})"},
        {"apostrophes in plain texts survive", R"({"a":{"title":"Don't miss the miners' sale"},"b":"it's"})",
         R"({"a":{"title":"Don't miss the miners' sale"},"b":"it's"})"},
        {"apostrophes inside single-quoted texts survive",
         R"({"a":"{'title':'Don't miss','quote':'say \"hi\"','n':2}"})",
         R"({"a":{"title":"Don't miss","quote":"say \"hi\"","n":2}})"},
        {"an escaped apostrophe in a single-quoted text", R"({"a":"{'title':'It\\'s here'}"})",
         R"({"a":{"title":"It's here"}})"},
        {"apostrophes inside double-quoted JSON texts survive", R"({"a":"{\"t\":\"it's\",'u':'v'}"})",
         R"({"a":{"t":"it's","u":"v"}})"},
        {"a text that only looks like JSON is kept as it came", R"({"a":"{'broken': "})",
         R"({"a":"{'broken': "})"},
        {"other values stay as they are", R"({"a":{"n":-1.5,"b":false,"s":""}})",
         R"({"a":{"n":-1.5,"b":false,"s":""}})"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const ServerRemoteConfigs configs = Read(test.payload);
        EXPECT_TRUE(configs.WasDeserialized());
        // Comparing the written text also checks the order of the members, which the hash depends
        // on.
        EXPECT_EQ(Written(configs), test.cleaned);
    }
}

// A list, a number or a text at the top level leaves the configs empty and unread, and logs an
// error.
TEST(ServerRemoteConfigsTest, APayloadThatIsNoObjectIsNotRead) {
    for (const std::string& payload : {std::string("[1]"), std::string("5"), std::string(R"("text")")}) {
        SCOPED_TRACE(payload);
        ScopedLogCapture log;
        const ServerRemoteConfigs configs = Read(payload);
        EXPECT_FALSE(configs.WasDeserialized());
        EXPECT_TRUE(configs.Empty());
        EXPECT_TRUE(
            log.Contains("ServerRemoteConfigs> Error occurred while reading JSON: ", LogLevel::Error));
    }
    // An answer without the member is no error.
    ScopedLogCapture log;
    // A default Value also counts as not read, but unlike the payloads above it logs nothing.
    const ServerRemoteConfigs absent = JsonServerRemoteConfigsConverter::ReadJson(Value{});
    EXPECT_FALSE(absent.WasDeserialized());
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

// Order matters: the same two members swapped give another digest, so members must not be sorted
// on the way.
TEST(ServerRemoteConfigsTest, TheHashIsTheDigestOfTheCleanedMembersInTheirOrder) {
    const std::string paramsFirst =
        R"({"promotionsParams":{"p1":{"type":1}},"promotionsContent":{"c1":[1,2]}})";
    const std::string contentFirst =
        R"({"promotionsContent":{"c1":[1,2]},"promotionsParams":{"p1":{"type":1}}})";
    // SHA-256 of the compact text, in Base64.
    EXPECT_EQ(Read(paramsFirst).GetHash(), "/SfmgaOSxVN45+jR0OjrwYxcdN8UkGGvn8X/Zk2o0zU=");
    EXPECT_EQ(Read(contentFirst).GetHash(), "ma8iVjvqFo/09f3d0eGSQOK6saKVB+rZ5dbrY8xAWeI=");
    // An empty object still has a digest of its own; the hash is not left blank.
    EXPECT_EQ(Read("{}").GetHash(), "RBNvo1WzZ4oRRq0W9+hknpT7T8If536DEMBg9hyq/4o=");
    // SHA-256 gives 32 bytes, and Base64 writes each started group of three as four characters: 11
    // groups make 44.
    EXPECT_EQ(Read(paramsFirst).GetHash().size(), 44u);

    // What cleaning removes does not count; a config sent as text counts as its document.
    const std::string withEmpties =
        R"({"promotionsParams":{"p1":{"type":1},"p2":{}},"x":null,"promotionsContent":"{'c1':[1,2]}","y":"[]"})";
    // Cleaning drops p2, x and y and unpacks the content text, which leaves exactly the members of
    // paramsFirst in the same order. The hash must therefore be taken after cleaning, not from the
    // text received.
    EXPECT_EQ(Read(withEmpties).GetHash(), Read(paramsFirst).GetHash());
}

TEST(ServerRemoteConfigsTest, RegisteredNamesConvertAndTheOthersAreLogged) {
    const PromotionKeys keys;
    ScopedLogCapture log;
    const ServerRemoteConfigs configs = Read(
        R"({"promotionsParams":"{'p1':{'type':1}}","promotionsContent":{"c1":{"price":2}},"unknownConfig":{"k":1}})");
    const TypedServerRemoteConfigs typed = configs.ConvertConfigs(keys);

    // Three entries come from two known names that were sent and one registered name that was not;
    // unknownConfig adds none.
    ASSERT_EQ(typed.size(), 3u);
    const auto* parameters = As<promotions::PromotionsParametersConfig>(typed);
    ASSERT_NE(parameters, nullptr);
    ASSERT_EQ(parameters->size(), 1u);
    // The parameters were sent as single-quoted text, so this also shows that the unpacked
    // document reaches the typed config.
    EXPECT_TRUE(parameters->find("p1")->second.IsSpecial());
    const auto* content = As<promotions::PromotionsContentConfig>(typed);
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(content->find("c1")->second.Price, 2);
    // Not sent: an empty config, so the asset version applies again.
    const auto* segmentation = As<promotions::PromotionsSegmentationConfig>(typed);
    ASSERT_NE(segmentation, nullptr);
    EXPECT_TRUE(segmentation->empty());

    EXPECT_TRUE(log.Contains("ServerRemoteConfigs> Missing key unknownConfig to deserialize in concret type.",
                             LogLevel::Error));
    EXPECT_TRUE(log.Contains("ServerRemoteConfigs> Creating default config for key promotionsSegmentation."));
}

// A registered name with an unreadable value gets no entry at all, unlike a name that was not
// sent, which gets an empty config. The contents tried are a number, a plain text, a list and a
// text with broken JSON.
TEST(ServerRemoteConfigsTest, AValueThatCannotBeReadIsLeftOutAndTheOthersStillConvert) {
    const PromotionKeys keys;
    for (const std::string& content : {std::string("5"), std::string(R"("not a document")"),
                                       std::string("[1]"), std::string(R"("{'c1': ")")}) {
        SCOPED_TRACE(content);
        ScopedLogCapture log;
        // The content is pasted in as raw JSON, so the two text cases carry their own double
        // quotes.
        const ServerRemoteConfigs configs =
            Read(R"({"promotionsParams":{"p1":{"type":1}},"promotionsContent":)" + content + "}");
        const TypedServerRemoteConfigs typed = configs.ConvertConfigs(keys);

        EXPECT_EQ(As<promotions::PromotionsContentConfig>(typed), nullptr);
        ASSERT_NE(As<promotions::PromotionsParametersConfig>(typed), nullptr);
        EXPECT_EQ(As<promotions::PromotionsParametersConfig>(typed)->size(), 1u);
        // Segmentation was not sent, and its default must still be made after the failure before
        // it.
        EXPECT_NE(As<promotions::PromotionsSegmentationConfig>(typed), nullptr);
        EXPECT_TRUE(
            log.Contains("Failed to deserialize value to type tobrins::promotions::PromotionsContentConfig",
                         LogLevel::Error));
    }
}

// The configs object is empty here because CreateTypedConfig works from the value it is given. A
// null gives no object, an empty document gives a config without entries, and a name that is not
// registered gives nothing even for a good value.
TEST(ServerRemoteConfigsTest, ANullValueMakesNoConfig) {
    const PromotionKeys keys;
    const ServerRemoteConfigs configs;
    EXPECT_EQ(configs.CreateTypedConfig("promotionsContent", Value{}, keys), nullptr);
    EXPECT_EQ(configs.CreateTypedConfig("promotionsContent", Value("null"), keys), nullptr);
    EXPECT_NE(configs.CreateTypedConfig("promotionsContent", Value("{}"), keys), nullptr);
    EXPECT_EQ(configs.CreateTypedConfig("unregistered", Value("{}"), keys), nullptr);
}

}  // namespace
}  // namespace tobrins::config
