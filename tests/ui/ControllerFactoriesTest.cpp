/*
 * Checks how the popup and window controller factories choose between a main and an event table of
 * builders. Both factories hold a callback that reads the fixture's mode flag, so a test flips the
 * flag and asks again. During an event the popup factory still finds types registered only in its
 * main table, whereas the window factory looks in its event table alone. A request that finds no
 * builder returns null and writes a log message listing the keys of the table, which the captured
 * log makes readable.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/log/ScopedLogCapture.h"
#include "ui/popup/PopupControllerFactory.h"
#include "ui/window/WindowControllerFactory.h"

namespace tobrins::ui {
namespace {

// An offline-income popup asked for by its interface, with a main and an event variant, and two
// plain controllers.
struct FactoryTestOfflineIncome {
    virtual ~FactoryTestOfflineIncome() = default;
    // Both variants come back as the same interface, so this text is what tells which table built
    // the object.
    virtual std::string Variant() const = 0;
};
struct FactoryTestMainOfflineIncome final : FactoryTestOfflineIncome {
    std::string Variant() const override { return "main"; }
};
struct FactoryTestEventOfflineIncome final : FactoryTestOfflineIncome {
    std::string Variant() const override { return "event"; }
};
struct FactoryTestInfo {};
// Never registered. Its name is the beginning of FactoryTestSettingsInterface, which is
// registered, so a lookup by part of a name would find the wrong entry.
struct FactoryTestSettings {};
struct FactoryTestSettingsInterface {};

class ControllerFactoriesTest : public ::testing::Test {
protected:
    ControllerFactoriesTest() {
        // The order of these calls matters: the test of the log message expects the popup keys in
        // this sequence, with FactoryTestSettingsInterface last.
        popups_.Register<FactoryTestOfflineIncome>(
            [] { return std::make_shared<FactoryTestMainOfflineIncome>(); });
        popups_.RegisterEvent<FactoryTestOfflineIncome>(
            [] { return std::make_shared<FactoryTestEventOfflineIncome>(); });
        popups_.Register<FactoryTestInfo>([] { return std::make_shared<FactoryTestInfo>(); });
        popups_.Register<FactoryTestSettingsInterface>(
            [] { return std::make_shared<FactoryTestSettingsInterface>(); });
        // Registered for the main mode only, so that asking for this window during an event fails.
        windows_.Register<FactoryTestInfo>([] { return std::make_shared<FactoryTestInfo>(); });
        windows_.Register<FactoryTestSettingsInterface>(
            [] { return std::make_shared<FactoryTestSettingsInterface>(); });
        windows_.RegisterEvent<FactoryTestSettingsInterface>(
            [] { return std::make_shared<FactoryTestSettingsInterface>(); });
    }

    // The factories read this through the captured pointer at the time of the request, so a change
    // counts from the next Construct on.
    bool isMainMode_ = true;
    popup::PopupControllerFactory popups_{[this] { return isMainMode_; }};
    window::WindowControllerFactory windows_{[this] { return isMainMode_; }};
    platform::log::ScopedLogCapture log_;
};

// The mode is read at every request; an event takes only its own types from its popup table.
TEST_F(ControllerFactoriesTest, TheModeOfEachRequestChoosesTheTable) {
    struct Case {
        bool isMainMode;
        const char* variant;
    };
    // Ends in the main mode again, so a factory that held on to the event choice would fail the
    // third pass.
    for (const Case c : {Case{true, "main"}, Case{false, "event"}, Case{true, "main"}}) {
        isMainMode_ = c.isMainMode;
        const auto offlineIncome = popups_.Construct<FactoryTestOfflineIncome>();
        ASSERT_NE(offlineIncome, nullptr);
        EXPECT_EQ(offlineIncome->Variant(), c.variant);
        EXPECT_NE(popups_.Construct<FactoryTestInfo>(), nullptr) << "the main table serves the rest";
    }
    const auto first = popups_.Construct<FactoryTestInfo>();
    // first is still held, so the second object cannot reuse its address and different pointers
    // mean different objects.
    EXPECT_NE(first, popups_.Construct<FactoryTestInfo>()) << "every request builds anew";
}

// A type is found by its identity: a look-alike is not in the table, and the failure lists what
// the table holds, in order, without a line break after the last.
TEST_F(ControllerFactoriesTest, AnUnknownTypeIsLoggedWithTheKeysOfTheTableAsked) {
    EXPECT_EQ(popups_.Construct<FactoryTestSettings>(), nullptr);
    ASSERT_FALSE(log_.Messages().empty());
    const std::string& text = log_.Messages().back().text;
    // rfind with a start position of 0 can match only at the beginning, so a result of 0 means the
    // message starts with this text.
    EXPECT_EQ(text.rfind("Can't instantiate tobrins::ui::(anonymous namespace)::FactoryTestSettings. Check "
                         "Constructor attributes. Context: tobrins::ui::popup::PopupControllerFactory\n"
                         "AvailableTypes:\n",
                         0),
              0u)
        << text;
    // The last key with its leading colons is exactly 30 characters long, so a line break after it
    // would shift the tail and fail the comparison.
    EXPECT_EQ(text.substr(text.size() - 30), "::FactoryTestSettingsInterface");
    EXPECT_NE(text.find("AvailableTypes:\ntobrins::ui::(anonymous namespace)::FactoryTestOfflineIncome\n"
                        "tobrins::ui::(anonymous namespace)::FactoryTestInfo\n"),
              std::string::npos)
        << "in the order of registration";

    isMainMode_ = false;
    // Drops the popup factory's message, so that the last one read below belongs to the window
    // request.
    log_.Clear();
    EXPECT_EQ(windows_.Construct<FactoryTestInfo>(), nullptr)
        << "a live event takes windows from its own table";
    ASSERT_FALSE(log_.Messages().empty());
    const std::string& eventText = log_.Messages().back().text;
    EXPECT_NE(eventText.find("Context: tobrins::ui::window::WindowControllerFactory\nAvailableTypes:\n"
                             "tobrins::ui::(anonymous namespace)::FactoryTestSettingsInterface"),
              std::string::npos)
        << eventText;
    // The failed request leaves the factory usable, and the event table still builds its own type.
    EXPECT_NE(windows_.Construct<FactoryTestSettingsInterface>(), nullptr);
}

}  // namespace
}  // namespace tobrins::ui
