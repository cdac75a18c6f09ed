/*
 * Takes one input through two stages, with std::abort as the signal for a broken promise. The
 * first stage reads, writes and reads again with the same reader, and compares the two maps
 * exactly. The second builds sensor shapes from the first map on one body of a new world, then
 * steps that world with a moving circle in it. Input that the reader refuses ends the run before
 * either a write or a world.
 */
#pragma once

// One run of a physics-map reader over arbitrary bytes: what it accepts must
// write and read back to the same objects, and every polygon that passes the
// physics world's check must become a Box2D shape that steps without fault.
#include "Game/LevelData/PhysicsMap.h"
#include "Game/Physics/Box2DAdapter.h"
#include "Game/Physics/Physics.h"

#include <cstdlib>
#include <memory>
#include <string>

namespace quillmoth::fuzz
{
inline bool SameObjects(const PhysicsMap& a, const PhysicsMap& b)
{
	if (a.headerSize != b.headerSize || a.objects.size() != b.objects.size())
		return false;
	for (std::size_t i = 0; i < a.objects.size(); ++i)
	{
		const PhysicsMapObject& x = a.objects[i];
		const PhysicsMapObject& y = b.objects[i];
		if (x.header != y.header || x.isLine != y.isLine || x.points.size() != y.points.size())
			return false;
		for (std::size_t k = 0; k < x.points.size(); ++k)
			if (x.points[k].x != y.points[k].x || x.points[k].y != y.points[k].y)
				return false;
	}
	return true;
}

inline void RunPhysicsMap(const uint8_t* data, size_t size, PhysicsMap::Reader reader)
{
	PhysicsMap map;
	std::string reason;
	if (!map.Read(data, size, reader, reason))
	{
		// A refusal must say why; an empty reason counts as a failure.
		if (reason.empty())
			std::abort();
		return;
	}
	const std::vector<std::uint8_t> bytes = map.Write();
	PhysicsMap again;
	if (!again.Read(bytes.data(), bytes.size(), reader, reason) || !SameObjects(map, again))
		std::abort();

	std::unique_ptr<b2World> world(box2d_adapter::CreateWorld(b2AABB(), b2Vec2(0.f, 0.f), false));
	b2BodyDef bd;
	b2Body* ground = world->CreateBody(&bd);
	for (const PhysicsMapObject& obj : map.objects)
	{
		if (obj.isLine)
			continue;
		b2PolygonDef def;
		def.vertexCount = static_cast<int32>(obj.points.size());
		for (int i = 0; i < def.vertexCount; ++i)
			def.vertices[i].Set(obj.points[i].x, obj.points[i].y);
		def.isSensor = true;
		// The && keeps CreateShape from polygons that fail the test; for those that pass, a null
		// shape aborts.
		if (Physics::TestIsContex(def.vertexCount, def.vertices, obj.points[0].x, obj.points[0].y, 0) &&
		    !box2d_adapter::CreateShape(ground, def))
			std::abort();
	}
	b2BodyDef probe;
	probe.type = b2_dynamicBody;
	b2Body* body = world->CreateBody(&probe);
	b2CircleDef circle;
	// With radius 100 and its centre moved to (100, 100), the circle spans 0 to 200 on both axes,
	// so shapes there can give the step contacts to collect.
	circle.radius = 100.f;
	circle.isSensor = true;
	box2d_adapter::CreateShape(body, circle);
	box2d_adapter::SetXForm(body, b2Vec2(100.f, 100.f), 0.f);
	box2d_adapter::Step(world.get(), 0.016f, 10, 10);
	std::vector<b2ContactPoint> points;
	box2d_adapter::CollectPenetratingPoints(world.get(), points);
}
} // namespace quillmoth::fuzz
