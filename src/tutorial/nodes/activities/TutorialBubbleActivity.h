#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "tutorial/graph/TutorialActivity.h"
#include "tutorial/nodes/activities/HeldView.h"
#include "tutorial/nodes/activities/TutorialHandPlacement.h"
#include "tutorial/view/TutorialBubble.h"
#include "tutorial/view/TutorialProviderPool.h"
#include "tutorial/view/TutorialSpeaker.h"
#include "tutorial/view/TutorialView.h"

namespace tobrins::tutorial {

// What both bubble activities share: at start a bubble of the speaker's pool (giving back one
// still held), the bubble's sound, the bubble under the tutorial layer's items root with its
// text; at the end the bubble goes back to that speaker's pool.
template <typename T>
class TutorialBubbleActivity : public TutorialActivity<T> {
public:
    void Initialize() override {
        TutorialProviderPool::BubblePoolType* pool = pool_.Get(Speaker());
        TutorialBubble* bubble = bubble_.Take(pool, pool);
        if (bubble == nullptr) {
            return;
        }
        if (playSound_) {
            playSound_();
        }
        if (view_.ItemsRoot() != nullptr) {
            TutorialHandPlacement::Attach(bubble->Owner(), *view_.ItemsRoot());
        }
        bubble->SetToken(TextKey());
        Place(*bubble);
    }

    void Dispose() override { bubble_.GiveBack(pool_.Get(Speaker())); }

    TutorialBubble* Bubble() const { return bubble_.Get(); }

protected:
    TutorialBubbleActivity(std::shared_ptr<const T> data, TutorialView& view, TutorialProviderPool& pool,
                           std::function<void()> playSound)
        : TutorialActivity<T>(std::move(data)), view_(view), pool_(pool), playSound_(std::move(playSound)) {}

    virtual TutorialSpeaker Speaker() const = 0;
    virtual std::string TextKey() const = 0;
    virtual void Place(TutorialBubble& bubble) const { static_cast<void>(bubble); }

private:
    TutorialView& view_;
    TutorialProviderPool& pool_;
    std::function<void()> playSound_;
    HeldView<TutorialBubble> bubble_;
};

}  // namespace tobrins::tutorial
