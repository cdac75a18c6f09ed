/*
 * Keeps one template actor and a list of the clones made from it, all borrowed from the pool.
 * LoadTemplate has to come before Launch, which otherwise returns null. Update and Draw walk the
 * list, and Sweep or a release hands clones back.
 */
#include "AI/Lab/CAttachClones.h"

#include "AI/Framework/AttachActorManager.h"
#include "AI/Framework/Kit/PooledPiece.h"

bool CAttachClones::LoadTemplate(CActor& host, const char* bank)
{
	if (!bank || !PooledPiece::Take(host, m_pTemplate) || !m_pTemplate->Load(bank, true))
		return false;
	m_pTemplate->SetHost(&host);
	m_pTemplate->SetPosition(host.GetX(), host.GetY(), 0.f);
	m_pTemplate->InitActorColBox();
	return true;
}

CAttachActor* CAttachClones::Launch(float x, float y, CState* state)
{
	CAttachActorManager* pool = CAttachActorManager::GetSingletonPtr();
	if (!pool || !m_pTemplate)
		return nullptr;
	CAttachActor* clone = pool->Clone(m_pTemplate);
	if (!clone)
		return nullptr;
	clone->SetHost(m_pTemplate->GetHost());
	clone->m_vStartPos.set(x, y);
	clone->Activate();
	// Set after Activate, so the caller's state replaces any that activation chose.
	clone->ChangeState(state);
	pool->AddToPhysics(clone);
	m_clones.push_back(clone);
	return clone;
}

// The size is read again on each turn, so a clone launched during the pass is updated in it too.
void CAttachClones::Update(float ms)
{
	// A clone's update may launch more: by index.
	for (std::size_t i = 0; i < m_clones.size(); ++i)
		m_clones[i]->Update(ms);
}

void CAttachClones::Draw()
{
	for (CAttachActor* clone : m_clones)
		if (clone->m_bActive)
			clone->Draw();
}

void CAttachClones::Sweep(float cx, float cy)
{
	// Walks backward so that an erase shifts just the entries already visited.
	for (std::size_t i = m_clones.size(); i-- > 0;)
	{
		CAttachActor* clone = m_clones[i];
		if (!clone->m_bActive || clone->CheckInActivate(cx, cy))
		{
			PutAway(clone);
			m_clones.erase(m_clones.begin() + static_cast<std::ptrdiff_t>(i));
		}
	}
}

void CAttachClones::PutAway(CAttachActor* actor)
{
	if (actor->m_bActive)
		actor->InActivate();
	PooledPiece::RemoveAndGive(actor);
}

void CAttachClones::ReleaseClones()
{
	for (CAttachActor* clone : m_clones)
		PutAway(clone);
	m_clones.clear();
}

// A second call finds an empty list and a null template and does nothing.
void CAttachClones::Release()
{
	ReleaseClones();
	if (m_pTemplate)
		PutAway(m_pTemplate);
	m_pTemplate = nullptr;
}
