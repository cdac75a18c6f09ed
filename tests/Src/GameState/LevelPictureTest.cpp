// A test-built level drawn on a headless GL ES 1.1 target for 600 frames as
// the application runs them: the picture shows the scenery, the hero and the
// HUD, and with a cloud foreground its clouds and a dust puff. The last
// frames are kept as "level-600.png" and "level-clouds.png" in the folder the
// test ran from, to be looked at.
#include "../3D/GraphicsFixture.h"

#include "AI/Backdrop/CForegroundAnimManager.h"
#include "AI/Backdrop/CLabBallForeground.h"
#include "AI/Effects/CEffect.h"
#include "AI/Hero/CWorm.h"
#include "Common/FadeInOut.h"
#include "Common/GameKeys.h"
#include "Common/Input/InputManager.h"
#include "Common/Input/Keyboard.h"
#include "Common/Input/Mouse.h"
#include "Common/UniqueTimer.h"
#include "GSPlaceholder.h"
#include "Game/Application.h"
#include "Game/CCurrentLevel.h"
#include "Game/MenuSound.h"
#include "Game/Root.h"
#include "Game/StateServices.h"
#include "GameState/GSIGMMenu.h"
#include "GameState/GSLevel.h"
#include "GameState/GSManager.h"
#include "GameState/Level/LevelTutorial.h"
#include "MediaPlayer/InGameMediaPlayer.h"
#include "MediaPlayer/MusicLibrary.h"
#include "ScopedTempDir.h"
#include "Sound/CSoundManager.h"
#include "Sound/SoundEngine.h"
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

class LevelPictureTest : public quill::test::GraphicsGameTest
{
protected:
	void SetUp() override
	{
		GraphicsGameTest::SetUp();
		if (HasFatalFailure())
			return;
		app = new CApplication();
		Root::GetSingletonPtr()->SetApplication(app);
		InputManager* input = InputManager::GetSingletonPtr();
		input->CreateInputDevice(INPUT_DEVICE_KEYBOARD, "KEYBOARD_0");
		input->CreateInputDevice(INPUT_DEVICE_MOUSE, "MOUSE_0");
		MenuSound::SetPlayer([](const char*) {});
		ASSERT_TRUE(CSoundManager::GetSingletonPtr()->StartUp());
		qm_test::WriteTestLevelBanks();
		GSManager::SetStateCreator(CreateStates);
	}
	void MakeLevel(const zov::test::TestLevel& files = qm_test::DefaultTestLevel(),
	               const std::string& foregrounds = "", const std::string& name = "testLevel",
	               const std::string& rules = "")
	{
		qm_test::WriteTestLevelFiles(name, files);
		qm_test::TestLevelEntry entry = qm_test::LevelEntry(name);
		entry.foregrounds = foregrounds;
		entry.rules = rules;
		m_table = std::make_unique<qm_test::TestLevelTable>(std::vector<qm_test::TestLevelEntry>{entry});
		CCurrentLevel::m_nextLevelId = 0;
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
		GraphicsGameTest::TearDown();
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
	std::unique_ptr<qm_test::TestLevelTable> m_table;
};
} // namespace

