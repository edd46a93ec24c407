/*
 * Feeds hand-made SDL events to an EventTranslator and records what comes out: pointer samples
 * from the device's stream, focus and pause changes from the callbacks, and back presses and quit
 * requests from state shared by the whole program. Screen size must be set before pointer events
 * are handled, since it turns window points and finger fractions into drawn pixels counted from
 * the bottom. No window is opened; the static helpers fill in just the fields an event of their
 * type needs.
 */
#include "platform/backend/EventTranslator.h"

#include <SDL.h>

#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Application.h"
#include "platform/input/BackButton.h"
#include "platform/input/PointerDevice.h"

namespace tobrins::platform::backend {
namespace {

using input::PointerPhase;
using input::PointerSample;

class EventTranslatorTest : public ::testing::Test {
protected:
    EventTranslatorTest() {
        WindowEvents events;
        // Both callbacks append instead of keeping the latest value, so a report made twice would
        // be seen.
        events.focus = [this](bool focused) { focus.push_back(focused); };
        events.pause = [this](bool paused) { pause.push_back(paused); };
        translator = std::make_unique<EventTranslator>(pointer, std::move(events));
        // A window of 100 x 200 drawn at twice the density.
        translator->SetScreen(100, 200, 200, 400);
        subscription =
            pointer.Samples().Subscribe([this](const PointerSample& sample) { samples.push_back(sample); });
    }
    // The quit request belongs to the program and not to the fixture; left standing, it would show
    // up in the tests that run later.
    ~EventTranslatorTest() override { engine::Application::ResetQuitRequest(); }

    // Coordinates are window points from the top left, as SDL reports them. The device id tells a
    // real mouse, 0 here, from events SDL derives from touch.
    static SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
        SDL_Event event{};
        event.type = type;
        // SDL_Event is a union, so the values must go into the member that belongs to the type:
        // motion for moves, button for presses and releases.
        if (type == SDL_MOUSEMOTION) {
            event.motion.which = which;
            event.motion.x = x;
            event.motion.y = y;
        } else {
            event.button.which = which;
            event.button.button = button;
            event.button.x = x;
            event.button.y = y;
        }
        return event;
    }

    // SDL gives finger positions as fractions of the window, from 0 to 1 with y downwards, and not
    // in points.
    static SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
        SDL_Event event{};
        event.type = type;
        event.tfinger.fingerId = finger;
        event.tfinger.x = x;
        event.tfinger.y = y;
        return event;
    }

    static SDL_Event Window(Uint8 what) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = what;
        return event;
    }

    // A non-zero repeat marks the events SDL sends while a key is held down.
    static SDL_Event Key(SDL_Keycode key, Uint8 repeat = 0) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.sym = key;
        event.key.repeat = repeat;
        return event;
    }

    input::PointerDevice pointer;
    std::unique_ptr<EventTranslator> translator;
    std::vector<PointerSample> samples;
    std::vector<bool> focus;
    std::vector<bool> pause;
    // Declared last and so destroyed first, before the samples its callback appends to and the
    // pointer it listens on.
    reactive::Disposable subscription;
};

TEST_F(EventTranslatorTest, TheMouseBecomesPointerZeroInDrawnPixelsFromTheBottom) {
    translator->Handle(Mouse(SDL_MOUSEMOTION, 5, 5));  // hovering is no gesture
    // Twice the density turns x 10 into 20. For y, 20 points are 40 pixels from the top, and 400 -
    // 40 = 360 from the bottom.
    translator->Handle(Mouse(SDL_MOUSEBUTTONDOWN, 10, 20));
    translator->Handle(Mouse(SDL_MOUSEMOTION, 30, 50));
    translator->Handle(Mouse(SDL_MOUSEBUTTONUP, 30, 50));
    EXPECT_EQ(samples,
              (std::vector<PointerSample>{{PointerPhase::Down, {20.0f, 360.0f}, 0, ui::PointerButton::Left},
                                          {PointerPhase::Move, {60.0f, 300.0f}, 0, ui::PointerButton::Left},
                                          {PointerPhase::Up, {60.0f, 300.0f}, 0, ui::PointerButton::Left}}));
}

TEST_F(EventTranslatorTest, ATouchCountsOnceAndOnlyItsFirstFingerIsFollowed) {
    // What SDL makes up from a touch comes as mouse events of the touch device: left out.
    translator->Handle(Mouse(SDL_MOUSEBUTTONDOWN, 50, 50, SDL_TOUCH_MOUSEID));
    // Half of 200 pixels is x 100; a quarter of 400 is 100 from the top, so y is 300. The finger's
    // id 7 does not matter further on: the samples carry the default pointer id.
    translator->Handle(Finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f));
    // Finger 8 lands while 7 is still down, so its press, its move and its release are all
    // dropped, and the release does not end the gesture of finger 7.
    translator->Handle(Finger(SDL_FINGERDOWN, 8, 0.1f, 0.1f));
    translator->Handle(Finger(SDL_FINGERMOTION, 8, 0.2f, 0.2f));
    translator->Handle(Finger(SDL_FINGERMOTION, 7, 0.5f, 0.5f));
    translator->Handle(Finger(SDL_FINGERUP, 8, 0.2f, 0.2f));
    translator->Handle(Finger(SDL_FINGERUP, 7, 0.5f, 0.5f));
    translator->Handle(Mouse(SDL_MOUSEBUTTONUP, 50, 50, SDL_TOUCH_MOUSEID));
    EXPECT_EQ(samples, (std::vector<PointerSample>{{PointerPhase::Down, {100.0f, 300.0f}},
                                                   {PointerPhase::Move, {100.0f, 200.0f}},
                                                   {PointerPhase::Up, {100.0f, 200.0f}}}));
}

TEST_F(EventTranslatorTest, WindowEventsBecomeLifecycleEventsAndTheBackButton) {
    int backPresses = 0;
    // The subscription is kept in a variable for the length of the test; it goes before the
    // counter its callback refers to.
    const auto back =
        input::BackButton::Current().PressedStream().Subscribe([&backPresses](auto) { ++backPresses; });
    translator->Handle(Window(SDL_WINDOWEVENT_FOCUS_LOST));
    // Minimized and hidden together make one pause, restored and shown one resume: only a change
    // of state is reported. Focus is reported separately from it.
    translator->Handle(Window(SDL_WINDOWEVENT_MINIMIZED));
    translator->Handle(Window(SDL_WINDOWEVENT_HIDDEN));
    translator->Handle(Window(SDL_WINDOWEVENT_RESTORED));
    translator->Handle(Window(SDL_WINDOWEVENT_SHOWN));
    translator->Handle(Window(SDL_WINDOWEVENT_FOCUS_GAINED));
    translator->Handle(Key(SDLK_ESCAPE));
    // A held key is one press, and other keys are none, so the count stays at one. Escape goes to
    // the back button and does not ask to quit.
    translator->Handle(Key(SDLK_ESCAPE, 1));
    translator->Handle(Key(SDLK_a));
    EXPECT_EQ(focus, (std::vector<bool>{false, true}));
    EXPECT_EQ(pause, (std::vector<bool>{true, false}));
    EXPECT_EQ(backPresses, 1);
    EXPECT_FALSE(engine::Application::IsQuitRequested());

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    translator->Handle(quit);
    EXPECT_TRUE(engine::Application::IsQuitRequested());
    EXPECT_EQ(engine::Application::ExitCode(), 0);
}

}  // namespace
}  // namespace tobrins::platform::backend
