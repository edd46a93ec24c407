/*
 * Gives input tests a recording rig in which a pointer device, a blocker and a UI event system
 * feed the router under test. UI elements and world listeners append to one shared journal, so a
 * test can check who got an event and also in what order. The fixture publishes its own clock,
 * scheduler and device info as the current ones while it lives. A test places images, drives the
 * pointer and compares what TakeJournal hands back.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/device/DeviceInfo.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MainLoop.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SimulatedFramePacer.h"
#include "platform/input/InputBlocker.h"
#include "platform/input/InputRouter.h"
#include "platform/input/PointerDevice.h"
#include "platform/task/MainLoopScheduler.h"
#include "platform/time/FrameClock.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiBehaviour.h"

namespace tobrins::platform::input::testing {

// What a listener got, one line per event: "<who> <event>".
using Journal = std::vector<std::string>;

// A UI element that writes each pointer event it gets to the journal.
class UiRecorder : public ui::UiBehaviour,
                   public ui::IPointerDownHandler,
                   public ui::IPointerUpHandler,
                   public ui::IInitializePotentialDragHandler,
                   public ui::IBeginDragHandler,
                   public ui::IDragHandler,
                   public ui::IEndDragHandler {
public:
    // Keeps a reference, so the journal must outlive the recorder. In the fixture it does, because
    // journal is declared before scenes, which owns the objects.
    explicit UiRecorder(Journal& journal) : journal_(journal) {}

    void OnPointerDown(ui::PointerEventData&) override { Note("PointerDown"); }
    void OnPointerUp(ui::PointerEventData&) override { Note("PointerUp"); }
    void OnInitializePotentialDrag(ui::PointerEventData&) override { Note("InitializePotentialDrag"); }
    void OnBeginDrag(ui::PointerEventData&) override { Note("BeginDrag"); }
    void OnDrag(ui::PointerEventData&) override { Note("Drag"); }
    void OnEndDrag(ui::PointerEventData&) override { Note("EndDrag"); }

private:
    // The line starts with the owning object's name: a recorder on an image named "Left" writes
    // "Left Drag". An image named "world" would write the same lines as the world listeners, so
    // tests need other names.
    void Note(const std::string& event) { journal_.push_back(Owner().Name() + " " + event); }

    Journal& journal_;
};

// A headless loop with a portrait screen, a UI event system, and the input path under test:
// the device, the blocker and the router with every world stream written to the journal.
class InputTest : public ::testing::Test {
protected:
    InputTest() {
        // The member initialisers, those of loop and router included, have run by now, so their
        // constructors cannot count on these current instances.
        time::FrameClock::SetCurrent(&clock);
        task::MainLoopScheduler::SetCurrent(&scheduler);
        device::DeviceInfo::SetCurrent(&deviceInfo);
        deviceInfo.SetScreenSize({1000, 2000});
        RecordWorld();
    }
    ~InputTest() override {
        // The router and the scenes go while the clock, scheduler and device info are still
        // current, so their teardown can reach them. Left to implicit member destruction, they
        // would end after the pointers were cleared.
        router.reset();
        scenes.reset();
        device::DeviceInfo::SetCurrent(nullptr);
        task::MainLoopScheduler::SetCurrent(nullptr);
        time::FrameClock::SetCurrent(nullptr);
    }

    // A screen-covering canvas with an image over the rectangle (pixels from the lower-left).
    engine::GameObject& AddImage(const std::string& name, ui::Rect area, bool recordsEvents) {
        // The first image creates the canvas and later ones become its children, so one raycaster
        // serves them all.
        if (canvas == nullptr) {
            canvas = &scenes->PersistentScene().CreateGameObject("Canvas");
            canvas->AddComponent<ui::Canvas>();
            canvas->AddComponent<ui::GraphicRaycaster>();
        }
        engine::GameObject& object = canvas->CreateChild(name);
        ui::RectTransform& rect = ui::RectTransform::Of(object);
        // With both anchors and the pivot at the lower-left corner, the size delta is the image's
        // size and the anchored position its lower-left corner. An area from (100, 200) sized 300
        // by 400 covers x 100 to 400 and y 200 to 600.
        rect.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
        rect.SetPivot({0.0f, 0.0f});
        rect.SetSizeDelta(area.Size());
        rect.SetAnchoredPosition(area.Min());
        object.AddComponent<ui::Image>();
        if (recordsEvents) {
            object.AddComponent<UiRecorder>(journal);
        }
        // One frame passes per added image, so the call also moves the loop on.
        loop->RunFrame();
        return object;
    }

    // Leaves the journal empty, so a call returns just the lines since the previous one;
    // worldEvents is not cleared and keeps growing.
    Journal TakeJournal() { return std::exchange(journal, {}); }

    Journal journal;
    // Every world event with its data, for the tests that look closer.
    std::vector<std::pair<std::string, ui::PointerEventData>> worldEvents;

    time::FrameClock clock;
    task::MainLoopScheduler scheduler;
    device::DeviceInfo deviceInfo;
    ui::EventSystem events;
    std::unique_ptr<engine::SceneManager> scenes = std::make_unique<engine::SceneManager>();
    std::unique_ptr<engine::MainLoop> loop =
        std::make_unique<engine::MainLoop>(*scenes, std::make_unique<engine::SimulatedFramePacer>());
    // Not owned: the object belongs to the persistent scene. Null until the first AddImage.
    engine::GameObject* canvas = nullptr;

    PointerDevice pointer;
    InputBlocker blocker;
    // Must stay declared after the device, the blocker and the event system, which it is built
    // from.
    std::unique_ptr<InputRouter> router = std::make_unique<InputRouter>(pointer, blocker, &events);

private:
    void RecordWorld() {
        // Makes one listener per stream. The inner lambda keeps the event name as a bare pointer,
        // which works because the names passed are string literals.
        const auto record = [this](const char* event) {
            return [this, event](const ui::PointerEventData& data) {
                journal.push_back(std::string("world ") + event);
                worldEvents.emplace_back(event, data);
            };
        };
        router->PointerDownStream().Subscribe(record("PointerDown"));
        router->InitializePotentialDragStream().Subscribe(record("InitializePotentialDrag"));
        router->BeginDragStream().Subscribe(record("BeginDrag"));
        router->DragStream().Subscribe(record("Drag"));
        router->PointerUpStream().Subscribe(record("PointerUp"));
        router->EndDragStream().Subscribe(record("EndDrag"));
    }
};

}  // namespace tobrins::platform::input::testing
