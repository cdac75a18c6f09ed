#pragma once
// The laboratory's boss bird. It walks at the nearest hero, stops once a
// walk for a volley of thrown eggs and homing missiles, lays an egg that
// rolls at the hero, then takes off and chases the hero's x along a
// polyline of the line ground for three seconds before it drops and lands.
// Any hit stuns it; a hit while it walks is answered with a volley. When its
// hit points run out it switches its transfer trigger on over the view,
// which moves the heroes on, and it keeps fighting until they go. The level
// wakes it through a trigger; its eggs come from the attach-actor pool.
#include "AI/Framework/ActorCast.h"
#include "AI/Framework/CLevelActor.h"
#include "AI/Lab/CAttachClones.h"
#include "AI/Lab/CEggCockTuning.h"
#include "Game/LevelData/ActorClassIds.h"

#include <vector>

class CAttachActor;
class CTriggerTransfer;

class CEggCock final : public CLevelActor
{
public:
	static constexpr int CLASS_ID = actor_class::CEggCock;
	static constexpr float COCK_WALK_SPEED = 200.f;
	static constexpr float COCK_FLY_SPEED_X = 500.f;
	static constexpr float COCK_FLY_SPEED_Y = -800.f;
	static constexpr unsigned COCK_FLY_TIME = 3000;
	static constexpr int UPDATE_INTERVAL_TIME = 300;
	static constexpr unsigned COCK_LAY_TIME = 300;
	// How long the beaten cock lies in view, after its fall, before the way
	// on opens (ms).
	static constexpr unsigned BEATEN_SHOW_TIME = 1200;
	// The body's collision category and its shape's user values.
	// Ground categories its contacts answer.

	enum EGG_WEAPON_TYPE
	{
		EGG_MISSILE = 0,
		EGG_SHOT = 1,
	};

	CEggCock();
	~CEggCock() override;

	static constexpr ActorCastRule kActorCast{RQ_MESSAGE_TAG_EGG_COCK, true};

	using CLevelActor::Init;
	bool Init() override;
	bool InitFromRecord(const ActorRecord& record) override;
	bool LoadRes() override;
	void Update(float ms) override;
	void Draw() override;
	void CheckCollision(b2Fixture* other, const b2ContactPoint* point) override;
	bool HasCollision() override { return true; }
	void Activate() override;
	void InActivate() override;
	using CLevelActor::CheckActivate;
	bool CheckActivate(const zov::core::rect<float>&) override { return false; }
	using CLevelActor::CheckInActivate;
	bool CheckInActivate(float cx, float cy) override;
	void CreatePhysics(b2World* world) override;
	void RefreshLua() override;
	bool Release() override;

	// A clone of the template egg thrown from where it stands.
	void ShootEgg(EGG_WEAPON_TYPE type);
	void BackUpState() { m_nSavedAnim = m_nAnim; }
	// The last entry of the volley's queue, removed; -1 when empty.
	int PopAttackAnim();
	// The transfer trigger on over the view: the heroes move on once one
	// has stood in it for its time.
	void ActiveTransferTrigger();

	const std::vector<CAttachActor*>& Eggs() const { return m_eggs.Clones(); }
	CTriggerTransfer* GetTransferTrigger() const { return m_pTransfer; }
	float Gravity() const { return m_Tuning.gravity; }
	float LeftEnd() const { return m_fLeftEnd; }
	float RightEnd() const { return m_fRightEnd; }
	bool OnGround() const { return m_bOnGround; }
	int AttackPattern() const { return m_nPattern; }
	void SetAttackPattern(int pattern) { m_nPattern = pattern; }
	bool AttackQueueEmpty() const { return m_attackQueue.empty(); }
	bool WillAttack() const { return m_bWillAttack; }
	unsigned AttackTime() const { return m_nAttackTime; }
	int LayTime() const { return m_nSecondTimer; }
	unsigned StateTimer() const { return m_nStateTimer; }
	bool WayOpened() const { return m_bWayOpened; }

private:
	friend class CEggCockInitState;
	friend class CEggCockWalkState;
	friend class CEggCockAttackState;
	friend class CEggCockLayState;
	friend class CEggCockFlyState;
	friend class CEggCockHurtState;
	friend class CEggCockBeatenState;

	CAttachClones m_eggs;
	CTriggerTransfer* m_pTransfer = nullptr;
	// Walk, lay and flight clock (ms).
	unsigned m_nStateTimer = 0;
	// The walk's lay time, or the flight's re-aim clock (ms).
	int m_nSecondTimer = 0;
	unsigned m_nAttackTime = 0;
	bool m_bOnGround = false;
	bool m_bWillAttack = false;
	int m_nPattern = 0;
	std::vector<int> m_attackQueue;
	int m_nSavedAnim = -1;
	bool m_bFired = false;
	// Beaten and shown: the transfer is on.
	bool m_bWayOpened = false;
	float m_fLeftEnd = 0.f;
	float m_fRightEnd = 0.f;
	CEggCockTuning m_Tuning;
};
