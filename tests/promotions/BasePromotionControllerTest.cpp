/*
 * Checks two decisions of the base promotion controller: whether a promotion's campaign lists fit
 * the player, and whether closing it needs a confirmation. The fixture supplies the campaign check
 * as a callback and the promotion configs as an object that the tests fill after the controller is
 * built.
 */
#include "promotions/BasePromotionController.h"

#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace tobrins::promotions {
namespace {

PromotionParametersConfig WithCampaigns(std::vector<std::string> included,
                                        std::vector<std::string> excluded) {
    PromotionParametersConfig config;
    config.IncludedCampaigns = std::move(included);
    config.ExcludedCampaigns = std::move(excluded);
    return config;
}

// A player who came from the campaign "tv".
class BasePromotionControllerTest : public ::testing::Test {
protected:
    PromotionModeConfigs configs_;
    // The callback says whether the player's campaign is among the names and answers false for an
    // empty list. An empty included list can therefore fit only if it is taken as no restriction.
    // The configs come first because the controller is built from them.
    BasePromotionController controller_{
        [](const std::vector<std::string>& names) {
            return std::set<std::string>(names.begin(), names.end()).contains("tv");
        },
        configs_};
};

TEST_F(BasePromotionControllerTest, IncludedCampaignsMustMatchAndExcludedOnesMustNot) {
    struct Case {
        std::vector<std::string> included;
        std::vector<std::string> excluded;
        bool fits;
    };
    // One matching name among the included ones is enough, and exclusion wins when the campaign is
    // in both lists.
    for (const Case& c : std::vector<Case>{{{}, {}, true},
                                           {{"tv"}, {}, true},
                                           {{"web", "tv"}, {}, true},
                                           {{"web"}, {}, false},
                                           {{}, {"tv"}, false},
                                           {{}, {"web"}, true},
                                           {{"tv"}, {"tv"}, false}}) {
        EXPECT_EQ(controller_.IsFitByCampaign(WithCampaigns(c.included, c.excluded)), c.fits)
            << c.included.size() << " " << c.excluded.size();
    }
}

TEST_F(BasePromotionControllerTest, TheConfirmationFlagComesFromTheSpecialParametersFirst) {
    PromotionParametersConfig asks;
    asks.ShowConfirmationPopup = true;
    const PromotionParametersConfig silent;
    // The id "both" has opposite flags in the two sets, so the result shows which one was read.
    configs_.SetSpecialPromotionParameters(PromotionsParametersConfig{{"both", asks}});
    configs_.SetPromotionParameters(PromotionsParametersConfig{{"both", silent}, {"standard", asks}});
    struct Case {
        const char* id;
        bool known;
        bool show;
    };
    for (const Case& c :
         std::vector<Case>{{"both", true, true}, {"standard", true, true}, {"unknown", false, false}}) {
        // Starts as the opposite of the expected value, so the call has to write it, even for an
        // unknown id, where it returns false and sets the flag to false.
        bool show = !c.show;
        EXPECT_EQ(controller_.NeedToShowConfirmation(c.id, show), c.known) << c.id;
        EXPECT_EQ(show, c.show) << c.id;
    }
}

}  // namespace
}  // namespace tobrins::promotions
