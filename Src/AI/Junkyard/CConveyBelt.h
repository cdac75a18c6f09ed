#pragma once
// The junkyard's big conveyor belt: a rolling band drawn by a belt node that
// drops pieces of junk at the pace it rolls. The junk rides down the band,
// hurting the heroes it touches, falls off its lower edge and is recycled
// once out of sight. The belt itself has no body and blocks nothing.
#include "3D/CConveyBeltSceneNode.h"
#include "AI/Framework/CLevelActor.h"
#include "AI/Junkyard/CConveyBeltTuning.h"
#include "Game/LevelData/ActorClassIds.h"

#include <list>
#include <vector>

class CAttachActor;

class CConveyBelt final : public CLevelActor
{
public:
	static constexpr int CLASS_ID = actor_class::CConveyBelt;
	// Fallbacks for tuning that would stall or flood the drops.
	static constexpr float FALLBACK_ROLL_SPEED = 100.f;
	static constexpr int FALLBACK_SLICE_HEIGHT = 32;
	static constexpr unsigned MIN_INTERVAL_MS = 16;
	static constexpr int DAMAGE_KIND = 14;
	// The fall of the junk off the band.
	static constexpr float JUNK_GRAVITY = 2200.f;

	CConveyBelt();
	~CConveyBelt() override;

	using CLevelActor::Init;
	bool Init() override;
	bool InitFromRecord(const ActorRecord& record) override;
	bool LoadRes() override { return true; }
	void Update(float ms) override;
	void Draw() override;
	bool HasCollision() override { return false; }
	using CLevelActor::CheckActivate;
	using CLevelActor::CheckInActivate;
	bool CheckActivate(float cx, float cy) override;
	bool CheckInActivate(float cx, float cy) override;
	bool Release() override;

	// The description, node place and roll speed from the belt's tuning.
	using CLevelActor::RefreshLua;
	void RefreshLua(BeltProperty_t& property);
	const zov::core::rect<float>& GetAABBBox() const { return m_AABB; }
	float GetBeltCylinderRadio() const { return m_Property.cylinderRadius; }
	// The band's top edge, where pieces are dropped.
	void GetRange(float& left, float& right) const;
	CAttachActor* GetAttachActor();
	void PutAttachActorToPool(CAttachActor* piece);
	void UpdateActiveActorList();
	// Time between two drops in ms.
	unsigned GetSpawnInterval() const;
	float GetRollSpeed() const { return m_fRollSpeed; }
	const std::list<CAttachActor*>& GetActiveStuff() const { return m_ActiveStuff; }
	CConveyBeltSceneNode* GetNode() const { return m_Nodes.empty() ? nullptr : m_Nodes.front(); }
	const CConveyBeltTuning& Tuning() const { return m_Tuning; }
	// Replaces the tuning read at load, for runs that pace the drops themselves.
	void SetTuning(const CConveyBeltTuning& tuning) { m_Tuning = tuning; }

private:
	void DropPiece();

	CConveyBeltTuning m_Tuning;
	CAttachActor* m_pStuffTemplate = nullptr;
	std::vector<CAttachActor*> m_RemoveList;
	std::list<CAttachActor*> m_ActiveStuff;
	std::vector<CAttachActor*> m_StuffPool;
	std::vector<CConveyBeltSceneNode*> m_Nodes;
	unsigned m_nSpawnTime = 10000;
	float m_fRollSpeed = FALLBACK_ROLL_SPEED;
	zov::core::rect<float> m_AABB;
	zov::core::vector3df m_vNodePos;
	BeltProperty_t m_Property;
};
