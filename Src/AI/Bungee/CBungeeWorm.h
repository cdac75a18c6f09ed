#pragma once
// The hero of the bungee duel (class id 48): he hangs head down on an elastic
// rope above the water and fights the rope opponent by dashing into it. His
// wall hits damage his rope; the ninth snaps it, and the water monster may
// bite him in half. His one state, CWormStateBungee, runs the rope and keys.
#include "AI/Framework/ActorCast.h"
#include "AI/Hero/WormBase.h"
#include "Game/LevelData/ActorClassIds.h"
#include "Utility/AnimObject2D.h"
#include "core/vector2d.h"

#include <memory>

class CMessagePool;
class CWormIndicator;

class CBungeeWorm final : public CWormBase
{
public:
	static constexpr int CLASS_ID = actor_class::CBungeeWorm;
	static constexpr int kMaxRopeDamage = 9;

	CBungeeWorm();
	~CBungeeWorm() override;

	using CActor::Update;

	static constexpr ActorCastRule kActorCast{RQ_MESSAGE_TAG_BUNGEE_WORM};

	void Draw() override;
	bool Init(const short* record) override;
	void Reset() override;
	void Update() override;
	bool HasCollision() override { return true; }
	void Activate() override;
	void ReceiveMsg(RQ_MESSAGE_PACK& msg) override;
	bool Init() override;
	bool Release() override;

	void ResetToInitPos();
	// Turns pending wall hits into one point of rope damage; false once the
	// opponent is beaten or with nothing pending.
	bool IsRopeDamaged();
	// Throws the hero off a wall he touches, counting the hit; false between
	// the walls.
	bool IsHitWall();
	// The water monster's bite: the hero flies up in two halves.
	void SetHalfCut();
	// The opponent at `from` touches him: a dashing hero rebounds, another is
	// bumped away along the contact.
	void TakeBump(const zov::core::vector2df& from);
	// The spinning opponent at `from` throws him back hard.
	void TakeSpinHit(const zov::core::vector2df& from);
	// Two heroes meet: a dasher rebounds and throws the other back; without a
	// dash both are pushed apart.
	static void Clash(CBungeeWorm& h0, CBungeeWorm& h1);
	unsigned FrameMs();

	int RopeMode() const { return m_nRopeMode; }
	bool IsDashing() const { return m_bDashing; }
	bool FacesRight() const { return m_bFaceRight; }
	int RopeDamage() const { return m_nRopeDamage; }
	bool IsHalfCut() const { return m_bHalfCut; }
	bool IsDiving() const { return m_bDiving; }
	bool IsClimbing() const { return m_bClimbing; }
	float CameraOffset() const { return m_fCameraOffset; }
	// Time since the rope ended, in ms.
	int EndTime() const { return m_nEndTime; }

private:
	friend class CWormStateBungee;
	friend class CBungeeWormTestPeer;

	void UpdateHalfCut(unsigned dt);
	void UpdateIndicator(float dt);
	// Speed `speed` away from x `fromX`, braked by `accel`.
	void Rebound(float fromX, float speed, float accel);
	void TakeDashRebound(float fromX);
	void TakeHardHit(float fromX);
	// The bumped pose, up or down with his speed; none at the rope's bottom.
	void ShowBumped();

	bool m_bFaceRight = false;
	bool m_bDashing = false;
	bool m_bTopReleased = false;
	bool m_bHit = false;
	bool m_bClimbing = false;
	bool m_bDiving = false;
	bool m_bMoveLeft = false;
	bool m_bMoveRight = false;
	bool m_bControl = true;
	int m_nHitTime = 0;
	int m_nEndTime = 0;
	int m_nModeTime = 0;
	zov::core::vector2df m_vContactDir;
	float m_fCameraOffset = 50.f;
	float m_fBumpSpeed = 0.f;
	int m_nRopeMode = 0;
	zov::core::vector2df m_vLowerHalfV;
	zov::core::vector2df m_vLowerHalfA;
	bool m_bHalfCut = false;
	AnimObject2D m_LowerHalf;
	int m_nPendingRopeDamage = 0;
	int m_nRopeDamage = 0;
	int m_nWallHitTime = -1;
	std::unique_ptr<CWormIndicator> m_pIndicator;
	std::unique_ptr<CMessagePool> m_pMessagePool;
	bool m_bFloxDefeated = false;
	// The end of the duel has started its one fade-out.
	bool m_bFadingOut = false;
};
