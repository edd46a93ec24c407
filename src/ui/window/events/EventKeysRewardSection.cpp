/*
 * Builds the keys section with its hidden templates and fills it with copies of them. Initialize
 * first removes what the last call made, then groups the rows by level. Fewer than two levels fill
 * "SingleLevelRoot" directly; two or more get a container each under "MultiLevelRoot", with the
 * elements inside it. The lists of elements and containers are rebuilt together with the objects,
 * so references taken from them earlier do not describe the new render.
 */
#include "ui/window/events/EventKeysRewardSection.h"

#include <cstdint>
#include <iterator>
#include <string>
#include <utility>

#include "events/EventRewardsForKeyData.h"
#include "platform/engine/Instantiate.h"
#include "platform/log/Logger.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "ui/common/TransformExtensions.h"
#include "ui/window/events/KeyMultiEventContainer.h"
#include "ui/window/events/KeyRewardElement.h"
#include "ui/window/events/RatingSectionParts.h"

namespace tobrins::ui::window::events {

namespace keyssection {

// Only spacing is left to the layout: children keep their own width and height and are not
// stretched to fill the list.
void VerticalList(platform::engine::GameObject& object) {
    auto& layout = object.AddComponent<platform::ui::VerticalLayoutGroup>();
    layout.SetSpacing(8.0f);
    layout.SetChildControlWidth(false);
    layout.SetChildControlHeight(false);
    layout.SetChildForceExpandWidth(false);
    layout.SetChildForceExpandHeight(false);
}

// Returns null when the template is missing, which is logged, or when the copy fails, which is not
// logged here; callers must check. The copy is switched on explicitly, so its visibility does not
// depend on the original's own state.
platform::engine::GameObject* Copy(const platform::engine::GameObject& section, const char* templateName,
                                   platform::engine::GameObject& parent) {
    const platform::engine::GameObject* original =
        section.FindChild(std::string("Templates/") + templateName);
    if (original == nullptr) {
        platform::log::Logger::Error("EventKeysRewardSection> The template has no '{}'", templateName);
        return nullptr;
    }
    platform::engine::GameObject* copy = platform::engine::Instantiate(*original, parent);
    if (copy != nullptr) {
        copy->SetActive(true);
    }
    return copy;
}

}  // namespace keyssection

EventKeysRewardSection& EventKeysRewardSection::Build(platform::engine::GameObject& parent,
                                                      const char* name) {
    namespace parts = common::parts;
    platform::engine::GameObject& root = parts::Child(parent, name, {0.0f, -40.0f}, {680.0f, 900.0f});
    keyssection::VerticalList(parts::Child(root, "SingleLevelRoot", {0.0f, 0.0f}, {660.0f, 860.0f}));
    keyssection::VerticalList(parts::Child(root, "MultiLevelRoot", {0.0f, 0.0f}, {660.0f, 860.0f}));
    platform::engine::GameObject& collected =
        parts::Child(root, "KeysCollected", {0.0f, 420.0f}, {400.0f, 40.0f});
    ratingparts::LocaleText(collected, "Text", "EventRating_KeysCollected", {0.0f, 0.0f}, {400.0f, 40.0f});
    collected.SetActive(false);
    platform::engine::GameObject& templates = root.CreateChild("Templates");
    KeyRewardElement::Build(templates, "KeyElement");
    KeyMultiEventContainer::Build(templates, "Container");
    // Hiding the parent keeps the originals out of sight while FindChild can still reach them for
    // copying.
    templates.SetActive(false);
    return root.AddComponent<EventKeysRewardSection>();
}

void EventKeysRewardSection::Initialize(const std::vector<tobrins::events::EventRewardsForKeyData>& rows,
                                        bool keysCollected) {
    platform::engine::GameObject* single = Owner().FindChild("SingleLevelRoot");
    if (single != nullptr) {
        common::TransformExtensions::DestroyAllChildren(*single);
    }
    // The single ladder is emptied by its root, but the level containers are destroyed through the
    // references kept from the last call.
    for (const auto& container : containers_) {
        if (KeyMultiEventContainer* view = container.Get()) {
            platform::engine::Destroy(view->Owner());
        }
    }
    containers_.clear();
    rewardElements_.clear();
    // Each row adds one entry below, filled or empty, so this is the final size when the roots are
    // present.
    rewardElements_.reserve(rows.size());

    // Levels in the order they first appear, rows in their order inside a level.
    std::vector<std::pair<std::int32_t, std::vector<const tobrins::events::EventRewardsForKeyData*>>> groups;
    for (const auto& row : rows) {
        auto group = groups.begin();
        while (group != groups.end() && group->first != row.Level) {
            ++group;
        }
        if (group == groups.end()) {
            groups.emplace_back(row.Level, std::vector<const tobrins::events::EventRewardsForKeyData*>{});
            // Appending may move the vector's storage, so the iterator is taken again from the new
            // end.
            group = std::prev(groups.end());
        }
        group->second.push_back(&row);
    }

    // An event without rows also counts as single-level and shows an empty ladder.
    if (single != nullptr) {
        single->SetActive(groups.size() < 2);
    }
    const auto addElement = [this](const tobrins::events::EventRewardsForKeyData& row,
                                   platform::engine::GameObject& parent) {
        platform::engine::GameObject* copy = keyssection::Copy(Owner(), "KeyElement", parent);
        KeyRewardElement* element = copy != nullptr ? copy->GetComponent<KeyRewardElement>() : nullptr;
        if (element != nullptr) {
            element->Initialize(row);
        }
        // A failed copy still adds an empty reference, so that the later elements keep their
        // places in the list.
        rewardElements_.emplace_back(element);
    };

    if (groups.size() >= 2) {
        platform::engine::GameObject* multi = Owner().FindChild("MultiLevelRoot");
        for (const auto& [level, levelRows] : groups) {
            platform::engine::GameObject* copy =
                multi != nullptr ? keyssection::Copy(Owner(), "Container", *multi) : nullptr;
            KeyMultiEventContainer* container =
                copy != nullptr ? copy->GetComponent<KeyMultiEventContainer>() : nullptr;
            platform::engine::GameObject* root = container != nullptr ? container->Root() : nullptr;
            if (container != nullptr) {
                if (tobrins::common::UILocale* text = container->LevelText()) {
                    text->SetParams({std::to_string(level)});
                }
                containers_.emplace_back(container);
            }
            for (const auto* row : levelRows) {
                if (root != nullptr) {
                    addElement(*row, *root);
                } else {
                    // Without a container there is nowhere to put the level's elements, yet each
                    // row still takes its place as an empty entry.
                    rewardElements_.emplace_back();
                }
            }
        }
    } else if (single != nullptr) {
        for (const auto& row : rows) {
            addElement(row, *single);
        }
    }

    ratingparts::SetActiveAt(Owner(), "KeysCollected", keysCollected);
}

}  // namespace tobrins::ui::window::events
