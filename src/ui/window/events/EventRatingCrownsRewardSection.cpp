/*
 * Builds and fills the scrolling list of rating brackets with their rewards, marking the bracket
 * the player is in. Build lays out the scroll view and a hidden set of row templates, and
 * Initialize clears the list and clones a template for each row it needs. The player's own row is
 * remembered in currentPlacement_, which Start uses to scroll to it. Initialize therefore has to
 * run before Start for the scrolling to happen.
 */
#include "ui/window/events/EventRatingCrownsRewardSection.h"

#include <string>

#include "config/EventRewardTypeExtension.h"
#include "events/RatingStateExtensions.h"
#include "platform/engine/Instantiate.h"
#include "platform/log/Logger.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "ui/common/ScrollViewExtensions.h"
#include "ui/common/TransformExtensions.h"
#include "ui/window/events/CrownElement.h"
#include "ui/window/events/DivisionNumber.h"
#include "ui/window/events/EventNoInternet.h"
#include "ui/window/events/EventRatingCurrentPlacement.h"
#include "ui/window/events/EventRatingLeaderData.h"
#include "ui/window/events/EventRatingPlacement.h"
#include "ui/window/events/EventRatingStateData.h"
#include "ui/window/events/RatingSectionParts.h"
#include "ui/window/events/RatingSectionTooltip.h"

