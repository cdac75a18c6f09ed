#pragma once
// The common part of the intestine's two unseen hazard spawners: three
// pooled pieces drawn from the spawner's own bank, dropped in turn from its
// place, hurting the heroes they touch, in the physics only while the
// spawner is awake. It wakes and sleeps by its own areas around the view,
// scaled from the framework's defaults.
#include "AI/Framework/CLevelActor.h"

#include <array>

class CAttachActor;

class CShitBallSpawner : public CLevelActor
{
public:
	static constexpr int PIECE_COUNT = 3;
	// Enemy attack kind of a touching piece.
	static constexpr int ATTACK_KIND = 21;

	~CShitBallSpawner() override;

	using CLevelActor::Init;
	bool Init() override;
	bool LoadRes() override;
	void Draw() override;
	bool HasCollision() override { return false; }
	void Activate() override;
	void InActivate() override;
	using CLevelActor::CheckActivate;
	bool CheckActivate(const zov::core::rect<float>& view) override;
	using CLevelActor::CheckInActivate;
	bool CheckInActivate(const zov::core::rect<float>& view) override;
	bool Release() override;

	// Its pieces in the physics and awake, or out of both.
	void ActivateBallsActors(bool on);
	static bool IsTwoActorsTouched(CActor& a, CActor& b);

	const std::array<CAttachActor*, PIECE_COUNT>& Pieces() const { return m_pieces; }
	unsigned DropTimer() const { return m_nTimer; }
	int NextIndex() const { return m_nNext; }

protected:
	// The pieces' ground answer, their bounce, the scale of the waking
	// area (left/right, top/bottom) and of the sleeping one.
	struct SpawnerShape
	{
		int pieceKind;
		float bounce;
		float wakeX, wakeY;
		float sleepX, sleepY;
	};
	explicit CShitBallSpawner(const SpawnerShape& shape);

	// Adds the frame time; true (and the timer back to 0) once it exceeds
	// the period.
	bool TickDrop(float ms, unsigned period);
	// The piece whose turn it is (the turn passes on), shown at the
	// spawner's place, falling from the speed and acceleration given.
	CAttachActor* DropNext(float vy, float ay);
	// Every main player the shown piece touches is hurt.
	void HurtHeroes(CAttachActor& piece);
	static void Hide(CAttachActor& piece);
	virtual CState* SpawnerState() = 0;

	std::array<CAttachActor*, PIECE_COUNT> m_pieces{};

private:
	SpawnerShape m_shape;
	unsigned m_nTimer = 0;
	int m_nNext = 0;
	bool m_bPiecesIn = false;
};
