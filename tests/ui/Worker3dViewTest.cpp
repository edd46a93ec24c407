/*
 * Checks that showing a worker in an interface view puts the new object last in the given
 * container, with its whole subtree on the view's render layer, the requested tool in hand and a
 * skin chosen by look. The fixture makes the worker template from ten skin keys and two tool keys
 * and hangs the view under a popup root. An empty template must give null and leave the container
 * untouched.
 */
#include "ui/common/Worker3dView.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "common/ISpriteProvider.h"
#include "field/view/EntityViewTemplate.h"
#include "field/view/WorkerEntityWorldView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ViewTemplate.h"
#include "ui/UiFrameworkFixture.h"

namespace tobrins::ui::common {
namespace {

using field::view::WeaponType;
using platform::engine::GameObject;

class Worker3dTestSprites final : public tobrins::common::ISpriteProvider {
public:
    bool HasSprite(std::string_view) const override { return true; }
    // A sprite comes back for whatever name is asked, with that name as its key, so no skin or
    // tool key can fail to resolve.
    std::optional<platform::assets::Sprite> GetSpriteByKey(std::string_view name) const override {
        platform::assets::Sprite sprite;
        sprite.key = std::string(name);
        return sprite;
    }
};

class Worker3dViewTest : public testsupport::UiFrameworkTest {
protected:
    Worker3dViewTest() {
        field::view::EntityViewTemplate data;
        data.Key = "Worker";
        // Makes the keys skin.0 to skin.9, so the indices 1 and 5 expected below both lie within
        // the list.
        for (int skin = 0; skin < 10; ++skin) {
            data.Skins.push_back("skin." + std::to_string(skin));
        }
        data.Tools.insert_or_assign(WeaponType::Tool01, "tool.1");
        data.Tools.insert_or_assign(WeaponType::Tool02, "tool.2");
        worker_ =
            field::view::WorkerEntityWorldView::MakeTemplate(data, std::make_shared<Worker3dTestSprites>());
        GameObject& popup = roots_.PopupRootOverResources()->CreateChild("Popup");
        container_ = &popup.CreateChild("Views");
        view_ = &popup.AddComponent<Worker3dView>();
        view_->SetViewsContainer(container_);
    }

    platform::engine::ViewTemplate worker_;
    GameObject* container_ = nullptr;
    Worker3dView* view_ = nullptr;
};

// The tobrin stands in the container on the interface's 3D layer, all its parts too, dressed for
// its look and level, holding the given tool and striking.
TEST_F(Worker3dViewTest, TheTobrinIsDrawnByTheInterfaceCameraDressedForItsLevel) {
    struct Case {
        config::WorkerModelType look;
        int skin;
    };
    // The level is 14 in both cases, so the look alone moves the expected skin from 1 to 5.
    for (const Case& test :
         {Case{config::WorkerModelType::Variant1, 1}, Case{config::WorkerModelType::Variant2, 5}}) {
        SCOPED_TRACE(static_cast<int>(test.look));
        auto* shown = view_->Show(14, test.look, WeaponType::Tool02, worker_);
        ASSERT_NE(shown, nullptr);
        GameObject& object = shown->Owner();
        EXPECT_EQ(object.Parent(), container_);
        // Compares with the last child, so in the second pass the check holds whether or not the
        // first worker still stands in the container.
        EXPECT_EQ(container_->Children().back(), &object);
        EXPECT_TRUE(object.ActiveInHierarchy());
        // Walks the tree with its own stack, starting at the worker itself. Checking the root
        // alone would miss a part that was left on another layer.
        std::vector<const GameObject*> pending{&object};
        while (!pending.empty()) {
            const GameObject* next = pending.back();
            pending.pop_back();
            EXPECT_EQ(next->RenderLayer(), Worker3dView::Layer) << next->Name();
            pending.insert(pending.end(), next->Children().begin(), next->Children().end());
        }
        EXPECT_EQ(shown->WeaponTypeValue().Value(), WeaponType::Tool02);
        EXPECT_EQ(shown->SkinIndex(), test.skin);
        EXPECT_GE(shown->TriggerCount(), 1) << "it strikes";
    }
}

TEST_F(Worker3dViewTest, AnEmptyTemplateShowsNothing) {
    // The empty braces make a default template. Besides returning null, the call must not leave a
    // half-built child behind, which the next check covers.
    EXPECT_EQ(view_->Show(1, config::WorkerModelType::Variant1, WeaponType::Tool01, {}), nullptr);
    EXPECT_TRUE(container_->Children().empty());
}

}  // namespace
}  // namespace tobrins::ui::common
