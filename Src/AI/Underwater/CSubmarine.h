#pragma once
// The glass submarine: the heroes jump in and, once every hero still in the
// game is aboard, the first rider steers it under water. Its air runs down
// on the HUD and refills at bubble valves; strikes on the ground crack it,
// each crack sparing it a moment; out of air or hit points it crashes, its
// crew dies in it and the level restarts.
// An exit area lets the crew off, and it is not boarded again until a reset.
#include "AI/Framework/ActorCast.h"
#include "AI/Framework/CLevelActor.h"
#include "AI/Framework/MessagePool.h"
#include "AI/Hero/CWormVehicle.h"
#include "AI/Underwater/BubblePuffer.h"
#include "AI/Underwater/CSubmarineTuning.h"
#include "Common/Input/KeySnapshot.h"
#include "Game/IOxygenTimer.h"
#include "Game/LevelData/ActorClassIds.h"

#include <array>
#include <memory>
#include <optional>

class CSubmarine final : public CLevelActor, public CWormVehicle, public IOxygenTimer
{
public:
	static constexpr int CLASS_ID = actor_class::CSubmarine;
	static constexpr int MAX_HP = 100;
	static constexpr int MAX_RIDERS = 4;
	static constexpr float SONAR_INTERVAL_MS = 4000.f;
	// Kinds of its messages to a valve.
	static constexpr int kDock = 1;
	static constexpr int kChargeDone = 2;
	// The leave message's param: the air ran out, the hull broke.
	static constexpr int kLostAir = 2;
	static constexpr int kLostHull = 3;

	CSubmarine();
	~CSubmarine() override;

	static constexpr ActorCastRule kActorCast{RQ_MESSAGE_TAG_SUBMARINE};

	bool LoadRes() override;
	void Reset() override;
	void Update(float ms) override;
	void Draw() override;
	void Activate() override;
	using CLevelActor::CheckInActivate;
	bool CheckInActivate(float cx, float cy) override;
	bool HasCollision() override { return true; }
	void InitActorColBox() override;
	void CheckCollision(b2Fixture* other, const b2ContactPoint* point) override;
	void ReceiveMsg(RQ_MESSAGE_PACK& msg) override { m_pool.ReceiveMsg(msg); }
	void RefreshLua() override;
	bool Release() override;

	bool IsAvailable() const override { return !m_bTaken; }
	int GetRemainingTimeMs() const override { return static_cast<int>(m_fAirMs); }
	// The air in whole seconds, rounded up.
	int GetRemainingTimeInt() const;
	float GetAirMs() const { return m_fAirMs; }
	void SetAirMs(float ms) { m_fAirMs = ms; }
	float GetEngineAngle() const { return m_fEngineAngle; }
	bool IsEngineFlame() const { return m_bFlame; }
	int GetEngineAnim() const;
	// The left (0) or right (1) jet, as it is drawn.
	AnimObject2D* GetEngineJet(int side) const
	{
		return side == 0 ? m_pEngineLeft.get() : m_pEngineRight.get();
	}
	CActor* GetDockedValve() const { return m_pValve; }
	// Time since the last sonar ping.
	float GetSonarMs() const { return m_fSonarMs; }
	// What is left of the spared moment after a crack.
	float GetStrikeGraceMs() const { return m_fStrikeGraceMs; }
	const CSubmarineTuning& Tuning() const { return m_Tuning; }

	// Riders fill the slots from the front; a hero who is no longer aboard
	// (he died, or rides something else) leaves his slot.
	int GetTargetWormCount() const;
	bool IsWormGetIn(const CActor* hero) const;
	// Every hero still in the game is aboard, and there is one at least.
	bool IsAllWormGetIn() const;
	CWorm* GetRider(int slot) const { return m_riders[static_cast<std::size_t>(slot)]; }

	// A vehicle-exit area told it so this frame.
	bool HasReachedExit();
	static float Length(const zov::core::vector2df& v);
	// The sound of a strike whose change of speed is delta; null below the
	// damaging change.
	static const char* StrikeSound(float delta, const CSubmarineTuning& tuning);

private:
	friend class CSubmarineInit;
	friend class CSubmarineWait;
	friend class CSubmarineMove;
	friend class CSubmarineDead;

	// The slot the hero took (slot < 0: the first free one), -1 when full.
	int SetTargetWorm(CWorm* hero, int slot);
	void ResetTargetWorm() { m_riders.fill(nullptr); }
	// Drops riders whose vehicle is not this submarine any more.
	void KeepBoardedRiders();
	void SendMessageToAllWorms(int kind, int param);
	void ReleaseAllWorms(int param);
	void AdjustWormPosition();
	// The keys the first rider holds; none without a rider.
	std::optional<KeySnapshot> RiderKeys() const;

	void SetEngineAngle(float degrees);
	void ResetEngine(bool resetAngle);
	bool LoadEngine();
	void UpdateEngine(float ms);
	void UpdateBubbleEffect(float ms);
	// The hull's picture follows the damage: intact at full hit points.
	void ShowDamage();
	// The camera, pad and HUD of a voyage.
	void StartVoyage();
	void EndVoyage(bool released);
	// A valve's offer, taken when it is free: docks on its charge point.
	void TryDock();
	// Charges at the docked valve; false when none is docked.
	bool Charge(float ms);
	// Keeps the hull inside the camera's view, turning back speed towards its edges.
	void KeepOnScreen();
	// What a Move frame does after the keys: move by the new acceleration,
	// hold its place, or (adrift at rest) leave crew and camera as they are.
	enum class Course
	{
		Move,
		Hold,
		Still,
	};
	// The turn, thrust and drag of a Move frame from the first rider's keys.
	Course Steer(float ms, float startAngle);
	// The crew at its places, the camera leading the hull.
	void FollowWithCrewAndCamera();

	std::unique_ptr<AnimObject2D> m_pEngineLeft;
	std::unique_ptr<AnimObject2D> m_pEngineRight;
	CMessagePool m_pool;
	std::array<CWorm*, MAX_RIDERS> m_riders{};
	CActor* m_pValve = nullptr;
	float m_fEngineAngle = 0.f;
	BubblePuffer m_bubbles;
	float m_fSonarMs = 0.f;
	float m_fStrikeGraceMs = 0.f;
	float m_fAirMs = 0.f;
	bool m_bFlame = false;
	bool m_bTaken = false;
	CSubmarineTuning m_Tuning;
};
