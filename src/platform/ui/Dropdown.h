#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/assets/Sprite.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/ui/ComponentRef.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/Selectable.h"

namespace tobrins::platform::engine {
class GameObject;
}

namespace tobrins::platform::ui {

class Text;

// A choice from a list of options. The value is the chosen option's index, or -1 for none (the
// placeholder shows then). The caption text shows the chosen option's text.
//
// A click while usable opens the list: a child "Dropdown List" over everything else (a canvas
// of its own sorted on top) with one item per option, each a toggle that is on for the chosen
// option, and a full-screen blocker under it. Clicking an item chooses it and closes the list;
// clicking the blocker just closes it.
class Dropdown : public Selectable, public IPointerClickHandler {
public:
    struct Option {
        std::string text;
        std::optional<assets::Sprite> image;
        friend bool operator==(const Option&, const Option&) = default;
    };

    // Sorting order of the open list's canvas, and of the blocker just below it.
    static constexpr int kListSortingOrder = 30000;

    Dropdown() = default;
    // A copy starts closed.
    Dropdown(const Dropdown& other);
    std::unique_ptr<engine::Behaviour> Clone() const override { return std::make_unique<Dropdown>(*this); }
    void OnCloned(const engine::CloneMap& map) override;

    const std::vector<Option>& Options() const { return options_; }
    void AddOptions(const std::vector<std::string>& texts);
    void AddOptions(const std::vector<Option>& options);
    // Also clears the choice (to -1, without announcing it).
    void ClearOptions();

    int Value() const { return value_; }
    // Clamped to -1 .. option count - 1; announces the value when it changes.
    void SetValue(int value) { Set(value, true); }
    void SetValueWithoutNotify(int value) { Set(value, false); }
    reactive::Observable<int> OnValueChanged() const { return changes_.AsObservable(); }

    Text* CaptionText() const { return caption_.Get(); }
    void SetCaptionText(Text* caption);
    void SetPlaceholder(engine::GameObject* placeholder);
    // Shows the chosen option on the caption and the placeholder.
    void RefreshShownValue();

    bool IsExpanded() const;
    void Show();
    void Hide();

    void OnPointerClick(PointerEventData& eventData) override;

protected:
    void OnDestroy() override { Hide(); }

private:
    void Set(int value, bool notify);

    std::vector<Option> options_;
    int value_ = 0;
    ComponentRef<Text> caption_;
    std::weak_ptr<engine::GameObject> placeholder_;
    std::weak_ptr<engine::GameObject> list_;
    std::weak_ptr<engine::GameObject> blocker_;
    reactive::CompositeDisposable listSubscriptions_;
    reactive::Subject<int> changes_;
};

}  // namespace tobrins::platform::ui
