/*
 * Keeps three things in step for the side buttons: the ids a group should show, the saved entries
 * that remember their columns, and a map from id to live view. Update first removes what is no
 * longer listed, then makes missing views, hands out the records and finally sorts the columns
 * that gained a view. Removal has to come first, so that a leaving button does not count when a
 * column is picked for a new one. Entries are matched by mode, group and id, while the view map is
 * keyed by id alone, so ids must differ between groups.
 */
#include "ui/window/gamehud/SidebarsController.h"

#include <algorithm>
#include <cstddef>
#include <exception>
#include <limits>
#include <stdexcept>
#include <utility>

#include "common/CurrentEvent.h"
#include "field/view/MarkersContainer.h"
#include "platform/log/Logger.h"
#include "userdata/IMiscDataProvider.h"
#include "userdata/MiscData.h"
#include "ui/window/gamehud/HudButtonBase.h"
#include "ui/window/gamehud/SidebarsView.h"

namespace tobrins::ui::window::gamehud {

namespace sidebarscontroller {

// The range test relies on the four columns being consecutive enum values, with TopLeft first and
// DownRight last.
bool IsColumn(config::ButtonsContainerType type) {
    return type >= config::ButtonsContainerType::TopLeft && type <= config::ButtonsContainerType::DownRight;
}

// Buttons waiting for the end of the frame to go away no longer hold a place.
std::size_t ActiveButtonsIn(const platform::engine::GameObject& column) {
    std::size_t count = 0;
    for (const HudButtonBase* button : column.GetComponentsInChildren<HudButtonBase>(false)) {
        // A column of three buttons, one of them destroyed earlier in this frame, counts as two.
        if (!button->Owner().IsDestroyed()) {
            ++count;
        }
    }
    return count;
}

// The id alone is not enough, since the same id can be saved under another mode or group.
bool SameEntry(const userdata::HudButtonData& entry, tobrins::common::GameMode mode, const std::string& group,
               const std::string& id) {
    return entry.GameMode == mode && entry.Group == group && entry.Id == id;
}

}  // namespace sidebarscontroller

// The provider is kept by reference and must outlive the controller.
SidebarsController::SidebarsController(userdata::IMiscDataProvider& user, ModeSource mode)
    : user_(user), mode_(std::move(mode)) {}

SidebarsController::~SidebarsController() = default;

// A mode source given to the constructor wins over the running event. The mode is asked for anew
// on each call, so callers that need one consistent mode read it once and keep it.
tobrins::common::GameMode SidebarsController::CurrentMode() const {
    if (mode_) {
        return mode_();
    }
    return tobrins::common::CurrentEvent::IsMainMode() ? tobrins::common::GameMode::Main : tobrins::common::GameMode::Event;
}

// Lets the templates in the header reach a column while SidebarsView is only declared there. A
// value outside the four columns, or a column that is gone, throws std::out_of_range.
platform::engine::GameObject& SidebarsController::ColumnOf(SidebarsView& view, config::ButtonsContainerType column) {
    return view[column];
}

// An id that was never stored and one whose view no longer exists both answer nullptr, and
// CreateMissing treats the two alike.
platform::engine::Behaviour* SidebarsController::ViewOf(const std::string& id) const {
    const auto found = buttonViews_.find(id);
    return found != buttonViews_.end() ? found->second.Get() : nullptr;
}

// The saved entries stay, so a later Update can put the buttons back into their columns.
void SidebarsController::Dispose() { buttonViews_.clear(); }

void SidebarsController::RemoveVanished(const std::string& group, const std::set<std::string>& keep) {
    const tobrins::common::GameMode mode = CurrentMode();
    const auto& saved = user_.MiscData().ReadOnly().HudButtons();
    const bool anyVanished = std::any_of(saved.begin(), saved.end(), [&](const userdata::HudButtonData& entry) {
        return entry.GameMode == mode && entry.Group == group && !keep.contains(entry.Id);
    });
    if (!anyVanished) {
        // The common call only pushes records: leave the record unmarked.
        return;
    }
    // Copies are taken first, because the loop below erases from the saved list and would upset a
    // walk over it. With a, b and c saved and a and c kept, only b is collected.
    std::vector<userdata::HudButtonData> vanished;
    for (const auto& entry : saved) {
        if (entry.GameMode == mode && entry.Group == group && !keep.contains(entry.Id)) {
            vanished.push_back(entry);
        }
    }
    for (const auto& entry : vanished) {
        auto& list = user_.MiscData().ReadWrite().HudButtons;
        const auto at = std::find_if(list.begin(), list.end(), [&](const userdata::HudButtonData& candidate) {
            return sidebarscontroller::SameEntry(candidate, mode, group, entry.Id);
        });
        // One match is erased per collected entry, so an id saved twice is collected twice and
        // both its entries go.
        if (at != list.end()) {
            list.erase(at);
        }
        // The entry may have no view, for instance when its button was never made in this scene.
        // The map forgets the view at once, though its node may stay until the end of the frame.
        if (const auto found = buttonViews_.find(entry.Id); found != buttonViews_.end()) {
            if (auto* view = found->second.Get()) {
                platform::engine::Destroy(view->Owner());
            }
            buttonViews_.erase(found);
        }
    }
}

// Whatever can fail here, such as an empty config or an invalid column, does so before the entry
// is appended.
userdata::HudButtonData SidebarsController::CreateHudButtonData(const std::string& id, const std::string& group,
                                                                const config::SidebarButtonConfig& config,
                                                                SidebarsView& view) {
    if (config.Containers.empty()) {
        throw std::invalid_argument("Sequence contains no elements");
    }
    config::ButtonsContainerType chosen = config::ButtonsContainerType::None;
    std::size_t fewest = std::numeric_limits<std::size_t>::max();
    for (const auto column : config.Containers) {
        const std::size_t count = sidebarscontroller::ActiveButtonsIn(view[column]);
        // The strict comparison leaves a tie with the column listed first: counts of 3, 1 and 1
        // choose the second. The starting maximum lets the first column win over no choice.
        if (count < fewest) {
            fewest = count;
            chosen = column;
        }
    }
    userdata::HudButtonData entry;
    entry.Id = id;
    entry.GameMode = CurrentMode();
    entry.Group = group;
    entry.Config = config;
    entry.Container = chosen;
    user_.MiscData().ReadWrite().HudButtons.push_back(entry);
    return entry;
}

// Works in two passes: ids with a saved column come first, new ids after them. New buttons are
// thus placed against columns that already hold the returning ones. If two buttons return to
// TopLeft and none to TopRight, a new button allowed in both sees 2 and 0 and goes to TopRight,
// even when it is listed first.
std::set<config::ButtonsContainerType> SidebarsController::CreateMissing(const std::string& group,
                                                                         const config::SidebarButtonConfig& config,
                                                                         const std::vector<std::string>& ids,
                                                                         SidebarsView& view,
                                                                         const ViewFactory& create) {
    std::set<config::ButtonsContainerType> columns;
    const tobrins::common::GameMode mode = CurrentMode();
    std::vector<std::string> unsaved;
    for (const auto& id : ids) {
        // A button with a live view is left where it is, and its saved entry keeps the config it
        // was made with.
        if (ViewOf(id) != nullptr) {
            continue;
        }
        buttonViews_.erase(id);
        // Read again for every id, since an earlier round may have changed the list.
        const auto& saved = user_.MiscData().ReadOnly().HudButtons();
        const auto entry = std::find_if(saved.begin(), saved.end(), [&](const userdata::HudButtonData& candidate) {
            return sidebarscontroller::SameEntry(candidate, mode, group, id);
        });
        if (entry == saved.end()) {
            unsaved.push_back(id);
            continue;
        }
        const config::ButtonsContainerType column = entry->Container;
        if (!sidebarscontroller::IsColumn(column)) {
            // A broken entry would keep the button away for good: place it anew instead.
            platform::log::Logger::Error("Sidebars> The saved column {} of \"{}\" is not a column; it is placed anew",
                                         static_cast<int>(column), id);
            auto& list = user_.MiscData().ReadWrite().HudButtons;
            list.erase(std::find_if(list.begin(), list.end(), [&](const userdata::HudButtonData& candidate) {
                return sidebarscontroller::SameEntry(candidate, mode, group, id);
            }));
            unsaved.push_back(id);
            continue;
        }
        // Caught per id, so one failing button does not keep the rest away. A failure or a missing
        // template leaves the saved entry, and with it the column, for a later call.
        try {
            if (auto* created = create(column)) {
                buttonViews_[id] = created;
                columns.insert(column);
            }
        } catch (const std::exception& error) {
            platform::log::Logger::Error("Sidebars> \"{}\" of {} gets no view: {}", id, group, error.what());
        }
    }
    // A view made here already stands in its column when the next id is counted. Two new buttons
    // facing two columns with one button each therefore go to different columns: the counts are 1
    // and 1, then 2 and 1.
    for (const auto& id : unsaved) {
        try {
            const userdata::HudButtonData entry = CreateHudButtonData(id, group, config, view);
            if (auto* created = create(entry.Container)) {
                buttonViews_[id] = created;
                columns.insert(entry.Container);
            } else {
                // Without a view the entry would only wait to be removed: forget it now.
                auto& list = user_.MiscData().ReadWrite().HudButtons;
                list.erase(std::find_if(list.begin(), list.end(), [&](const userdata::HudButtonData& candidate) {
                    return sidebarscontroller::SameEntry(candidate, mode, group, id);
                }));
                platform::log::Logger::Error("Sidebars> No template for \"{}\" of {}", id, group);
            }
        } catch (const std::exception& error) {
            platform::log::Logger::Error("Sidebars> \"{}\" of {} is not placed: {}", id, group, error.what());
        }
    }
    return columns;
}

// CreateButtonView has already made the copy under the column's node; the column is needed here
// only to choose the badge's side.
platform::engine::Behaviour* SidebarsController::PlaceCopy(platform::engine::Behaviour* copy,
                                                          config::ButtonsContainerType column) {
    if (copy == nullptr) {
        return nullptr;
    }
    // Templates are kept inactive; the copy is the live button.
    copy->Owner().SetActive(true);
    if (auto* markers = copy->Owner().GetComponentInChildren<field::view::MarkersContainer>(true)) {
        // The badge sits on the button's side toward the middle of the screen.
        const bool leftColumn =
            column == config::ButtonsContainerType::TopLeft || column == config::ButtonsContainerType::DownLeft;
        markers->SetMode(leftColumn ? field::view::MarkersContainerMode::RightMarker
                                    : field::view::MarkersContainerMode::LeftMarker);
    }
    return copy;
}

// Sorts by ascending priority, with ties in saved order. Groups are not told apart, because
// buttons of several groups can share a column.
void SidebarsController::Reorder(const std::set<config::ButtonsContainerType>& columns) {
    const tobrins::common::GameMode mode = CurrentMode();
    const auto& saved = user_.MiscData().ReadOnly().HudButtons();
    for (const auto column : columns) {
        struct Placed {
            std::int32_t priority;
            std::size_t number;
            platform::engine::Behaviour* view;
        };
        std::vector<Placed> placed;
        std::set<std::string> seen;
        for (const auto& entry : saved) {
            if (entry.Container != column || entry.GameMode != mode || seen.contains(entry.Id)) {
                continue;
            }
            // Entries without a live view take no place, so the numbers and sibling indexes have
            // no gaps.
            if (auto* view = ViewOf(entry.Id)) {
                seen.insert(entry.Id);
                placed.push_back({entry.Config.Priority, placed.size(), view});
            }
        }
        // Saved priorities 20, 10 and 20 get the numbers 0, 1 and 2 and end up in the order 1, 0,
        // 2.
        std::stable_sort(placed.begin(), placed.end(), [](const Placed& left, const Placed& right) {
            return left.priority != right.priority ? left.priority < right.priority : left.number < right.number;
        });
        // Going upward matters: each view moves in behind those already placed, and children that
        // are not in the list end up after them.
        for (std::size_t index = 0; index < placed.size(); ++index) {
            placed[index].view->Owner().SetSiblingIndex(index);
        }
    }
}

}  // namespace tobrins::ui::window::gamehud
