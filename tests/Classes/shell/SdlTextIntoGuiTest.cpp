// Typing as SDL reports it (a key event, then the text it produced) reaches
// the engine's edit and spin boxes through the device: each character arrives
// once, Return confirms, and the editing keys act.
#include "SdlEventTranslator.h"
#include "TestDevice.h"
#include "zov.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace zov;

namespace
{
// Records the GUI events that reach the application.
class GuiEvents : public IEventReceiver
{
public:
	bool OnEvent(const SEvent& e) override
	{
		if (e.EventType == EET_GUI_EVENT)
			Kinds.push_back(e.GUIEvent.EventType);
		return false;
	}
	std::vector<s32> Kinds;
};

class SdlTextIntoGuiTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		device = test::createTestDevice(video::EDK_NULL, core::dimension2d<s32>(480, 320), &events);
		ASSERT_NE(device, nullptr);
		env = device->getGUIEnvironment();
	}
	void TearDown() override
	{
		if (device)
			device->drop();
	}
	// A key press and release as SDL sends them, with the text it typed in between.
	void key(SDL_Keycode sym, const char* text = nullptr)
	{
		SDL_KeyboardEvent k{};
		k.type = SDL_KEYDOWN;
		k.state = SDL_PRESSED;
		k.keysym.sym = sym;
		SEvent e{};
		if (shell::TranslateKey(k, e))
			device->postEventFromUser(e);
		if (text)
			for (const SEvent& t : shell::TranslateText(text))
				device->postEventFromUser(t);
		k.type = SDL_KEYUP;
		k.state = SDL_RELEASED;
		if (shell::TranslateKey(k, e))
			device->postEventFromUser(e);
	}

	ZovDevice* device = nullptr;
	gui::IGUIEnvironment* env = nullptr;
	GuiEvents events;
};
} // namespace

TEST_F(SdlTextIntoGuiTest, EditBoxTakesEachTypedCharacterOnce)
{
	gui::IGUIEditBox* box = env->addEditBox(L"", core::rect<s32>(10, 10, 200, 40));
	box->setMax(3);
	env->setFocus(box);
	events.Kinds.clear();
	key(SDLK_a, "a");
	key(SDLK_b, "B");
	key(SDLK_c, "\xc3\xa9"); // a composed character arrives as text only
	key(SDLK_d, "d");
	EXPECT_EQ(std::wstring(box->getText()), L"aB\u00e9");
	key(SDLK_BACKSPACE);
	key(SDLK_LEFT);
	key(SDLK_x, "x");
	EXPECT_EQ(std::wstring(box->getText()), L"axB");
	key(SDLK_RETURN);
	EXPECT_EQ(events.Kinds, std::vector<s32>{gui::GUIEV_EDITBOX_ENTER});
}

TEST_F(SdlTextIntoGuiTest, SpinBoxConfirmsTypedValuesIntoItsRange)
{
	gui::IGUISpinBox* spin = env->addSpinBox(L"", core::rect<s32>(10, 10, 110, 30));
	spin->setRange(0.f, 10.f);
	env->setFocus(spin->getEditBox());
	events.Kinds.clear();
	key(SDLK_1, "1");
	key(SDLK_2, "2");
	key(SDLK_RETURN);
	EXPECT_EQ(std::wstring(spin->getText()), L"10.000000");
	EXPECT_EQ(events.Kinds, std::vector<s32>{gui::GUIEV_SPINBOX_CHANGED});
}
