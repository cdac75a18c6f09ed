#pragma once
// What a player sees between losing a hero and the level's reset: the HUD's
// death animation with its whitening for a hero whose death is shown, and a
// fade through black for one lost without it (a fall out of the level), so
// the checkpoint does not replace the fall in one frame.
class FadeInOut;
class HudShared;
class IHudLevel;
class LevelActorWorld;

class LevelDeathSequence
{
public:
	static constexpr unsigned kFallFadeMs = 300;

	// One frame of a pending reset; true once the level may reset (the
	// screen is black then after a fall and clears over kFallFadeMs, or
	// stays black when no hero has a life left).
	bool Update(const IHudLevel& level, HudShared& hud, float ms);
	// Whether any main player's death is the animated one.
	static bool AnyDeathShown(const LevelActorWorld& world);

private:
	bool m_fallStarted = false;
};
