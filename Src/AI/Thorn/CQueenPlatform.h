#pragma once
// A platform riding a circle round a fixed centre: the queen's arena has
// them (dormant until the maggot dies, faded away when the queen dies), the
// electronics world's disc is one too (live from the start, a narrower body).
// Once seen it keeps circling off screen as well.
#include "AI/Framework/ActorCast.h"
#include "AI/Framework/CLevelActor.h"
#include "Game/LevelData/ActorClassIds.h"

#include <box2d/box2d.h>

#include <array>

class CQueenPlatform final : public CLevelActor
{
public:
	static constexpr int CLASS_ID = actor_class::CQueenPlatform;
	static constexpr int DISC_CLASS_ID = actor_class::CQueenPlatformDisc;
	// Record words of the circle.
	static constexpr int WORD_CENTER_X = 30;
	static constexpr int WORD_CENTER_Y = 31;
	static constexpr int WORD_SPEED = 32;
	static constexpr int WORD_PULL = 33;
	static constexpr int WORD_CLOCKWISE = 34;
	static constexpr ActorCastRule kActorCast{RQ_MESSAGE_TAG_QUEEN_PLATFORM};

	CQueenPlatform();

	bool InitFromRecord(const ActorRecord& record) override;
	void Reset() override;
	void Update(float ms) override;
	bool HasCollision() override { return true; }
	void Activate() override;
	void InActivate() override;
	using CLevelActor::CheckActivate;
	using CLevelActor::CheckInActivate;
	bool CheckActivate(const zov::core::rect<float>& view) override;
	bool CheckInActivate(const zov::core::rect<float>& view) override;
	void CreatePhysics(b2World* world) override;
	void RefreshLua() override;
	bool Release() override { return true; }

	// How long it takes to fade out of view.
	static constexpr float FADE_MS = 600.f;

	// The maggot's death lets a dormant platform circle.
	void Wake() { m_dormant = false; }
	// The queen's death: it fades out over FADE_MS, then is hidden.
	void FadeAway();
	bool IsFading() const { return m_fadeMs >= 0.f; }
	bool IsDormant() const { return m_dormant; }
	// Back onto the circle when it drifted outside, then the velocity along
	// it and the pull towards the centre. A platform without a radius rests.
	void ComputeTrack();
	// The body's four corners (clockwise on screen) from the box.
	static std::array<b2Vec2, 4> BodyCorners(const zov::core::rect<int>& box, bool disc);
	float GetRadius() const { return m_radius; }
	zov::core::vector2df GetCentre() const { return m_centre; }
	bool IsClockwise() const { return m_clockwise; }

private:
	zov::core::vector2df m_centre;
	float m_radius = 0.f;
	float m_speed = 0.f;
	float m_pull = 0.f;
	bool m_clockwise = false;
	bool m_dormant = true;
	bool m_seen = false;
	bool m_left = false;
	// Ms faded so far; below 0 while not fading.
	float m_fadeMs = -1.f;
};
