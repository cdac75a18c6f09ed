/*
 * Runs the Box2D world as a detector whose bodies follow their actors. Each Update copies the
 * actors' positions onto the bodies, steps the world, puts the bodies back, records the outlines,
 * and then passes the penetrating points to the contact listener. Removals asked for during that
 * last stage wait until it is over. Shape records come from a fixed pool, and a record's index
 * also finds its polygon's header words. GetEditView combines the outlines, the selection and the
 * lines for the editor.
 */
#include "Game/Physics/Physics.h"

#include "Common/CFileStream.h"
#include "Common/ErrorLog.h"
#include "Game/CCurrentLevel.h"
#include "Game/LevelData/GroundPolygonCheck.h"
#include "Game/Physics/Box2DAdapter.h"
#include "Game/Physics/IBodyOwner.h"
#include "Game/Physics/LinePhysics.h"
#include "Game/StateServices.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace
{
constexpr float kWorldExtent = 1000000.f;
constexpr int kIterations = 10;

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
	// The name without folder and extension: "maps/level3.bin" gives "level3".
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
	// The bodies went with the world, so waiting removals have nothing left to destroy.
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
	// A default definition gives a static body at the origin, so the ground's local vertices are
	// also world coordinates.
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
		IBodyOwner* owner = box2d_adapter::GetBodyOwner(body);
		if (!owner)
			continue;
		const zov::core::vector2df p = owner->GetPhysicsPos();
		// Kept so that the same placement can be restored after the step without asking the actors
		// again.
		placed.push_back({body, b2Vec2(p.X, p.Y), owner->GetPhysicsAngle()});
		box2d_adapter::SetXForm(body, placed.back().position, placed.back().angle);
	}

	g_totlePolygonCount = 0;
	g_vaildCallBack = true;
	// Milliseconds become the seconds Box2D expects: 16 gives 0.016.
	m_pWorld->Step(static_cast<float>(intervalMs / 1000.0), kIterations, kIterations);
	// The solver may have pushed solid actor shapes apart: the actors decide
	// where their bodies stand, so contacts are measured where they were put.
	for (const Placement& p : placed)
	{
		box2d_adapter::SetXForm(p.body, p.position, p.angle);
		p.body->SetLinearVelocity(b2Vec2(0.f, 0.f));
		p.body->SetAngularVelocity(0.f);
	}
	// Comes after the bodies are put back, so the outlines show them where the actors stand.
	m_pWorld->DebugDraw();

	m_points.clear();
	box2d_adapter::CollectPenetratingPoints(m_pWorld, m_points);
	// From here RemoveActor only queues: destroying a body now would free shapes that later points
	// in the list may still name.
	m_dispatching = true;
	for (const b2ContactPoint& point : m_points)
		m_contactListener.Add(&point);
	m_dispatching = false;
	m_points.clear();
	// Needs m_dispatching cleared first, or RemoveActor would queue the same actors again.
	FinishRemovals();
}

void Physics::AddActor(IBodyOwner* actor)
{
	if (m_pWorld && actor)
		actor->CreatePhysics(m_pWorld);
}

void Physics::RemoveActor(IBodyOwner* actor)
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
	std::vector<IBodyOwner*> removals;
	// The swap empties the member list, so the loop runs over a list that RemoveActor cannot
	// change.
	removals.swap(m_pendingRemovals);
	for (IBodyOwner* actor : removals)
		RemoveActor(actor);
}

void Physics::ResetPropertiesBuffer()
{
	std::fill(std::begin(m_propertyInUse), std::end(m_propertyInUse), std::uint8_t{0});
	for (std::vector<std::int16_t>& words : m_recordWords)
		words.clear();
	m_lastProperty = 0;
}

// Searches the pool as a ring from the last record given out: after index 1023 comes (1023 + 1) %
// 1024 = 0. The record is cleared before it is handed out. Null when all are in use, so callers
// must check.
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

// A pointer that is not from the pool, null included, matches no entry and is ignored.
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

// Tests a copy, so the caller's vertices stay unchanged. Fewer than three points pass, since they
// form no polygon yet; an n outside 0 to count - 1 tests the polygon as it stands.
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

PhysicsEditView Physics::GetEditView() const
{
	PhysicsEditView view;
	const int groundCount = m_pGroundBody ? GroundShapeCount() : 0;
	// The last groundCount outlines are taken as the ground: with 12 recorded and 5 ground shapes,
	// firstGround is 7 and outline 9 is ground position 2.
	const int firstGround = g_totlePolygonCount - groundCount;
	for (int i = 0; i < std::min(g_totlePolygonCount, kDebugPolygonCapacity); ++i)
	{
		PhysicsEditView::Outline outline;
		if (i >= firstGround)
		{
			const int position = i - firstGround;
			outline.selected = m_editorMode == 3 && position == m_selectedPolygon;
			if (const b2Fixture* shape = GroundShapeAt(position))
				outline.category = shape->GetFilterData().categoryBits;
		}
		const DebugPolygonInfo& info = g_debugDrawInfo[i];
		for (int k = 0; k < info.count; ++k)
			outline.points.push_back(Unpack(info.points[k]));
		view.outlines.push_back(std::move(outline));
	}

	if (m_editorMode == 1)
	{
		for (int k = 0; k < m_newPolygonCount; ++k)
			view.newPolygon.push_back({m_newPolygon[k].x, m_newPolygon[k].y});
		view.newPolygonNotConvex = m_notConvex;
	}

	// The hovered (idle) or dragged vertex.
	if ((m_editorMode == 0 || m_editorMode == 2) && m_selectedPolygon >= 0)
	{
		b2Vec2 vs[b2_maxPolygonVertices];
		const int n = box2d_adapter::GetVertices(GroundShapeAt(m_selectedPolygon), vs);
		if (m_selectedVertex >= 0 && m_selectedVertex < n)
		{
			view.dragging = m_editorMode == 2;
			// While dragging, the point comes from the drag position, not from the shape.
			view.pickedVertex =
			    view.dragging ? zov::core::vector2df(static_cast<float>(m_dragX), static_cast<float>(m_dragY))
			                  : zov::core::vector2df(vs[m_selectedVertex].x, vs[m_selectedVertex].y);
		}
	}

	if (CLinePhysics* lines = Lines())
	{
		for (int i = 0; i < lines->GetLineInfoPoolSize(); ++i)
		{
			PhysicsEditView::Points points;
			const Line2DInfo* line = lines->GetLine(i);
			for (auto it = line->points.begin(); it != line->points.end(); ++it)
				points.push_back({(*it).x, (*it).y});
			view.lines.push_back(std::move(points));
		}
		// GetLine returns null for -1, so having no selected line needs no check of its own.
		const Line2DInfo* selected = lines->GetLine(m_selectedLine);
		if (selected && m_selectedPoint >= 0 && m_selectedPoint < static_cast<int>(selected->points.size()))
		{
			const Point2DInfo& p = *(selected->points.begin() + m_selectedPoint);
			view.pickedLinePoint = zov::core::vector2df(p.x, p.y);
		}
	}
	return view;
}

// Positions follow the body's fixture list, where Box2D puts new fixtures first: adding a polygon
// moves the others up by one.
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
