/*
 * Takes three pooled pieces through loading, waking, dropping, sleeping and release on behalf of
 * the derived spawners. LoadRes fetches them hidden, Activate puts them in the physics, and a
 * derived Update calls TickDrop before DropNext, because TickDrop brings the turn index back into
 * range. Release takes the pieces out of the physics before it gives them back to the pool. The
 * two area checks scale the default boxes around the view by the factors in m_shape.
 */
#include "AI/Lab/CShitBallSpawner.h"

#include "AI/Effects/CEffect.h"
#include "AI/Framework/AttachActor.h"
#include "AI/Framework/AttachActorManager.h"
#include "AI/Framework/IActorLevel.h"
#include "AI/Framework/Kit/PooledPiece.h"
#include "AI/Hero/WeaponInfo.h"

CShitBallSpawner::CShitBallSpawner(const SpawnerShape& shape) : m_shape(shape)
{
	m_Type = RQ_MESSAGE_TAG_BALLOON;
	// A constructor does not dispatch to derived overrides, so the call names the version that
	// runs.
	CShitBallSpawner::Init();
}

CShitBallSpawner::~CShitBallSpawner()
{
	CShitBallSpawner::Release();
}

bool CShitBallSpawner::Init()
{
	m_bAnimating = true;
	m_nMaxHP = 1;
	m_nTimer = 0;
	m_nNext = 0;
	return true;
}

bool CShitBallSpawner::LoadRes()
{
	if (!CLevelActor::LoadRes())
		return false;
	for (CAttachActor*& piece : m_pieces)
	{
		piece = PooledPiece::Load(*this, piece);
		// A failure leaves the pieces loaded so far in m_pieces, where Release finds them.
		if (!piece)
			return false;
		piece->SetCollisionType(m_shape.pieceKind);
		piece->m_nMaxHP = 1;
		Hide(*piece);
	}
	return true;
}

bool CShitBallSpawner::Release()
{
	ActivateBallsActors(false);
	for (CAttachActor*& piece : m_pieces)
		PooledPiece::Give(piece);
	return true;
}

void CShitBallSpawner::ActivateBallsActors(bool on)
{
	CAttachActorManager* pool = CAttachActorManager::GetSingletonPtr();
	// The flag makes repeated calls harmless: InActivate followed by Release takes the pieces out
	// once.
	if (!pool || on == m_bPiecesIn)
		return;
	m_bPiecesIn = on;
	for (CAttachActor* piece : m_pieces)
	{
		if (!piece)
			continue;
		if (on)
		{
			pool->AddToPhysics(piece);
			piece->Activate();
			piece->SetBounceFactor(m_shape.bounce);
			// Each waking starts with the pieces hidden, so one that was still rolling when the
			// spawner fell asleep does not reappear.
			piece->m_bAnimating = false;
			piece->m_bVisible = false;
			piece->ChangeState(AttachActorStateInit::GetSingletonPtr());
		}
		else
		{
			piece->InActivate();
			pool->RemoveFromPhysics(piece);
		}
	}
}

void CShitBallSpawner::Activate()
{
	ActivateBallsActors(true);
	CLevelActor::Activate();
	m_bVisible = false;
	ChangeState(SpawnerState());
}

void CShitBallSpawner::InActivate()
{
	ActivateBallsActors(false);
	CLevelActor::InActivate();
}

bool CShitBallSpawner::CheckActivate(const zov::core::rect<float>& view)
{
	if (m_bActive || m_bFinished || IsRemoved())
		return false;
	// Only the centre of the view counts, not its size. A wakeX of 4 makes the default area four
	// times as wide around that centre.
	const float cx = (view.UpperLeftCorner.X + view.LowerRightCorner.X) / 2.f;
	const float cy = (view.UpperLeftCorner.Y + view.LowerRightCorner.Y) / 2.f;
	// The test uses the start position, while CheckInActivate measures from the current one.
	const zov::core::rect<int> box =
	    GetActorColBox() +
	    zov::core::vector2d<int>(static_cast<int>(m_vStartPos.X), static_cast<int>(m_vStartPos.Y));
	const bool inside = static_cast<int>(cx + ACTOR_DEFAULT_ACTIVATE_BOX_LEFT *
	                                              m_shape.wakeX)<box.LowerRightCorner.X&& static_cast<int>(
	                        cx + ACTOR_DEFAULT_ACTIVATE_BOX_RIGHT * m_shape.wakeX)>
	                        box.UpperLeftCorner.X &&
	                    static_cast<int>(cy + ACTOR_DEFAULT_ACTIVATE_BOX_TOP *
	                                              m_shape.wakeY)<box.LowerRightCorner.Y&& static_cast<int>(
	                        cy + ACTOR_DEFAULT_ACTIVATE_BOX_BOTTOM * m_shape.wakeY)>
	                        box.UpperLeftCorner.Y;
	if (inside)
		return m_bCanActivate;
	// Permission to wake is given back only when the start place lies outside the area. If it was
	// withdrawn inside, the view has to move away once before the spawner can wake.
	m_bCanActivate = true;
	return false;
}

