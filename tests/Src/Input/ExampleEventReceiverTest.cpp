/*
 * Builds engine events by hand, passes them to a receiver and reads the outcome from the keyboard
 * and mouse devices. Key events go from virtual key through the bindings to a device code and then
 * to game key bits; button and key states become visible only after the device's Update(), so
 * tests call it between sending and checking. The receiver remembers which physical keys are down,
 * and a front, when one is set, sees each event before the devices do. The input manager, Root and
 * the two single-step flags are global, so tests delete or reset them.
 */
#include "Common/Input/ExampleEventReceiver.h"
#include "Common/GameKeys.h"
#include "Common/Input/IEventFront.h"
#include "Common/Input/InputManager.h"
#include "Common/Input/KeyBindings.h"
#include "Common/Input/Keyboard.h"
#include "Common/Input/Mouse.h"
#include "Game/Application.h"
#include "Game/Root.h"
#include "SZovCreationParameters.h"
#include "ZovDevice.h"

#include <gtest/gtest.h>

namespace
{
// GoogleTest builds a new fixture for each test, so the receiver starts with no keys remembered as
// down and the devices are created afresh.
class ReceiverFixture : public ::testing::Test
{
protected:
	void SetUp() override
	{
		InputManager* input = InputManager::GetSingletonPtr();
		// The cast is unchecked: the type constant must match the class. The "_0" in the name
		// makes this the first keyboard, the one key events are expected to reach.
		keyboard = static_cast<Keyboard*>(input->CreateInputDevice(INPUT_DEVICE_KEYBOARD, "KEYBOARD_0"));
		mouse = static_cast<Mouse*>(input->CreateInputDevice(INPUT_DEVICE_MOUSE, "MOUSE_0"));
	}
	void TearDown() override
	{
		InputManager::DeleteSingleton();
		Root::DeleteSingleton();
	}

	static zov::SEvent Key(int vk, bool down)
	{
		zov::SEvent event{};
		event.EventType = zov::EET_KEY_INPUT_EVENT;
		event.KeyInput.Key = vk;
		event.KeyInput.PressedDown = down;
		return event;
	}
	static zov::SEvent MouseAt(zov::EMOUSE_INPUT_EVENT kind, int x, int y)
	{
		zov::SEvent event{};
		event.EventType = zov::EET_MOUSE_INPUT_EVENT;
		event.MouseInput.Event = kind;
		event.MouseInput.X = x;
		event.MouseInput.Y = y;
		return event;
	}
	static zov::SEvent Gui()
	{
		zov::SEvent event{};
		event.EventType = zov::EET_GUI_EVENT;
		return event;
	}

	// Constructed before SetUp() creates the devices, so the receiver can't pick them up in its
	// constructor and has to find them later.
	ExampleEventReceiver receiver;
	Keyboard* keyboard = nullptr;
	Mouse* mouse = nullptr;
};
} // namespace

// The keys README.md documents, and keys that press nothing: engine key code,
// device key code, and the game key bits the first keyboard gives it.
TEST(KeyBindings, GameKeysSitOnArrowsLettersSpaceAndEscape)
{
	// Covers both lookups in one row: 37 gives PAD_KEY_LEFT, which gives GAME_KEY_LEFT. Several
	// virtual keys may share a device code. Minus 1 marks a key without a binding, such as Tab
	// (9).
	const struct
	{
		int vk;
		int code;
		std::uint32_t gameKeys;
	} cases[] = {
	    {38, PAD_KEY_UP, GAME_KEY_UP},
	    {40, PAD_KEY_DOWN, GAME_KEY_DOWN},
	    {37, PAD_KEY_LEFT, GAME_KEY_LEFT},
	    {39, PAD_KEY_RIGHT, GAME_KEY_RIGHT},
	    {'W', PAD_KEY_UP, GAME_KEY_UP},
	    {'A', PAD_KEY_LEFT, GAME_KEY_LEFT},
	    {'S', PAD_KEY_DOWN, GAME_KEY_DOWN},
	    {'D', PAD_KEY_RIGHT, GAME_KEY_RIGHT},
	    {32, PAD_KEY_JUMP, GAME_KEY_JUMP},
	    {'Z', PAD_KEY_JUMP, GAME_KEY_JUMP},
	    {'K', PAD_KEY_JUMP, GAME_KEY_JUMP},
	    {'X', PAD_KEY_WHIP, GAME_KEY_WHIP},
	    {'J', PAD_KEY_WHIP, GAME_KEY_WHIP},
	    {'C', PAD_KEY_SHOOT, GAME_KEY_SHOOT},
	    {'L', PAD_KEY_SHOOT, GAME_KEY_SHOOT},
	    {27, PAD_KEY_PAUSE, GAME_KEY_PAUSE},
	    {'P', PAD_KEY_PAUSE, GAME_KEY_PAUSE},
	    {13, PAD_KEY_OK, GAME_KEY_OK},
	    // The editor's keys press nothing until the editor maps them.
	    {46, EDITOR_KEY_CODE_DELETE, 0},
	    {45, EDITOR_KEY_CODE_DRAW, 0},
	    {9, -1, 0},
	    {0, -1, 0},
	    {113, -1, 0},
	    {'1', -1, 0},
	    {'2', -1, 0},
	};
	// A keyboard of its own, outside the manager; only its key map is asked, so no fixture is
	// needed. The name matters because the bits are those of the first keyboard.
	const Keyboard keyboard("KEYBOARD_0");
	for (const auto& c : cases)
	{
		const int code = KeyBindings::DeviceCodeForVirtualKey(c.vk);
		EXPECT_EQ(code, c.code) << c.vk;
		// Uses the code just looked up, so the unbound rows also check that minus 1 gives no bits.
		EXPECT_EQ(keyboard.GetGameKeycode(code), c.gameKeys) << c.vk;
	}
}

