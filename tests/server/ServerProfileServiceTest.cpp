/*
 * Drives the profile service in both directions: save folders are packed into a JSON array,
 * gzipped and Base64 encoded, and a packed profile is unpacked, checked and written back as files.
 * The fixture points the static save directory of UserDataSaver at a temporary folder, so the
 * service and the test's own file helpers work on the same root. Tests usually write files first,
 * then create a profile, then either unpack it for inspection or save it and read the files again.
 * Failures are judged by the returned bool, the captured log and what is left on disk.
 */
#include "server/ServerProfileService.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/codec/Base64.h"
#include "platform/codec/Gzip.h"
#include "platform/device/FileSystem.h"
#include "platform/device/TemporaryDirectory.h"
#include "platform/json/Json.h"
#include "platform/log/ScopedLogCapture.h"
#include "userdata/ProfileCreateMode.h"
#include "userdata/UserDataDirectoryInfo.h"
#include "userdata/UserDataSaver.h"

namespace tobrins::server {
namespace {

namespace fs = std::filesystem;
using platform::device::FileSystem;
using platform::json::Value;
using userdata::ProfileCreateMode;
using userdata::UserDataElementInfo;

// A save root of its own for each test, holding what the test writes into it.
class ServerProfileServiceTest : public ::testing::Test {
protected:
    // The folder is named "files" because the last part of the root's path becomes the path of
    // global elements in the document, and several tests expect that name.
    void SetUp() override { UseRoot(first_.Path() / "files"); }
    // The save directory is static and would outlast the test. Clearing it here happens before the
    // fixture's temporary directories are destroyed.
    void TearDown() override { userdata::UserDataSaver::SetSaveDirectoryForTests({}); }

    // May be called again in the middle of a test to move to another root: Write and Read follow
    // root_, the service follows the static directory, so both must change together.
    void UseRoot(const fs::path& root) {
        fs::create_directories(root);
        userdata::UserDataSaver::SetSaveDirectoryForTests(root);
        root_ = root;
    }
    // A failed ASSERT returns from this helper only, and the calling test goes on. Creating the
    // parent folder first lets a test write "Main/x.json" without preparing "Main".
    void Write(const fs::path& relative, const std::string& text) const {
        fs::create_directories((root_ / relative).parent_path());
        ASSERT_TRUE(FileSystem::WriteAllText(root_ / relative, text));
    }
    // Returns parsed JSON instead of text, so comparisons do not depend on how the service lays
    // out the files it writes.
    std::optional<Value> Read(const fs::path& relative) const {
        const std::optional<std::string> text = FileSystem::ReadAllText(root_ / relative);
        if (!text) {
            return std::nullopt;
        }
        return platform::json::Parse(*text);
    }
    // Uses EXPECT because ASSERT cannot be used in a function that returns a value. After a
    // failure the list is still returned, so callers check its size before indexing.
    std::vector<UserDataElementInfo> Decompress(const std::string& profile) const {
        std::vector<UserDataElementInfo> elements;
        EXPECT_TRUE(service_.TryDecompressString(profile, elements));
        return elements;
    }
    // Packs a handmade document in the same layering the service reads, gzip inside and Base64
    // outside, so a test can feed it content that the service would not create itself.
    static std::string Compress(const std::string& document) {
        return platform::codec::Base64::Encode(platform::codec::Gzip::Compress(document));
    }
    // Keeps the order of the paths, so comparing the result also pins the order in which the
    // service lists folders. The last path part is enough, as the temporary part differs between
    // runs.
    static std::vector<std::string> Names(const std::vector<fs::path>& paths) {
        std::vector<std::string> names;
        for (const fs::path& path : paths) {
            names.push_back(path.filename().string());
        }
        return names;
    }

