#pragma once
// A race tube object (rock 16, bubble 17, speed ball 18, shield 19): a 2D
// actor with a tube angle and a distance along the race that it projects to
// the screen once a frame. The manager pools and places them; each belongs
// to one main player's course, is seen and hit by that player's hero only,
// and tells the rival racer what lies on its path. Rings and the rival
// derive from it for the projection.
#include "AI/Framework/Actor.h"
#include "AI/Framework/ActorCast.h"
#include "AI/Space/CSpaceObjectTuning.h"
#include "Game/LevelData/ActorClassIds.h"

#include <array>
#include <memory>

class CSpaceObject : public CActor
{
	friend class CSpaceObjectStateInit;
	friend class CSpaceObjectStateFly;
	friend class CSpaceObjectStateCollide;
	friend class CSpaceObjectTestPeer;

public:
	static constexpr int kRock = actor_class::SpaceRock;
	static constexpr int kBubble = actor_class::SpaceBubble;
	static constexpr int kBall = actor_class::SpaceBall;
	static constexpr int kShield = actor_class::SpaceShield;
	static constexpr int kPieces = 3;

	CSpaceObject();
	~CSpaceObject() override;

	using CActor::Init;
	using CActor::Update;

	// Told by class alone: each object kind carries its own tag.
	static constexpr ActorCastRule kActorCast{RQ_MESSAGE_TAG_NONE, true};

	void Draw() override;
	bool Init(const short* record) override;
	// The record gives the bank and the pieces only.
	bool LoadRes() override { return true; }
	void Reset() override;
	void Update() override;
	void Activate() override;
	void InActivate() override;
	bool CheckActivate(float cx, float cy) override;
	bool CheckInActivate(float cx, float cy) override;
	void SetPosition(float x, float y, float z = 0.f) override;
	bool Init() override;
	bool Release() override;
	void RefreshLua() override;

	virtual bool IsCollideWithHero();
	// What the object means to the rival now: 1 rock ahead, 2 ball ahead,
	// 4 rock hit, 8 ball hit, 0 nothing.
	virtual int IsCollideWithCrow();
	virtual void Response();
	virtual bool ResetIfPassed(int classId, float angle, float distance, int player);
	virtual bool CheckifPassed() { return m_bPassed; }
	virtual void CalculatePosAndScale();
	virtual void StartAnimation();

	void SetTagByClassId(int id);
	static float GetCameraPos(const IActorLevel* level, int player);
	void SetCollidedInManager();
	// The twin on another course: true stops the manager's search.
	bool IsNeedSetCollided(float distance, float angle);
	bool IsAnyPieceVisible() const;
	// This frame's attack step met the hero (his damage and the object's
	// response are done).
	bool HasHitHero() const { return m_bHitHero; }
	const CSpaceObjectTuning& Tuning() const { return m_Tuning; }
	// Where it lies: its angle on the tube and how far along the race.
	float TubeAngle() const { return m_fTubeAngle; }
	float Distance() const { return m_fDistance; }
	// Out of its course until the manager hands it out again.
	void MarkPassed() { m_bPassed = true; }

protected:
	// The tube projection at depth d (scale 0 below 125).
	void Project(float angle, float d);

	// What the rings and the rival share of the object: place, projected
	// scale, hit, course and the player whose course it is.
	float m_fTubeAngle = 0.f;
	float m_fDistance = 0.f;
	float m_fScale = 0.f;
	bool m_bCollided = false;
	bool m_bPassed = true;
	int m_nPlayerIndex = 0;

private:
	// Damage, sound and response when the object meets its hero now.
	bool HitHero();

	std::array<std::unique_ptr<AnimObject2D>, kPieces> m_Pieces;
	std::array<zov::core::vector2df, kPieces> m_PieceVelocities{};
	std::array<zov::core::vector2df, kPieces> m_PieceAccelerations{};
	float m_fHaloRotation = 0.f;
	float m_fCollideScale = 1.f;
	bool m_bBubbleCounted = false;
	CSpaceObjectTuning m_Tuning;
	bool m_bHitHero = false;
};
