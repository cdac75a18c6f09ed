/*
 * Alternates between showing the cat for one throw and hiding it, and runs the sinker rain that
 * the bomb's state starts through SetBombed. Update fixes the order: launch the bomb on the
 * throw's frame, hide or show, drop a sinker, then update the pieces and last the cat. Bomb and
 * sinkers are obtained in LoadRes, enter physics through Launch, leave it through Ground and are
 * handed back in Release. m_dropped both picks the next sinker and measures how far the rain has
 * come.
 */
#include "AI/Lava/CBombCat.h"

#include "AI/Framework/AttachActor.h"
#include "AI/Framework/AttachActorManager.h"
#include "AI/Framework/IActorLevel.h"
#include "AI/Framework/Kit/PooledPiece.h"
#include "AI/Lava/CBombCatStates.h"
#include "Game/Camera/Camera.h"
#include "generated/Lv03BombCatAnim.h"

#include <algorithm>
#include <cmath>

namespace
{
namespace BombCatAnim = Lv03BombCatAnim;

// Bomb and sinkers bounce once on the ground with a bonk.
constexpr int kGroundBounce = 6;
} // namespace

CBombCat::CBombCat()
{
	m_Type = RQ_MESSAGE_TAG_ANY_ENEMY;
	CBombCat::Init();
}

CBombCat::~CBombCat()
{
	CBombCat::Release();
}

bool CBombCat::Init()
{
	m_bAnimating = true;
	m_nAutoAimingMask = 0;
	RefreshLua();
	return true;
}

void CBombCat::RefreshLua()
{
	m_tuning.ReadFromScript();
}

bool CBombCat::LoadRes()
{
	if (!CLevelActor::LoadRes())
		return false;
	m_bomb = PooledPiece::Load(*this, m_bomb);
	if (!m_bomb)
		return false;
	m_bomb->SetCollisionType(kGroundBounce);
	// The script's count is read once, here: the rain keeps to the sinkers owned.
	const int n = std::max(m_tuning.fallSinkerNumber, 0);
	// Tops the list up to n, so a repeated LoadRes adds no second set.
	while (static_cast<int>(m_sinkers.size()) < n)
	{
		// Sinkers are clones of the bomb, which must therefore be loaded first.
		CAttachActor* sinker = PooledPiece::Clone(*this, *m_bomb);
		sinker->SetBounceFactor(0.f);
		sinker->SetCollisionType(kGroundBounce);
		m_sinkers.push_back(sinker);
	}
	return true;
}

bool CBombCat::Release()
{
	PooledPiece::Give(m_bomb);
	for (CAttachActor*& sinker : m_sinkers)
		PooledPiece::Give(sinker);
	// Release can run again from the destructor; the empty list leaves it no sinker to give twice.
	m_sinkers.clear();
	return true;
}

bool CBombCat::CheckActivate(const zov::core::rect<float>& view)
{
	const IActorLevel* level = Level();
	CActor* hero = level ? level->GetMainPlayerActor(0) : nullptr;
	if (!hero)
		return false;
	const zov::core::vector2df d = hero->GetWorldPos() - GetHomePoint();
	return d.getLength() <= WAKE_RANGE && CLevelActor::CheckActivate(view);
}

bool CBombCat::CheckInActivate(const zov::core::rect<float>& view)
{
	// Holds the cat active until the whole rain has fallen: with 10 sinkers that is 60 drops. With
	// no sinkers RainSize is 0 and the base check decides alone.
	return CLevelActor::CheckInActivate(view) && m_dropped >= RainSize();
}

void CBombCat::Activate()
{
	CLevelActor::Activate();
	m_dropped = 0;
	m_throwTimer = 0.f;
	m_bVisible = true;
	SetAnimation(BombCatAnim::pop_throw, 1, true);
}

void CBombCat::InActivate()
{
	m_bombed = false;
	// The cat alone updates and draws its pieces, so they leave play before it does.
	Ground(m_bomb);
	for (CAttachActor* sinker : m_sinkers)
		Ground(sinker);
	CLevelActor::InActivate();
}

void CBombCat::Launch(CAttachActor* piece)
{
	// A piece already in play keeps its place in physics and is not added twice.
	if (piece->m_bActive)
		return;
	piece->Activate();
	if (CAttachActorManager* pool = CAttachActorManager::GetSingletonPtr())
		pool->AddToPhysics(piece);
}

void CBombCat::Ground(CAttachActor* piece)
{
	// Accepts null, since the cat may be put to sleep without a loaded bomb.
	if (!piece || !piece->m_bActive)
		return;
	piece->InActivate();
	if (CAttachActorManager* pool = CAttachActorManager::GetSingletonPtr())
		pool->RemoveFromPhysics(piece);
}

