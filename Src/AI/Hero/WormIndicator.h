#pragma once
// The mark of a hero: a ring at his feet while the camera sees him, an arrow
// on the view's border pointing at him while it does not.
#include "Utility/AnimObject2D.h"
#include "core/rect.h"
#include "core/vector2d.h"

class CWormIndicator
{
public:
	static constexpr const char* kBank = "data/2d/indicator.celpack";

	bool Load();
	// Where and how the mark shows for a hero of the player index at `hero`;
	// `inView` says whether the camera counts him as visible.
	void Update(const zov::core::vector2df& hero, bool inView, const zov::core::rect<float>& view,
	            int playerIndex, float ms);
	// The ring only with two players or more; the arrow always.
	void Draw(int playerCount);

	bool IsArrow() const { return m_arrow; }
	float GetAngle() const { return m_angle; }
	zov::core::vector2df GetPosition() const { return {m_sprite.m_fPosX, m_sprite.m_fPosY}; }
	int GetAnimation() const { return m_sprite.m_nAnim; }

	// The point where the ray from the view's centre to `target` leaves the
	// view, and the ray's angle (degrees, 0 along +x, 90 up).
	static zov::core::vector2df BorderPoint(const zov::core::rect<float>& view,
	                                        const zov::core::vector2df& target, float& angle);

private:
	AnimObject2D m_sprite;
	bool m_arrow = false;
	float m_angle = 0.f;
};
