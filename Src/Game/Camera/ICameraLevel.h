#pragma once
// What the level camera reads of the running level: its main players
// (heroes), the level area and, in bungee levels, the bungee heroes' rope
// state. The level implements it; the actors' view of the level carries it.
#include "Game/IMainPlayerCount.h"
#include "core/rect.h"

#include <optional>

// What the camera reads of one hero.
struct CameraHero
{
	float x = 0.f;
	float y = 0.f;
	// The follow looks ahead where he moves, or where he faces while still.
	float speedX = 0.f;
	bool faceRight = false;
	bool dead = false;
	// Hurt (knocked about by a hit), his vertical speed, and standing on
	// something.
	bool hurt = false;
	float speedY = 0.f;
	bool onGround = true;
};

// The rope state of one bungee hero.
struct BungeeHeroInfo
{
	// -1 once the rope is cut in half.
	int ropeMarker = 0;
	// Added to the hero's y by the one-hero bungee camera.
	float cameraOffsetY = 0.f;
	bool gameOver = false;
	// 0 to 9.
	int ropeDamage = 0;
	bool halfCut = false;
	int activity = 0;
};

class ICameraLevel : public virtual IMainPlayerCount
{
public:
	~ICameraLevel() override = default;
	// Nothing for an index outside 0 .. count - 1 or a slot without a hero.
	virtual std::optional<CameraHero> GetCameraHero(int index) const = 0;
	// Left, top, right, bottom in world pixels (y grows downwards).
	virtual zov::core::rect<float> GetLevelArea() const = 0;
	virtual BungeeHeroInfo GetBungeeHeroInfo(int index) const = 0;
	// The least distances from the view's top to a lone hero's feet and from
	// his feet to the view's foot while a hit throws him, until he stands
	// again; none: the follow alone places the view.
	virtual std::optional<float> GetHeadRoom() const { return std::nullopt; }
	virtual std::optional<float> GetFootRoom() const { return std::nullopt; }
};
