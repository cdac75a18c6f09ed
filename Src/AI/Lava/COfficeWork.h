#pragma once
// The lava world's office worker: paces between his limits, turns back to
// face the hero he watches and throws a bundle of money at him. The bundle
// sheds bills while far from him and bursts into a shower of bills on the
// hero it hits. A whip makes him reel and a gun stagger; a plasma shot, or a
// gun while he reels, destroys him, and he leaves an ion pickup.
#include "AI/Framework/ActorCast.h"
#include "AI/Framework/CLevelActor.h"
#include "AI/Lava/COfficeWorkTuning.h"
#include "Game/LevelData/ActorClassIds.h"

#include <array>
#include <memory>

class CAttachActor;

class COfficeWork final : public CLevelActor
{
public:
	static constexpr int CLASS_ID = actor_class::COfficeWork;
	// The hero's row of the enemy attacks he and his bundle deal.
	static constexpr int ATTACK_KIND = 11;
	static constexpr int BILLS = 20;
	// Bills 0 .. SHED_BILLS - 1 are shed in flight, the rest burst on a hit.
	static constexpr int SHED_BILLS = 10;
	// A patrol limit of 0 in the record means this far.
	static constexpr int DEFAULT_RANGE = 500;
	// Beyond these x the bundle is gone.
	static constexpr float BUNDLE_MIN_X = 0.f;
	static constexpr float BUNDLE_MAX_X = 17000.f;

	COfficeWork();
	~COfficeWork() override;

	static constexpr ActorCastRule kActorCast{RQ_MESSAGE_TAG_OFFICEWORK};

	using CLevelActor::Init;
	bool Init() override;
	bool InitFromRecord(const ActorRecord& record) override;
	bool LoadRes() override;
	void Reset() override;
	void Update(float ms) override;
	void Draw() override;
	void CheckCollision(b2Fixture* other, const b2ContactPoint* point) override;
	bool HasCollision() override { return true; }
	// His body rests on his feet.
	void InitActorColBox() override;
	void Activate() override;
	void InActivate() override;
	using CLevelActor::CheckInActivate;
	bool CheckInActivate(float cx, float cy) override;
	void ReceiveMsg(RQ_MESSAGE_PACK& msg) override;
	void RefreshLua() override;
	bool Release() override;

	// Watches the hero furthest right (the first on ties).
	void ReCalcTarget();
	// True: may throw at once; false: the pause between throws starts now.
	void SetIfCanShoot(bool can);
	// No pause runs, or it has passed (and is then over).
	bool GetIfCanShoot();
	// May turn back to his hero: he is not hurt or shielded, and may throw.
	bool GetIfCanReturn();
	// The bills' flight, one frame.
	void UpdateMoney();
	// The bundle's flight, one frame; hit: the hero it hit, or -1.
	void UpdateMoneyGroup(int hit);
	// Leaves the ion pickup where he stood.
	void DisplayIon();
	// The bundle in or out of play with him.
	void ActivateAttachedActor(bool on);

	const COfficeWorkTuning& Tuning() const { return m_tuning; }
	CWorm* GetTargetHero() const;
	int GetTarget() const { return m_target; }
	const CAttachActor* GetBundle() const { return m_bundle; }
	const AnimObject2D& GetBill(int i) const { return *m_bills[i]; }
	const zov::core::vector2df& GetBillVelocity(int i) const { return m_billV[i]; }
	int GetPickup() const { return m_pickup; }
	// His patrol: from start x - left to start x + right.
	float GetMoveLeft() const { return m_moveLeft; }
	float GetMoveRight() const { return m_moveRight; }
	float GetStartX() const { return m_startX; }

private:
	friend class COfficeWorkStateInit;
	friend class COfficeWorkStateShoot;
	friend class COfficeWorkStateHurt;

	// Faces right and walks at his speed that way, or left.
	void Walk(bool right);
	// Speed and fall stopped, the puff, the pickup, out of play.
	void Destroy();
	void ThrowBundle();
	void ShedBill();
	void BurstBills();
	void HideBundle();
	void ClearPickup();

	unsigned m_shootStart = 0;
	unsigned m_lastShed = 0;
	CAttachActor* m_bundle = nullptr;
	std::array<std::unique_ptr<AnimObject2D>, BILLS> m_bills;
	std::array<zov::core::vector2df, BILLS> m_billV{};
	int m_target = 0;
	int m_pickup = -1;
	float m_startX = 0.f;
	float m_startY = 0.f;
	float m_moveLeft = DEFAULT_RANGE;
	float m_moveRight = DEFAULT_RANGE;
	COfficeWorkTuning m_tuning;
};
