#pragma once

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/ViewTemplateRegistry.h"
#include "platform/testing/GameDriver.h"
#include "platform/testing/SampleView.h"

namespace tobrins::platform::testing::fixtures {

// A driver with the sample view open in its scene and through its first frame.
class SampleViewTest : public ::testing::Test {
protected:
    SampleViewTest() {
        SampleView::Register(views);
        view = views.Find(SampleView::kTemplateKey).InstantiateAs<SampleView>(driver.ActiveScene());
        driver.RunFrames(1);
    }

    GameDriver driver;
    engine::ViewTemplateRegistry views;
    SampleView* view = nullptr;
};

}  // namespace tobrins::platform::testing::fixtures
