#pragma once

namespace tobrins::field::view {

// A progress bar that previews the fill a dragged dynamite would add: shown is the fill now, added
// what the blast would add; (0, 0) clears the preview.
class IAdditionalFillUiProvider {
public:
    virtual ~IAdditionalFillUiProvider() = default;
    virtual void SetAdditionalFillAmount(float shown, float added) = 0;
};

}  // namespace tobrins::field::view
