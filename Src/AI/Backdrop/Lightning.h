#pragma once
// The lightning that flickers in the sky behind a level with the lightning
// background: bursts of eleven flash groups of one to three strikes at random
// screen places, each strike fading in and out; blue until the red set is
// switched on. Not an actor: the level's background steps drive it.
#include "Utility/AnimObject2D.h"

#include <array>
#include <cstdint>
#include <memory>

class Lightning final
{
public:
	static constexpr int kSprites = 6;
	static constexpr int kGroupsPerBurst = 11;
	static constexpr const char* kBank = "data/2d/lv_thron/effect_lightening.celpack";
	static constexpr std::array<uint32_t, 3> kBlue{0xFF0092FFu, 0xFF0049FFu, 0xFF0000E5u};
	static constexpr std::array<uint32_t, 3> kRed{0xFFC92606u, 0xFFE52C07u, 0xFFFD2E05u};

	Lightning() = default;
	~Lightning() { Release(); }
	Lightning(const Lightning&) = delete;
	Lightning& operator=(const Lightning&) = delete;

	// A lightning for a level named `levelName`; null (logged) when its bank fails.
	static std::unique_ptr<Lightning> ForLevel(const wchar_t* levelName);
	// The six flash sprites, sprite i frozen on animation i; false when the bank fails.
	bool Init();
	bool Release();
	void Update(float ms);
	// The flashes are added onto the sky: a strike at level 0 (black) shows nothing.
	void Draw();
	// A new flash group at random places.
	void Play();

	// Strikes already on screen take the red set from the next update on.
	void SetRed(bool red) { m_bRed = red; }
	bool IsRed() const { return m_bRed; }
	int GetBurstCount() const { return m_nBurstCount; }
	AnimObject2D* GetSprite(int i) const { return m_sprites[i].get(); }
	uint32_t GetColor(int i) const { return m_colors[i]; }
	int GetColorIndex(int i) const { return m_colorIndex[i]; }
	int GetDelay(int i) const { return m_delay[i]; }

	// The timings of the current flash group (ms): the wait before it, its
	// whole length and its fades.
	struct FlashTimes
	{
		unsigned interval = 0;
		unsigned total = 0;
		unsigned fadeIn = 0;
		unsigned fadeOut = 0;
	};
	const FlashTimes& GetFlashTimes() const { return m_flash; }
	// Other timings for the group on screen.
	void SetFlashTimes(const FlashTimes& times) { m_flash = times; }

	// The brightness of a shown sprite after ms more (0 to 1); it hides the
	// sprite once its flash is over.
	float Fade(int i, float ms);
	// ARGB of a colour at a brightness, each channel truncated then capped at 255.
	static uint32_t Scaled(uint32_t color, float level);

private:
	bool AnyVisible() const;

	bool m_bRed = false;
	std::array<int, kSprites> m_colorIndex{};
	std::array<uint32_t, kSprites> m_colors{};
	std::array<unsigned, kSprites> m_fadeTime{};
	std::array<unsigned, kSprites> m_waitTime{};
	std::array<int, kSprites> m_delay{};
	std::array<std::unique_ptr<AnimObject2D>, kSprites> m_sprites;
	int m_nBurstCount = 0;
	FlashTimes m_flash;
};