TEST_F(ReceiverFixture, KeyEventsPressAndReleaseGameKeysOnTheFirstKeyboard)
{
	EXPECT_FALSE(receiver.OnEvent(Key(37, true)));
	EXPECT_FALSE(receiver.OnEvent(Key(32, true)));
	// The presses are only pending until this call publishes them as the frame's state.
	keyboard->Update();
	EXPECT_TRUE(keyboard->IsKeyDown(GAME_KEY_LEFT));
	EXPECT_TRUE(keyboard->WasKeyPressed(GAME_KEY_JUMP));
	receiver.OnEvent(Key(37, false));
	// A repeated key-down (held key) presses nothing new.
	receiver.OnEvent(Key(32, true));
	// One snapshot covers both events: Left was let go, and Space, still held from the frame
	// before, gives no second press.
	keyboard->Update();
	EXPECT_FALSE(keyboard->IsKeyDown(GAME_KEY_LEFT));
	EXPECT_TRUE(keyboard->WasKeyReleased(GAME_KEY_LEFT));
	EXPECT_FALSE(keyboard->WasKeyPressed(GAME_KEY_JUMP));
	// Tab (9) is not the shoot code 9: virtual keys go through the bindings.
	receiver.OnEvent(Key(9, true));
	keyboard->Update();
	EXPECT_FALSE(keyboard->IsKeyDown(GAME_KEY_SHOOT));
}

// Two keys bound to one game key: the first of them let go leaves the game
// key held; the second one up lets it go.
TEST_F(ReceiverFixture, AGameKeyStaysHeldWhileAnyOfItsKeysIsDown)
{
	// Keys go down in the order down1, down2 and up in the order up1, up2. In the first row 39 and
	// D are both down, D goes up and 39 still holds GAME_KEY_RIGHT; only 39 going up releases it.
	const struct
	{
		int down1, down2, up1, up2;
		std::uint32_t gameKey;
	} cases[] = {
	    {39, 'D', 'D', 39, GAME_KEY_RIGHT}, // holding Right and tapping D
	    {39, 'D', 39, 'D', GAME_KEY_RIGHT},
	    {32, 'Z', 'Z', 32, GAME_KEY_JUMP},
	    {'W', 38, 'W', 38, GAME_KEY_UP},
	};
	for (const auto& c : cases)
	{
		SCOPED_TRACE(testing::Message() << c.down1 << " " << c.down2 << ", up " << c.up1);
		receiver.OnEvent(Key(c.down1, true));
		// Publishes the first key alone, so the press is already past when the second key arrives
		// and the next snapshot shows just what the tap did.
		keyboard->Update();
		receiver.OnEvent(Key(c.down2, true));
		receiver.OnEvent(Key(c.up1, false));
		keyboard->Update();
		EXPECT_TRUE(keyboard->IsKeyDown(c.gameKey));
		EXPECT_FALSE(keyboard->WasKeyReleased(c.gameKey));
		// The last key up also leaves the game key free for the next row, which may use the same
		// one.
		receiver.OnEvent(Key(c.up2, false));
		keyboard->Update();
		EXPECT_FALSE(keyboard->IsKeyDown(c.gameKey));
		EXPECT_TRUE(keyboard->WasKeyReleased(c.gameKey));
	}
}

