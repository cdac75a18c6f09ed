#pragma once
// A lava-world cat that pops up, throws a bomb and hides again. When the
// bomb has landed and gone off, sinkers rain from the top of the view in
// sweeps across it, alternately from the right and the left edge; each one
// hurts the heroes it falls on. The cat itself cannot be hurt, and it wakes
// only with the first hero near its place.
#include "AI/Framework/ActorCast.h"
#include "AI/Framework/CLevelActor.h"
#include "AI/Lava/CBombCatTuning.h"
#include "Game/LevelData/ActorClassIds.h"

#include <vector>

class CAttachActor;

class CBombCat final : public CLevelActor
{
public:
	static constexpr int CLASS_ID = actor_class::CBombCat;
	// The throw's frame on which the bomb leaves its paw.
	static constexpr int BOMB_FRAME = 8;
	// A rain is this many sweeps of every sinker it owns.
	static constexpr int SWEEPS = 6;
	// The first hero this near its place (px) wakes it.
	static constexpr float WAKE_RANGE = 200.f;
	static constexpr float GRAVITY = 2200.f;

	CBombCat();
	~CBombCat() override;

	static constexpr ActorCastRule kActorCast{RQ_MESSAGE_TAG_ANY_ENEMY, true};

	using CLevelActor::Init;
	bool Init() override;
	bool LoadRes() override;
	void Update(float ms) override;
	void Draw() override;
	bool HasCollision() override { return true; }
	void Activate() override;
	void InActivate() override;
	using CLevelActor::CheckActivate;
	using CLevelActor::CheckInActivate;
	bool CheckActivate(const zov::core::rect<float>& view) override;
	bool CheckInActivate(const zov::core::rect<float>& view) override;
	void RefreshLua() override;
	bool Release() override;

	// The bomb went off: the rain starts at the view's right edge.
	void SetBombed();

	const CBombCatTuning& Tuning() const { return m_tuning; }
	bool IsBombed() const { return m_bombed; }
	int GetDropped() const { return m_dropped; }
	// Sinkers of a full rain.
	int RainSize() const { return SWEEPS * static_cast<int>(m_sinkers.size()); }
	const CAttachActor* GetBomb() const { return m_bomb; }
	const std::vector<CAttachActor*>& GetSinkers() const { return m_sinkers; }

private:
	// Hidden long enough: up again with a new throw.
	void UpdateHiding(float ms);
	void UpdateRain(float ms);
	void DropSinker();
	// Into play with the physics world, once.
	static void Launch(CAttachActor* piece);
	static void Ground(CAttachActor* piece);

	CBombCatTuning m_tuning;
	CAttachActor* m_bomb = nullptr;
	std::vector<CAttachActor*> m_sinkers;
	float m_throwTimer = 0.f;
	float m_sinkerTimer = 0.f;
	float m_sweepX = 0.f;
	int m_sweepDir = -1;
	int m_dropped = 0;
	bool m_bombed = false;
};
