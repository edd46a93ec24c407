/*
 * Builds the tree of a chest view from its settings and fills it with content rows. MakeTemplate
 * prepares the two row templates once and captures them with the settings, and each root it builds
 * ends with a ChestUiView that carries them. Awake then finds the parts by the same paths the
 * builder used, so a renamed part has to change in both places. SetValue clears the rows of the
 * last call, decides between the guaranteed panel and the second line, and makes the new rows from
 * the two templates.
 */
#include "ui/window/chest/ChestUiView.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

#include "common/FloatExtensions.h"
#include "common/ISpriteProvider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ViewBinder.h"
#include "platform/reflect/InstantiateType.h"
#include "platform/ui/Button.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "ui/balloons/InfoButtonBalloon.h"
#include "ui/common/ChestThirdDRender.h"
#include "ui/window/chest/ChestGuaranteedContentProvider.h"
#include "ui/window/chest/ChestRandomContentProvider.h"
#include "ui/window/portrait/PortraitViewParts.h"

namespace tobrins::ui::window::chest {

using platform::engine::GameObject;
using portrait::parts::Part;

namespace {

// The layout sets the rows 16 units apart but does not control their width or height, so a row
// keeps its own size. The guaranteed panel's root is such a line too.
GameObject& ChestUiViewRowLine(GameObject& parent, const char* name, float y) {
    GameObject& line = Part(parent, name, {0.0f, y}, {640.0f, 150.0f});
    auto& layout = line.AddComponent<platform::ui::HorizontalLayoutGroup>();
    layout.SetSpacing(16.0f);
    layout.SetChildControlWidth(false);
    layout.SetChildControlHeight(false);
    return line;
}

// Walks a copy of the child list, so that destroying a child cannot disturb the loop. A parent
// that is already gone counts as empty.
void ChestUiViewDestroyChildren(const std::weak_ptr<GameObject>& parent) {
    const auto root = parent.lock();
    if (root == nullptr) {
        return;
    }
    const std::vector<GameObject*> children = root->Children();
    for (GameObject* child : children) {
        platform::engine::Destroy(*child);
    }
}

}  // namespace

ChestUiView::ChestUiView(ChestUiViewTemplate settings, platform::engine::ViewTemplate randomRow,
                         platform::engine::ViewTemplate guaranteedRow)
    : settings_(std::move(settings)),
      chestRandomContentProvider_(std::move(randomRow)),
      chestGuaranteedContentProvider_(std::move(guaranteedRow)) {}

// Copies the settings and the row templates only. The part references and the list of guaranteed
// rows point into the source's own tree, so a clone starts without them and gets its parts in its
// own Awake.
ChestUiView::ChestUiView(const ChestUiView& other)
    : platform::engine::Behaviour(other),
      settings_(other.settings_),
      chestRandomContentProvider_(other.chestRandomContentProvider_),
      chestGuaranteedContentProvider_(other.chestGuaranteedContentProvider_) {}

ChestUiView::~ChestUiView() = default;

std::unique_ptr<platform::engine::Behaviour> ChestUiView::Clone() const {
    return std::unique_ptr<ChestUiView>(new ChestUiView(*this));
}

platform::engine::ViewTemplate ChestUiView::MakeTemplate(
    const ChestUiViewTemplate& settings, std::shared_ptr<const tobrins::common::ISpriteProvider> sprites) {
    const platform::ui::Color regular =
        portrait::parts::ParseColor(settings.RegularColor, {0.23f, 0.19f, 0.28f, 1.0f}, settings.Key);
    const platform::ui::Color scrolls =
        portrait::parts::ParseColor(settings.ScrollsColor, {0.36f, 0.23f, 0.55f, 1.0f}, settings.Key);
    platform::engine::ViewTemplate randomRow = ChestRandomContentProvider::MakeTemplate(
        settings.Key + ".RandomRow", settings.RowLabelToken, regular, scrolls, sprites);
    platform::engine::ViewTemplate guaranteedRow = ChestGuaranteedContentProvider::MakeTemplate(
        settings.Key + ".GuaranteedRow", settings.RowLabelToken, sprites);
    // Everything is captured by value because the builder may run after MakeTemplate and its
    // reference parameters are gone.
    return platform::engine::ViewTemplate(
        settings.Key, [settings, randomRow, guaranteedRow](GameObject& root) {
            platform::ui::RectTransform::Of(root).SetSizeDelta({660.0f, 720.0f});
            common::ChestThirdDRender::Build(root, "Chest");
            platform::ui::RectTransform::Of(*root.FindChild("Chest")).SetAnchoredPosition({0.0f, 220.0f});
            ChestUiViewRowLine(root, "Row1", 40.0f);
            ChestUiViewRowLine(root, "Row2", -120.0f);
            GameObject& panel = Part(root, "GuaranteedPanel", {0.0f, -280.0f}, {640.0f, 170.0f});
            portrait::parts::Picture(panel).SetColor({0.15f, 0.12f, 0.2f, 1.0f});
            ChestUiViewRowLine(panel, "Root", 0.0f);
            GameObject& marker = Part(root, "MagicLevelMarker", {-280.0f, 330.0f}, {48.0f, 48.0f});
            portrait::parts::Picture(marker).SetColor({0.6f, 0.3f, 0.9f, 1.0f});
            GameObject& balloon = Part(root, "Balloon", {280.0f, 330.0f}, {48.0f, 48.0f});
            auto& button = portrait::parts::ButtonOn(balloon);
            auto& info = balloon.AddComponent<balloons::InfoButtonBalloon>();
            // The balloon object fills both the first and the third part, with its own button
            // between them.
            info.SetParts({&balloon, &button, &balloon});
            info.SetInfoToken(settings.BalloonToken);
            // Added last, when all the paths that Awake looks up already exist under the root.
            root.AddComponent<ChestUiView>(settings, randomRow, guaranteedRow);
        });
}

void ChestUiView::Awake() {
    const platform::engine::ViewBinder binder(Owner());
    chest_.Reset(&binder.Component<common::ChestThirdDRender>("Chest"));
    row1Root_ = binder.Child("Row1").Weak();
    row2Root_ = binder.Child("Row2").Weak();
    guaranteedPanel_ = binder.Child("GuaranteedPanel").Weak();
    guaranteedRoot_ = binder.Child("GuaranteedPanel/Root").Weak();
    magicLevelMarker_ = binder.Child("MagicLevelMarker").Weak();
    balloon_.Reset(&binder.Component<balloons::InfoButtonBalloon>("Balloon"));
}

// Asked only for a layout without the panel; in a layout with one, guaranteed rows never join the
// random ones.
bool ChestUiView::CanBeDisplayedAsRegular(const Row& row) {
    return row.RewardType != config::UniversalRewardType::SpecificCard;
}

void ChestUiView::SetValue(const ViewData& data) {
    if (auto* chest = chest_.Get()) {
        chest->SetChestType(data.ChestConfig.Type);
    }

    ChestUiViewDestroyChildren(row1Root_);
    ChestUiViewDestroyChildren(row2Root_);
    // The random rows are found again as children of their lines, while the guaranteed ones are
    // destroyed through the references kept from the last call. An empty reference is skipped.
    for (const auto& item : garanteedItems_) {
        if (auto* row = item.Get()) {
            platform::engine::Destroy(row->Owner());
        }
    }
    garanteedItems_.clear();

    // Holds pointers into data rather than copies, so data must stay unchanged until the rows are
    // built below.
    std::vector<const Row*> rows;
    for (const Row& row : data.RandomInfo) {
        rows.push_back(&row);
    }
    if (!settings_.IsGuaranteedPanelAvailable) {
        for (const Row& row : data.GuaranteedInfo) {
            if (CanBeDisplayedAsRegular(row)) {
                rows.push_back(&row);
            }
        }
    }

    // With the panel shown the second line is hidden, so firstLine stays at the full count and
    // every random row goes to the first line.
    std::size_t firstLine = rows.size();
    if (settings_.IsGuaranteedPanelAvailable && !data.GuaranteedInfo.empty()) {
        portrait::parts::Show(row2Root_, false);
        portrait::parts::Show(guaranteedPanel_, true);
    } else {
        // Half of the rows, rounded down, go to the first line: 5 rows split into 2 and 3. A
        // single row gives half 0, which is raised to 1 so that it stands on the first line, and
        // the upper bound brings an empty list back to 0.
        const auto half = static_cast<std::size_t>(std::floor(static_cast<double>(rows.size()) * 0.5));
        firstLine = std::min(std::max<std::size_t>(half, 1), rows.size());
        portrait::parts::Show(row2Root_, true);
        portrait::parts::Show(guaranteedPanel_, false);
    }

    const auto row1 = row1Root_.lock();
    const auto row2 = row2Root_.lock();
    for (std::size_t index = 0; index < rows.size(); ++index) {
        GameObject* line = index < firstLine ? row1.get() : row2.get();
        if (line == nullptr) {
            continue;
        }
        if (auto* view = chestRandomContentProvider_.InstantiateAs<ChestRandomContentProvider>(*line)) {
            view->SetValue(*rows[index]);
        }
    }

    portrait::parts::Show(magicLevelMarker_, data.MagicLevelChestBonus > 0.0f);

    // Runs whichever way the panel was switched above, so GuaranteedItems also lists these rows
    // while the panel is hidden. Specific cards are included here.
    if (const auto guaranteed = guaranteedRoot_.lock()) {
        for (const Row& row : data.GuaranteedInfo) {
            if (auto* view = chestGuaranteedContentProvider_.InstantiateAs<ChestGuaranteedContentProvider>(
                    *guaranteed)) {
                garanteedItems_.emplace_back(view);
                view->SetValue(row);
            }
        }
    }

    // The balloon gets the same condition as the marker, a bonus above zero, so the two agree.
    if (auto* balloon = balloon_.Get()) {
        balloon->SetValue({data.MagicLevelChestBonus > 0.0f,
                           {tobrins::common::FloatExtensions::ToPercent(data.MagicLevelChestBonus)}});
    }
}

}  // namespace tobrins::ui::window::chest
