// The level HUD's own pieces never cover each other. In every state that
// changes what it shows or where (lives of one or two digits, ammunition of
// one to five, the health
// blink, plasma shots, a submarine's time, a boss fight's hint button, the
// music button and its open window, the on-screen pad in each of its modes or
// faded out) every two pieces drawn together lie apart, and each lies on the
// visible screen. The boxes are the ones the HUD, the pad and the music
// player draw at, over the built banks, fonts and layout.
#include "Common/IPhonePad.h"
#include "Common/Input/TouchPad.h"
#include "Common/LuaBootstrap.h"
#include "GameState/Hud/HudLayout.h"
#include "GameState/Hud/UInterface.h"
#include "MediaPlayer/InGameMediaPlayer.h"
#include "MediaPlayer/MediaPlayerPainter.h"
#include "Utility/AnimObject2D.h"
#include "Utility/Celbank.h"

#include "../dialogs/RealBankDialogFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace
{
using Box = zov::core::rect<int>;
using Piece = HudLayout::Piece;

// A window of any size shows the 480 x 320 touch screen whole, letterboxed:
// design x 100 to 1180 of the 1280 x 720 drawing space.
const Box kVisible(100, 0, 1180, 720);

bool Overlap(const Box& a, const Box& b)
{
	return a.UpperLeftCorner.X < b.LowerRightCorner.X && b.UpperLeftCorner.X < a.LowerRightCorner.X &&
	       a.UpperLeftCorner.Y < b.LowerRightCorner.Y && b.UpperLeftCorner.Y < a.LowerRightCorner.Y;
}

bool Empty(const Box& b)
{
	return b.getWidth() <= 0 || b.getHeight() <= 0;
}

std::string Describe(const Piece& p)
{
	std::ostringstream out;
	out << p.name << " (" << p.box.UpperLeftCorner.X << ", " << p.box.UpperLeftCorner.Y << ")-("
	    << p.box.LowerRightCorner.X << ", " << p.box.LowerRightCorner.Y << ")";
	return out.str();
}

enum class Music
{
	Hidden,
	Icon,
	Window
};

// One state of the HUD: the hero's figures, the music player and the pad.
struct HudState
{
	const char* name;
	HudLayout::Shown shown;
	Music music;
	int padMode; // -1: the pad has faded out after a key press
};

HudLayout::Shown Figures(int lives, int health, int ammo)
{
	HudLayout::Shown s;
	s.lives = lives;
	s.healthPercent = health;
	s.ammo = ammo;
	return s;
}

std::vector<HudState> States()
{
	std::vector<HudState> states;
	// The counts' digits, from the shortest to the longest a game reaches.
	const int lives[] = {1, 9, 10, 99};
	const int ammo[] = {0, 1, 999, 1000, 12345};
	for (int l : lives)
		for (int a : ammo)
			for (int pad : {-1, int(BUTTON_MODE_NORMAL)})
				states.push_back({"figures", Figures(l, 100, a), Music::Icon, pad});
	HudLayout::Shown blink = Figures(99, 1, 1);
	blink.health = false;
	blink.ammoCount = false;
	states.push_back({"both blinks dark", blink, Music::Icon, BUTTON_MODE_NORMAL});
	HudLayout::Shown plasma = Figures(99, 100, 0);
	plasma.special = true;
	plasma.ammo = 10;
	states.push_back({"plasma shots", plasma, Music::Icon, BUTTON_MODE_NORMAL});
	for (int pad : {-1, int(BUTTON_MODE_NORMAL), int(BUTTON_MODE_RIDE_B)})
	{
		HudLayout::Shown boss = Figures(99, 100, 9999);
		boss.hintButton = true;
		states.push_back({"boss fight", boss, Music::Icon, pad});
		HudLayout::Shown submarine = Figures(99, 100, 9999);
		submarine.oxygenSeconds = 60;
		states.push_back({"submarine", submarine, Music::Icon, pad});
	}
	for (int mode :
	     {BUTTON_MODE_TILT, BUTTON_MODE_TILT_2, BUTTON_MODE_RIDE_A, BUTTON_MODE_RIDE_C, BUTTON_MODE_BARE})
		states.push_back({"pad mode", Figures(99, 100, 9999), Music::Icon, mode});
	states.push_back({"music hidden", Figures(99, 100, 9999), Music::Hidden, BUTTON_MODE_NORMAL});
	for (int l : lives)
	{
		HudLayout::Shown open = Figures(l, 100, 9999);
		states.push_back({"music window open", open, Music::Window, -1});
		open.hintButton = true;
		states.push_back({"music window open in a boss fight", open, Music::Window, BUTTON_MODE_NORMAL});
		open.hintButton = false;
		open.oxygenSeconds = 60;
		states.push_back({"music window open in a submarine", open, Music::Window, BUTTON_MODE_NORMAL});
	}
	return states;
}

class HudPieces : public RealBankDialogTest
{
protected:
	void SetUp() override
	{
		RealBankDialogTest::SetUp();
		if (HasFatalFailure())
			return;
		ASSERT_TRUE(InitLua());
		UInterface::RefreshLua(shared);
		ASSERT_GT(shared.GetTuning().hpY, 0) << "the HUD's layout was not read";
		ASSERT_TRUE(bonus.Load(UInterface::kBonusBank));
		ASSERT_TRUE(pad.Load(IPhonePad::SPRITE_FILE));
		ASSERT_TRUE(music.Load(InGameMediaPlayer::SPRITE_FILE));
		music.GetCelbankPtr()->SetScale(1.f, 1.f);
	}
	void TearDown() override
	{
		bonus = pad = music = AnimObject2D();
		ReleaseLua();
		RealBankDialogTest::TearDown();
	}

	HudLayout Layout() const
	{
		FontManager* fonts = FontManager::GetSingletonPtr();
		return HudLayout(shared.GetTuning(), 0, bonus.GetCelbankPtr().get(),
		                 fonts->GetFont(FONT_SPACE_NUMBERS), fonts->GetFont(FONT_T));
	}

	// What the level draws beside the HUD's own pieces: the hint button, the
	// music player and the pad.
	std::vector<Piece> Beside(bool hintButton, Music musicShown, int padMode)
	{
		std::vector<Piece> pieces;
		const Celbank& padBank = *pad.GetCelbankPtr();
		if (hintButton)
			pieces.push_back({"hint button", HudLayout::PaintedBox(padBank, HudLayout::kHintButtonFrame,
			                                                       HudLayout::kHintButtonX, 0.f, 0)});
		const int musicState = musicShown == Music::Icon     ? InGameMediaPlayer::STATE_ICON
		                       : musicShown == Music::Window ? InGameMediaPlayer::STATE_WINDOW
		                                                     : InGameMediaPlayer::STATE_HIDDEN;
		for (const CMediaPlayerPainter::Piece& p :
		     CMediaPlayerPainter::Pieces(*music.GetCelbankPtr(), musicState))
			pieces.push_back({p.name, p.box});
		if (padMode >= 0)
		{
			IPhonePad onScreen;
			onScreen.SetButtonMode(padMode);
			// The stick's frames (its base and knob) come before the pause
			// button's and make one piece.
			Piece stick{"pad stick", {}};
			bool buttons = false;
			for (const IPhonePad::PadFrame& f : onScreen.GetDrawFrames())
			{
				const Box box = HudLayout::PaintedBox(padBank, f.frame, float(f.x), float(f.y), 0);
				buttons = buttons || f.frame == 21 || f.frame == 22;
				if (buttons)
					pieces.push_back({"pad frame " + std::to_string(f.frame), box});
				else if (Empty(stick.box))
					stick.box = box;
				else
				{
					stick.box.addInternalPoint(box.UpperLeftCorner);
					stick.box.addInternalPoint(box.LowerRightCorner);
				}
			}
			if (!Empty(stick.box))
				pieces.push_back(stick);
		}
		return pieces;
	}

	// Every pair apart, every piece drawn and on the screen.
	static void ExpectApart(const std::vector<Piece>& pieces, const std::string& where)
	{
		for (std::size_t i = 0; i < pieces.size(); ++i)
		{
			EXPECT_FALSE(Empty(pieces[i].box)) << Describe(pieces[i]) << " draws nothing; " << where;
			// The pad's round buttons stand in square frames whose clear
			// corners may reach past the screen's edge.
			Box inside = pieces[i].box;
			inside.clipAgainst(kVisible);
			if (pieces[i].name.rfind("pad ", 0) != 0)
				EXPECT_EQ(inside, pieces[i].box) << Describe(pieces[i]) << " leaves the screen; " << where;
			for (std::size_t j = i + 1; j < pieces.size(); ++j)
				EXPECT_FALSE(Overlap(pieces[i].box, pieces[j].box))
				    << Describe(pieces[i]) << " covers " << Describe(pieces[j]) << "; " << where;
		}
	}

	void ExpectApart(const HudState& state, const char* language)
	{
		std::vector<Piece> pieces = Layout().Pieces(state.shown);
		for (Piece& p : Beside(state.shown.hintButton, state.music, state.padMode))
			pieces.push_back(std::move(p));
		ExpectApart(pieces, std::string(state.name) + ", lives " + std::to_string(state.shown.lives) +
		                        ", ammunition " + std::to_string(state.shown.ammo) + ", pad mode " +
		                        std::to_string(state.padMode) + ", " + language);
	}

	HudShared shared;
	AnimObject2D bonus, pad, music;
};

TEST_F(HudPieces, NoTwoPiecesShownTogetherCoverEachOtherInAnyLanguage)
{
	const char* languages[] = {"English", "French", "Italian", "German", "Spanish", "Japanese"};
	const int stickMode = touchpad_mode;
	for (int lang = 0; lang < 6; ++lang)
	{
		ASSERT_TRUE(UseLanguage(lang)) << languages[lang];
		// The stick fixed in its place, and the stick that follows the thumb.
		for (int mode : {0, 1})
		{
			touchpad_mode = mode;
			for (const HudState& state : States())
				ExpectApart(state, languages[lang]);
		}
	}
	touchpad_mode = stickMode;
}

// A hero who falls out of the view's foot dies drawn above the ammunition
// counter, not across it: his death's frames stand clear of it however
// many figures it shows.
TEST_F(HudPieces, ADeathAtTheViewsFootStaysAboveTheAmmunitionCounter)
{
	AnimObject2D death;
	ASSERT_TRUE(death.Load(UInterface::kDieBank));
	const float feet = UInterface::LowestDeathFeet(shared, death);
	EXPECT_LT(feet, float(SCREEN_HEIGHT - 1)) << "he is held above the view's foot";
	const Box dying =
	    HudLayout::PaintedAnimsBox(*death.GetCelbankPtr(), 0, UInterface::kDieAnims, 0.f, feet, 0);
	for (const bool special : {false, true})
		for (const int ammo : {1, 99999})
		{
			HudLayout::Shown shown = Figures(1, 100, ammo);
			shown.special = special;
			EXPECT_LE(dying.LowerRightCorner.Y, Layout().AmmoBox(shown).UpperLeftCorner.Y)
			    << (special ? "plasma " : "bullets ") << ammo;
		}
}

// The bungee duel's HUD: the hero's lives and rope meter at the left, the
// opponent's face at the right beside the pause button, with the music
// player and the pad's riding buttons (the duel has no boss hint).
TEST_F(HudPieces, TheBungeeDuelsMetersStandApartFromEveryOtherPiece)
{
	AnimObject2D rope, opponent;
	ASSERT_TRUE(rope.Load(HudLayout::kRopeBank));
	ASSERT_TRUE(opponent.Load(HudLayout::kOpponentBank));
	for (int lives : {1, 9, 10, 99})
		for (Music m : {Music::Icon, Music::Window})
			for (int padMode : {-1, int(BUTTON_MODE_RIDE_C)})
			{
				std::vector<Piece> pieces =
				    Layout().BungeePieces(lives, rope.GetCelbankPtr().get(), opponent.GetCelbankPtr().get());
				for (Piece& p : Beside(false, m, padMode))
					pieces.push_back(std::move(p));
				ExpectApart(pieces, "bungee duel, lives " + std::to_string(lives) +
				                        (m == Music::Window ? ", music window" : "") + ", pad mode " +
				                        std::to_string(padMode));
			}
}

// The health display stands right after the lives count however long the
// count grows: the atom icon starts after the count's last digit.
TEST_F(HudPieces, TheHealthIconFollowsTheLivesCountsLastDigit)
{
	const HudLayout layout = Layout();
	int before = 0;
	for (int lives : {1, 9, 10, 99, 100, 1000})
	{
		const std::vector<Piece> pieces = layout.Pieces(Figures(lives, 100, 1));
		ASSERT_EQ(pieces[1].name, "lives count");
		ASSERT_EQ(pieces[2].name, "health icon");
		const int countRight = pieces[1].box.LowerRightCorner.X;
		const int iconLeft = pieces[2].box.UpperLeftCorner.X;
		EXPECT_GE(iconLeft, countRight) << "lives " << lives;
		EXPECT_GE(layout.HealthX(lives), before) << "lives " << lives << ": the health display moved left";
		before = layout.HealthX(lives);
	}
	// A one-digit count leaves the display where the layout puts it.
	EXPECT_EQ(layout.HealthX(1), shared.GetTuning().hpX[0]);
}
} // namespace
