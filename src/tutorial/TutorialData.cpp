/*
 * Keeps a mode's tutorial progress in two maps: the last numeric step of each sequence and the
 * list of markers of each checkpoint group. Steps arrive as text and are dropped silently when
 * they are not numbers, while an unset group or marker throws, so a caller has to expect both
 * manners of refusal.
 */
#include "tutorial/TutorialData.h"

#include <cctype>
#include <charconv>
#include <system_error>

#include "tutorial/graph/TutorialError.h"

#include "userdata/UserDataProxy.h"

#include "platform/reflect/InstantiateType.h"

// The member descriptions of the types above are built here, once for the program.
TOBRINS_REFLECT_INSTANTIATE(tobrins::tutorial::TutorialData)

// Its proxy, once for the program (its header declares it extern).
template class tobrins::userdata::UserDataProxy<tobrins::tutorial::TutorialData>;

namespace tobrins::tutorial {
namespace {

// Trims the text, then demands that all of the rest is one number: " +12 " gives 12, while "",
// "12a" and "2147483648" give nothing.
std::optional<std::int32_t> ParseStep(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) {
        text.remove_prefix(1);
    }
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) {
        text.remove_suffix(1);
    }
    // std::from_chars takes a minus but no plus, so the plus is removed by hand. Without the check
    // for a second sign, "+-5" would pass as -5.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
            return std::nullopt;
        }
    }
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

void RequireGroup(const TutorialCheckPointGroup& group) {
    if (!group.IsSet()) {
        throw TutorialError("Check point group is null");
    }
}

}  // namespace

void TutorialData::SaveSequenceProgress(std::string_view tutorialID, std::string_view tutorialStep) {
    if (const std::optional<std::int32_t> step = ParseStep(tutorialStep)) {
        TutorialProgress[std::string(tutorialID)] = *step;
    }
}

void TutorialData::SaveCheckPoint(const TutorialCheckPointGroup& group,
                                  const TutorialCheckPointMarker& marker) {
    if (!group.IsSet()) {
        throw TutorialError("Save check point error. Check point group is null");
    }
    if (!marker.IsSet()) {
        throw TutorialError("Save check point error. Check point is null");
    }
    // The first marker of a group creates its list. A marker saved twice is stored twice, which
    // leaves it the last one either way.
    Checkpoints[group.Name].push_back(marker.Name);
}

std::optional<std::string> TutorialData::LoadCheckPoint(const TutorialCheckPointGroup& group) const {
    RequireGroup(group);
    const auto found = Checkpoints.find(group.Name);
    if (found == Checkpoints.end() || found->second.empty()) {
        return std::nullopt;
    }
    return found->second.back();
}

void TutorialData::ClearCheckPointGroup(const TutorialCheckPointGroup& group) {
    RequireGroup(group);
    // Erasing a group that has no entry does nothing, so clearing twice is harmless.
    Checkpoints.erase(group.Name);
}

}  // namespace tobrins::tutorial
