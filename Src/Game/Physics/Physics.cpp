#include "Game/Physics/Physics.h"

#include "AI/Framework/Actor.h"
#include "Common/CFileStream.h"
#include "Common/ErrorLog.h"
#include "Game/CCurrentLevel.h"
#include "Game/Editor/EditorMarkBatch.h"
#include "Game/Physics/Box2DAdapter.h"
#include "Game/Physics/LinePhysics.h"
#include "Game/StateServices.h"
#include "LevelData/GroundPolygonCheck.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace
{
constexpr float kWorldExtent = 1000000.f;
constexpr int kIterations = 10;

zov::video::SColor CategoryColour(int category)
{
	switch (category)
	{
	case GroundKind::Ground:
		return {255, 255, 255, 0};
	case GroundKind::Tyre:
		return {255, 121, 0, 0};
	case GroundKind::Slide:
		return {255, 0, 111, 111};
	case GroundKind::Solid:
		return {255, 244, 44, 222};
	case GroundKind::SlideDown:
		return {255, 12, 127, 247};
	case GroundKind::Hurt:
		return {255, 10, 10, 200};
	case GroundKind::Cover:
		return {255, 10, 255, 255};
	case GroundKind::SlideDownFast:
		return {255, 127, 127, 247};
	case GroundKind::InvisibleWall:
		return {255, 0, 255, 0};
	case GroundKind::Roller:
		return {255, 0, 0, 100};
	default:
		return {255, 255, 255, 255};
	}
}

zov::core::vector2df Unpack(std::uint32_t packed)
{
	return {static_cast<float>(packed >> 16), static_cast<float>(packed & 0xFFFF)};
}
} // namespace

Physics::Physics()
{
	ResetPropertiesBuffer();
}

Physics::~Physics()
{
	Destroy();
}

CLinePhysics* Physics::Lines() const
{
	return CCurrentLevel::GetCurLinePhysics();
}

int Physics::Create(const char* fileName)
{
	if (m_pWorld)
		Destroy();
	b2AABB box;
	box.lowerBound.Set(-kWorldExtent, -kWorldExtent);
	box.upperBound.Set(kWorldExtent, kWorldExtent);
	m_pWorld = box2d_adapter::CreateWorld(box, b2Vec2(0.f, 0.f), false);
	m_pWorld->SetDebugDraw(&m_debugDraw);
	if (!m_pGroundBody)
		CreateGroundBody();
	m_mapName = std::filesystem::path(fileName ? fileName : "").stem().string();
	if (!ReadMap(fileName, PhysicsMap::Reader::Level))
	{
		Destroy();
		return 0;
	}
	return 1;
}

void Physics::Destroy()
{
	m_pGroundBody = nullptr;
	delete m_pWorld;
	m_pWorld = nullptr;
	m_pendingRemovals.clear();
	m_editorMode = 0;
	// A selection and the recorded outlines belong to this world only.
	m_selectedPolygon = m_selectedVertex = m_selectedLine = m_selectedPoint = -1;
	m_newPolygonCount = 0;
	g_totlePolygonCount = 0;
	ResetPropertiesBuffer();
	if (CLinePhysics* lines = Lines())
		lines->Release();
}

void Physics::CreateGroundBody()
{
	if (!m_pWorld)
		return;
	b2BodyDef bd;
	m_pGroundBody = m_pWorld->CreateBody(&bd);
	ResetPropertiesBuffer();
}

void Physics::DeleteMyWorld()
{
	if (!m_pWorld)
		return;
	if (m_pGroundBody)
		m_pWorld->DestroyBody(m_pGroundBody);
	m_pGroundBody = nullptr;
	CreateGroundBody();
	m_editorMode = 0;
	if (CLinePhysics* lines = Lines())
		lines->releaseLines();
}

void Physics::Update()
{
	if (!m_pWorld)
		return;
	const int intervalMs = state_services::IntervalMs();

	struct Placement
	{
		b2Body* body;
		b2Vec2 position;
		float angle;
	};
	std::vector<Placement> placed;
	for (b2Body* body = m_pWorld->GetBodyList(); body; body = body->GetNext())
	{
		auto* actor = static_cast<CActor*>(box2d_adapter::GetUserData(body));
		if (!actor)
			continue;
		const zov::core::vector2df p = actor->GetPhysicsPos();
		placed.push_back({body, b2Vec2(p.X, p.Y), actor->m_fAngle});
		box2d_adapter::SetXForm(body, placed.back().position, placed.back().angle);
	}

	g_totlePolygonCount = 0;
	g_vaildCallBack = true;
	m_pWorld->Step(static_cast<float>(intervalMs / 1000.0), kIterations, kIterations);
	// The solver may have pushed solid actor shapes apart: the actors decide
	// where their bodies stand, so contacts are measured where they were put.
	for (const Placement& p : placed)
	{
		box2d_adapter::SetXForm(p.body, p.position, p.angle);
		p.body->SetLinearVelocity(b2Vec2(0.f, 0.f));
		p.body->SetAngularVelocity(0.f);
	}
	m_pWorld->DebugDraw();

	m_points.clear();
	box2d_adapter::CollectPenetratingPoints(m_pWorld, m_points);
	m_dispatching = true;
	for (const b2ContactPoint& point : m_points)
		m_contactListener.Add(&point);
	m_dispatching = false;
	m_points.clear();
	FinishRemovals();
}

void Physics::AddActor(CActor* actor)
{
	if (m_pWorld && actor)
		actor->CreatePhysics(m_pWorld);
}

