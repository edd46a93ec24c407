/*
 * Builds the help popup from a table of diagram parts, ties those parts to a tween component when
 * the popup awakes, and then plays the explanation. Initialize chooses whether the premium steps
 * take part and Show starts the animation, so Initialize comes first. The part names link the
 * table, the tween's fields and the premium switch, and must agree in all three.
 */
#include "ui/popup/cones/ConesHelpPopup.h"

#include <utility>

#include "common/UILocale.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/common/ConesHelpWindowTween.h"
#include "ui/common/ImageExtensions.h"
#include "ui/common/WidgetParts.h"
#include "ui/popup/commonpopups/PopupViewParts.h"

namespace tobrins::ui::popup::cones {

namespace {

// One picture of the diagram: its child name, its offset within the diagram and its sprite. The
// table runs along the top row from left to right, down the right side, and back to the left along
// the bottom.
struct DiagramPart {
    const char* name;
    float x, y;
    const char* sprite;
};

// A tobrin mines, the cone drops, the cones fill the bar, the bar pays; the fifth is the premium.
constexpr DiagramPart HelpDiagramParts[] = {
    {"Object1", -300.0f, 120.0f, "worker_icon"},
    {"Arrow1", -150.0f, 120.0f, "ui.icon.surprise.arrow"},
    {"Object2", 0.0f, 120.0f, "ui.icon.cones"},
    {"ArrowReverted1", 150.0f, 120.0f, "ui.icon.surprise.arrow"},
    {"Object3", 300.0f, 120.0f, "ui.bar.fill"},
    {"Arrow2", 300.0f, -30.0f, "ui.icon.surprise.arrow"},
    {"Object4", 300.0f, -180.0f, "game.header-panel.icon.gem"},
    {"ArrowReverted2", 150.0f, -180.0f, "ui.icon.surprise.arrow"},
    {"Object5", 0.0f, -180.0f, "ui.icon.event"},
};

}  // namespace

void ConesHelpPopup::Build(platform::engine::GameObject& root) {
    platform::engine::GameObject& content = BuildFrame(root, 0.6f);
    commonpopups::parts::Text(content, "Header", 480.0f, 80.0f, "ConesHelp_Title");
    commonpopups::parts::Text(content, "Description", -360.0f, 160.0f, "ConesHelp_Description");
    platform::engine::GameObject& diagram =
        common::parts::Child(content, "Diagram", {0.0f, 60.0f}, {800.0f, 500.0f});
    // Table order is also child order, though the animation finds its parts by name and not by
    // position.
    for (const DiagramPart& part : HelpDiagramParts) {
        auto& image = common::parts::Child(diagram, part.name, {part.x, part.y}, {110.0f, 110.0f})
                          .AddComponent<platform::ui::Image>();
        image.SetRaycastTarget(false);
        common::ImageExtensions::SetSpriteByName(image, part.sprite);
    }
    root.AddComponent<ConesHelpPopup>();
}

void ConesHelpPopup::PopupAwake() {
    platform::engine::GameObject* diagram = Owner().FindChild("Content/Diagram");
    // Without a diagram the reference stays empty; Initialize and Show then skip the animation,
    // and the text still gets its number.
    if (diagram == nullptr) {
        return;
    }
    // The animation points at the diagram's own parts, so it is made with the view, not copied.
    auto& tween = diagram->AddComponent<common::ConesHelpWindowTween>();
    tween.StartDelay = 0.2;
    tween.AnimationDelay = 0.1;
    // A part that is missing gives a null pointer in the tween instead of stopping the binding of
    // the others.
    const auto at = [diagram](const char* name) {
        platform::engine::GameObject* part = diagram->FindChild(name);
        return part != nullptr ? &platform::ui::RectTransform::Of(*part) : nullptr;
    };
    tween.object1 = at("Object1");
    tween.object2 = at("Object2");
    tween.object3 = at("Object3");
    tween.object4 = at("Object4");
    tween.object5 = at("Object5");
    tween.arrow1 = at("Arrow1");
    tween.arrow2 = at("Arrow2");
    tween.arrowReverted1 = at("ArrowReverted1");
    tween.arrowReverted2 = at("ArrowReverted2");
    // Stored last, once the delays and all nine parts are set, so whoever reads Diagram gets a
    // fully bound tween.
    diagram_.Reset(&tween);
}

void ConesHelpPopup::Initialize(bool withPremium) {
    if (common::ConesHelpWindowTween* diagram = diagram_.Get()) {
        diagram->Initialize(withPremium);
    }
    // The premium steps stay hidden without the premium track.
    for (const char* name : {"Content/Diagram/ArrowReverted2", "Content/Diagram/Object5"}) {
        // Sets the state both ways, so a later call with the premium brings the arrow and the
        // fifth object back.
        common::parts::SetActive(common::parts::ObjectAt(Owner(), name), withPremium);
    }
}

void ConesHelpPopup::Show(const std::string& number) {
    if (auto* text =
            common::parts::ComponentAt<tobrins::common::UILocale>(Owner(), "Content/Description").Get()) {
        // The number goes in before the animation starts, and it arrives already formatted as
        // text.
        text->SetParams({number});
    }
    if (common::ConesHelpWindowTween* diagram = diagram_.Get()) {
        diagram->StartAnimation();
    }
}

}  // namespace tobrins::ui::popup::cones
