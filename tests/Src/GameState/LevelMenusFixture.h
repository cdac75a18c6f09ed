#pragma once
// A small running game for the tests of the continue, summary and pause
// screens and of the settings and info pages: a GL ES device on a headless
// context, the application's clock and fade, a keyboard and the touch mouse,
// and sprite banks made from generated manifests (every frame one module,
// every animation one shown frame) in a temporary working folder.
#include "Common/InputManager.h"
#include "Common/Keyboard.h"
#include "Common/Mouse.h"
#include "Common/ShellGlobals.h"
#include "Common/UniqueTimer.h"
#include "Game/Application.h"
#include "Game/Game.h"
#include "Game/Root.h"
#include "GameState/GSManager.h"
#include "HeadlessGLContext.h"
#include "ScopedTempDir.h"
#include "Utility/CelbankManager.h"
#include "zov.h"

#include "CelpackManifest.h"
#include "CelpackWriter.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <png.h>
#include <string>
#include <vector>

namespace levelmenus
{
// A manifest of `frames` frames over one image and `anims` animations, each
// showing frame 0 for `ticks` ticks (46.875 ms each).
inline std::string Manifest(const std::string& image, int frames, int anims, int ticks = 2, int moduleW = 8)
{
	std::string m = "image " + image + "\nmodule m 0 0 0 " + std::to_string(moduleW) + " 8\n";
	for (int i = 0; i < frames; ++i)
		m += "frame -\n  piece m 0 0\n";
	for (int i = 0; i < anims; ++i)
		m += "anim -\n  show 0 " + std::to_string(ticks) + "\n";
	return m;
}

inline void WritePng(const std::filesystem::path& path, int w, int h)
{
	std::filesystem::create_directories(path.parent_path());
	FILE* f = std::fopen(path.string().c_str(), "wb");
	ASSERT_TRUE(f);
	png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
	png_infop info = png_create_info_struct(png);
	png_init_io(png, f);
	png_set_IHDR(png, info, w, h, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
	             PNG_FILTER_TYPE_DEFAULT);
	png_write_info(png, info);
	std::vector<png_byte> row(4 * w, 0xFF);
	for (int y = 0; y < h; ++y)
		png_write_row(png, row.data());
	png_write_end(png, nullptr);
	png_destroy_write_struct(&png, &info);
	std::fclose(f);
}

// Writes data/2d/<name>.celpack and its image data/2d/<image>; every frame
// is moduleW design pixels wide.
inline void WriteBank(const std::string& name, const std::string& image, int frames, int anims, int ticks = 2,
                      int moduleW = 8)
{
	const int imageW = moduleW > 16 ? moduleW : 16;
	celpack::Bank bank;
	std::string error;
	std::vector<uint8_t> bytes;
	ASSERT_TRUE(
	    celpack::CelpackManifest::Parse(Manifest(image, frames, anims, ticks, moduleW), name, bank, error))
	    << error;
	for (celpack::ImageEntry& i : bank.images)
	{
		i.width = imageW;
		i.height = 16;
	}
	ASSERT_TRUE(celpack::CelpackWriter::Write(bank, name, bytes, error)) << error;
	std::filesystem::create_directories("data/2d");
	std::ofstream("data/2d/" + name + ".celpack", std::ios::binary)
	    .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
	WritePng("data/2d/" + image, imageW, 16);
}

class LevelMenusTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		ASSERT_TRUE(m_context.valid()) << m_context.error();
		m_oldDir = std::filesystem::current_path();
		std::filesystem::current_path(m_dir.path());
		zov::SZovCreationParameters p;
		p.DriverKind = zov::video::EDK_OGLES1;
		p.WindowSize = zov::core::dimension2d<zov::s32>(320, 480);
		m_device = zov::createDeviceEx(p);
		ASSERT_NE(m_device, nullptr);
		Root* root = Root::GetSingletonPtr();
		root->SetDevice(m_device);
		root->SetVideoDriver(m_device->getVideoDriver());
		app = new CApplication();
		root->SetApplication(app);
		InputManager* input = InputManager::GetSingletonPtr();
		keyboard = static_cast<Keyboard*>(input->CreateInputDevice(INPUT_DEVICE_KEYBOARD, "KEYBOARD_0"));
		mouse = static_cast<Mouse*>(input->CreateInputDevice(INPUT_DEVICE_MOUSE, "MOUSE_0"));
		SetSaveFolder(m_dir.path().string());
	}
	void TearDown() override
	{
		// Tasks queued by the states (achievements at a level's end) go with
		// the game, as at shut-down.
		Game::ReleaseAllTasks();
		GSManager::DeleteSingleton();
		InputManager::DeleteSingleton();
		CelbankManager::DeleteSingleton();
		delete app;
		Root::DeleteSingleton();
		if (m_device)
			m_device->drop();
		std::filesystem::current_path(m_oldDir);
	}

	// One frame: clock, input snapshot, state update (with the menus' pops).
	void Frame(int ms = 16)
	{
		app->GetTimer()->Tick(ms);
		InputManager::GetSingletonPtr()->Update();
		GSManager::GetSingletonPtr()->Update();
	}
	// Moves the touch to the logical point and holds it down for a frame.
	void Hold(int x, int y)
	{
		mouse->SetCursor(x, y);
		mouse->PressButton(0);
		Frame();
	}
	void Release(int x, int y)
	{
		mouse->SetCursor(x, y);
		mouse->ReleaseButton(0);
		Frame();
	}
	void Tap(int x, int y)
	{
		Hold(x, y);
		Release(x, y);
	}
	// The logical point of a design-space point.
	static int LogicX(float designX) { return int((designX - 100.f) / 2.25f); }
	static int LogicY(float designY) { return int(designY / 2.25f); }

	int CurrentId() const
	{
		GameState* s = GSManager::GetSingletonPtr()->GetCurrentState();
		return s ? s->GetStateId() : -1;
	}

	zov::test::HeadlessGLContext m_context{320, 480};
	zov::test::ScopedTempDir m_dir;
	std::filesystem::path m_oldDir;
	zov::ZovDevice* m_device = nullptr;
	CApplication* app = nullptr;
	Keyboard* keyboard = nullptr;
	Mouse* mouse = nullptr;
};
} // namespace levelmenus
