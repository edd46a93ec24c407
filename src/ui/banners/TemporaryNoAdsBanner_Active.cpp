/*
 * Shows how long a running break from ads still lasts. Fill stores the end time and writes the
 * title at once; after that the text changes only when UpdateTime is called, so the owner of the
 * banner has to keep calling it.
 */
#include "ui/banners/TemporaryNoAdsBanner_Active.h"

#include <algorithm>

#include "common/ServerTime.h"
#include "common/UILocale.h"

namespace tobrins::ui::banners {

std::unique_ptr<platform::engine::Behaviour> TemporaryNoAdsBanner_Active::Clone() const {
    return std::unique_ptr<TemporaryNoAdsBanner_Active>(new TemporaryNoAdsBanner_Active(*this));
}

void TemporaryNoAdsBanner_Active::OnCloned(const platform::engine::CloneMap& map) {
    title_.Remap(map);
}

void TemporaryNoAdsBanner_Active::SetTitle(tobrins::common::UILocale* title) {
    title_.Reset(title);
}

void TemporaryNoAdsBanner_Active::Fill(std::int64_t endTimestamp) {
    endTimestamp_ = endTimestamp;
    UpdateTime();
}

// Computed anew from the server clock on each call: with an end of 1000, a clock of 940 gives 60,
// and a clock of 1010 gives -10, which is raised to 0.
std::int64_t TemporaryNoAdsBanner_Active::SecondsLeft() const {
    return std::max<std::int64_t>(endTimestamp_ - tobrins::common::ServerTime::CurrentUtc(), 0);
}

void TemporaryNoAdsBanner_Active::UpdateTime() {
    if (tobrins::common::UILocale* title = title_.Get()) {
        title->SetParams({tobrins::common::UILocale::GetAliquotTimeWithWords(SecondsLeft(), 1)});
    }
}

}  // namespace tobrins::ui::banners
