#include <gtest/gtest.h>

#include "PackPopupLayoutTest.h"
#include "PopupLayoutSupport.h"
#include "ui/popup/feedback/FeedbackPopupProvider.h"
#include "ui/popup/feedback/FeedbackRequestPopupProvider.h"
#include "ui/popup/rateus/RateUsPopupProvider.h"

namespace tobrins::ui::popup::rateus {
namespace {

// The popups of the rate-us prompt as the player meets them: the question, then on a no the
// feedback request and the feedback form.
class RateUsPopupsLayoutTest : public testsupport::PackPopupLayoutTest {
protected:
    RateUsPopupsLayoutTest() {
        testsupport::RegisterPopupView<RateUsPopupProvider>(templates_, table_);
        testsupport::RegisterPopupView<feedback::FeedbackRequestPopupProvider>(templates_, table_);
        testsupport::RegisterPopupView<feedback::FeedbackPopupProvider>(templates_, table_);
    }
};

TEST_F(RateUsPopupsLayoutTest, TheQuestionAndTheFeedbackPopupsAfterANoFit) {
    Check<RateUsPopupProvider>("rate-us");
    Check<feedback::FeedbackRequestPopupProvider>("feedback-request");
    Check<feedback::FeedbackPopupProvider>("feedback-form");
}

}  // namespace
}  // namespace tobrins::ui::popup::rateus
