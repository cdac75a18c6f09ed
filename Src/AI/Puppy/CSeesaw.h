#pragma once
// A board of the puppy escort that throws the puppy. A sway seesaw rests
// tilted by its record's angle and turns over when a hero lands on its
// raised end, throwing a puppy standing on the end that rises; a press
// seesaw (rest angle -5) is a springboard: heroes press it down, and when
// the last one steps off it throws the puppy on it straight up.
#include "AI/Framework/ActorCast.h"
#include "AI/Framework/CLevelActor.h"
#include "AI/Framework/ISeesawGround.h"
#include "AI/Framework/MessagePool.h"
#include "AI/Puppy/CSeesawTuning.h"
#include "AI/Puppy/IDovoLauncher.h"
#include "Game/LevelData/ActorClassIds.h"
#include "Game/Physics/ShapeProperties.h"

class CSeesaw final : public CLevelActor, public ISeesawGround, public IDovoLauncher
{
public:
	static constexpr int CLASS_ID = actor_class::CSeesaw;
	// The record word of the rest angle (whole degrees).
	static constexpr int SEESAW_ANGLE = 38;
	// The rest angle that makes a springboard, and its body's tilt.
	static constexpr int PRESS_ANGLE = -5;
	static constexpr float PRESS_ACTUAL_ANGLE = -3.f;
	// Rest angles beyond this are taken as this (the board's cosine stays away from 0).
	static constexpr float MAX_REST_ANGLE = 80.f;
	// How far the actor's box is moved down for its standing tests.
	static constexpr int STAND_REACH = 20;

	CSeesaw();

	static constexpr ActorCastRule kActorCast{RQ_MESSAGE_TAG_SEESAW};

	void Update(float ms) override;
	void CheckCollision(b2Fixture* other, const b2ContactPoint* point) override;
	bool HasCollision() override { return true; }
	void Activate() override;
	void CreatePhysics(b2World* world) override;
	void DestroyPhysics(b2World* world) override;
	void ReceiveMsg(RQ_MESSAGE_PACK& msg) override { m_pool.ReceiveMsg(msg); }
	void RefreshLua() override;
	zov::core::vector2df GetPhysicsPos() override;

	// A pressed springboard's needle holds the hero of that player (0 or 1).
	bool IsNeedleShape(const b2Fixture* shape, int mainPlayer) const override;
	float GetLaunchAngle() const override { return m_fLaunchAngle; }
	float GetLaunchStrength() const override { return m_fLaunchStrength; }

	bool IsPress() const { return m_bPress; }
	// Visible, on the board (box moved down by STAND_REACH) above its centre, not rising.
	bool IsActorUpon(CActor* actor);
	bool IsActorLeave(CActor* actor);
	// The hero on board (0) or the puppy (1): signed distance of its centre
	// from the board's along the board; 0 without one.
	float DisBetweenActorAndCenter(int which);
	float GetCurrentAngle() const { return m_fCurrentAngle; }
	float GetRestAngle() const { return m_fRestAngle; }
	int GetSwayPhase() const { return m_nSwayPhase; }
	bool IsHeroOn() const { return m_bHeroOn; }
	bool IsPuppyOn() const { return m_bPuppyOn; }
	bool IsArmed(int hero) const { return hero >= 0 && hero < 2 && m_bArmed[hero]; }
	const CSeesawTuning& Tuning() const { return m_Tuning; }

private:
	friend class CSeesawStateInit;
	friend class CSeesawStatePress;
	friend class CSeesawStateSway;
	friend struct SeesawChecks;

	void CalcAndSetDovo();
	void SendMsgToDovo();
	// The board drawn and its body turned by the angle (degrees).
	void CalcAndSetSway(float angle);
	// Only the body turned.
	void CalcAndSetPress(float angle);
	void ResetSwayState();
	void ClearCollideState();
	CActor* OnBoard(int which) const;
	// The box's centre in the world.
	zov::core::vector2df BoxCenter();

	CMessagePool m_pool;
	b2Fixture* m_pBoard = nullptr;
	b2Fixture* m_pNeedle = nullptr;
	ShapeProperties m_boardProps;
	ShapeProperties m_needleProps;
	CActor* m_pPuppy = nullptr;
	CActor* m_pHeroOn = nullptr;
	float m_fStartX = 0.f;
	float m_fStartY = 0.f;
	float m_fRestAngle = 0.f;
	float m_fLaunchAngle = 0.f;
	float m_fLaunchStrength = 0.f;
	float m_fCurrentAngle = 0.f;
	float m_fBoardWidth = 0.f;
	float m_fOmega = 0.f;
	int m_nSwayPhase = 0;
	bool m_bPress = false;
	bool m_bHeroOn = false;
	bool m_bPuppyOn = false;
	bool m_bBounceArmed = false;
	bool m_bPressDone = false;
	bool m_bArmed[2] = {false, false};
	CSeesawTuning m_Tuning;
};
