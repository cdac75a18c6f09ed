#pragma once
// The meteor shower of the puppy escort: an unseen controller that a boss
// trigger wakes. For a while it rains stones of three sizes from a 45° line
// up and right of the view down to the left, ever denser, the mix of sizes
// following three sine-shaped waves. Little stones only bounce, middle and
// big ones hurt the hero they touch, big ones break where they land, and a
// gun shot breaks a stone that has hit nothing yet. Time up and the last
// stone gone, it dies and leaves the level.
#include "AI/Framework/ActorCast.h"
#include "AI/Framework/CLevelActor.h"
#include "AI/Puppy/CMeteorTuning.h"
#include "Game/LevelData/ActorClassIds.h"

#include <array>

class CAttachActor;

class CMeteor final : public CLevelActor
{
public:
	static constexpr int CLASS_ID = actor_class::CMeteor;
	static constexpr int MAX_STONE = 20;
	// A start point is one of RAND_COUNT + 1 points along the line.
	static constexpr int RAND_COUNT = 20;
	static constexpr float HEIGHT_RECTIFICATION_Y = -200.f;
	static constexpr float LINE_ANGLE = 45.f;
	// Attach kinds: bounce once (little and middle), stop on the floor (big).
	static constexpr int KIND_BOUNCE = 3;
	static constexpr int KIND_STOP = 2;
	static constexpr float BOUNCE_FACTOR = 0.2f;
	// The level's attack rows of a middle and a big stone.
	static constexpr int ATTACK_ROCK_MEDIUM = 33;
	static constexpr int ATTACK_ROCK_BIG = 34;
	// Of the landed middle and big stones, every this many plays the bonk.
	static constexpr int BONK_EVERY = 5;

	enum class Size
	{
		Little,
		Middle,
		Big
	};
	// A stone size's share of the draw, 0 to 100, at e ms into the shower.
	struct Weights
	{
		int little = 0;
		int middle = 0;
		int big = 0;
	};

	CMeteor();
	~CMeteor() override;

	static constexpr ActorCastRule kActorCast{RQ_MESSAGE_TAG_METEOR};

	bool LoadRes() override;
	bool Release() override;
	void Update(float ms) override;
	void Draw() override;
	bool IsAutoAimingTarget(int) override { return false; }
	void Activate() override;
	void InActivate() override;
	using CLevelActor::CheckActivate;
	using CLevelActor::CheckInActivate;
	bool CheckActivate(float, float) override { return false; }
	bool CheckInActivate(float, float) override { return m_bActive && IsDead(); }
	void RefreshLua() override;

	// Integer part of 100 sin(pi t / period) within [0, period], else 0 (a
	// period of 0 or less weighs 0).
	static int Wave(float t, float period);
	static Weights WeightsAt(const CMeteorTuning& tuning, float elapsed);

	CAttachActor* Stone(int i) const { return m_stones[std::size_t(i)]; }
	bool IsInFlight(int i) const { return m_inFlight[std::size_t(i)]; }
	int InFlightCount() const;
	float GetTimeLeft() const { return m_fTimeLeft; }
	float GetInterval() const { return m_fInterval; }
	float GetElapsed() const { return m_fElapsed; }
	zov::core::vector2df GetSpawnPoint() const { return m_spawn; }
	const CMeteorTuning& Tuning() const { return m_Tuning; }

private:
	void ActivateAttchedActor(bool on);
	void LaunchDueStone();
	void LoadAttackActorState(CAttachActor* stone, bool aimable);
	void ReleaseAttackActorState(int i);
	// One stone's step of the update; true while it is still in play.
	bool UpdateStone(int i, int& landings);
	// A middle or big stone hurts every hero it touches; true when it did.
	bool HurtTouchedHeroes(CAttachActor* stone);
	zov::core::vector2df NextStartPoint() const;

	std::array<CAttachActor*, MAX_STONE> m_stones{};
	std::array<bool, MAX_STONE> m_inFlight{};
	std::array<bool, MAX_STONE> m_hasHit{};
	float m_fTimeLeft = 0.f;
	float m_fInterval = 0.f;
	float m_fCountdown = 0.f;
	float m_fLineLength = 0.f;
	float m_fElapsed = 0.f;
	zov::core::vector2df m_spawn;
	CMeteorTuning m_Tuning;
};
