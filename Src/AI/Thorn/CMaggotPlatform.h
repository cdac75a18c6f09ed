#pragma once
// One segment of the giant maggot's body the hero rides. The segments of a
// level form a chain (each names the one it follows and the one behind it)
// that crawls left ever faster, waving up and down from the leftmost one; a
// segment leaving the screen on the left comes back behind the one it
// follows, later ones in runs of normal and thorny. Running, they keep their
// camera locks on; when the maggot dies they fall away.
#include "AI/Framework/ActorCast.h"
#include "AI/Framework/CLevelActor.h"
#include "AI/Thorn/CMaggotPlatformTuning.h"
#include "Game/LevelData/MaggotSegmentRecord.h"

#include <box2d/box2d.h>

#include <array>

class CMaggotPlatform final : public CLevelActor
{
public:
	static constexpr int CLASS_ID = MaggotSegmentRecord::CLASS_ID;
	static constexpr int WORD_PREVIOUS = MaggotSegmentRecord::WORD_PREVIOUS;
	static constexpr int WORD_BACK = MaggotSegmentRecord::WORD_BACK;
	// A thorny segment's ground value (it hurts).
	static constexpr short THORNY_VALUE = 10;
	static constexpr ActorCastRule kActorCast{RQ_MESSAGE_TAG_MAGGOT_PLATFORM};

	// What the whole chain shares: its running time (ms, counted by the
	// head), the head (the smallest start x) and the pattern's counts.
	struct Chain
	{
		unsigned interval = 0;
		float headX = 0.f;
		int headId = -1;
		int normalLeft = 0;
		int thornLeft = 0;
	};
	static Chain& Shared();

	CMaggotPlatform();
	// The chain's shared values go with the level's segments.
	~CMaggotPlatform() override;

	bool InitFromRecord(const ActorRecord& record) override;
	void Reset() override;
	void Update(float ms) override;
	bool HasCollision() override { return true; }
	void Activate() override;
	void InActivate() override;
	using CLevelActor::CheckActivate;
	using CLevelActor::CheckInActivate;
	bool CheckActivate(const zov::core::rect<float>& view) override;
	bool CheckInActivate(const zov::core::rect<float>& view) override;
	void CreatePhysics(b2World* world) override;
	void RefreshLua() override;
	bool Release() override;

	// Not started yet, broken off the chain, or gone after its death.
	bool IsBlocked() const { return m_blocked; }
	void Block() { m_blocked = true; }
	bool IsThorny() const { return m_thorny; }
	bool IsHead() const { return m_vStartPos.X == Shared().headX; }
	CMaggotPlatform* Previous() const { return m_prev; }
	CMaggotPlatform* Back() const { return m_back; }
	const CMaggotPlatformTuning& Tuning() const { return m_tuning; }
	// The band's speed (px/s, to the left) for the chain's running time.
	float Speed() const;
	// Normal or thorny for the next returning segment, by the pattern.
	bool NextIsThorny();
	void ActivateCameraLock();
	void DestroyCameraLock();
	// Dead and out of the deactivation area: hidden and blocked for good.
	bool CheckOffScreen();
	// The body's five corners (clockwise on screen) from the box: three box
	// widths wide, the top left corner cut off.
	static std::array<b2Vec2, 5> BodyCorners(const zov::core::rect<int>& box);

private:
	// Its box at its start height meets the view's band widened by the
	// activation margins.
	bool InViewBand(const zov::core::rect<float>& view);
	// Finds the segments it follows and leads; false (logged) when one is missing.
	bool FindNeighbours();

	CMaggotPlatformTuning m_tuning;
	CMaggotPlatform* m_prev = nullptr;
	CMaggotPlatform* m_back = nullptr;
	int m_prevId = -1;
	int m_backId = -1;
	bool m_blocked = true;
	bool m_seen = false;
	bool m_recycle = false;
	bool m_placed = false;
	bool m_thorny = false;
};
