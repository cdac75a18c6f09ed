/*
 * Owns the attach actors and lends them out by an in-use flag, so releasing one never frees
 * memory. CreateAttachActor and Clone both reuse the first free actor and grow the pool when there
 * is none. Bodies belong to the physics world, which may be gone before the pool, so they are
 * dropped with care before an actor is deleted or overwritten.
 */
#include "AI/Framework/AttachActorManager.h"

#include "AI/Framework/AttachActor.h"
#include "Game/Physics/Box2DAdapter.h"
#include "Game/Physics/Physics.h"

#include <algorithm>

namespace
{
// Destroys the actor's body when it is still one of the running world's;
// a body of a world already gone is only forgotten.
void DropBody(CAttachActor* actor)
{
	if (!actor->m_pBody)
		return;
	// The stored pointer may be stale, so it is only compared with the world's bodies and not
	// followed until it is found among them.
	b2World* world = Physics::msSingleton ? Physics::msSingleton->GetWorld() : nullptr;
	for (b2Body* b = world ? world->GetBodyList() : nullptr; b; b = b->GetNext())
		if (b == actor->m_pBody)
		{
			actor->DestroyPhysics(world);
			break;
		}
	actor->m_pBody = nullptr;
	actor->m_pShape = nullptr;
}
} // namespace

CAttachActorManager::CAttachActorManager()
{
	Fill();
}

CAttachActorManager::~CAttachActorManager()
{
	DeleteAll();
	m_active.clear();
}

void CAttachActorManager::Fill()
{
	for (int i = 0; i < START_COUNT; ++i)
		m_pool.push_back(new CAttachActor(nullptr, 0.5f));
}

void CAttachActorManager::DeleteAll()
{
	// Bodies first: the world must not keep pointing at deleted actors.
	for (auto it = m_pool.rbegin(); it != m_pool.rend(); ++it)
	{
		DropBody(*it);
		delete *it;
	}
	m_pool.clear();
}

void CAttachActorManager::Reset()
{
	DeleteAll();
	m_active.clear();
	Fill();
}

CAttachActor* CAttachActorManager::FindFree() const
{
	for (CAttachActor* a : m_pool)
		if (!a->IsInUse())
			return a;
	return nullptr;
}

CAttachActor* CAttachActorManager::CreateAttachActor(IActorLevel* level)
{
	CAttachActor* actor = FindFree();
	if (!actor)
	{
		actor = new CAttachActor(nullptr, 0.5f);
		m_pool.push_back(actor);
	}
	actor->ResetActorState();
	actor->SetLevel(level);
	actor->SetInUse(true);
	return actor;
}

CAttachActor* CAttachActorManager::Clone(CAttachActor* source)
{
	ZOV_ASSERT(source);
	CAttachActor* target = FindFree();
	// A source that is itself free can come up as the first free actor; it must not be
	// overwritten, so a new one is made.
	if (target == source)
		target = nullptr;
	CMySoundManager* sounds = nullptr;
	if (target)
	{
		// The assignment below overwrites these pointers, so the old body and shape definition go
		// first and the sound list is kept aside.
		DropBody(target);
		delete target->m_pShapeDef;
		sounds = target->m_pSoundManager;
		*target = *source;
	}
	else
	{
		target = new CAttachActor(*source);
		sounds = new CMySoundManager();
		m_pool.push_back(target);
	}
	// Nothing owned is shared with the source, and the body is the clone's own to make.
	target->m_pSoundManager = sounds;
	// Until here the clone holds the source's pointer, and deleting both would free one definition
	// twice. The in-use flag and host stay as copied from the source.
	target->m_pShapeDef = source->m_pShapeDef ? new b2CircleDef(*source->m_pShapeDef) : nullptr;
	target->m_pBody = nullptr;
	target->m_pShape = nullptr;
	target->m_ShapeProperties.owner = target;
	return target;
}

void CAttachActorManager::ReleaseAttachActor(IAttachActor* actor)
{
	// Compared as interface pointers, because the interface is a second base and its address can
	// differ from the actor's.
	const auto it =
	    std::find_if(m_pool.begin(), m_pool.end(),
	                 [actor](const CAttachActor* a) { return static_cast<const IAttachActor*>(a) == actor; });
	if (it != m_pool.end())
		(*it)->SetInUse(false);
}

void CAttachActorManager::AddToPhysics(IAttachActor* actor)
{
	if (auto* a = dynamic_cast<CAttachActor*>(actor))
		Physics::GetSingletonPtr()->AddActor(a);
}

void CAttachActorManager::RemoveFromPhysics(IAttachActor* actor)
{
	if (auto* a = dynamic_cast<CAttachActor*>(actor))
		Physics::GetSingletonPtr()->RemoveActor(a);
}

std::vector<CAttachActor*>& CAttachActorManager::GetActiveAttachActorList()
{
	// The same vector is refilled on each call, so a reference from an earlier call changes with
	// it.
	m_active.clear();
	for (CAttachActor* a : m_pool)
		if (a->IsInUse() && a->m_bActive)
			m_active.push_back(a);
	return m_active;
}