bool CShitBallSpawner::CheckInActivate(const zov::core::rect<float>& view)
{
	if (!m_bActive)
		return false;
	// A finished or removed spawner goes to sleep wherever the view is.
	if (m_bFinished || IsRemoved())
		return true;
	const float dx = (view.UpperLeftCorner.X + view.LowerRightCorner.X) / 2.f - m_fPosX;
	const float dy = (view.UpperLeftCorner.Y + view.LowerRightCorner.Y) / 2.f - m_fPosY;
	return dx < ACTOR_DEFAULT_INACTIVATE_BOX_LEFT * m_shape.sleepX ||
	       dx > ACTOR_DEFAULT_INACTIVATE_BOX_RIGHT * m_shape.sleepX ||
	       dy < ACTOR_DEFAULT_INACTIVATE_BOX_TOP * m_shape.sleepY ||
	       dy > ACTOR_DEFAULT_INACTIVATE_BOX_BOTTOM * m_shape.sleepY;
}

bool CShitBallSpawner::IsTwoActorsTouched(CActor& a, CActor& b)
{
	return a.GetActorColBoxInWorld().isRectCollided(b.GetActorColBoxInWorld());
}

bool CShitBallSpawner::TickDrop(float ms, unsigned period)
{
	// The fraction of each frame is lost: frames of 16.7 ms add 16 each, so a period of 2400 is
	// exceeded at the 151st frame, after about 2.52 s.
	m_nTimer += static_cast<unsigned>(ms);
	if (m_nTimer <= period)
		return false;
	m_nTimer = 0;
	// DropNext leaves the index at 3 after the last piece; here it returns to 0 before it is used
	// again.
	if (m_nNext > PIECE_COUNT - 1)
		m_nNext = 0;
	return true;
}

CAttachActor* CShitBallSpawner::DropNext(float vy, float ay)
{
	CAttachActor* piece = m_pieces[static_cast<std::size_t>(m_nNext)];
	// The turn passes on even for an empty slot, so a missing piece costs one drop and does not
	// block the others.
	++m_nNext;
	if (!piece)
		return nullptr;
	// Played at the piece's old place, so it has to come before SetPosition moves the piece back
	// to the spawner.
	if (IActorLevel* level = Level())
		level->PlayEffect(CEffect::EFFECT_DIE, piece->GetX(), piece->GetY());
	piece->m_bAnimating = true;
	piece->m_bVisible = true;
	piece->SetPosition(m_fPosX, m_fPosY, 0.f);
	// Needed because a wheel taken back soon after a throw may still have its ground response off.
	piece->SetGroundResponse(true);
	piece->m_V.set(0.f, vy);
	piece->m_A.set(0.f, ay);
	return piece;
}

void CShitBallSpawner::HurtHeroes(CAttachActor& piece)
{
	const IActorLevel* level = Level();
	if (!level)
		return;
	for (int i = 0; i < level->GetMainPlayerCount(); ++i)
		if (CActor* hero = level->GetMainPlayerActor(i); hero && IsTwoActorsTouched(piece, *hero))
			hero->AddAttacker(&piece,
			                  CWeaponInfo::GetDamage(Level(), static_cast<WP_ATTACK_TYPE>(ATTACK_KIND), hero),
			                  ATTACK_KIND);
}

void CShitBallSpawner::Hide(CAttachActor& piece)
{
	// Just two flags change: the piece stays in the physics until ActivateBallsActors takes it
	// out.
	piece.m_bVisible = false;
	piece.m_bAnimating = false;
}

void CShitBallSpawner::Draw()
{
	for (CAttachActor* piece : m_pieces)
		if (piece && piece->m_bVisible)
			piece->Draw();
	CLevelActor::Draw();
}
