/*
 * Wraps the attach-actor pool for a host actor: pieces are created for the host's level, tied to
 * him as host and handed back through the caller's pointer. Load also dresses the piece from the
 * first of the host's loaded files.
 */
#include "AI/Framework/Kit/PooledPiece.h"

#include "AI/Framework/AttachActor.h"
#include "AI/Framework/AttachActorManager.h"
#include "AI/Framework/CLevelActor.h"

CAttachActor* PooledPiece::Load(CActor& host, CAttachActor* piece)
{
	CAttachActorManager* pool = CAttachActorManager::GetSingletonPtr();
	const char* bank = host.m_loadedFiles.empty() ? nullptr : host.m_loadedFiles.front();
	if (!pool || !bank)
		return nullptr;
	if (!piece)
		piece = pool->CreateAttachActor(host.Level());
	if (!piece || !piece->Load(bank, true))
		return nullptr;
	piece->SetHost(&host);
	// The piece goes by its host's class id from here on.
	piece->m_nClassID = host.m_nClassID;
	piece->m_nAutoAimingMask = 0;
	piece->InitActorColBox();
	return piece;
}

CAttachActor* PooledPiece::Take(CActor& host, CAttachActor*& piece)
{
	if (!piece)
		if (CAttachActorManager* pool = CAttachActorManager::GetSingletonPtr())
		{
			piece = pool->CreateAttachActor(host.Level());
			piece->SetHost(&host);
		}
	return piece;
}

CAttachActor* PooledPiece::Clone(CActor& host, CAttachActor& piece)
{
	CAttachActor* copy = piece.Clone();
	copy->SetHost(&host);
	return copy;
}

void PooledPiece::Give(CAttachActor*& piece)
{
	if (piece)
		if (CAttachActorManager* pool = CAttachActorManager::GetSingletonPtr())
			pool->ReleaseAttachActor(piece);
	// Cleared even when there is no pool, so a second Give does nothing.
	piece = nullptr;
}

void PooledPiece::RemoveAndGive(CAttachActor*& piece)
{
	// The body must go first, while the pointer still names the piece: Give clears it.
	if (piece)
		CLevelActor::RemoveBody(piece);
	Give(piece);
}
