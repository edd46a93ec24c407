#include "userdata/RecordPart.h"

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SaverTestSupport.h"
#include "userdata/UserDataContainerBase.h"
#include "userdata/UserDataProxy.h"

namespace tobrins::userdata {
namespace {

using test_support::GlobalSample;
using test_support::ModeSample;

class ModePart final : public RecordPart {
public:
    explicit ModePart(UserDataContainerBase& container)
        : RecordPart(container), mode_(Register<ModeSample>()) {}

    IUserDataProxy<ModeSample>& Mode() { return mode_; }

private:
    UserDataProxy<ModeSample>& mode_;
};

// Copies the mode sample's level into its own count while the count is zero: it reads a record
// of the part made after it.
class CountingPart final : public RecordPart {
public:
    CountingPart(UserDataContainerBase& container, ModePart& mode)
        : RecordPart(container), mode_(mode), global_(Register<GlobalSample>()) {}

    IUserDataProxy<GlobalSample>& Global() { return global_; }
    int repairs = 0;

private:
    void AfterLoad() override {
        ++repairs;
        if (global_.ReadOnly().Count == 0) {
            global_.ReadWrite().Count = mode_.Mode().ReadOnly().Level();
        }
    }

    ModePart& mode_;
    UserDataProxy<GlobalSample>& global_;
};

// The parts are made before the container arranges its records, as in a container that derives
// from its parts.
class TwoPartContainer final : public UserDataContainerBase {
public:
    explicit TwoPartContainer(UserDataSaver& saver,
                              const std::function<void(TwoPartContainer&)>& arrange = {})
        : UserDataContainerBase(saver), counting(*this, mode), mode(*this) {
        if (arrange) {
            arrange(*this);
        }
    }

    template <typename... TData>
    void Arrange() {
        ArrangeRecords<TData...>();
    }

    CountingPart counting;
    ModePart mode;
};

struct NoRecord {};

class RecordPartTest : public test_support::SaverFixture {
protected:
    // The files the saver found missing, in the order it looked for them.
    std::vector<std::string> MissingFileNames() const {
        const std::string marker = "Debug> Save file in path ";
        const std::string tail = " doesnt exist";
        std::vector<std::string> names;
        for (const auto& message : log_.Messages()) {
            if (message.text.starts_with(marker) && message.text.ends_with(tail)) {
                names.push_back(
                    std::filesystem::path(
                        message.text.substr(marker.size(), message.text.size() - marker.size() - tail.size()))
                        .filename()
                        .string());
            }
        }
        return names;
    }
};

TEST_F(RecordPartTest, APartRepairsItsRecordsAfterEveryPartHasLoadedAndAtEveryLoad) {
    Write(MainFile("sample.json"), R"({"level":8})");
    TwoPartContainer container(saver_);

    container.LoadAsync().GetResult();
    EXPECT_EQ(container.counting.Global().ReadOnly().Count, 8);
    EXPECT_EQ(container.counting.repairs, 1);

    Write(MainFile("sample.json"), R"({"level":3})");
    Write(Root() / "global.json", R"({"count":0})");
    container.LoadAsync().GetResult();
    EXPECT_EQ(container.counting.Global().ReadOnly().Count, 3);
    EXPECT_EQ(container.counting.repairs, 2);
}

TEST_F(RecordPartTest, TheContainersArrangementSetsTheOrderOfTheLoadsAcrossParts) {
    TwoPartContainer registered(saver_);
    registered.LoadAsync().GetResult();
    EXPECT_EQ(MissingFileNames(), (std::vector<std::string>{"global.json", "sample.json"}));

    log_.Clear();
    TwoPartContainer arranged(saver_, [](TwoPartContainer& container) { container.Arrange<ModeSample>(); });
    arranged.LoadAsync().GetResult();
    EXPECT_EQ(MissingFileNames(), (std::vector<std::string>{"sample.json", "global.json"}));
}

TEST_F(RecordPartTest, AnArrangementNamingARecordTwiceOrOneNotHeldIsRefused) {
    const std::function<void(TwoPartContainer&)> mistakes[] = {
        [](TwoPartContainer& container) { container.Arrange<ModeSample, ModeSample>(); },
        [](TwoPartContainer& container) { container.Arrange<GlobalSample, NoRecord>(); },
    };
    for (const auto& mistake : mistakes) {
        EXPECT_THROW(TwoPartContainer(saver_, mistake), std::logic_error);
    }
}

}  // namespace
}  // namespace tobrins::userdata
