/*
 * Checks that view templates registered under a key build separate object trees and that views
 * find their parts in them. A build function fills the root object, then Awake of the view binds
 * its pointers through a ViewBinder, and only then does the caller receive the instance. The
 * failure tests cover unknown keys, builds that throw, missing components and missing children,
 * with the exact messages where the wording helps to find the mistake.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/EngineTestSupport.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/ViewBinder.h"
#include "platform/engine/ViewTemplateRegistry.h"
#include "platform/log/ScopedLogCapture.h"

namespace tobrins::platform::engine {
namespace {

using testing::EngineTest;
using testing::Journal;

class Text : public Behaviour {
public:
    std::string value;
};

// Binds its parts in Awake, as views do.
class TitleView : public Behaviour {
public:
    // Both pointers are null until Awake has bound them, and a part whose lookup fails stays null.
    // They do not own what they point to.
    Text* title = nullptr;
    GameObject* close = nullptr;

protected:
    void Awake() override {
        // A failed lookup throws and ends Awake there, so the order matters: with Title present
        // and Close missing, title is set and close is not.
        const ViewBinder binder(Owner());
        title = &binder.Component<Text>("Panel/Title");
        close = &binder.Child("Panel/Close");
    }
};

// The view is added before its children exist. That works because Awake runs after the build
// function has returned, when the whole tree is in place.
void BuildTitleView(GameObject& root) {
    root.AddComponent<TitleView>();
    GameObject& panel = root.CreateChild("Panel");
    panel.CreateChild("Title").AddComponent<Text>().value = "Hello";
    panel.CreateChild("Close");
}

class ViewTemplateTest : public EngineTest {
protected:
    ViewTemplateTest() {
        scenes->RegisterScene("Main", [](Scene&) {});
        scenes->LoadScene("Main");
        // The load is applied during this frame; before it there is no active scene to create the
        // parent object in.
        RunFrames(1);
        root = &scenes->ActiveScene()->CreateGameObject("Popups");
        registry.Register("TitlePopup", BuildTitleView);
    }

    ViewTemplateRegistry registry;
    GameObject* root = nullptr;
};

// No frame runs between creation and the checks, so the bound pointers show that Awake happened
// inside the call. The two instances share no parts, and each is named after its key.
TEST_F(ViewTemplateTest, InstancesAreBuiltAnewAndBoundBeforeAnyoneSeesThem) {
    TitleView* first = registry.InstantiateAs<TitleView>("TitlePopup", *root);
    TitleView* second = registry.InstantiateAs<TitleView>("TitlePopup", *root);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->Owner().Name(), "TitlePopup");
    EXPECT_EQ(root->Children(), (std::vector<GameObject*>{&first->Owner(), &second->Owner()}));
    ASSERT_NE(first->title, nullptr);
    EXPECT_EQ(first->title->value, "Hello");
    EXPECT_NE(first->title, second->title);
    EXPECT_EQ(first->close, first->Owner().FindChild("Panel/Close"));
}

// The message lists the known keys in sorted order, not in order of registration: TitlePopup was
// registered first but comes second. Find returns an empty template, and instantiating that gives
// null without adding a child.
TEST_F(ViewTemplateTest, AMissingKeyIsLoggedWithTheKnownKeysAndGivesNothing) {
    registry.Register("ShopWindow", [](GameObject&) {});
    log::ScopedLogCapture capture;
    const ViewTemplate missing = registry.Find("CardPopup");
    EXPECT_TRUE(missing.IsEmpty());
    EXPECT_TRUE(capture.Contains("No view template 'CardPopup'; the templates are: ShopWindow, TitlePopup",
                                 log::LogLevel::Error));
    EXPECT_EQ(registry.Instantiate("CardPopup", *root), nullptr);
    EXPECT_EQ(registry.InstantiateAs<TitleView>("CardPopup", *root), nullptr);
    EXPECT_EQ(ViewTemplate().Instantiate(*root), nullptr);
    EXPECT_TRUE(root->Children().empty());
    EXPECT_EQ(registry.Keys(), (std::vector<std::string>{"ShopWindow", "TitlePopup"}));
}

// Broken fails halfway, after a child was made, and Plain builds well but lacks the requested
// component on its root. In both cases the caller gets null and the partly or fully built object
// is removed.
TEST_F(ViewTemplateTest, AFailedBuildOrAMissingRootComponentLeavesNoInstance) {
    registry.Register("Broken", [](GameObject& root) {
        root.CreateChild("Half");
        throw std::runtime_error("sprite missing");
    });
    registry.Register("Plain", [](GameObject& root) { root.CreateChild("Body"); });
    log::ScopedLogCapture capture;

    EXPECT_EQ(registry.Instantiate("Broken", *root), nullptr);
    EXPECT_TRUE(capture.Contains("Building view template 'Broken'", log::LogLevel::Error));
    EXPECT_EQ(registry.InstantiateAs<TitleView>("Plain", *root), nullptr);
    EXPECT_TRUE(capture.Contains("'Plain' has no", log::LogLevel::Error));
    // Run a frame before counting, so that a destruction put off until the frame is also done.
    RunFrames(1);
    EXPECT_TRUE(root->Children().empty());
}

TEST_F(ViewTemplateTest, RegisteringAgainReplacesAndAnEmptyBuildIsRefused) {
    log::ScopedLogCapture capture;
    // The later registration wins, with a warning. The build sets its own name, which stays
    // instead of the key.
    registry.Register("TitlePopup", [](GameObject& root) { root.SetName("Replaced"); });
    registry.Register("Nothing", nullptr);
    EXPECT_TRUE(capture.Contains("registered again", log::LogLevel::Warning));
    EXPECT_TRUE(capture.Contains("without a build function", log::LogLevel::Error));
    EXPECT_FALSE(registry.Contains("Nothing"));
    // Given a scene instead of an object, the instance becomes a root there and has no parent.
    GameObject* instance = registry.Instantiate("TitlePopup", *scenes->ActiveScene());
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(instance->Name(), "Replaced");
    EXPECT_EQ(instance->Parent(), nullptr);
}

TEST_F(ViewTemplateTest, BinderErrorsNameTheViewThePathAndWhatIsMissing) {
    GameObject* instance = registry.Instantiate("TitlePopup", *root);
    ASSERT_NE(instance, nullptr);
    const ViewBinder binder(*instance);
    // Each message names the deepest part of the path that does exist. For Panel/Title/Icon/Image
    // the walk gets as far as Panel/Title and reports Icon, not Image. An empty step, as in
    // Panel//Title, is rejected as a malformed path.
    const struct {
        std::string path;
        std::string message;
    } missingChildren[] = {
        {"Header", "View 'TitlePopup': no child 'Header' (the root has no child 'Header')"},
        {"Panel/Subtitle", "View 'TitlePopup': no child 'Panel/Subtitle' ('Panel' has no child 'Subtitle')"},
        {"Panel/Title/Icon/Image",
         "View 'TitlePopup': no child 'Panel/Title/Icon/Image' ('Panel/Title' has no child 'Icon')"},
        {"Panel//Title", "View 'TitlePopup': no child 'Panel//Title' (not a path of child names)"},
    };
    for (const auto& c : missingChildren) {
        SCOPED_TRACE(c.path);
        try {
            binder.Child(c.path);
            // Reached only if the lookup returns; without it a missing exception would go
            // unnoticed.
            ADD_FAILURE() << "no error";
        } catch (const ViewBindingError& error) {
            EXPECT_EQ(std::string(error.what()), c.message);
            EXPECT_EQ(error.View(), "TitlePopup");
            EXPECT_EQ(error.Path(), c.path);
            // The component name stays empty when the child itself is missing, which lets a
            // handler tell this case from a child that lacks a component.
            EXPECT_TRUE(error.Component().empty());
        }
    }

    try {
        binder.Component<Renderer>("Panel/Close");
        ADD_FAILURE() << "no error";
    } catch (const ViewBindingError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "View 'TitlePopup': child 'Panel/Close' has no tobrins::platform::engine::Renderer");
        EXPECT_EQ(error.Component(), "tobrins::platform::engine::Renderer");
    }
    // Without a path the lookup is on the root itself, which has a TitleView but no Text.
    EXPECT_THROW(ViewBinder(*instance, "Shop").Component<Text>(), ViewBindingError);
    EXPECT_EQ(&binder.Component<TitleView>(), instance->GetComponent<TitleView>());
}

// The binding error does not reach the caller: it is logged with the object's name, and the view
// is still returned with close unset. Code that uses such a view has to expect null parts.
TEST_F(ViewTemplateTest, ABindingErrorInAwakeIsLoggedWithTheObject) {
    registry.Register("NoClose", [](GameObject& root) {
        root.AddComponent<TitleView>();
        root.CreateChild("Panel").CreateChild("Title").AddComponent<Text>();
    });
    log::ScopedLogCapture capture;
    TitleView* view = registry.InstantiateAs<TitleView>("NoClose", *root);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(
        capture.Contains("no child 'Panel/Close' ('Panel' has no child 'Close')", log::LogLevel::Error));
    EXPECT_TRUE(capture.Contains("Awake of object 'NoClose'", log::LogLevel::Error));
    EXPECT_EQ(view->close, nullptr);
}

}  // namespace
}  // namespace tobrins::platform::engine
