#pragma once
// A roller drum (class 110): a box of roller ground a slice wide under its
// position that carries the hero down at its fall speed; the hero rolls with
// the drum's radius, half the height of its first frame.
#include "AI/CPlaceholderActor.h"

class CRoller : public CPlaceholderActor
{
public:
	static constexpr int kWordFallSpeed = 25;
	static constexpr unsigned short kCategory = 0x1000;
	static constexpr float kDefaultLeft = 170.f;
	static constexpr float kDefaultRight = 720.f;
	// A drum shorter than this would give the hero a zero radius.
	static constexpr float kMinRadio = 1.f;

	using CPlaceholderActor::Init;
	using CPlaceholderActor::Update;
	bool Init(const ActorRecord& record) override;
	bool LoadRes() override;
	void Activate() override;
	void Update(float ms) override;
	bool HasCollision() override { return true; }
	void CreatePhysics(b2World* world) override;
	zov::core::vector2df GetPhysicsPos() override;
	void RefreshLua() override;

	float GetFallSpeed() const { return m_fFallSpeed; }
	float GetSliceWidth() const { return m_fSliceWidth; }
	static float GetRadio() { return ROLLER_RADIO; }

	inline static float ROLLER_FALL_SPEED = 400.f;
	inline static float ROLLER_PHYSICS_TOP = 34.f;
	inline static float ROLLER_PHYSICS_HEIGHT = 200.f;
	inline static float ROLLER_RADIO = 200.f;

private:
	zov::core::vector2df m_vPhysicsOffset;
	float m_fFallSpeed = 0.f;
	float m_fSliceWidth = 0.f;
	float m_fLeft = kDefaultLeft;
	inline static bool s_bLuaRead = false;
};
