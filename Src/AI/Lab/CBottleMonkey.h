#pragma once
// A laboratory monkey that runs along the level's walking lines and pelts the
// nearest hero with bottles. It stands and throws while the hero is near or
// its line has ended, chases a hero who moved away, recoils when hit and,
// once its hit points run out or a recoil reaches its line's end, runs off
// and leaves the level for good. Its bottles come from the attach-actor pool.
#include "AI/Framework/ActorCast.h"
#include "AI/Framework/CLevelActor.h"
#include "AI/Lab/CAttachClones.h"
#include "AI/Lab/CBottleMonkeyTuning.h"
#include "Game/LevelData/ActorClassIds.h"

class CBottleMonkey final : public CLevelActor
{
public:
	static constexpr int CLASS_ID = actor_class::CBottleMonkey;
	static constexpr float BOTTLE_V_X = 500.f;
	static constexpr float BOTTLE_V_Y = 0.f;
	static constexpr float BOTTLE_GRAVITY = 2200.f;
	// The bottle leaves its hand, this far above its feet.
	static constexpr float HAND_HEIGHT = 90.f;
	static constexpr float BOTTLE_DAMAGE = 5.f;
	static constexpr int BOTTLE_RECORD_KIND = 2;

	// Where its line ran out: none, while moving left, while moving right.
	enum LINE_END
	{
		LINE_END_NONE = 0,
		LINE_END_LEFT = 1,
		LINE_END_RIGHT = 2,
	};

	CBottleMonkey();
	~CBottleMonkey() override;

	static constexpr ActorCastRule kActorCast{RQ_MESSAGE_TAG_NONE, true};

	using CLevelActor::Init;
	bool Init() override;
	bool LoadRes() override;
	void Update(float ms) override;
	void Draw() override;
	bool HasCollision() override { return true; }
	void Activate() override;
	void InActivate() override;
	using CLevelActor::CheckInActivate;
	bool CheckInActivate(float cx, float cy) override;
	void RefreshLua() override;
	bool Release() override;

	// A bottle from its hand, flying the way it faces.
	void ThrowBottle();
	// A step along its line at its speed; at the line's end it marks the side.
	void MoveAlongLine();
	void FaceTarget();

	const CBottleMonkeyTuning& Tuning() const { return m_Tuning; }
	const std::vector<CAttachActor*>& Bottles() const { return m_bottles.Clones(); }
	int LineEnd() const { return m_nLineEnd; }
	void SetLineEnd(int end) { m_nLineEnd = end; }
	int ThrowTimer() const { return m_nThrowTimer; }
	void SetThrowTimer(int ms) { m_nThrowTimer = ms; }

private:
	CAttachClones m_bottles;
	int m_nLineEnd = LINE_END_NONE;
	int m_nThrowTimer = 0;
	CBottleMonkeyTuning m_Tuning;
};
