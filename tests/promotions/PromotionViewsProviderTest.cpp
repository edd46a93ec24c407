/*
 * Checks the tables that lead from a promotion kind and a place to a view template and its
 * settings. Both tables are keyed by kind first and place second, and they are filled
 * independently, so one may hold an entry that the other lacks. The first test reads them from
 * JSON, the second fills them in code and resolves the template names through a registry. A full
 * lookup succeeds when the name, the registered template and the settings are all found.
 */
#include "promotions/PromotionViewsProvider.h"

#include <optional>
#include <string_view>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/ViewTemplateRegistry.h"
#include "platform/json/Json.h"
#include "platform/log/LogLevel.h"
#include "platform/log/ScopedLogCapture.h"

namespace tobrins::promotions {
namespace {

using platform::log::LogLevel;

TEST(PromotionViewsProviderTest, TheContentNamesTemplatesAndScalesByKindAndPlaceNames) {
    constexpr std::string_view text = R"({
        "promotionsMapping": {"Configurable": {"Shop": "ShopOffer", "Popup": "PopupOffer"},
                              "Vip": {"Popup": "VipOffer"}},
        "promotionsSettingsMapping": {"Configurable": {"Popup": {"Scale": {"x": 0.8, "y": 0.8, "z": 1}}}}
    })";
    const std::optional<PromotionViewsProvider> views =
        platform::json::FromJson<PromotionViewsProvider>(text);
    ASSERT_TRUE(views.has_value());
    EXPECT_EQ(views->promotionsMapping.at(PromotionViewType::Configurable).at(PromotionViewPlace::Shop),
              "ShopOffer");
    EXPECT_EQ(views->promotionsMapping.at(PromotionViewType::Vip).at(PromotionViewPlace::Popup), "VipOffer");
    PromotionViewSettings settings;
    ASSERT_TRUE(views->TryGetSettings(PromotionViewType::Configurable, PromotionViewPlace::Popup, settings));
    // The comparison is exact, so the parsed 0.8 has to become the same float as 0.8f; the integer
    // 1 is accepted for z.
    EXPECT_EQ(settings.Scale, (common::SerializableVector3{0.8f, 0.8f, 1.0f}));
    // Vip has a popup template in the first table but no entry in the second, so this lookup fails
    // and does not fall back to default settings.
    EXPECT_FALSE(views->TryGetSettings(PromotionViewType::Vip, PromotionViewPlace::Popup, settings));
}

TEST(PromotionViewsProviderTest, ALookupAnswersTheTemplateAndTheSettingsOfAKindAtAPlace) {
    platform::log::ScopedLogCapture log;
    platform::engine::ViewTemplateRegistry templates;
    // The builder does nothing because the test looks at the key of the template found and builds
    // no view.
    templates.Register("Offer", [](platform::engine::GameObject&) {});
    PromotionViewsProvider views;
    views.promotionsMapping[PromotionViewType::Configurable][PromotionViewPlace::Popup] = "Offer";
    views.promotionsMapping[PromotionViewType::Configurable][PromotionViewPlace::Shop] = "Offer";
    views.promotionsSettingsMapping[PromotionViewType::Configurable][PromotionViewPlace::Popup].Scale = {
        2.0f, 2.0f, 1.0f};
    views.promotionsMapping[PromotionViewType::NoAds][PromotionViewPlace::Popup] = "Unknown";
    // Settings are present here, so the unregistered name is the one reason left for the NoAds
    // lookup to fail.
    views.promotionsSettingsMapping[PromotionViewType::NoAds][PromotionViewPlace::Popup] = {};
    views.promotionsMapping[PromotionViewType::Vip][PromotionViewPlace::Popup] = "Offer";
    views.promotionsSettingsMapping[PromotionViewType::Vip][PromotionViewPlace::Popup].Scale = {0.0f, 1.0f,
                                                                                                1.0f};

    // One object serves all the lookups on purpose: what an earlier call left in it shows whether
    // a later one resets it.
    PromotionViewInstanceData data;
    ASSERT_TRUE(
        views.TryGetAllData(PromotionViewType::Configurable, PromotionViewPlace::Popup, templates, data));
    EXPECT_EQ(data.Template.Key(), "Offer");
    EXPECT_EQ(data.Settings.Scale, (common::SerializableVector3{2.0f, 2.0f, 1.0f}));

    EXPECT_FALSE(
        views.TryGetAllData(PromotionViewType::Configurable, PromotionViewPlace::Shop, templates, data))
        << "a template without settings";
    EXPECT_EQ(data.Template.Key(), "Offer") << "the pair is filled as far as it goes";
    // The scale was (2, 2, 1) after the first lookup. The failed one puts it back to the default
    // (1, 1, 1), so no settings of another place linger beside the new template.
    EXPECT_EQ(data.Settings.Scale, (common::SerializableVector3{1.0f, 1.0f, 1.0f}));
    EXPECT_FALSE(views.TryGetAllData(PromotionViewType::NoAds, PromotionViewPlace::Popup, templates, data))
        << "a key the registry does not know";
    // This kind is in neither table.
    EXPECT_FALSE(
        views.TryGetAllData(PromotionViewType::TemporaryNoAds, PromotionViewPlace::Popup, templates, data));

    // A single zero component, here x, is enough to reject the scale. The lookup still succeeds,
    // with (1, 1, 1) in its place and an error in the log.
    ASSERT_TRUE(views.TryGetAllData(PromotionViewType::Vip, PromotionViewPlace::Popup, templates, data));
    EXPECT_EQ(data.Settings.Scale, (common::SerializableVector3{1.0f, 1.0f, 1.0f}))
        << "a view scaled to nothing keeps its own scale";
    EXPECT_TRUE(log.Contains("have the scale (0, 1, 1)", LogLevel::Error));
}

}  // namespace
}  // namespace tobrins::promotions
