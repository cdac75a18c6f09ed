#pragma once
// The escorted puppy: it walks right on its own and cannot be hurt. A whip
// hit makes it hop away from the hero, a gun shot makes it cower, seesaws
// and springs throw it, hooks carry it, plants swallow it and the door at
// the end takes it in and ends the level. Fallen out of the view or
// swallowed, it turns into a monster that catches the heroes and carries
// them back to the last drop-off point it passed, then walks on.
#include "AI/Framework/ActorCast.h"
#include "AI/Framework/CLevelActor.h"
#include "AI/Framework/MessagePool.h"
#include "AI/Puppy/CDovoTuning.h"
#include "Game/LevelData/ActorClassIds.h"

class CDovo final : public CLevelActor
{
public:
	static constexpr int CLASS_ID = actor_class::CDovo;
	// Kinds of its messages: to a hook or a hero it holds, and the spit.
	static constexpr int kHold = 0x400;
	static constexpr int kSpit = 0x800;
	// Kept this far inside the level's left and right edges.
	static constexpr float kAreaMargin = 20.f;
	// Fallen this far below the camera centre, it is out of the view.
	static constexpr float kOutOfViewY = 540.f;
	// The monster turns only for a target further than this to either side.
	static constexpr float kChangeMoveMiniX = 100.f;
	static constexpr float kGravity = 2000.f;
	// The level's attack row of the monster's catch.
	static constexpr int ATTACK_DOVO = 35;

	CDovo();

	static constexpr ActorCastRule kActorCast{RQ_MESSAGE_TAG_DOVO};
	// The running level's puppy; null without one.
	static CDovo* OfLevel(const IActorLevel* level);

	void Update(float ms) override;
	void CheckCollision(b2Fixture* other, const b2ContactPoint* point) override;
	bool IsAutoAimingTarget(int weapon) override { return weapon == 0; }
	bool HasCollision() override { return true; }
	void Activate() override;
	using CLevelActor::CheckActivate;
	using CLevelActor::CheckInActivate;
	bool CheckActivate(float, float) override { return true; }
	bool CheckInActivate(float, float) override { return false; }
	void ReceiveMsg(RQ_MESSAGE_PACK& msg) override { m_pool.ReceiveMsg(msg); }
	void RefreshLua() override;

	// A hit of the attack type (0 whip, 1 gun) is recorded this frame.
	bool CheckAttack(int type);
	// The hero is visible and the boxes meet.
	bool IsCollisionWithHero(CActor* hero);
	// The monster touches its target; the landed flag is cleared then.
	bool IfChangeToGrab();
	float GetAfterChangeY() const { return m_fStartY - m_Tuning.changeRangeY; }
	float GetMoveRangeUp() const;
	float GetMoveRangeDown() const;
	// Walking or thrown, it can go in at its door; swallowed, or as the
	// monster, it cannot.
	bool CanGoIn() const;
	// Fallen more than kOutOfViewY below the camera centre.
	bool CheckOutCamera() const;
	// A whip hop away from the target (a throw keeps its speed).
	void ResetJumpSpeed();
	// The last drop-off x not beyond the puppy, else the first; the start
	// x when the script lists none.
	float GetBackPosition() const;
	void SetFallDownTime(float ms) { m_fCowerTime = ms; }

	const CDovoTuning& Tuning() const { return m_Tuning; }
	CActor* GetTarget() const { return m_pTarget; }
	CActor* GetHolder() const { return m_pHolder; }
	float GetStartX() const { return m_fStartX; }
	float GetStartY() const { return m_fStartY; }
	float GetDropOffX() const { return m_fDropOffX; }
	float GetCowerTime() const { return m_fCowerTime; }
	bool IsLanded() const { return m_bLanded; }
	bool IsSpringJump() const { return m_bSpringJump; }

private:
	friend class CDovoInit;
	friend class CDovoMove;
	friend class CDovoJump;
	friend class CDovoGrovel;
	friend class CDovoHang;
	friend class CDovoBind;
	friend class CDovoChange;
	friend class CDovoGrab;
	friend class CDovoBye;
	friend struct DovoChecks;

	// The hero who is not out of the game and stands furthest right, from hero 0.
	void ChooseTarget();
	// The first hero (by index) other than the target, not out of the game.
	CActor* OtherHero() const;
	// Towards the target at the monster's speed (unchanged when level with it).
	void HeadForTarget();

	CMessagePool m_pool;
	CActor* m_pTarget = nullptr;
	CActor* m_pHolder = nullptr;
	float m_fStartX = 0.f;
	float m_fStartY = 0.f;
	float m_fDropOffX = 0.f;
	float m_fCowerTime = 0.f;
	bool m_bGroundContact = false;
	bool m_bLanded = false;
	bool m_bGrabReady = false;
	bool m_bSpringJump = false;
	CDovoTuning m_Tuning;
};
