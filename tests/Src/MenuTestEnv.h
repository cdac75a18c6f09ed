#pragma once
// A game around the menu code under test: null-driver device, application
// (frame clock and fade), keyboard and mouse, sprite banks packed from small
// manifests and cached without textures, a string table, and a record of the
// sounds asked for.
#include "BankFixture.h"
#include "GameTestEnv.h"

#include "Common/Input/InputManager.h"
#include "Common/Input/Keyboard.h"
#include "Common/Input/Mouse.h"
#include "Common/LangMgr.h"
#include "Common/UniqueTimer.h"
#include "Game/Application.h"
#include "Game/MenuSound.h"
#include "GameState/GSManager.h"
#include "Utility/CelbankManager.h"
#include "Utility/FontManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qm_test
{
// A bank of `frames` frames (frame i is a 10 x 10 module piece, frame names
// f0...) and `anims` animations of two frames each.
inline std::string MenuBankManifest(int frames, int anims)
{
	std::string m = "image menu.png\nmodule m 0 0 0 10 10\n";
	for (int i = 0; i < frames; ++i)
		m += "frame f" + std::to_string(i) + "\n  piece m 0 0\n";
	for (int a = 0; a < anims; ++a)
		m += "anim a" + std::to_string(a) + "\n  show f0 2\n  show f1 2\n";
	return m;
}

// Glyph bank: "H" 30 high, other letters 20 x 30, "#" the line break.
inline std::string FontManifest()
{
	std::string m = "image font.png\nmodule g 0 0 0 20 30\nmodule s 0 0 0 6 30\n";
	m += "frame - \" \"\n  piece s 0 0\n";
	for (char c = 'A'; c <= 'Z'; ++c)
		m += std::string("frame - \"") + c + "\"\n  piece g 0 0\n";
	return m;
}

class MenuTestEnv
{
public:
	MenuTestEnv()
	{
		app = new CApplication();
		Root::GetSingletonPtr()->SetApplication(app);
		InputManager* input = InputManager::GetSingletonPtr();
		keyboard = static_cast<Keyboard*>(input->CreateInputDevice(INPUT_DEVICE_KEYBOARD, "KEYBOARD_0"));
		mouse = static_cast<Mouse*>(input->CreateInputDevice(INPUT_DEVICE_MOUSE, "MOUSE_0"));
		MenuSound::SetPlayer([this](const char* name) { sounds.emplace_back(name ? name : ""); });
	}
	~MenuTestEnv()
	{
		GSManager::DeleteSingleton();
		MenuSound::SetPlayer({});
		FontManager::DeleteSingleton();
		CelbankManager::DeleteSingleton();
		InputManager::DeleteSingleton();
		Root::GetSingletonPtr()->SetApplication(nullptr);
		delete app;
	}
	MenuTestEnv(const MenuTestEnv&) = delete;
	MenuTestEnv& operator=(const MenuTestEnv&) = delete;

	// Writes the bank under data/2d/ and caches it (no textures on the null driver).
	void AddBank(const std::string& file, const std::string& manifest)
	{
		const std::vector<uint8_t> bytes = bankfixture::Pack(manifest);
		env.write(file, std::string(bytes.begin(), bytes.end()));
		ASSERT_TRUE(CelbankManager::GetSingletonPtr()->CreateCelbank(file.c_str(), file.c_str(), false))
		    << file;
	}
	void AddMenuBanks()
	{
		AddBank("data/2d/menu_resource.celpack", MenuBankManifest(40, 4));
		AddBank("data/2d/main_menu.celpack", MenuBankManifest(4, 5));
		AddBank("data/2d/main_menu2.celpack", MenuBankManifest(30, 1));
		AddBank("data/2d/splash.celpack", MenuBankManifest(4, 1));
		AddBank("data/2d/twitter.celpack", MenuBankManifest(2, 0));
	}
	// The fonts of types 0 and 1 (and the Japanese and symbol banks they bring).
	void AddFonts()
	{
		for (const char* f : {"data/2d/font_m.celpack", "data/2d/font_t.celpack", "data/2d/jpfont.celpack"})
			AddBank(f, FontManifest());
		AddBank("data/2d/botton.celpack", MenuBankManifest(6, 0));
	}
	// The menu table with "S<index>" for every string, or the given texts.
	static void LoadStrings(const std::vector<std::pair<int, std::string>>& texts = {})
	{
		std::vector<std::string> all(LangMgr::kMenuStringCount);
		for (int i = 0; i < LangMgr::kMenuStringCount; ++i)
			all[i] = "S" + std::to_string(i);
		for (const auto& [i, t] : texts)
			all[i] = t;
		const std::string bytes = stringTableBytes(all);
		ASSERT_TRUE(LangMgr::LoadStringResFromMemory(reinterpret_cast<const unsigned char*>(bytes.data()),
		                                             bytes.size(), LangMgr::TEXT_MENU,
		                                             LangMgr::kMenuStringCount));
	}

	// Input of one frame: what was pressed since the last publish becomes visible.
	void Publish(int ms = 16)
	{
		app->GetTimer()->Tick(ms);
		InputManager::GetSingletonPtr()->Update();
	}
	void PressKey(int code)
	{
		keyboard->PressKey(code);
		Publish();
		keyboard->ReleaseKey(code);
	}
	// Touch in logical points.
	void TouchDown(int x, int y)
	{
		mouse->SetCursor(x, y);
		mouse->PressButton(0);
	}
	void TouchUp(int x, int y)
	{
		mouse->SetCursor(x, y);
		mouse->ReleaseButton(0);
	}
	int CountSound(const std::string& name) const
	{
		int n = 0;
		for (const std::string& s : sounds)
			n += s == name;
		return n;
	}

	GameTestEnv env;
	CApplication* app = nullptr;
	Keyboard* keyboard = nullptr;
	Mouse* mouse = nullptr;
	std::vector<std::string> sounds;
};
} // namespace qm_test