    platform::device::test_support::TemporaryDirectory first_;
    platform::device::test_support::TemporaryDirectory second_;
    fs::path root_;
    ServerProfileService service_;
    platform::log::ScopedLogCapture capture_;
};

TEST_F(ServerProfileServiceTest, EachModeCoversItsFolders) {
    for (const char* folder : {"Main", "Event3", "Event12", "cacheData", "dump_analytics", "Profile"}) {
        fs::create_directories(root_ / folder);
    }
    // Event numbers are compared as numbers: 12 beats 3, although "Event3" sorts after "Event12"
    // as text.
    EXPECT_EQ(Names(service_.GetDirectoriesPaths(ProfileCreateMode::OnlyEventIfPossible)),
              (std::vector<std::string>{"Event12"}));
    EXPECT_EQ(Names(service_.GetDirectoriesPaths(ProfileCreateMode::OnlyMain)),
              (std::vector<std::string>{"Main"}));
    EXPECT_EQ(Names(service_.GetDirectoriesPaths(ProfileCreateMode::OnlyGlobal)),
              (std::vector<std::string>{"files"}));
    // Here every event folder is taken, not just the latest, and the save root itself comes as
    // "files". "dump_analytics" and "Profile" exist on disk but belong to no mode.
    EXPECT_EQ(Names(service_.GetDirectoriesPaths(ProfileCreateMode::All)),
              (std::vector<std::string>{"Event12", "Event3", "Main", "cacheData", "files"}));
}

// The save root's own path holds digits that would outweigh any event number if the whole path
// were read.
TEST_F(ServerProfileServiceTest, TheLatestEventIsChosenByTheFolderNameAlone) {
    UseRoot(first_.Path() / "user900" / "files");
    fs::create_directories(root_ / "Event7");
    fs::create_directories(root_ / "Event12");
    // This number does not fit in 32 bits. The folder has to be passed over without an exception,
    // leaving 12 to win over 7.
    fs::create_directories(root_ / "Event99999999999");
    EXPECT_EQ(Names(service_.GetDirectoriesPaths(ProfileCreateMode::OnlyEventIfPossible)),
              (std::vector<std::string>{"Event12"}));
}

TEST_F(ServerProfileServiceTest, NoEventFolderGivesNoEventDocumentAndNoLog) {
    fs::create_directories(root_ / "Main");
    // A value left from before shows that a failed call empties the output instead of leaving it
    // untouched.
    std::string profile = "stale";
    EXPECT_FALSE(service_.TryCreateServerProfile(ProfileCreateMode::OnlyEventIfPossible, profile));
    EXPECT_EQ(profile, "");
    EXPECT_FALSE(capture_.Contains("", platform::log::LogLevel::Warning));
}

TEST_F(ServerProfileServiceTest, AMissingMainFolderIsLoggedAndGivesNoDocument) {
    std::string profile;
    EXPECT_FALSE(service_.TryCreateServerProfile(ProfileCreateMode::OnlyMain, profile));
    EXPECT_TRUE(capture_.Contains("Cannot find folder with name Main", platform::log::LogLevel::Error));
}

// Matching goes by the final extension, so "x.json.tmp" is left out. The folder exists but offers
// nothing, which still succeeds with an empty array, unlike a missing folder, which returns false.
TEST_F(ServerProfileServiceTest, OnlyJsonFilesOfAFolderAreTaken) {
    Write("Main/x.json.tmp", "{}");
    Write("Main/notes.txt", "hello");
    std::string document;
    std::string profile;
    ASSERT_TRUE(service_.CreateServerProfile_Internal(ProfileCreateMode::OnlyMain, document, profile));
    EXPECT_EQ(document, "[]");
    EXPECT_EQ(Decompress(profile).size(), 0U);
}

TEST_F(ServerProfileServiceTest, TheDocumentIsWrittenByTheJsonWriterSoQuotedNamesStayValid) {
    // The layout uses real newlines and tabs, while the string value holds the JSON escape for a
    // tab. Both have to come through embedding with the parsed value unchanged.
    Write("a.json", "{\n\t\"x\": 1,\n\t\"s\": \"tab\\there\"\n}");
    // A quote is legal in a POSIX file name, but pasted unescaped into the document it would end
    // the JSON string early.
    Write("we\"ird.json", "[1, 2]");
    Write("broken.json", "{not json");
    const std::string document = ServerProfileService::CreateJson({userdata::UserDataDirectoryInfo(root_)});
    std::vector<UserDataElementInfo> elements;
    ASSERT_TRUE(ServerProfileService::IsValidProfile(document, elements)) << document;
    // Three files give two elements: the unparsable one is dropped and logged, and does not spoil
    // the document for the others.
    ASSERT_EQ(elements.size(), 2U);
    EXPECT_EQ(elements[0].Path, "files");
    EXPECT_EQ(elements[0].FileName, "a.json");
    EXPECT_EQ(elements[0].Content, platform::json::Parse(R"({"x":1,"s":"tab\there"})"));
    EXPECT_EQ(elements[1].FileName, "we\"ird.json");
    EXPECT_TRUE(capture_.Contains("broken.json holds no JSON", platform::log::LogLevel::Error));
}

TEST_F(ServerProfileServiceTest, CredentialRecordsNeverLeaveTheDevice) {
    Write("authorization.json", R"({"token":"SECRET"})");
    Write("appleSignIn.json", R"({"identityToken":"SECRET"})");
    Write("resources.json", R"({"gems":5})");
    std::string document;
    std::string profile;
    ASSERT_TRUE(service_.CreateServerProfile_Internal(ProfileCreateMode::OnlyGlobal, document, profile));
    // The search runs on the plain document, because the compressed profile would hide the text
    // even if it were present.
    EXPECT_EQ(document.find("SECRET"), std::string::npos);
    const std::vector<UserDataElementInfo> elements = Decompress(profile);
    ASSERT_EQ(elements.size(), 1U);
    EXPECT_EQ(elements[0].FileName, "resources.json");
}

TEST_F(ServerProfileServiceTest, ADocumentRoundTripsIntoASaveRootOfAnotherName) {
    Write("resources.json", R"({"gems":5})");
    Write("Main/persistent.json", R"({"level":4})");
    Write("Event12/level.json", R"({"gates":[1,2]})");
    std::string profile;
    ASSERT_TRUE(service_.CreateServerProfileWithValidation(ProfileCreateMode::All, profile));
    const std::vector<UserDataElementInfo> elements = Decompress(profile);
    ASSERT_EQ(elements.size(), 3U);

    // The profile was made under a root called "files". Under the new name its global element must
    // still land directly in the root, and no "files" subfolder may appear.
    UseRoot(second_.Path() / "other-device");
    service_.SaveServerProfile(profile);
    EXPECT_EQ(Read("resources.json"), platform::json::Parse(R"({"gems":5})"));
    EXPECT_EQ(Read("Main/persistent.json"), platform::json::Parse(R"({"level":4})"));
    EXPECT_EQ(Read("Event12/level.json"), platform::json::Parse(R"({"gates":[1,2]})"));
    EXPECT_FALSE(fs::exists(root_ / "files"));
}

TEST_F(ServerProfileServiceTest, DocumentsWithoutJsonContentAreInvalid) {
    struct Case {
        const char* name;
        const char* document;
        bool valid;
    };
    const Case cases[] = {
        {"empty array", "[]", true},
        {"object content", R"([{"path":"Main","fileName":"a.json","content":{"x":1}}])", true},
        {"string content", R"([{"path":"Main","fileName":"a.json","content":"{\"x\":1}"}])", false},
        {"null content", R"([{"path":"Main","fileName":"a.json","content":null}])", false},
        {"no content", R"([{"path":"Main","fileName":"a.json"}])", false},
        {"not an array", R"({"path":"Main"})", false},
        {"element not an object", "[1]", false},
        {"path not a string", R"([{"path":3,"fileName":"a.json","content":{}}])", false},
        {"truncated", R"([{"path":"Main","fileName":"a.json","content":{"x")", false},
    };
    for (const Case& c : cases) {
        // A fresh list for each case means the emptiness check below sees only what this call left
        // behind.
        std::vector<UserDataElementInfo> elements;
        EXPECT_EQ(ServerProfileService::IsValidProfile(c.document, elements), c.valid) << c.name;
        if (!c.valid) {
            EXPECT_TRUE(elements.empty()) << c.name;
        }
    }
}

TEST_F(ServerProfileServiceTest, AProfileThatIsNotGzipInBase64IsRefusedWithoutAnException) {
    // Each input fails one stage later than the one before: characters outside the Base64
    // alphabet, decoded bytes that are not gzip, then unpacked text that is cut off JSON.
    for (const std::string& profile :
         {std::string("not base64!"), platform::codec::Base64::Encode("not gzip"), Compress("[{\"path\":")}) {
        std::vector<UserDataElementInfo> elements;
        EXPECT_FALSE(service_.TryDecompressString(profile, elements)) << profile;
        service_.SaveServerProfile(profile);
    }
    EXPECT_TRUE(capture_.Contains("Aborting save profile in local userdata", platform::log::LogLevel::Error));
    EXPECT_TRUE(FileSystem::ListFiles(root_).empty());
}

// Names come from the server: none may lead a write outside the save folders, onto another kind of
// file, or over the credentials; the other elements of the profile are written all the same.
TEST_F(ServerProfileServiceTest, CraftedNamesAreRefusedAndTheRestOfTheProfileApplies) {
    struct Case {
        const char* path;
        const char* fileName;
    };
    const Case refused[] = {
        {"Main", "../escape.json"},
        {"Main", "/tmp/escape.json"},
        {"..", "escape.json"},
        {"Event../..", "escape.json"},
        {"Event/../..", "escape.json"},
        {"Main", ".."},
        {"Main", "sub/escape.json"},
        {"Main", "escape.sh"},
        {"files", "authorization.json"},
        {"files", "appleSignIn.json"},
        {"", "escape.json"},
        {"Event 1", "escape.json"},
        {"Main", "a\\b.json"},
    };
    // Building the elements as values and dumping them leaves escaping to the writer, so a name
    // with a backslash reaches the service exactly as listed.
    Value document = Value::MakeArray();
    for (const Case& c : refused) {
        Value element = Value::MakeObject();
        element.Set("path", c.path);
        element.Set("fileName", c.fileName);
        element.Set("content", platform::json::Parse(R"({"evil":true})"));
        document.Push(std::move(element));
    }
    // The acceptable elements come after all refused ones, so they are written only if a refusal
    // skips one element and does not end the loop.
    document.Push(
        platform::json::Parse(R"({"path":"Main","fileName":"persistent.json","content":{"level":9}})"));
    // A plain path that names no known folder stands for the save root, which is how "keys.json"
    // ends up there. The same rule lets a profile from a differently named root apply.
    document.Push(
        platform::json::Parse(R"({"path":"anything","fileName":"keys.json","content":{"keys":1}})"));

    service_.SaveServerProfile(Compress(platform::json::Dump(document)));

    EXPECT_EQ(Read("Main/persistent.json"), platform::json::Parse(R"({"level":9})"));
    EXPECT_EQ(Read("keys.json"), platform::json::Parse(R"({"keys":1})"));
    // The walk starts one level above the save root, so a file that climbed out with ".." would be
    // found as well.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(first_.Path())) {
        if (entry.is_regular_file()) {
            const std::string name = entry.path().filename().string();
            EXPECT_TRUE(name == "persistent.json" || name == "keys.json") << entry.path();
        }
    }
    // Joining an absolute path with the filesystem "/" operator discards the left side, so this
    // name would leave the save root entirely if it were simply appended.
    EXPECT_FALSE(fs::exists("/tmp/escape.json"));
    EXPECT_TRUE(
        capture_.Contains("Refused profile element with path \"..\"", platform::log::LogLevel::Error));
}

}  // namespace
}  // namespace tobrins::server