namespace tobrins::ui::window::events {

namespace crownssection {

// Must match the object names given in Build; RowsRoot finds no parent for the rows otherwise.
constexpr const char* kRowsPath = "ScrollView/Viewport/Content";

// "7" for a bracket of one place, "4-10" for one of several.
std::string PlacesText(std::int32_t previous, std::int32_t placement) {
    // previous is the last place of the bracket above, or 0 for the first one. So 0 and 1 give
    // "1", while 3 and 10 give "4-10". Brackets have to come in ascending order for the range to
    // make sense.
    if (placement == previous + 1) {
        return std::to_string(placement);
    }
    return std::to_string(previous + 1) + "-" + std::to_string(placement);
}

}  // namespace crownssection

EventRatingCrownsRewardSection& EventRatingCrownsRewardSection::Build(platform::engine::GameObject& parent,
                                                                      const char* name) {
    namespace parts = common::parts;
    platform::engine::GameObject& root = parts::Child(parent, name, {0.0f, -40.0f}, {680.0f, 900.0f});
    platform::engine::GameObject& scroll = parts::Child(root, "ScrollView", {0.0f, 0.0f}, {680.0f, 900.0f});
    platform::engine::GameObject& viewport = parts::Child(scroll, "Viewport", {0.0f, 0.0f}, {680.0f, 900.0f});
    // Clips the rows that lie outside the visible area while the list scrolls.
    viewport.AddComponent<platform::ui::RectMask>();
    platform::engine::GameObject& content = parts::Child(viewport, "Content", {0.0f, 0.0f}, {680.0f, 900.0f});
    auto& contentRect = platform::ui::RectTransform::Of(content);
    // Anchors and pivot sit at the top edge, so the content grows downwards as rows are added and
    // the first row stays at the top.
    contentRect.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    contentRect.SetPivot({0.5f, 1.0f});
    auto& layout = content.AddComponent<platform::ui::VerticalLayoutGroup>();
    layout.SetSpacing(12.0f);
    // The layout only positions the rows; with control and expansion off, they keep the sizes
    // their templates were built with.
    layout.SetChildControlWidth(false);
    layout.SetChildControlHeight(false);
    layout.SetChildForceExpandWidth(false);
    layout.SetChildForceExpandHeight(false);
    // Makes the content as tall as its rows need, which gives the scroll view its range.
    content.AddComponent<platform::ui::ContentSizeFitter>().SetVerticalFit(
        platform::ui::ContentSizeFitter::FitMode::PreferredSize);
    auto& scrollRect = scroll.AddComponent<platform::ui::ScrollRect>();
    scrollRect.SetContent(&contentRect);
    scrollRect.SetViewport(&platform::ui::RectTransform::Of(viewport));
    scrollRect.SetHorizontal(false);

    // The names given to these templates are the ones AddRow looks up, so both sides must change
    // together.
    platform::engine::GameObject& templates = root.CreateChild("Templates");
    EventRatingCurrentPlacement::Build(templates, "CurrentPlacement");
    EventRatingPlacement::Build(templates, "Placement");
    RatingSectionTooltip::Build(templates, "Description");
    EventNoInternet::Build(templates, "NoInternet");
    CrownElement::Build(templates, "Crowns");
    DivisionNumber::Build(templates, "Division");
    // Switching off the parent hides all the templates at once, while they remain available for
    // cloning.
    templates.SetActive(false);
    return root.AddComponent<EventRatingCrownsRewardSection>();
}

platform::engine::GameObject* EventRatingCrownsRewardSection::RowsRoot() const {
    return Owner().FindChild(crownssection::kRowsPath);
}

// Clones the named template to the end of the list. Returns null, after logging, when the template
// or the rows' parent cannot be found, so callers must test the result.
platform::engine::GameObject* EventRatingCrownsRewardSection::AddRow(const char* templateName) {
    platform::engine::GameObject* rows = RowsRoot();
    const platform::engine::GameObject* original =
        Owner().FindChild(std::string("Templates/") + templateName);
    if (rows == nullptr || original == nullptr) {
        platform::log::Logger::Error(
            "EventRatingCrownsRewardSection> The template has no '{}' row or no rows' parent", templateName);
        return nullptr;
    }
    platform::engine::GameObject* row = platform::engine::Instantiate(*original, *rows);
    if (row != nullptr) {
        // Makes the clone visible whatever the template's own active flag is.
        row->SetActive(true);
    }
    return row;
}

void EventRatingCrownsRewardSection::Initialize(const std::vector<EventRatingLeaderData>& leaderData,
                                                const EventRatingStateData& current, float magicBonus,
                                                tobrins::events::EventState eventState,
                                                const std::string& divisionNumber) {
    using tobrins::events::EventState;
    using tobrins::events::RatingState;
    // The references to the old rows are dropped before the rows are destroyed, so a repeated call
    // starts with an empty list and no remembered player row.
    ratingPlacements_.clear();
    currentPlacement_.Reset();
    if (platform::engine::GameObject* rows = RowsRoot()) {
        common::TransformExtensions::DestroyAllChildren(*rows);
    }

    const RatingState state = current.Rating.State;
    // With a connection error the list holds just the error and the player's crowns. No bracket is
    // added, so currentPlacement_ stays empty and Start does not scroll.
    if (tobrins::events::RatingStateExtensions::HasConnectionError(state)) {
        if (platform::engine::GameObject* error = AddRow("NoInternet")) {
            if (auto* view = error->GetComponent<EventNoInternet>()) {
                view->SetValue(state);
            }
        }
        if (platform::engine::GameObject* crowns = AddRow("Crowns")) {
            if (auto* view = crowns->GetComponent<CrownElement>()) {
                view->SetValue(current.Crowns);
            }
        }
        return;
    }

    if (platform::engine::GameObject* description = AddRow("Description")) {
        if (auto* view = description->GetComponent<RatingSectionTooltip>()) {
            view->Initialize(magicBonus);
        }
    }
    if (platform::engine::GameObject* division = AddRow("Division")) {
        if (auto* view = division->GetComponent<DivisionNumber>()) {
            view->SetDivision(divisionNumber);
        }
        // The row is created in any case and then hidden when the player's level is too low, no
        // event is available or the division is unknown.
        division->SetActive(eventState != EventState::EventActiveButPlayerLevelIsLow &&
                            eventState != EventState::NoAvailableEvents && !divisionNumber.empty());
    }

    // Also guards the optional: the loop dereferences current.Placement only when this is true.
    const bool placed =
        (state == RatingState::Ok || state == RatingState::NotReady) && current.Placement.has_value();
    // Last place of the bracket before the current one; 0 makes the first bracket start at place
    // 1.
    std::int32_t previous = 0;
    for (const EventRatingLeaderData& bracket : leaderData) {
        // A bracket is identified by its last place, so this compares bracket ends and not the
        // player's own place, which is shown from Rating.Rating. A player in bracket 4-10 matches
        // on 10, for example.
        if (placed && current.Placement->Placement == bracket.Placement) {
            platform::engine::GameObject* row = AddRow("CurrentPlacement");
            auto* view = row != nullptr ? row->GetComponent<EventRatingCurrentPlacement>() : nullptr;
            if (view != nullptr) {
                // Remembered for Start, which scrolls this row into view.
                currentPlacement_.Reset(view);
                if (EventRatingPlacement* placement = view->Placement()) {
                    SetUpPlacement(*placement, bracket, previous);
                }
                view->SetCurrentCrowns(current.Crowns);
                view->SetCurrentPlacement(current.Rating.Rating);
                view->SetCurrentPlacementVisible(true);
                // Alone in the rating there is nobody to pass or to fall behind.
                view->SetTooltipVisible(!(current.Rating.Rating <= 1 && current.Placement->IsLastInRating));
                view->SetTooltip(*current.Placement);
            }
        } else if (platform::engine::GameObject* row = AddRow("Placement")) {
            if (auto* placement = row->GetComponent<EventRatingPlacement>()) {
                SetUpPlacement(*placement, bracket, previous);
            }
        }
        // Moved on even when no row could be made, so later ranges stay right. Brackets ending at
        // 1, 3 and 10 read "1", "2-3" and "4-10".
        previous = bracket.Placement;
    }
}

// Shared by the plain rows and the placement inside the player's own row, so both show a bracket
// in the same way.
void EventRatingCrownsRewardSection::SetUpPlacement(EventRatingPlacement& placement,
                                                    const EventRatingLeaderData& bracket,
                                                    std::int32_t previous) {
    ratingPlacements_.emplace_back(&placement);
    // Everything is hidden first and only the bracket's own rewards are shown again, so slots
    // beyond its reward count stay hidden.
    placement.HideAllRewards();
    placement.SetPlacement(crownssection::PlacesText(previous, bracket.Placement));
    placement.SetImage(bracket.PlacementIcon);
    for (std::size_t i = 0; i < bracket.Rewards.size(); ++i) {
        const EventRatingLeaderRewardData& reward = bracket.Rewards[i];
        // A chest is shown from its config, while the other reward types bring their own sprite
        // and label.
        if (reward.Type == config::EventRewardType::Chest) {
            if (!reward.ChestConfig) {
                platform::log::Logger::Error(
                    "EventRatingCrownsRewardSection> The chest reward {} of bracket {} has no chest config",
                    i, bracket.Placement);
                // Skips this slot only. The index still advances, so the later rewards keep their
                // own positions.
                continue;
            }
            placement.ShowReward(i, *reward.ChestConfig);
            continue;
        }
        placement.ShowReward(i, reward.Sprite, reward.Label,
                             config::EventRewardTypeExtension::ToUniversalReward(reward.Type));
    }
}

void EventRatingCrownsRewardSection::Start() {
    // Empty when no bracket matched the player, after a connection error or before Initialize; the
    // list then stays where it is.
    EventRatingCurrentPlacement* current = currentPlacement_.Get();
    platform::engine::GameObject* scroll = Owner().FindChild("ScrollView");
    auto* scrollRect = scroll != nullptr ? scroll->GetComponent<platform::ui::ScrollRect>() : nullptr;
    if (current != nullptr && scrollRect != nullptr) {
        // Runs from here and not from Initialize, so filling the list again later does not scroll
        // by itself.
        common::ScrollViewExtensions::BringChildIntoViewAsync(
            *scrollRect, &platform::ui::RectTransform::Of(current->Owner()));
    }
}

}  // namespace tobrins::ui::window::events
