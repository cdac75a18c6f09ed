#pragma once
// What the level's actor factory builds until the actor classes exist: an
// actor that keeps its record, stands at the record's place and depth, shows
// frame 0 of its class's sprite bank and becomes active near the camera. The
// actor framework's classes replace it.
#include "AI/Framework/Actor.h"
#include "Game/LevelFiles/ActorRecord.h"
#include "Utility/AnimObject2D.h"

#include <cstdint>
#include <vector>

class CPlaceholderActor : public CActor
{
public:
	CPlaceholderActor() = default;

	using CActor::Init;
	using CActor::Update;

	// Place, depth and flags from the record.
	virtual bool Init(const ActorRecord& record);
	bool Init(const short* record) override;
	// The bank of the class's sprite row; false when the class has none or it
	// cannot be loaded.
	bool LoadRes() override;
	void Update(float ms) override;
	void Update() override { Update(static_cast<float>(GetFrameTime())); }
	void Draw() override;
	// Back to the record's place, inactive.
	void Reset() override;

	void Activate() override { m_bActive = true; }
	void InActivate() override
	{
		m_bActive = false;
		m_outsideSinceInactive = false;
	}
	bool IsActive() const { return m_bActive; }
	void Remove() { m_removed = true; }
	bool IsRemoved() const { return m_removed; }
	// The collision box from the shown frame's bounds.
	void InitActorColBox() override;
	bool HasCollision() override { return m_hasCollision; }
	void SetHasCollision(bool on) { m_hasCollision = on; }

	// Active once its box meets the view widened by 100 after it was seen
	// outside that area; inactive when its box leaves the view widened by 200
	// or it was removed.
	virtual bool CheckActivate(const zov::core::rect<float>& view);
	virtual bool CheckInActivate(const zov::core::rect<float>& view);
	// The same around the camera centre (cx, cy) with the level's view size.
	bool CheckActivate(float cx, float cy) override { return CheckActivate(ViewAround(cx, cy)); }
	bool CheckInActivate(float cx, float cy) override { return CheckInActivate(ViewAround(cx, cy)); }

	int GetClassId() const { return m_Params[ActorRecord::CLASS_ID]; }
	int GetId() const { return m_Params[ActorRecord::ID]; }
	uint16_t GetSysFlags() const { return static_cast<uint16_t>(m_Params[ActorRecord::EX_FLAGS]); }
	float GetDepth() const { return m_fPosZ; }
	// Word 16; a negative value counts as 0.
	int GetKillScore() const;
	zov::core::vector2df GetHomePoint() const { return m_home; }
	void SetHomePoint(const zov::core::vector2df& p) { m_home = p; }
	AnimObject2D& GetSprite() { return m_sprite; }

protected:
	static zov::core::rect<float> ViewAround(float cx, float cy);

	AnimObject2D m_sprite;
	zov::core::vector2df m_home;
	bool m_removed = false;
	bool m_hasCollision = false;
	bool m_outsideSinceInactive = true;
};