TEST_F(ReceiverFixture, ReleasingOneAndTwoDriveSingleStepping)
{
	// The flags are globals that outlive a test, so their starting values are set here.
	gSingleStepEnabled = false;
	gStepForward = false;
	receiver.OnEvent(Key('1', true));
	EXPECT_FALSE(gSingleStepEnabled) << "acts on release";
	receiver.OnEvent(Key('1', false));
	EXPECT_TRUE(gSingleStepEnabled);
	// The release is enough by itself: no key-down for 2 was sent. The same holds for the second
	// release of 1 below, which switches stepping off again.
	receiver.OnEvent(Key('2', false));
	EXPECT_TRUE(gStepForward);
	receiver.OnEvent(Key('1', false));
	EXPECT_FALSE(gSingleStepEnabled);
}

TEST_F(ReceiverFixture, MouseEventsDriveTheMouse)
{
	// Each press row is followed by the release of the same button, because a release shows only
	// if the button was held. The last column says whether the event also moves the cursor, which
	// here only the left button's events do.
	const struct
	{
		zov::EMOUSE_INPUT_EVENT kind;
		int button;
		bool down;
		bool moves;
	} cases[] = {
	    {zov::EMIE_LMOUSE_PRESSED_DOWN, 0, true, true},  {zov::EMIE_LMOUSE_LEFT_UP, 0, false, true},
	    {zov::EMIE_RMOUSE_PRESSED_DOWN, 2, true, false}, {zov::EMIE_RMOUSE_LEFT_UP, 2, false, false},
	    {zov::EMIE_MMOUSE_PRESSED_DOWN, 1, true, false}, {zov::EMIE_MMOUSE_LEFT_UP, 1, false, false},
	};
	int x = 10;
	for (const auto& c : cases)
	{
		// Puts the cursor back at 0 so that an event which doesn't move it is seen to leave it
		// there. With ++x the first row expects 11, while the third sends 13 and expects 0.
		mouse->SetCursor(0, 0);
		EXPECT_FALSE(receiver.OnEvent(MouseAt(c.kind, ++x, 20)));
		mouse->Update();
		EXPECT_EQ(mouse->IsButtonDown(c.button), c.down) << c.kind;
		EXPECT_EQ(c.down ? mouse->WasButtonPressed(c.button) : mouse->WasButtonReleased(c.button), true)
		    << c.kind;
		EXPECT_EQ(mouse->GetCursorX(), c.moves ? x : 0) << c.kind;
	}
	receiver.OnEvent(MouseAt(zov::EMIE_MOUSE_MOVED, 99, 77));
	// Read without an Update(): the cursor position changes at once, unlike the button states.
	EXPECT_EQ(mouse->GetCursorX(), 99);
	EXPECT_EQ(mouse->GetCursorY(), 77);
	receiver.OnEvent(MouseAt(zov::EMIE_MOUSE_WHEEL, 5, 5));
	EXPECT_EQ(mouse->GetCursorX(), 99) << "the wheel is ignored";
}

TEST_F(ReceiverFixture, EventsPostedToTheDeviceReachTheGameOnce)
{
	zov::SZovCreationParameters params;
	params.DriverKind = 0;
	zov::ZovDevice* device = zov::createDeviceEx(params);
	// Stops the test on a null device, before the calls below use the pointer.
	ASSERT_NE(device, nullptr);
	device->setEventReceiver(&receiver);
	// The device hands the event to its receiver, so the devices must show the same result as a
	// direct OnEvent() call.
	EXPECT_FALSE(device->postEventFromUser(Key(39, true)));
	device->postEventFromUser(MouseAt(zov::EMIE_LMOUSE_PRESSED_DOWN, 30, 40));
	keyboard->Update();
	mouse->Update();
	EXPECT_TRUE(keyboard->WasKeyPressed(GAME_KEY_RIGHT));
	EXPECT_TRUE(mouse->WasButtonPressed(0));
	EXPECT_EQ(mouse->GetCursorX(), 30);
	// Detached before the device is let go, so it holds no pointer to the fixture's receiver while
	// it shuts down.
	device->setEventReceiver(nullptr);
	device->drop();
}

