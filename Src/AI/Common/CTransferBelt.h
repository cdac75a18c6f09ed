#pragma once
// A moving walkway (class 74): a flat belt carrying what stands on it
// sideways, or a moving stair carrying it diagonally that can be stopped and
// started. A conveyor scene node draws it; it acts on others only through its
// sensor shapes, whose record carries the transfer speed. It has no state.
#include "AI/Framework/CLevelActor.h"
#include "Game/LevelData/ActorClassIds.h"
#include "core/rect.h"

#include <box2d/box2d.h>
#include <vector>

class CConveyBeltSceneNode;

class CTransferBelt final : public CLevelActor
{
public:
	static constexpr int CLASS_ID = actor_class::CTransferBelt;
	enum E_STAIR_STATE
	{
		STAIR_RUNNING = 0,
		STAIR_STOPPED = 1,
	};
	static constexpr int kWordType = 23;
	static constexpr int kWordLength = 24;
	static constexpr int kWordSpeed = 25;
	static constexpr float kDefaultSpeed = 150.f;

	CTransferBelt();
	~CTransferBelt() override;

	using CLevelActor::CheckActivate;
	using CLevelActor::CheckInActivate;
	using CLevelActor::Init;
	bool Init() override;
	// False, logged, when the bank lacks the texture or gives a zero size.
	bool InitFromRecord(const ActorRecord& record) override;
	// The bank is loaded by the record's read, which needs it.
	bool LoadRes() override { return m_pBeltNode != nullptr; }
	void Draw() override;
	void ActivateByTrigger() override { SetStairState(STAIR_RUNNING); }
	bool HasCollision() override { return true; }
	bool CheckActivate(float cx, float cy) override;
	bool CheckInActivate(float cx, float cy) override;
	void CreatePhysics(b2World* world) override;
	zov::core::vector2df GetPhysicsPos() override
	{
		return {m_rcArea.UpperLeftCorner.X, m_rcArea.UpperLeftCorner.Y};
	}
	bool Release() override;

	void SetStairState(E_STAIR_STATE state);
	E_STAIR_STATE GetStairState() const { return m_eStairState; }
	zov::core::vector2df GetTransferVelocity() const;
	bool IsStair() const { return m_bStair; }
	float GetSpeed() const { return m_fSpeed; }
	const zov::core::rect<float>& GetArea() const { return m_rcArea; }
	CConveyBeltSceneNode* GetNode() const { return m_pBeltNode; }
	// The polygons CreatePhysics adds, relative to the area's top-left corner.
	struct Polygon
	{
		std::vector<b2Vec2> points;
		unsigned short category = 0;
		bool withRecord = false;
	};
	std::vector<Polygon> BuildPolygons() const;

private:
	// The area with whole coordinates, for the activation tests.
	zov::core::rect<int> AreaBox() const;

	CConveyBeltSceneNode* m_pBeltNode = nullptr;
	float m_fSpeed = kDefaultSpeed;
	bool m_bStair = true;
	float m_fSlope = 0.f;
	zov::core::rect<float> m_rcArea;
	int m_nBeltType = 1;
	E_STAIR_STATE m_eStairState = STAIR_STOPPED;
	float m_fSegment = 0.f;
	// The fast slide-down record of a stopped stair's second polygon.
	ShapeProperties m_SlideProperties;
};
