#pragma once
// A security camera of the electronics world: while a hero stands in its
// watch band it warms up and sweeps a laser beam between two angles, pausing
// at one or both ends. The first solid shape on the beam cuts it short (flames
// burn there); a hero on the beam before that point is hurt.
#include "AI/Framework/ActorCast.h"
#include "AI/Framework/CLevelActor.h"
#include "Game/LevelData/ActorClassIds.h"

#include <array>
#include <memory>

class b2Fixture;

class CLaserCamera final : public CLevelActor
{
public:
	static constexpr int CLASS_ID = actor_class::CLaserCamera;
	// Record words.
	static constexpr int WORD_IDLE_TIME = 47;
	static constexpr int WORD_MAX_ANGLE = 48;
	static constexpr int WORD_MIN_ANGLE = 49;
	static constexpr int WORD_SCAN_TIME = 50;
	static constexpr int WORD_LEFT_RANGE = 51;
	static constexpr int WORD_RIGHT_RANGE = 52;
	static constexpr int WORD_INTERMITTENT = 53;
	static constexpr int WORD_ORIENTATION = 54;
	// Sweep patterns: rise then snap back, snap up then fall, or both ways.
	static constexpr int ORIENT_RISING = 0;
	static constexpr int ORIENT_FALLING = 1;
	// An unblocked beam ends this far from the camera.
	static constexpr float kBeamLength = 1000.f;
	// A roller stops the beam this much higher than where it meets it.
	static constexpr float kRollerLift = 30.f;
	static constexpr int kFlames = 3;
	static constexpr const char* kBeamBank = "data/2d/lv_elect/laser.celpack";
	static constexpr ActorCastRule kActorCast{RQ_MESSAGE_TAG_LASER_CAMERA};

	CLaserCamera();
	~CLaserCamera() override;

	bool InitFromRecord(const ActorRecord& record) override;
	bool LoadRes() override;
	void Update(float ms) override;
	void Draw() override;
	void Activate() override;
	bool HasCollision() override { return true; }
	void CheckCollision(b2Fixture* other, const b2ContactPoint* point) override;
	void CreatePhysics(b2World* world) override;
	bool Release() override;

	// Camera x + left range <= x <= camera x + right range.
	bool IsInBorder(float x) const;
	// Some main player stands in the band; some stands outside it.
	bool IsAnyHeroInBorder() const;
	bool IsAnyHeroOutOfBorder() const;

	// A new pause and sweep at the angular speed of the record.
	void ResetLaserCamera();
	// Back to the start angle.
	void ResetCurAngle();
	// One frame of the sweep; true when it reached its end this frame.
	bool IncreaseAngle();
	bool DecreaseAngle();
	void SetLaserEnable(bool on);
	bool IsLaserOn() const;
	void StartFireEffect();
	void StopFireEffect();
	void HideFireEffect();
	void ShowFireEffect();
	// The beam stretched to its end, the flames there.
	void AdjustLaser();
	// The beam's contact with another shape (the firing state's): cuts the
	// beam at an obstacle, hurts a hero before last frame's obstacle.
	void BeamContact(b2Fixture* other);

	float GetCurAngle() const { return m_angle; }
	float GetCurIdleTime() const { return m_pauseLeft; }
	void SetIdleTime(float ms) { m_pauseLeft = ms; }
	float GetAngularSpeed() const { return m_angularSpeed; }
	bool IsRising() const { return m_rising; }
	void SetRising(bool rising) { m_rising = rising; }
	bool IsIntermittent() const { return m_intermittent; }
	int GetOrientation() const { return m_orientation; }
	// Where the beam starts and where it ends unblocked this frame.
	zov::core::vector2df BeamStart() const { return GetWorldPos(); }
	zov::core::vector2df BeamFar() const;
	zov::core::vector2df GetBeamEnd() const { return m_beamEnd; }
	// The beam reaches its full length until something cuts it.
	void ClearBeamEnd() { m_beamEnd = BeamFar(); }
	const AnimObject2D& Beam() const { return *m_beam; }
	const AnimObject2D& Flame(int i) const { return *m_flames[std::size_t(i)]; }

private:
	// The camera, beam and body turned to the angle.
	void TurnTo(float degrees);

	std::unique_ptr<AnimObject2D> m_beam;
	std::array<std::unique_ptr<AnimObject2D>, kFlames> m_flames;
	bool m_rising = true;
	bool m_intermittent = false;
	int m_orientation = 0;
	float m_idleTime = 0.f;
	float m_maxAngle = 0.f;
	float m_minAngle = 0.f;
	float m_scanTime = 0.f;
	int m_leftRange = 0;
	int m_rightRange = 0;
	float m_scanLeft = 0.f;
	float m_startAngle = 0.f;
	float m_pauseLeft = 0.f;
	float m_angle = 0.f;
	float m_angularSpeed = 0.f;
	zov::core::vector2df m_beamEnd;
	zov::core::vector2df m_lastBeamEnd;
};