TEST_F(ReceiverFixture, WithoutInputDevicesEventsAreIgnored)
{
	// From here on the fixture's device pointers must not be used. TearDown() deletes both
	// singletons again, so deleting one that is already gone has to be harmless.
	InputManager::DeleteSingleton();
	Root::DeleteSingleton();
	EXPECT_FALSE(receiver.OnEvent(Key(37, true)));
	EXPECT_FALSE(receiver.OnEvent(MouseAt(zov::EMIE_LMOUSE_PRESSED_DOWN, 1, 1)));
	zov::SEvent gui{};
	gui.EventType = zov::EET_GUI_EVENT;
	EXPECT_FALSE(receiver.OnEvent(gui));
}

namespace
{
// A front that answers every event the same and counts what it saw.
class FixedFront : public IEventFront
{
public:
	explicit FixedFront(Route route) : route(route) {}
	// Ignores the event's content; the count shows that the receiver asked, whatever the answer
	// was.
	Route Take(const zov::SEvent&) override
	{
		++seen;
		return route;
	}
	Route route;
	int seen = 0;
};
} // namespace

// The catalog and the editor answer through the front: what it takes is
// handled, what it holds is not, and only what it leaves reaches the devices.
TEST_F(ReceiverFixture, TheFrontSeesEveryEventFirstAndDecidesWhetherTheGameGetsIt)
{
	// Taken and Held both keep the event from the game and differ only in what OnEvent() returns:
	// true for Taken, false for Held. Game also returns false, but the devices get the event.
	const struct
	{
		IEventFront::Route route;
		bool handled;
		bool gameGetsIt;
	} cases[] = {
	    {IEventFront::Route::Taken, true, false},
	    {IEventFront::Route::Held, false, false},
	    {IEventFront::Route::Game, false, true},
	};
	for (const auto& c : cases)
	{
		FixedFront front(c.route);
		receiver.SetFront(&front);
		EXPECT_EQ(receiver.OnEvent(Key(37, true)), c.handled) << int(c.route);
		EXPECT_EQ(receiver.OnEvent(MouseAt(zov::EMIE_LMOUSE_PRESSED_DOWN, 30, 40)), c.handled)
		    << int(c.route);
		EXPECT_EQ(receiver.OnEvent(Gui()), c.handled) << int(c.route);
		// One key, one mouse and one GUI event: the front is asked about all three kinds, even
		// though a GUI event presses nothing.
		EXPECT_EQ(front.seen, 3) << int(c.route);
		keyboard->Update();
		mouse->Update();
		EXPECT_EQ(keyboard->IsKeyDown(GAME_KEY_LEFT), c.gameGetsIt) << int(c.route);
		EXPECT_EQ(mouse->IsButtonDown(0), c.gameGetsIt) << int(c.route);
		// While the front is set, these releases reach the devices only in the Game row.
		receiver.OnEvent(Key(37, false));
		receiver.OnEvent(MouseAt(zov::EMIE_LMOUSE_LEFT_UP, 30, 40));
		// The front is a local of this loop, so the receiver has to forget it before the iteration
		// ends.
		receiver.SetFront(nullptr);
		// Sent again without a front, so the key and the button are up for the next row whatever
		// the route was.
		receiver.OnEvent(Key(37, false));
		receiver.OnEvent(MouseAt(zov::EMIE_LMOUSE_LEFT_UP, 30, 40));
		keyboard->Update();
		mouse->Update();
	}
}

// D let go while the front takes key events still counts as up: Right, let
// go afterwards, lets the game key go instead of leaving it stuck.
TEST_F(ReceiverFixture, AKeyLetGoWhileTheFrontTakesItsEventHoldsNothing)
{
	// Right and D are now both down for GAME_KEY_RIGHT. The release of D goes to the front, yet
	// the receiver must still drop D from its held keys, or the later release of Right would leave
	// one key counted as down.
	receiver.OnEvent(Key(39, true));
	receiver.OnEvent(Key('D', true));
	FixedFront front(IEventFront::Route::Taken);
	receiver.SetFront(&front);
	receiver.OnEvent(Key('D', false));
	// Removed before Right goes up, because that release has to reach the keyboard.
	receiver.SetFront(nullptr);
	receiver.OnEvent(Key(39, false));
	keyboard->Update();
	EXPECT_FALSE(keyboard->IsKeyDown(GAME_KEY_RIGHT));
}
