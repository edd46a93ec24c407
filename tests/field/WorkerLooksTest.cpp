#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "AnySprites.h"
#include "common/ISpriteProvider.h"
#include "common/SoundType.h"
#include "field/view/WeaponTypeExtensions.h"
#include "field/view/WizardEntityWorldView.h"
#include "field/view/WorkerEntityWorldView.h"
#include "field/view/WorkerSkinViewResolver.h"
#include "field/view/WorkerWeaponResolver.h"
#include "field/view/WorkerWeaponViewResolver.h"
#include "platform/engine/EngineTestSupport.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ViewTemplate.h"

namespace tobrins::field::view {
namespace {

using common::SoundType;

// The tool and sound a level gives, for both generations of looks.
TEST(WorkerLooksTest, ALevelGivesItsToolAndSound) {
    struct Case {
        std::int32_t level;
        bool isNewVisual;
        WeaponType tool;
        SoundType sound;
    };
    const std::vector<Case> cases{
        // The older looks cycle every ten levels.
        {0, false, WeaponType::Tool01, SoundType::WorkerSound_1},
        {5, false, WeaponType::Tool05, SoundType::WorkerSound_9},
        {9, false, WeaponType::Tool08, SoundType::WorkerSound_6},
        {10, false, WeaponType::Tool08, SoundType::WorkerSound_6},
        {11, false, WeaponType::Tool01, SoundType::WorkerSound_1},
        // The newer ones follow the level lists, and from 51 on run through 21 to 50 again.
        {16, true, WeaponType::Tool04, SoundType::WorkerSound_9},
        {45, true, WeaponType::Tool07, SoundType::WorkerSound_4},
        {51, true, WeaponType::Tool06, SoundType::WorkerSound_4},
        {80, true, WeaponType::Tool10, SoundType::WorkerSound_8},
        {81, true, WeaponType::Tool06, SoundType::WorkerSound_4},
        {0, true, WeaponType::Tool10, SoundType::WorkerSound_8},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(WeaponTypeExtensions::GetWeapon(test.level, test.isNewVisual), test.tool)
            << "level " << test.level << (test.isNewVisual ? " new" : " old");
        EXPECT_EQ(WeaponTypeExtensions::GetSound(test.level, test.isNewVisual), test.sound)
            << "level " << test.level << (test.isNewVisual ? " new" : " old");
    }
}

TEST(WorkerLooksTest, EveryLevelUpToFiftyIsInExactlyOneToolList) {
    std::multiset<std::int32_t> listed;
    for (const auto& list : WorkerWeaponViewResolver::CorrespondsList()) {
        listed.insert(list.begin(), list.end());
    }
    for (std::int32_t level = 1; level <= 50; ++level) {
        EXPECT_EQ(listed.count(level), 1u) << "level " << level;
    }
    EXPECT_EQ(listed.size(), 50u);
}

TEST(WorkerLooksTest, TheNewerLooksPickTheirSkinByLevelBand) {
    const WorkerSkinViewResolver skins;
    for (const auto& [level, skin] : std::vector<std::pair<std::int32_t, int>>{
             {1, 0}, {3, 1}, {9, 4}, {13, 4}, {14, 5}, {50, 9}, {60, 8}, {0, 9}}) {
        EXPECT_EQ(skins.Resolve(level), skin) << "level " << level;
    }
}

class WorkerViewTest : public platform::engine::testing::EngineTest {
protected:
    WorkerEntityWorldView& MakeTobrin(bool withNeck, std::size_t skins) {
        EntityViewTemplate data;
        data.Key = "Worker";
        for (std::size_t skin = 0; skin < skins; ++skin) {
            data.Skins.push_back("skin." + std::to_string(skin));
        }
        data.Tools.insert_or_assign(WeaponType::Tool01, "tool.1");
        data.Tools.insert_or_assign(WeaponType::Tool02, "tool.2");
        data.HasNeckAnimation = withNeck;
        GameObject* object =
            WorkerEntityWorldView::MakeTemplate(data, sprites_).Instantiate(scenes->PersistentScene());
        return *object->GetComponent<WorkerEntityWorldView>();
    }
    using GameObject = platform::engine::GameObject;
    std::shared_ptr<testing::AnySprites> sprites_ = std::make_shared<testing::AnySprites>(0.0f);
};

// The older looks change skin every ten levels and keep the last skin past the list; the newer
// ones go by the bands.
TEST_F(WorkerViewTest, TheSkinFollowsTheLevelByTheLookOfTheTobrin) {
    auto& view = MakeTobrin(false, 10);
    for (const auto& [level, skin] :
         std::vector<std::pair<std::int32_t, int>>{{1, 0}, {10, 0}, {11, 1}, {20, 1}, {150, 9}}) {
        view.UpdateSkin(level);
        EXPECT_EQ(view.SkinIndex(), skin) << "old look, level " << level;
    }
    view.SetViewVariant(config::WorkerModelType::Variant4);
    for (const auto& [level, skin] : std::vector<std::pair<std::int32_t, int>>{{3, 1}, {9, 4}, {60, 8}}) {
        view.UpdateSkin(level);
        EXPECT_EQ(view.SkinIndex(), skin) << "new look, level " << level;
        EXPECT_EQ(view.SpriteName(), "skin." + std::to_string(skin));
    }
}

// The tool observable tells only of a change; a tobrin fires every trigger it is asked for, its
// neck follows only when its template has the neck layer, and cheering hides the tool.
TEST_F(WorkerViewTest, ToolsTriggersAndNeck) {
    auto& view = MakeTobrin(false, 1);
    std::vector<WeaponType> heard;
    auto subscription =
        view.WeaponTypeValue().Subscribe([&heard](const WeaponType& tool) { heard.push_back(tool); });
    view.SetWeapon(WeaponType::Tool02);
    view.SetWeapon(WeaponType::Tool02);
    EXPECT_EQ(heard, (std::vector<WeaponType>{WeaponType::Tool01, WeaponType::Tool02}));
    EXPECT_EQ(view.ToolSpriteName(), "tool.2");

    view.PlayHitAnimation();
    view.PlayHitAnimation();
    EXPECT_EQ(view.TriggerCount(), 2);
    EXPECT_EQ(view.PreviousTrigger(), "tool_02_action");
    EXPECT_FLOAT_EQ(view.NeckWeight(), 1.0f) << "no neck layer: the weight is left alone";

    view.PlayWinAnimation();
    EXPECT_EQ(view.PreviousTrigger(), WorkerAnimation::Win);
    EXPECT_EQ(view.ToolSpriteName(), "");
    EXPECT_GE(view.WinCycleOffsetValue(), 0.0f);
    EXPECT_LE(view.WinCycleOffsetValue(), 0.45f);

    auto& necked = MakeTobrin(true, 1);
    necked.PlayHitAnimation();
    EXPECT_FLOAT_EQ(necked.NeckWeight(), 0.0f);
    EXPECT_FALSE(necked.IsBoosterEffectActive());
    necked.SetBoosterEffectActive(true);
    EXPECT_TRUE(necked.IsBoosterEffectActive());
}

// Back on the field after being hidden, a tobrin and the wizard ask for their last animation again
// (the wizard even though it is the same), and nothing is asked of a view that never had one; the
// wizard cheers from a random point of its cycle like the tobrins.
TEST_F(WorkerViewTest, AViewEnabledAgainFiresItsPreviousTriggerAgain) {
    auto& tobrin = MakeTobrin(false, 1);
    EntityViewTemplate wizardData;
    wizardData.Key = "Wizard";
    auto& wizard = *WizardEntityWorldView::MakeTemplate(wizardData, sprites_)
                        .Instantiate(scenes->PersistentScene())
                        ->GetComponent<WizardEntityWorldView>();

    tobrin.Owner().SetActive(false);
    tobrin.Owner().SetActive(true);
    wizard.Owner().SetActive(false);
    wizard.Owner().SetActive(true);
    EXPECT_EQ(tobrin.TriggerCount(), 0) << "no trigger to repeat yet";
    EXPECT_EQ(wizard.TriggerCount(), 0);

    tobrin.PlayHitAnimation();
    wizard.PlayActionAnimation();
    wizard.PlayActionAnimation();
    EXPECT_EQ(wizard.TriggerCount(), 1) << "asked twice, fired once";

    // Hidden with its parent, as when the field is hidden.
    GameObject& holder = scenes->PersistentScene().CreateGameObject("Holder");
    tobrin.Owner().SetParent(&holder);
    wizard.Owner().SetParent(&holder);
    holder.SetActive(false);
    holder.SetActive(true);
    EXPECT_EQ(tobrin.TriggerCount(), 2);
    EXPECT_EQ(tobrin.PreviousTrigger(), "tool_01_action");
    EXPECT_EQ(wizard.TriggerCount(), 2) << "forced: the same trigger again";
    EXPECT_EQ(wizard.PreviousTrigger(), WizardEntityWorldView::ActionTrigger);

    // Switched on again while already shown, nothing is fired.
    holder.SetActive(true);
    EXPECT_EQ(tobrin.TriggerCount(), 2);

    wizard.PlayWinAnimation();
    EXPECT_EQ(wizard.PreviousTrigger(), WizardEntityWorldView::WinTrigger);
    EXPECT_GE(wizard.WinCycleOffsetValue(), 0.0f);
    EXPECT_LE(wizard.WinCycleOffsetValue(), 0.45f);
}

}  // namespace
}  // namespace tobrins::field::view
