#pragma once
// A small attach-actor pool for the casing tests: actors that move by their
// velocity and acceleration (no bounce), a pool of a set size, and a record
// of what went into and out of the physics world.
#include "AI/Framework/IAttachActor.h"
#include "AI/Framework/IAttachActorPool.h"
#include "Utility/AnimObject2D.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace qm_test
{
class FakeAttachActor : public IAttachActor
{
public:
	AnimObject2D& GetSprite() override { return sprite; }
	bool LoadRes(const char* path) override { return sprite.Load(path, true); }
	void Prepare(int m) override { mode = m; }
	void SetMotion(const zov::core::vector2df& v, const zov::core::vector2df& a) override
	{
		velocity = v;
		acceleration = a;
	}
	void Update(float ms) override
	{
		const float t = ms / 1000.f;
		velocity += acceleration * t;
		sprite.m_fPosX += velocity.X * t;
		sprite.m_fPosY += velocity.Y * t;
	}
	void EndFlight() override { ++resets; }
	void Draw() override { ++draws; }

	AnimObject2D sprite;
	int mode = -1;
	int resets = 0;
	int draws = 0;
	zov::core::vector2df velocity, acceleration;
};

class FakeAttachActorPool : public IAttachActorPool
{
public:
	explicit FakeAttachActorPool(int size = 40)
	{
		for (int i = 0; i < size; ++i)
			free.push_back(std::make_unique<FakeAttachActor>());
	}
	IAttachActor* CreateAttachActor(IActorLevel*) override
	{
		if (free.empty())
			return nullptr;
		taken.push_back(std::move(free.back()));
		free.pop_back();
		return taken.back().get();
	}
	void ReleaseAttachActor(IAttachActor* actor) override
	{
		auto it =
		    std::find_if(taken.begin(), taken.end(), [actor](const auto& a) { return a.get() == actor; });
		free.push_back(std::move(*it));
		taken.erase(it);
	}
	void AddToPhysics(IAttachActor* actor) override { inWorld.push_back(actor); }
	void RemoveFromPhysics(IAttachActor* actor) override { std::erase(inWorld, actor); }

	std::vector<std::unique_ptr<FakeAttachActor>> free, taken;
	std::vector<IAttachActor*> inWorld;
};
} // namespace qm_test
