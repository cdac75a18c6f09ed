#pragma once
// A carnivorous plant of the puppy escort: it bites heroes who touch it, a
// weapon hit stuns it for a while (it cannot be killed), and it swallows the
// puppy that walks into it: two chews, five splinters spat out, and the puppy
// comes out as the monster. Spent after that until the level is reset.
#include "AI/Effects/CFlyingPieces.h"
#include "AI/Framework/ActorCast.h"
#include "AI/Framework/CLevelActor.h"
#include "AI/Framework/MessagePool.h"
#include "AI/Puppy/CPlantTuning.h"
#include "AI/Puppy/IDovoHolder.h"
#include "Game/LevelData/ActorClassIds.h"

class CPlant final : public CLevelActor, public IDovoHolder
{
public:
	static constexpr int CLASS_ID = actor_class::CPlant;
	static constexpr int SPLINTERS = 5;
	// The level's attack row of its bite.
	static constexpr int ATTACK_PLANT = 32;
	// A spat plant shows itself spent this long after the splinters fly.
	static constexpr float SPLINTER_TIME = 200.f;
	// Splinters vanish at this level y.
	static constexpr float SPLINTER_END_Y = 1000.f;
	// It wakes while the puppy is this close to its start.
	static constexpr float DOVO_NEAR = 100.f;

	CPlant();

	static constexpr ActorCastRule kActorCast{RQ_MESSAGE_TAG_PLANT};

	bool LoadRes() override;
	bool Release() override;
	void Reset() override;
	void Update(float ms) override;
	void Draw() override;
	bool IsAutoAimingTarget(int mode) override;
	void Activate() override;
	using CLevelActor::CheckActivate;
	using CLevelActor::CheckInActivate;
	bool CheckActivate(float cx, float cy) override;
	bool CheckInActivate(float cx, float cy) override;
	void ReceiveMsg(RQ_MESSAGE_PACK& msg) override { m_pool.ReceiveMsg(msg); }
	void RefreshLua() override;

	// The puppy comes out as the plant spits or is spent.
	bool LetsDovoGo() const override;
	bool IsSpent() const { return m_bSpent; }
	int GetChewCount() const { return m_nChewCount; }
	float GetStunTime() const { return m_fStunTime; }
	const AnimObject2D* Splinter(int i) const { return m_splinters.Piece(i); }
	const CPlantTuning& Tuning() const { return m_Tuning; }

private:
	friend class CPlantInit;
	friend class CPlantAttack;
	friend class CPlantHurt;
	friend class CPlantBind;
	friend struct PlantChecks;

	bool IsCollisionWithActor(CActor* other);
	// The first touching hero, in index order, is bitten.
	bool IsAttackHero();
	// The level's puppy touching it is told it is swallowed.
	void IsBindDovo();
	// The puppy answered the swallow.
	bool HasBindDovo();
	bool IsDovoNear() const;
	void ThrowSplinters();
	// Moves the flying splinters by dt seconds; spent once all are gone.
	void MoveSplinters(float ms);

	CMessagePool m_pool;
	CFlyingPieces m_splinters;
	int m_nChewCount = 0;
	float m_fStartX = 0.f;
	float m_fStunTime = 0.f;
	float m_fSplinterTime = 0.f;
	bool m_bSpent = false;
	CPlantTuning m_Tuning;
};
