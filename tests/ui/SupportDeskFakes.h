/*
 * Replaces the help desk and the consent record in tests, so that a test can read back which help
 * screens were opened and work on consent data directly.
 */
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "analytics/IHelpDesk.h"
#include "ui/MemoryRecordProxy.h"
#include "userdata/GdprData.h"
#include "userdata/IGdprDataProvider.h"

namespace tobrins::ui::testsupport {

// The help desk's bridge, noting which of its screens were asked for.
class RecordingHelpDesk final : public analytics::IHelpDesk {
public:
    void Initialize() override {}
    void ShowFAQ(bool, const std::string&, const std::string&) override { calls.push_back("FAQ"); }
    void ShowConversation(const std::string&, bool, const std::string&, const std::string&) override {
        calls.push_back("Conversation");
    }
    void ShowTechIssuesFAQ(bool, const std::string&, const std::string&) override {
        calls.push_back("TechIssues");
    }

    // Matches the whole label, so the other screens do not count: after FAQ, TechIssues, FAQ the
    // result is 2.
    long Faqs() const { return std::count(calls.begin(), calls.end(), "FAQ"); }

    // Kept in call order, repeats included, so a test can check the sequence as well.
    std::vector<std::string> calls;
};

// The consent record, held in memory.
class MemoryGdpr final : public userdata::IGdprDataProvider {
public:
    userdata::IUserDataProxy<userdata::GdprData>& GdprData() override { return record; }
    MemoryRecordProxy<userdata::GdprData> record;
};

}  // namespace tobrins::ui::testsupport
