// What the on-screen pad puts on screen: its bank's frames where the bank
// places them (painted at (96, 0)), the pressed frames while touched, and
// nothing for the stick in the tilt modes or at all when switched off.
#include "BankPixelTest.h"

#include "Common/GameKeys.h"
#include "Common/IPhonePad.h"
#include "Common/Input/ExampleEventReceiver.h"
#include "Common/Input/InputManager.h"
#include "Common/Input/Keyboard.h"
#include "Common/Input/LastInput.h"
#include "Common/Input/TouchPad.h"

#include "EKeyCode.h"

#include <string>

using namespace zov;

namespace
{
// These colours have red in the top byte and alpha in the lowest, as design() reports pixels. The
// values given to solid() have alpha on top, so the same red is 0xFFFF0000 there.
constexpr u32 Black = 0x000000FFu;
constexpr u32 Red = 0xFF0000FFu;
constexpr u32 Green = 0x00FF00FFu;

// Idle frames are red squares, pressed frames green ones, each pad part at
// its own spot (frame coordinates; the pad paints them 96 to the right).
struct Spot
{
	const char* name;
	// Frame numbers in the bank, as the pad asks for them.
	int idle;
	int pressed;
	// Top left corner of a 64 by 64 square. At() samples its middle: for the upper button that is
	// x 96 + 800 + 32 = 928 and y 360 + 32 = 392.
	int x, y;
};
constexpr Spot Upper{"upper", 0, 1, 800, 360};
constexpr Spot Left{"left", 2, 3, 650, 480};
constexpr Spot Lower{"lower", 4, 5, 800, 600};
// Here the pressed frame has the lower number, the other way round from the buttons above.
constexpr Spot Pause{"pause", 22, 21, 900, 20};
constexpr Spot Stick{"stick", 6, 9, 100, 500}; // 9: pushed right

// Writes the bank's text: two images, one module covering each, then frames 0 to 49 in order. A
// number no spot uses still gets a "frame -" line, so the frames after it keep their places.
std::string PadManifest()
{
	std::string m = "image pad_red.png\nimage pad_green.png\n"
	                "module r pad_red.png 0 0 64 64\nmodule g pad_green.png 0 0 64 64\n";
	for (int frame = 0; frame <= 49; ++frame)
	{
		const char* piece = nullptr;
		const Spot* at = nullptr;
		for (const Spot* s : {&Upper, &Left, &Lower, &Pause, &Stick})
		{
			// The comma lets one statement set both variables. Frame 4 matches the lower button at
			// rest and becomes a red piece at 800, 600; frames 7 to 14 are all green at the
			// stick's spot, so a push in any direction shows green.
			if (frame == s->idle)
				piece = "r", at = s;
			else if (frame == s->pressed || (s == &Stick && frame >= 7 && frame <= 14))
				piece = "g", at = s;
		}
		if (!at)
			m += "frame -\n";
		else
			m += "frame f" + std::to_string(frame) + "\n  piece " + piece + " " + std::to_string(at->x) +
			     " " + std::to_string(at->y) + "\n";
	}
	return m;
}

class PadPixelTest : public quill::test::BankPixelTest
{
protected:
	void SetUp() override
	{
		BankPixelTest::SetUp();
		// A fatal failure in the base SetUp() returns only from that function, so it has to be
		// checked before anything is built on it.
		if (HasFatalFailure())
			return;
		// The bank and its two images are written before the pad is created. Their 64 by 64 size
		// matches the modules in the manifest.
		writeBank(IPhonePad::SPRITE_FILE, PadManifest(), 64, 64);
		solid("data/2d/pad_red.png", 0xFFFF0000);
		solid("data/2d/pad_green.png", 0xFF00FF00);

		InputManager* input = InputManager::GetSingletonPtr();
		keyboard = static_cast<Keyboard*>(input->CreateInputDevice(INPUT_DEVICE_KEYBOARD, "KEYBOARD_0"));
		touchPad = static_cast<TouchPad*>(input->CreateInputDevice(INPUT_DEVICE_TOUCHPAD, "TOUCHPAD_0"));
		pad = new IPhonePad();
	}
	void TearDown() override
	{
		// The pad goes before the input devices it works with; after an early return from SetUp()
		// the pointer is null and deleting it does nothing.
		delete pad;
		// The kind of input last used is static state. A test that sends a key event changes it,
		// and the next test's pad would then start fading.
		LastInput::Set(LastInput::TOUCH);
		InputManager::DeleteSingleton();
		BankPixelTest::TearDown();
	}

	// Draws one whole frame without updating the pad, so new touches show only if the test has
	// called pad->Update() first.
	void Draw()
	{
		beginFrame();
		graphics->StartUIRender();
		pad->Draw();
		graphics->EndUIRender();
		endFrame();
	}
	// The colour at the middle of a spot's square.
	u32 At(const Spot& s) const { return design(float(96 + s.x + 32), float(s.y + 32)); }

