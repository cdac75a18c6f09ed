#pragma once
// The process-wide pool of attach actors: hands them out to hosts, clones
// templates, takes them back and lists the active ones. It grows as needed
// and is emptied and refilled between levels.
#include "AI/Framework/AttachActor.h"
#include "AI/Framework/IAttachActorPool.h"
#include "Common/Singleton.h"
#include "Game/IActorPools.h"

#include <vector>

class CAttachActorManager : public Singleton<CAttachActorManager>, public IAttachActorPool, public IActorPools
{
public:
	static constexpr int START_COUNT = 20;

	CAttachActorManager();
	~CAttachActorManager() override;

	// The first free actor (a new one when all are in use), reset and in use.
	CAttachActor* CreateAttachActor(IActorLevel* level) override;
	// A free actor made a copy of source, with its own sound list and shape
	// definition and no body.
	CAttachActor* Clone(CAttachActor* source);
	// Pointers that are not pooled actors are ignored.
	void ReleaseAttachActor(IAttachActor* actor) override;
	void AddToPhysics(IAttachActor* actor) override;
	void RemoveFromPhysics(IAttachActor* actor) override;
	// The pooled actors in use and active, in pool order.
	std::vector<CAttachActor*>& GetActiveAttachActorList();
	// Replaces every pooled actor by START_COUNT new ones.
	void Reset();

	void ResetAttachActors() override { Reset(); }
	void ResetFlyEyePool() override {}

	const std::vector<CAttachActor*>& GetPool() const { return m_pool; }

private:
	void Fill();
	void DeleteAll();
	CAttachActor* FindFree() const;

	std::vector<CAttachActor*> m_pool;
	std::vector<CAttachActor*> m_active;
};
