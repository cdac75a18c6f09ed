// A test-built level drawn on a headless GL ES 1.1 target for 600 frames as
// the application runs them: the picture shows the scenery, the hero and the
// HUD. The last frame is kept as "level-600.png" in the folder the test ran
// from, to be looked at.
#include "../3D/GraphicsFixture.h"

#include "AI/Hero/CWorm.h"
#include "Common/FadeInOut.h"
#include "Common/Input/InputManager.h"
#include "Common/Input/Keyboard.h"
#include "Common/Input/Mouse.h"
#include "Common/UniqueTimer.h"
#include "Game/Application.h"
#include "Game/Root.h"
#include "Game/UI/MenuSound.h"
#include "GameState/GSIGMMenu.h"
#include "GameState/GSLevel.h"
#include "GameState/GSManager.h"
#include "GameState/GSPlaceholder.h"
#include "ScopedTempDir.h"
#include "Sound/CSoundManager.h"
#include "TestBuiltLevel.h"
#include "Utility/CelbankManager.h"

#include <png.h>

#include <filesystem>

namespace
{
GameState* CreateStates(GameStateName name)
{
	if (name == GS_LEVEL)
		return new GSLevel();
	if (name == GS_IGM_MENU)
		return new GSIGMMenu();
	return new GSPlaceholder(name);
}

class LevelPictureTest : public quill::test::GraphicsPixelTest
{
protected:
	void SetUp() override
	{
		GraphicsPixelTest::SetUp();
		if (HasFatalFailure())
			return;
		m_oldDir = std::filesystem::current_path();
		std::filesystem::current_path(m_dir.path());
		Root* root = Root::GetSingletonPtr();
		root->SetDevice(device);
		root->SetVideoDriver(driver);
		root->SetGraphics(graphics);
		app = new CApplication();
		root->SetApplication(app);
		InputManager* input = InputManager::GetSingletonPtr();
		input->CreateInputDevice(INPUT_DEVICE_KEYBOARD, "KEYBOARD_0");
		input->CreateInputDevice(INPUT_DEVICE_MOUSE, "MOUSE_0");
		MenuSound::SetPlayer([](const char*) {});
		ASSERT_TRUE(CSoundManager::GetSingletonPtr()->StartUp());
		qm_test::WriteTestLevelBanks();
		qm_test::WriteTestLevelFiles("testLevel", qm_test::DefaultTestLevel());
		m_table = std::make_unique<qm_test::TestLevelTable>(
		    std::vector<qm_test::TestLevelEntry>{qm_test::LevelEntry("testLevel")});
		Game::m_nextLevelId = 0;
		GSManager::SetStateCreator(CreateStates);
	}
	void TearDown() override
	{
		GSManager::DeleteSingleton();
		GSManager::SetStateCreator(nullptr);
		m_table.reset();
		CSoundManager::DeleteSingleton();
		MenuSound::SetPlayer({});
		InputManager::DeleteSingleton();
		CelbankManager::DeleteSingleton();
		delete app;
		Root::DeleteSingleton();
		std::filesystem::current_path(m_oldDir);
		GraphicsPixelTest::TearDown();
	}
	void Frame()
	{
		app->GetTimer()->Tick(16);
		InputManager::GetSingletonPtr()->Update();
		GSManager::GetSingletonPtr()->Update();
		beginFrame();
		GSManager::GetSingletonPtr()->Draw();
		app->GetFade()->draw();
		endFrame();
	}
	// The landscape screen (480 x 320) as an RGB PNG.
	void WriteScreen(const std::filesystem::path& path) const
	{
		std::vector<png_byte> rgb(480 * 320 * 3);
		for (int y = 0; y < 320; ++y)
			for (int x = 0; x < 480; ++x)
			{
				const zov::u32 p = logical(x, y);
				png_byte* out = &rgb[(y * 480 + x) * 3];
				out[0] = png_byte(p >> 24);
				out[1] = png_byte(p >> 16);
				out[2] = png_byte(p >> 8);
			}
		png_image image{};
		image.version = PNG_IMAGE_VERSION;
		image.width = 480;
		image.height = 320;
		image.format = PNG_FORMAT_RGB;
		png_image_write_to_file(&image, path.string().c_str(), 0, rgb.data(), 0, nullptr);
	}
	// Whether some pixel of the design-space rectangle has the colour (0xRRGGBB, within 24 a channel).
	bool Shows(float l, float t, float r, float b, zov::u32 rgb) const
	{
		for (float y = t; y < b; y += 4.f)
			for (float x = l; x < r; x += 4.f)
			{
				const zov::u32 p = design(x, y) >> 8;
				bool near = true;
				for (int shift : {0, 8, 16})
					near = near && std::abs(int((p >> shift) & 0xFF) - int((rgb >> shift) & 0xFF)) <= 24;
				if (near)
					return true;
			}
		return false;
	}

	CApplication* app = nullptr;
	zov::test::ScopedTempDir m_dir;
	std::filesystem::path m_oldDir;
	std::unique_ptr<qm_test::TestLevelTable> m_table;
};
} // namespace

TEST_F(LevelPictureTest, SixHundredFramesShowSceneryHeroAndHud)
{
	GSManager::GetSingletonPtr()->ChangeGameState(GS_LEVEL, nullptr, true);
	for (int i = 0; i < 600; ++i)
		Frame();
	ASSERT_FALSE(IsResourceError()) << ResourceErrorMessage();
	ASSERT_EQ(GSManager::GetSingletonPtr()->GetCurrentState()->GetStateId(), GS_LEVEL);
	auto* level = static_cast<GSLevel*>(GSManager::GetSingletonPtr()->GetCurrentState());
	ASSERT_TRUE(level->IsLoadingEnded())
	    << level->GetLoadingStep() << " tutorial " << level->IsTutorialPictureShown();
	ASSERT_TRUE(level->GetMainWorm(0)->IsActive());
	WriteScreen(m_oldDir / "level-600.png");

	// The camera stays 540 from the level's left edge, centred on the hero's height (500).
	EXPECT_TRUE(Shows(100, 0, 1180, 100, 0x5080E0)) << "sky";
	EXPECT_TRUE(Shows(100, 380, 1180, 500, 0x806030)) << "ground";
	EXPECT_TRUE(Shows(380, 270, 420, 355, 0x30D040)) << "hero at x 300, standing on the ground";
	EXPECT_TRUE(Shows(670, 315, 730, 355, 0xC04020)) << "dog at x 600";
	EXPECT_TRUE(Shows(160, 40, 190, 70, 0xF0C020)) << "HUD lives icon";
	EXPECT_FALSE(Shows(380, 380, 420, 500, 0x30D040)) << "nothing of the hero below its feet";
}