	Keyboard* keyboard = nullptr;
	TouchPad* touchPad = nullptr;
	IPhonePad* pad = nullptr;
};

TEST_F(PadPixelTest, PartsShowWhereTheBankPlacesThemAndLightUpWhileTouched)
{
	Draw();
	for (const Spot* s : {&Upper, &Left, &Lower, &Pause, &Stick})
		EXPECT_EQ(At(*s), Red) << s->name << " at rest";
	// This point lies between the stick's square, which ends at x 260, and the left button's,
	// which starts at 746.
	EXPECT_EQ(design(96 + 400, 300), Black) << "nothing between the parts";

	// Touches use a smaller coordinate space than the drawing: (423, 300) hits the jump button,
	// while the middle of its square is drawn at (928, 632).
	touchPad->touchBegan(423, 300, 0.0, 1, 423, 300, 1); // jump
	touchPad->touchBegan(150, 242, 0.0, 1, 150, 242, 2); // stick right
	pad->Update();
	Draw();
	EXPECT_EQ(At(Lower), Green);
	EXPECT_EQ(At(Stick), Green);
	for (const Spot* s : {&Upper, &Left, &Pause})
		EXPECT_EQ(At(*s), Red) << s->name << " is not touched";

	// Forgets both touches, so the lower button must be red again after the next update.
	touchPad->reset();
	touchPad->touchBegan(449, 30, 0.0, 1, 449, 30, 3);
	pad->Update();
	Draw();
	EXPECT_EQ(At(Pause), Green);
	EXPECT_EQ(At(Lower), Red);
}

TEST_F(PadPixelTest, ModesHideTheirParts)
{
	// Nothing is touched, so a visible part is red and a hidden one leaves the black background.
	const struct
	{
		int mode;
		u32 stick, lower, upper, pause;
	} cases[] = {
	    {BUTTON_MODE_TILT, Black, Black, Black, Red},
	    {BUTTON_MODE_BARE, Red, Red, Black, Red},
	    {BUTTON_MODE_OFF, Black, Black, Black, Black},
	};
	for (const auto& c : cases)
	{
		pad->SetButtonMode(c.mode);
		Draw();
		EXPECT_EQ(At(Stick), c.stick) << "mode " << c.mode;
		EXPECT_EQ(At(Lower), c.lower) << "mode " << c.mode;
		EXPECT_EQ(At(Upper), c.upper) << "mode " << c.mode;
		EXPECT_EQ(At(Pause), c.pause) << "mode " << c.mode;
	}
}

TEST_F(PadPixelTest, AKeyPressFadesThePadOutAndTheNextTouchOnItBringsItBack)
{
	// The key goes through the receiver because the pad has to learn that a key was used.
	ExampleEventReceiver receiver;
	zov::SEvent key{};
	key.EventType = zov::EET_KEY_INPUT_EVENT;
	key.KeyInput.Key = zov::KC_RIGHT;
	key.KeyInput.PressedDown = true;
	receiver.OnEvent(key);
	pad->Update();
	Draw();
	const u32 fading = At(Lower);
	EXPECT_NE(fading, Red) << "it starts fading at once";
	// The top byte is red, so this asks for more than half of the red to be left after one step.
	EXPECT_GT(fading >> 24, 0x80u) << "but is not gone in one frame";
	// Starts at 1 because one update has already run; FADE_FRAMES updates in all make the pad
	// vanish.
	for (int i = 1; i < IPhonePad::FADE_FRAMES; ++i)
		pad->Update();
	Draw();
	for (const Spot* s : {&Upper, &Left, &Lower, &Pause, &Stick})
		EXPECT_EQ(At(*s), Black) << s->name << " faded out";
	keyboard->Update();
	EXPECT_TRUE(keyboard->IsKeyDown(GAME_KEY_RIGHT)) << "the keyboard keeps its keys";

	// A click elsewhere (a hint board tapped away, a HUD button) leaves it faded.
	touchPad->touchBegan(240, 120, 0.0, 1, 240, 120, 2);
	// The touch is held for several updates, so the pad has to stay hidden for its whole length.
	for (int i = 0; i < 3; ++i)
		pad->Update();
	touchPad->touchEnded(240, 120, 0.0, 1, 240, 120, 2);
	pad->Update();
	Draw();
	for (const Spot* s : {&Upper, &Left, &Lower, &Pause, &Stick})
		EXPECT_EQ(At(*s), Black) << s->name << " after a click away from the pad";

	touchPad->touchBegan(423, 300, 0.0, 1, 423, 300, 1);
	// One update is enough to bring back full colour, since both checks below ask for the exact
	// values; there is no fade in.
	pad->Update();
	Draw();
	EXPECT_EQ(At(Lower), Green) << "back with the touch, which also presses";
	EXPECT_EQ(At(Upper), Red);
}

TEST_F(PadPixelTest, WithoutItsBankThePadStillPressesKeysAndDrawsNothing)
{
	delete pad;
	// Drops the loaded banks as well as the file, so the new pad can't get the old bank from
	// memory.
	CelbankManager::DeleteSingleton();
	std::filesystem::remove(dir.path() / IPhonePad::SPRITE_FILE);
	pad = new IPhonePad();
	touchPad->touchBegan(423, 300, 0.0, 1, 423, 300, 1);
	pad->Update();
	keyboard->Update();
	// Touch handling must not depend on the bank: the key is pressed although there is nothing to
	// draw.
	EXPECT_TRUE(keyboard->IsKeyDown(GAME_KEY_JUMP));
	Draw();
	EXPECT_EQ(At(Lower), Black);
}
} // namespace
