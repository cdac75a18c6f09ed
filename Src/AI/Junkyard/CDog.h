#pragma once
// The junkyard dog: waits at its post, runs at a hero who comes near (never
// past its roaming range), hops so that touching it hurts, bites a hero who
// hangs from a ledge, throws health bonuses to the hero who strikes it and
// bursts into pieces when it dies.
#include "AI/Effects/CFlyingPieces.h"
#include "AI/Framework/ActorCast.h"
#include "AI/Framework/CLevelActor.h"
#include "AI/Junkyard/CDogTuning.h"
#include "Game/LevelData/ActorClassIds.h"

class CDog final : public CLevelActor
{
public:
	static constexpr int CLASS_ID = actor_class::CDog;
	static constexpr int BIG_PIECES = 4;
	static constexpr int SMALL_PIECES = 7;
	static constexpr int PIECES = BIG_PIECES + SMALL_PIECES;
	// A piece that falls below this y is done.
	static constexpr float PIECE_END_Y = 2500.f;
	static constexpr unsigned BITE_REST_MS = 2000;
	static constexpr int HP_BONUSES = 3;

	CDog();
	~CDog() override;

	static constexpr ActorCastRule kActorCast{RQ_MESSAGE_TAG_DOG};

	bool InitFromRecord(const ActorRecord& record) override;
	bool LoadRes() override;
	void Reset() override;
	void Update(float ms) override;
	void Draw() override;
	void Activate() override;
	using CLevelActor::CheckInActivate;
	bool CheckInActivate(float cx, float cy) override;
	bool HasCollision() override { return true; }
	void CheckCollision(b2Fixture* other, const b2ContactPoint* point) override;
	void RefreshLua() override;
	bool Release() override;

	float CalcDisWithHeroX(int hero);
	float CalcDisWithHeroY(int hero);
	bool IfTouchHero(int hero);
	bool IfOutOfRegion();
	// A hero is within hop reach, or hangs within its bite; the checks ask,
	// the states choose the target.
	bool IfChangeToHop();
	bool IfHopHurtHero(int hero);
	bool CanBiteHero();
	bool IfChangeToBite();
	bool IsAnyPieceVisible() const;
	const CDogTuning& Tuning() const { return m_Tuning; }
	// The hero the dog runs at and bites.
	int GetTargetHero() const { return m_nTargetHero; }
	// The game time of the dog's last bite and of the end of its last hurt.
	void SetLastBiteTime(unsigned ms) { m_nLastBiteTime = ms; }
	unsigned GetLastHurtTime() const { return m_nLastHurtTime; }
	// The health bonuses it still has to throw.
	int GetHPBonusLeft() const { return m_nHPBonusLeft; }

private:
	friend class CDogInit;
	friend class CDogWaiting;
	friend class CDogRunning;
	friend class CDogHopping;
	friend class CDogBiting;
	friend class CDogHurt;
	friend class CDogToDie;

	// The target becomes the nearest hero (nearer than 500) within hop reach,
	// or hanging within bite reach; it stays when there is none.
	void ChooseHopTarget() { FindHopTarget(m_nTargetHero); }
	void ChooseBiteTarget() { FindBiteTarget(m_nTargetHero); }
	// Whether there is such a hero; `target` becomes the nearest one.
	bool FindHopTarget(int& target);
	bool FindBiteTarget(int& target);
	// Contact damage to every hero the dog touches.
	void HurtTouchedHeroes();
	// The bonuses a hit earns the attacker.
	void GiveHPBonuses(CActor* attacker);
	void StartBurst();
	// Moves the visible pieces; false when none moved.
	bool MovePieces(float ms);

	CFlyingPieces m_pieces;
	unsigned m_nLastBiteTime = 0;
	unsigned m_nLastHurtTime = 0;
	float m_fHomeX = 0.f;
	float m_fHomeY = 0.f;
	short m_nLeftEnd = 0;
	short m_nRightEnd = 0;
	int m_nHPBonusLeft = HP_BONUSES;
	int m_nTargetHero = 0;
	CDogTuning m_Tuning;
};
