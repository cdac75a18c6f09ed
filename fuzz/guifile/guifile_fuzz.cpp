// Loads the input as a GUI file into a fresh GUI environment on the null
// driver, draws it, routes a few events through it and saves it again.
#include "FuzzInput.h"

#include <cstdint>

namespace
{
// Names in the input never reach the disk: a texture or font named there finds nothing.
class NoDiskFileSystem : public zov::io::CFileSystem
{
public:
	zov::io::IReadFile* createAndOpenFile(const char*) override { return nullptr; }
	bool existFile(const char*) const override { return false; }
	bool existFile(const zov::core::stringc&) const override { return false; }
	// A file dialog in the input never moves the process to another folder.
	bool changeWorkingDirectoryTo(const char*) override { return false; }
};

zov::SEvent mouse(zov::EMOUSE_INPUT_EVENT kind, zov::s32 x, zov::s32 y)
{
	zov::SEvent e{};
	e.EventType = zov::EET_MOUSE_INPUT_EVENT;
	e.MouseInput.X = x;
	e.MouseInput.Y = y;
	e.MouseInput.Event = kind;
	return e;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
	static NoDiskFileSystem* fs = new NoDiskFileSystem();
	static zov::video::IVideoDriver* driver =
	    zov::video::createNullDriver(fs, zov::core::dimension2d<zov::s32>(64, 64));

	zov::gui::CGUIEnvironment* env = new zov::gui::CGUIEnvironment(fs, driver, nullptr);
	zov::io::IReadFile* file = zov::fuzz::openInput(data, size, "fuzz.gui");
	if (env->loadGUI(file))
	{
		env->drawAll();
		env->postEventFromUser(mouse(zov::EMIE_LMOUSE_PRESSED_DOWN, 20, 20));
		env->postEventFromUser(mouse(zov::EMIE_LMOUSE_LEFT_UP, 20, 20));
		zov::SEvent tab{};
		tab.EventType = zov::EET_KEY_INPUT_EVENT;
		tab.KeyInput.Key = 9;
		tab.KeyInput.PressedDown = true;
		env->postEventFromUser(tab);
		zov::fuzz::CountingWriteFile out;
		env->saveGUI(&out);
	}
	file->drop();
	env->drop();
	driver->removeAllTextures();
	return 0;
}