TEST_F(LevelPictureTest, SixHundredFramesShowSceneryHeroAndHud)
{
	MakeLevel();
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

TEST_F(LevelPictureTest, CloudsDriftBehindTheLevelAndADustPuffShows)
{
	// No sky layer: the clouds of layer 2 stand behind the level's scenery.
	zov::test::TestLevel files = qm_test::DefaultTestLevel();
	files.scenery.layers.erase(files.scenery.layers.begin());
	files.scenery.layers[0].group = 0;
	MakeLevel(files, "{ ground_type = 0, anim = 'data/2d/lv_scrapton/effect_cloud.celpack', animID = -1, "
	                 "initAnimNum = 3, layer = 2, vx_near = -20, vy = 0, pos_min = 0.5, pos_max = 0.9, "
	                 "pos_v_0 = 0.6, interval_time_min = 2000, interval_time_max = 5000 }");
	qm_test::WriteColourBank("lv_scrapton/effect_cloud", 160, 64, 0xF0E0A0, 3, 3, 20, 80, 32);
	// A puff 48 x 24 standing on its origin, lasting 20 ticks.
	qm_test::WriteColourBank("lv_common/effect_dust", 48, 24, 0xFFFFFF, 8, 8, 20, 24, 24);
	GSManager::GetSingletonPtr()->ChangeGameState(GS_LEVEL, nullptr, true);
	for (int i = 0; i < 590; ++i)
		Frame();
	ASSERT_FALSE(IsResourceError()) << ResourceErrorMessage();
	auto* level = static_cast<GSLevel*>(GSManager::GetSingletonPtr()->GetCurrentState());
	ASSERT_TRUE(level->IsLoadingEnded());
	// Where a landing hero would raise it, to his right.
	level->PlayEffect(CEffect::EFFECT_DUST, 360.f, 500.f);
	for (int i = 0; i < 10; ++i)
		Frame();
	WriteScreen(m_oldDir / "level-clouds.png");

	EXPECT_TRUE(Shows(100, 0, 1180, 360, 0xF0E0A0)) << "clouds in the upper half";
	EXPECT_FALSE(Shows(100, 380, 1180, 720, 0xF0E0A0)) << "the ground in front of the clouds";
	EXPECT_TRUE(Shows(440, 335, 480, 355, 0xFFFFFF)) << "the puff at the hero's right, on the ground";
	EXPECT_TRUE(Shows(380, 270, 420, 355, 0x30D040)) << "the hero";
}

// The level's foreground play: a chain of bubbles the level table holds back
// (a negative count) waits for the play that starts the held-back ones; a
// restart holds it back again; the clouds the table starts at once are left
// alone by the play of the held-back ones.
TEST_F(LevelPictureTest, PlayingTheForegroundsStartsTheHeldBackOnesAndARestartGoesBackToTheTable)
{
	MakeLevel(
	    qm_test::DefaultTestLevel(),
	    "{ ground_type = 3, anim = 'data/2d/lv05/fall1.celpack', animID = -1, initAnimNum = -1, layer = 0, "
	    "vx_near = 0, vy = -160, pos_min = 0.4, pos_max = 0.5, pos_v_0 = 0, interval_time_min = 1000, "
	    "interval_time_max = 1000 }, "
	    "{ ground_type = 0, anim = 'data/2d/lv_scrapton/effect_cloud.celpack', animID = -1, initAnimNum = 1, "
	    "layer = 2, vx_near = -20, vy = 0, pos_min = 0.5, pos_max = 0.9, pos_v_0 = 0.6, "
	    "interval_time_min = 2000, interval_time_max = 5000 }");
	qm_test::WriteColourBank("lv05/fall1", 32, 32, 0x59C27A, 1, 1, 4, 16, 16);
	qm_test::WriteColourBank("lv_scrapton/effect_cloud", 160, 64, 0xF0E0A0, 3, 3, 20, 80, 32);
	GSManager::GetSingletonPtr()->ChangeGameState(GS_LEVEL, nullptr, true);
	for (int i = 0; i < 300; ++i)
		Frame();
	ASSERT_FALSE(IsResourceError()) << ResourceErrorMessage();
	auto* level = static_cast<GSLevel*>(GSManager::GetSingletonPtr()->GetCurrentState());
	ASSERT_TRUE(level->IsLoadingEnded());
	ASSERT_EQ(level->GetForegrounds()->GetCount(), 2);
	const auto* bubbles =
	    dynamic_cast<const CLabBallForeground*>(level->GetForegrounds()->GetForegroundAnim(0));
	const CForegroundAnim* clouds = level->GetForegrounds()->GetForegroundAnim(1);
	ASSERT_NE(bubbles, nullptr);
	EXPECT_EQ(bubbles->GetCurrentSlot(), -1) << "held back";
	EXPECT_EQ(bubbles->GetActiveCount(), 0);
	const int cloudsBefore = clouds->GetActiveCount();

	level->PlayForeground(false);
	EXPECT_GE(bubbles->GetCurrentSlot(), 0) << "the held-back chain starts";
	EXPECT_EQ(bubbles->GetActiveCount(), 1);
	EXPECT_EQ(clouds->GetActiveCount(), cloudsBefore) << "the clouds are not played again";
	// The first bubble starts below the view; the next joins as it comes up.
	for (int i = 0; i < 400 && bubbles->GetActiveCount() < 2; ++i)
		Frame();
	EXPECT_GT(bubbles->GetActiveCount(), 1) << "the chain goes on";

	level->PlayForeground(true);
	EXPECT_EQ(bubbles->GetCurrentSlot(), -1) << "the restart holds the chain back again";
}

// A level's start picture fills the screen until a touch.
namespace
{
// An orange start picture for a level like murk_1, whose rules show tutorial
// picture 4 (help page 3).
bool WriteOrangeStartPicture()
{
	std::filesystem::create_directories("data/2d");
	std::vector<png_byte> orange(480 * 320 * 3);
	for (std::size_t i = 0; i < orange.size(); i += 3)
	{
		orange[i] = 0xE0;
		orange[i + 1] = 0x80;
		orange[i + 2] = 0x20;
	}
	png_image image{};
	image.version = PNG_IMAGE_VERSION;
	image.width = 480;
	image.height = 320;
	image.format = PNG_FORMAT_RGB;
	return png_image_write_to_file(&image, "data/2d/tutorial_04.png", 0, orange.data(), 0, nullptr);
}
} // namespace

TEST_F(LevelPictureTest, TheStartPictureShowsUntilATouch)
{
	ASSERT_TRUE(WriteOrangeStartPicture());
	// A music player that works (over an empty music folder).
	zov::test::ScopedTempDir musicDir;
	InGameMediaPlayer::DeleteSingleton();
	IPHONE_SYSTEM_VERSION = 3;
	CMusicLibrary::SetSharedFolder(musicDir.path().string());
	struct Reset
	{
		~Reset()
		{
			InGameMediaPlayer::DeleteSingleton();
			CMusicLibrary::SetSharedFolder("");
		}
	} reset;
	MakeLevel(qm_test::DefaultTestLevel(), "", "murk_1", "tutorial_page = 3");
	GSManager::GetSingletonPtr()->ChangeGameState(GS_LEVEL, nullptr, true);
	for (int i = 0; i < 120; ++i)
		Frame();
	ASSERT_FALSE(IsResourceError()) << ResourceErrorMessage();
	auto* level = static_cast<GSLevel*>(GSManager::GetSingletonPtr()->GetCurrentState());
	ASSERT_TRUE(level->IsTutorialPictureShown());
	EXPECT_TRUE(Shows(200, 100, 1080, 300, 0xE08020)) << "the start picture";
	// The blinking prompt to continue, closed while lit.
	const LevelTutorial& tutorial = level->GetTutorial();
	for (int i = 0; i < 70 && tutorial.PromptOpacityAt(state_services::GameTimeMs()) < 255; ++i)
		Frame();
	ASSERT_EQ(tutorial.PromptOpacityAt(state_services::GameTimeMs()), 255);

	// A tap closes it; the frame it closes on still shows it, never a black screen.
	Mouse* mouse = static_cast<Mouse*>(InputManager::GetSingletonPtr()->GetInputDevice("MOUSE_0"));
	ASSERT_NE(mouse, nullptr);
	mouse->SetCursor(240, 160);
	mouse->PressButton(0);
	Frame();
	mouse->ReleaseButton(0);
	for (int i = 0; i < 3 && level->IsTutorialPictureShown(); ++i)
	{
		Frame();
		if (!level->IsTutorialPictureShown())
			EXPECT_TRUE(Shows(200, 100, 1080, 300, 0xE08020)) << "the picture on the frame it closes";
	}
	EXPECT_FALSE(level->IsTutorialPictureShown());

	// Then it fades out over the running level: half-way each channel lies between the picture's and the
	// level's, and one at least clearly apart from both; once the fade is over the picture is gone.
	// The music button waits for the fade's end (it would sit on the picture).
	InGameMediaPlayer* music = InGameMediaPlayer::GetSingletonPtr();
	const zov::u32 closing = design(640, 200) >> 8;
	for (int i = 0; i < LevelTutorial::kFadeOutMs / 16 / 2; ++i)
		Frame();
	const zov::u32 halfway = design(640, 200) >> 8;
	const int promptHalfway = tutorial.PromptOpacityAt(state_services::GameTimeMs());
	EXPECT_GT(promptHalfway, 0) << "the prompt fades with the picture, not out at once";
	EXPECT_LT(promptHalfway, 255);
	music->Update(16);
	EXPECT_NE(music->GetState(), InGameMediaPlayer::STATE_ICON) << "no music button over the fading picture";
	for (int i = 0; i < LevelTutorial::kFadeOutMs / 16; ++i)
		Frame();
	music->Update(16);
	EXPECT_EQ(music->GetState(), InGameMediaPlayer::STATE_ICON) << "the button back once the picture is gone";
	const zov::u32 after = design(640, 200) >> 8;
	EXPECT_FALSE(Shows(200, 100, 1080, 300, 0xE08020)) << "the picture gone";
	EXPECT_EQ(tutorial.PromptOpacityAt(state_services::GameTimeMs()), 0) << "and its prompt";
	bool apart = false;
	for (int shift : {0, 8, 16})
	{
		const int c = int((closing >> shift) & 0xFF), h = int((halfway >> shift) & 0xFF),
		          a = int((after >> shift) & 0xFF);
		EXPECT_GE(h, std::min(c, a) - 8) << "channel " << shift;
		EXPECT_LE(h, std::max(c, a) + 8) << "channel " << shift;
		apart = apart || (std::abs(h - c) > 24 && std::abs(h - a) > 24);
	}
	EXPECT_TRUE(apart) << std::hex << closing << " " << halfway << " " << after;
}

// A key let go closes the start picture as a tap does; held, it waits.
class StartPictureKeyTest : public LevelPictureTest, public testing::WithParamInterface<int>
{
};

TEST_P(StartPictureKeyTest, ClosesThePictureWhenLetGo)
{
	ASSERT_TRUE(WriteOrangeStartPicture());
	MakeLevel(qm_test::DefaultTestLevel(), "", "murk_1", "tutorial_page = 3");
	auto* keyboard = static_cast<Keyboard*>(InputManager::GetSingletonPtr()->GetInputDevice("KEYBOARD_0"));
	ASSERT_NE(keyboard, nullptr);
	GSManager::GetSingletonPtr()->ChangeGameState(GS_LEVEL, nullptr, true);
	for (int i = 0; i < 120; ++i)
		Frame();
	auto* level = static_cast<GSLevel*>(GSManager::GetSingletonPtr()->GetCurrentState());
	ASSERT_TRUE(level->IsTutorialPictureShown());
	keyboard->PressKey(GetParam());
	Frame();
	EXPECT_TRUE(level->IsTutorialPictureShown()) << "held, not yet let go";
	keyboard->ReleaseKey(GetParam());
	Frame();
	Frame();
	EXPECT_FALSE(level->IsTutorialPictureShown());
}

INSTANTIATE_TEST_SUITE_P(EnterAndSpace, StartPictureKeyTest,
                         testing::Values(int(PAD_KEY_OK), int(PAD_KEY_JUMP)));