void Physics::RemoveActor(CActor* actor)
{
	if (!m_pWorld || !actor)
		return;
	if (m_dispatching)
	{
		if (std::find(m_pendingRemovals.begin(), m_pendingRemovals.end(), actor) == m_pendingRemovals.end())
			m_pendingRemovals.push_back(actor);
		return;
	}
	actor->DestroyPhysics(m_pWorld);
}

void Physics::FinishRemovals()
{
	std::vector<CActor*> removals;
	removals.swap(m_pendingRemovals);
	for (CActor* actor : removals)
		RemoveActor(actor);
}

void Physics::ResetPropertiesBuffer()
{
	std::fill(std::begin(m_propertyInUse), std::end(m_propertyInUse), std::uint8_t{0});
	for (std::vector<std::int16_t>& words : m_recordWords)
		words.clear();
	m_lastProperty = 0;
}

ShapeProperties* Physics::AllocShapeProperties()
{
	int i = m_lastProperty;
	do
	{
		if (!m_propertyInUse[i])
		{
			m_propertyInUse[i] = 1;
			ShapeProperties& p = m_properties[i];
			p.owner = nullptr;
			p.dirMask = 0;
			p.damage = 0;
			m_lastProperty = i;
			return &p;
		}
		i = (i + 1) % kPropertyPoolSize;
	} while (i != m_lastProperty);
	return nullptr;
}

void Physics::FreeShapeProperties(ShapeProperties* p)
{
	for (int i = 0; i < kPropertyPoolSize; ++i)
	{
		if (p == &m_properties[i])
		{
			m_propertyInUse[i] = 0;
			m_recordWords[i].clear();
			return;
		}
	}
}

int Physics::RecordIndex(const b2Fixture* shape) const
{
	const auto* p = static_cast<const ShapeProperties*>(box2d_adapter::GetUserData(shape));
	for (int i = 0; i < kPropertyPoolSize; ++i)
		if (p == &m_properties[i])
			return i;
	return -1;
}

bool Physics::TestIsContex(int count, const b2Vec2* vertices, int x, int y, int n)
{
	static_assert(GroundPolygonCheck::MaxVertices == b2_maxPolygonVertices);
	if (count < 3)
		return true;
	if (count > b2_maxPolygonVertices || !vertices)
		return false;
	GroundPolygonCheck::Vertex v[b2_maxPolygonVertices];
	for (int i = 0; i < count; ++i)
		v[i] = {vertices[i].x, vertices[i].y};
	if (n >= 0 && n < count)
		v[n] = {static_cast<float>(x), static_cast<float>(y)};
	return GroundPolygonCheck::IsConvex(v, count);
}

void Physics::Draw(EditorMarkBatch& marks) const
{
	const int groundCount = m_pGroundBody ? GroundShapeCount() : 0;
	const int firstGround = g_totlePolygonCount - groundCount;
	for (int i = 0; i < std::min(g_totlePolygonCount, kDebugPolygonCapacity); ++i)
	{
		zov::video::SColor colour(255, 255, 255, 255);
		if (i >= firstGround)
		{
			const int position = i - firstGround;
			if (m_editorMode == 3 && position == m_selectedPolygon)
				colour = zov::video::SColor(200, 0, 255, 0);
			else if (const b2Fixture* shape = GroundShapeAt(position))
				colour = CategoryColour(shape->GetFilterData().categoryBits);
		}
		const DebugPolygonInfo& info = g_debugDrawInfo[i];
		for (int k = 0; k < info.count; ++k)
		{
			const zov::core::vector2df a = Unpack(info.points[k]),
			                           b = Unpack(info.points[(k + 1) % info.count]);
			marks.Line(a.X, a.Y, b.X, b.Y, colour);
		}
	}

	// The polygon being drawn.
	if (m_editorMode == 1)
	{
		const zov::video::SColor colour =
		    m_notConvex ? zov::video::SColor(255, 0, 0, 255) : zov::video::SColor(255, 255, 255, 255);
		for (int k = 0; k < m_newPolygonCount; ++k)
		{
			const b2Vec2& a = m_newPolygon[k];
			const b2Vec2& b = m_newPolygon[(k + 1) % m_newPolygonCount];
			marks.Line(a.x, a.y, b.x, b.y, colour);
		}
	}

	// The hovered (idle) or dragged vertex.
	if ((m_editorMode == 0 || m_editorMode == 2) && m_selectedPolygon >= 0)
	{
		b2Vec2 vs[b2_maxPolygonVertices];
		const int n = box2d_adapter::GetVertices(GroundShapeAt(m_selectedPolygon), vs);
		if (m_selectedVertex >= 0 && m_selectedVertex < n)
		{
			const float x = m_editorMode == 2 ? static_cast<float>(m_dragX) : vs[m_selectedVertex].x;
			const float y = m_editorMode == 2 ? static_cast<float>(m_dragY) : vs[m_selectedVertex].y;
			const zov::video::SColor c =
			    m_editorMode == 2 ? zov::video::SColor(110, 0, 255, 0) : zov::video::SColor(110, 0, 0, 255);
			marks.Quad({x - 10, y - 10, x + 10, y + 10}, c);
		}
	}
}

b2Fixture* Physics::GroundShapeAt(int position) const
{
	if (!m_pGroundBody || position < 0)
		return nullptr;
	b2Fixture* f = m_pGroundBody->GetFixtureList();
	for (int i = 0; f && i < position; ++i)
		f = f->GetNext();
	return f;
}

int Physics::GroundShapeCount() const
{
	int n = 0;
	if (m_pGroundBody)
		for (const b2Fixture* f = m_pGroundBody->GetFixtureList(); f; f = f->GetNext())
			++n;
	return n;
}
