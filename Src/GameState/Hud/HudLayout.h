#pragma once
// Where a level's HUD (a platform level's or the bungee duel's) puts its
// pieces on the 1280 x 720 screen for the figures it shows: the icons by
// their banks' frames, the counts by the font's widths. The HUD draws at the
// places this gives, so a check of these boxes is a check of the picture;
// PaintedBox gives the box of any bank frame painted at a point, for the
// pieces others draw beside the HUD.
#include "GameState/Hud/HudShared.h"
#include "core/rect.h"

#include <string>
#include <vector>

class Celbank;
class Font;

class HudLayout final
{
public:
	// The bonus bank's animations of the HUD's icons.
	static constexpr int kLivesAnim = 8, kHealthAnim = 1, kWeaponAnim = 9, kSpecialAnim = 4;
	// The bungee duel's HUD: the banks of the hero's rope meter and of the
	// opponent's face, the meter's animations (one per step of rope damage)
	// and its flash, the face's first animation (its steps follow).
	static constexpr const char* kRopeBank = "data/2d/lv_bungee/bax_fly.celpack";
	static constexpr const char* kOpponentBank = "data/2d/lv_bungee/suspension_monster.celpack";
	static constexpr int kRopeAnim = 13, kRopeFlashAnim = 24, kDamageSteps = 10, kOpponentAnim = 16;
	// The hint button: its frame of the pad's bank, painted at (kHintButtonX, 0).
	static constexpr int kHintButtonFrame = 48;
	static constexpr float kHintButtonX = 100.f;
	// The font scales of the figures and of the submarine's time.
	static constexpr float kFigureScale = 1.f, kOxygenScale = 2.f;
	// The room a one-digit lives count leaves before the health icon, kept for longer counts.
	static constexpr int kLivesGap = 6;

	// What the HUD shows in one frame.
	struct Shown
	{
		int lives = 1;
		int healthPercent = 100;
		bool health = true; // clear in the low-health blink's dark half
		int ammo = 0;
		bool special = false;   // plasma shots rather than bullets
		bool ammoCount = true;  // clear in the low-ammunition blink's dark half
		int oxygenSeconds = -1; // -1: no submarine's time
		bool oneHero = true;
		bool hintButton = false;
	};

	struct Piece
	{
		std::string name;
		zov::core::rect<int> box;
	};

	// bonus: the bank of the icons; figures: the font of the counts; oxygen:
	// the font of the submarine's time. A missing bank or font gives empty
	// boxes at the pieces' anchors.
	HudLayout(const HudShared::Tuning& tuning, int slot, const Celbank* bonus, Font* figures, Font* oxygen);

	// The drawing's anchors: icons' object positions, the counts' text origins.
	zov::core::vector2d<int> LivesIcon() const;
	zov::core::vector2d<int> LivesText() const;
	// The health icon's first module sits at (HealthX, HP_POS_Y): a long lives
	// count moves it right rather than running under it (the first slot's; the
	// second slot's mirrored count grows away from it).
	int HealthX(int lives) const;
	zov::core::vector2d<int> HealthIcon(int lives) const;
	zov::core::vector2d<int> HealthText(int lives) const;
	zov::core::vector2d<int> AmmoIcon(bool special) const;
	zov::core::vector2d<int> AmmoText(bool special) const;
	// The submarine's time: the first slot's place is kept for a game of two heroes.
	zov::core::vector2d<int> OxygenText(bool oneHero) const;
	// The paint flags of the slot's lives and health icons (the second slot's are mirrored).
	int IconFlags() const { return m_slot == 1 ? 0x01 : 0; }

	// The bungee duel's pieces: the lives icon and count, the rope meter and,
	// for the first slot, the opponent's face with its right edge at its
	// tuned x. rope and opponent are their banks (null: empty boxes).
	zov::core::vector2d<int> BungeeLivesIcon() const;
	zov::core::vector2d<int> BungeeLivesText() const;
	zov::core::vector2d<int> BungeeRope() const;
	zov::core::vector2d<int> BungeeOpponent(const Celbank* opponent) const;
	std::vector<Piece> BungeePieces(int lives, const Celbank* rope, const Celbank* opponent) const;

	// The ammunition counter, icon and count, however many digits it has.
	zov::core::rect<int> AmmoBox(const Shown& shown) const;
	// Every piece the HUD draws for these figures.
	std::vector<Piece> Pieces(const Shown& shown) const;

	static std::wstring LivesString(int lives);
	static std::wstring HealthString(int percent);
	static std::wstring AmmoString(int ammo);

	// The box a bank frame, or every frame of an animation, covers painted at (x, y).
	static zov::core::rect<int> PaintedBox(const Celbank& bank, int frame, float x, float y, int flags);
	static zov::core::rect<int> PaintedAnimBox(const Celbank& bank, int anim, float x, float y, int flags);
	// The same over the animations first to first + count - 1 (those the bank has).
	static zov::core::rect<int> PaintedAnimsBox(const Celbank& bank, int first, int count, float x, float y,
	                                            int flags);
	// The box a text covers drawn left-aligned at (x, y) at the font's current scale.
	static zov::core::rect<int> TextBox(const Font* font, const std::wstring& text, int x, int y);

private:
	int IconWidth(int anim) const;
	int IconHeight(int anim) const;
	int FigureHeight() const;
	zov::core::rect<int> IconBox(int anim, zov::core::vector2d<int> at, int flags) const;

	const HudShared::Tuning& m_tuning;
	int m_slot;
	const Celbank* m_bonus;
	Font* m_figures;
	Font* m_oxygen;
};
