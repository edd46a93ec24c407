#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "common/GameMode.h"
#include "config/ButtonsContainerType.h"
#include "config/SidebarButtonConfig.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Instantiate.h"
#include "platform/json/OrderedMap.h"
#include "platform/ui/ComponentRef.h"
#include "ui/window/gamehud/IHudButton.h"
#include "userdata/HudButtonData.h"

namespace tobrins::userdata {
class IMiscDataProvider;
}

namespace tobrins::ui::window::gamehud {

class SidebarsView;

// What one group of side buttons must show: button id -> the button's record, in the order the
// buttons are placed.
template <typename TData>
using SidebarInput = platform::json::OrderedMap<std::string, TData>;

// Places the side buttons of the HUD and keeps their columns in the player's cross-mode records
// ("hudButtons" of misc.json), so a button comes back to its column after a reload and in later
// runs. One per game scene; the views it makes go with the scene.
//
// A saved entry belongs to its mode, its group and its id: it is found and removed by all three,
// so an event never reuses or strands an entry of the main game.
class SidebarsController {
public:
    using ModeSource = std::function<tobrins::common::GameMode()>;

    // The mode defaults to the running one (the main game or a live event).
    explicit SidebarsController(userdata::IMiscDataProvider& user, ModeSource mode = {});
    SidebarsController(const SidebarsController&) = delete;
    SidebarsController& operator=(const SidebarsController&) = delete;
    ~SidebarsController();

    // Brings the buttons of one group in line with input: buttons that input no longer lists lose
    // their view and their saved entry; new ones get a view in their saved column or, without one,
    // in the least-filled column their config allows; every listed button shows its record. TButton
    // is a Behaviour implementing IHudButton<TData>.
    template <typename TButton, typename TData>
    void Update(const std::string& group, const config::SidebarButtonConfig& config, const TButton* buttonTemplate,
                SidebarsView& view, const SidebarInput<TData>& input);

    // Picks the column of a new button and appends its saved entry. Throws std::out_of_range for a
    // column outside the four and std::invalid_argument for a config without columns, leaving the
    // saved list as it was.
    userdata::HudButtonData CreateHudButtonData(const std::string& id, const std::string& group,
                                                const config::SidebarButtonConfig& config, SidebarsView& view);

    // A copy of the template, active, as the last child of the column, its badge turned toward the
    // middle of the screen.
    template <typename TButton>
    TButton* CreateButtonView(const TButton& buttonTemplate, SidebarsView& view, config::ButtonsContainerType column);

    // Forgets the views (they go with the scene).
    void Dispose();

    // The live view of a button id, or nullptr.
    platform::engine::Behaviour* ViewOf(const std::string& id) const;

private:
    using ViewFactory = std::function<platform::engine::Behaviour*(config::ButtonsContainerType)>;

    static platform::engine::GameObject& ColumnOf(SidebarsView& view, config::ButtonsContainerType column);
    tobrins::common::GameMode CurrentMode() const;
    void RemoveVanished(const std::string& group, const std::set<std::string>& keep);
    // Makes the views of the listed ids that have none; answers the columns that got one.
    std::set<config::ButtonsContainerType> CreateMissing(const std::string& group,
                                                         const config::SidebarButtonConfig& config,
                                                         const std::vector<std::string>& ids, SidebarsView& view,
                                                         const ViewFactory& create);
    void Reorder(const std::set<config::ButtonsContainerType>& columns);
    // Copies the template under the column and turns its badge; shared by every button class.
    static platform::engine::Behaviour* PlaceCopy(platform::engine::Behaviour* copy,
                                                  config::ButtonsContainerType column);

    userdata::IMiscDataProvider& user_;
    ModeSource mode_;
    std::map<std::string, platform::ui::ComponentRef<platform::engine::Behaviour>> buttonViews_;
};

template <typename TButton>
TButton* SidebarsController::CreateButtonView(const TButton& buttonTemplate, SidebarsView& view,
                                              config::ButtonsContainerType column) {
    platform::engine::GameObject& node = ColumnOf(view, column);
    TButton* copy = platform::engine::Instantiate(buttonTemplate, node);
    return static_cast<TButton*>(PlaceCopy(copy, column));
}

template <typename TButton, typename TData>
void SidebarsController::Update(const std::string& group, const config::SidebarButtonConfig& config,
                                const TButton* buttonTemplate, SidebarsView& view,
                                const SidebarInput<TData>& input) {
    std::set<std::string> keep;
    std::vector<std::string> ids;
    for (const auto& [id, data] : input) {
        keep.insert(id);
        ids.push_back(id);
    }
    RemoveVanished(group, keep);
    const auto columns = CreateMissing(group, config, ids, view, [&](config::ButtonsContainerType column) {
        return buttonTemplate != nullptr ? CreateButtonView(*buttonTemplate, view, column) : nullptr;
    });
    for (const auto& [id, data] : input) {
        if (auto* button = dynamic_cast<TButton*>(ViewOf(id))) {
            static_cast<IHudButton<TData>&>(*button).SetValue(data);
        }
    }
    Reorder(columns);
}

}  // namespace tobrins::ui::window::gamehud