void CBombCat::SetBombed()
{
	m_bombed = true;
	// The first sinker falls in the next update.
	m_sinkerTimer = static_cast<float>(m_tuning.sinkerIntervalTime);
	m_dropped = 0;
	m_sweepX = std::max(std::trunc(CameraRect().LowerRightCorner.X), 0.f);
	m_sweepDir = -1;
}

// While the cat is visible the throw animation is the clock; while it is hidden, m_throwTimer is.
// The timer restarts at the moment of hiding, so the pause excludes the throw itself.
void CBombCat::UpdateHiding(float ms)
{
	if (m_bVisible)
	{
		if (HasEnded())
		{
			m_bVisible = false;
			m_throwTimer = 0.f;
		}
		return;
	}
	m_throwTimer += ms;
	if (m_throwTimer < static_cast<float>(m_tuning.catThrowIntervalTime))
		return;
	m_bVisible = true;
	SetAnimation(BombCatAnim::pop_throw, 1, true);
	// Showing itself stops the rain; sinkers already falling finish.
	m_bombed = false;
}

// Needs at least one sinker, as it divides by their number; UpdateRain ensures it, because
// RainSize is 0 without any. A sinker still in play is simply moved to the top and starts its fall
// again.
void CBombCat::DropSinker()
{
	const int n = static_cast<int>(m_sinkers.size());
	CAttachActor* sinker = m_sinkers[static_cast<size_t>(m_dropped % n)];
	Launch(sinker);
	// With 10 sinkers, an offset of 100 and a right edge at 1000, drops 0 to 9 fall at x 1000, 900
	// and so on down to 100.
	const float x =
	    std::trunc(m_sweepX + static_cast<float>(m_sweepDir * (m_dropped % n)) * m_tuning.sinkerOffset);
	sinker->SetPosition(x, std::trunc(CameraRect().UpperLeftCorner.Y), 0.f);
	sinker->ChangeState(CSinkerInitState::GetSingletonPtr());
	++m_dropped;
	if (m_dropped % n != 0)
		return;
	// Sweeps alternate: right to left, then left to right.
	const zov::core::rect<float> view = CameraRect();
	// m_dropped is a multiple of n here: after 10 drops of 10 sinkers 10 / 10 is odd, so the next
	// sweep starts at the left; after 20 it starts at the right again.
	const bool fromRight = (m_dropped / n) % 2 == 0;
	m_sweepX = std::max(std::trunc(fromRight ? view.LowerRightCorner.X : view.UpperLeftCorner.X), 0.f);
	m_sweepDir = fromRight ? -1 : 1;
}

void CBombCat::UpdateRain(float ms)
{
	m_sinkerTimer += ms;
	if (m_sinkerTimer > static_cast<float>(m_tuning.sinkerIntervalTime) && m_dropped < RainSize())
	{
		DropSinker();
		m_sinkerTimer = 0.f;
	}
	// One shake request per update at most, however many sinkers report a hit.
	if (std::any_of(m_sinkers.begin(), m_sinkers.end(),
	                [](const CAttachActor* s) { return s->WasHitFromAbove(); }))
		if (Camera* camera = CameraOf(Level()))
			camera->ShakeMe(1);
}

void CBombCat::Update(float ms)
{
	if (!m_bActive)
		return;
	// The frame can last several updates; Launch ignores a bomb that is already in play.
	if (m_bomb && m_nAnim == BombCatAnim::pop_throw && m_nAFrame == BOMB_FRAME)
	{
		Launch(m_bomb);
		m_bomb->ChangeState(CBombInitState::GetSingletonPtr());
	}
	// Read before UpdateHiding, which may change it.
	const bool wasHidden = !m_bVisible;
	UpdateHiding(ms);
	// The frame it shows itself again drops nothing.
	if (m_bombed && !(wasHidden && m_bVisible))
		UpdateRain(ms);
	for (CAttachActor* sinker : m_sinkers)
		if (sinker->m_bActive)
			sinker->Update(ms);
	if (m_bomb && m_bomb->m_bActive)
		m_bomb->Update(ms);
	CLevelActor::Update(ms);
}

void CBombCat::Draw()
{
	if (m_bomb && m_bomb->m_bActive)
		m_bomb->Draw();
	for (CAttachActor* sinker : m_sinkers)
		if (sinker->m_bActive)
			sinker->Draw();
	CLevelActor::Draw();
}
