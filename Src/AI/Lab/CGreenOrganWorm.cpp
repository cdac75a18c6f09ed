/*
 * Keeps the organ and its three pooled worms through their life, while the state classes decide
 * how they behave. LoadRes borrows the worms and loads them from the organ's own first bank, and
 * ActiveWorms sends them out when the organ bursts. From then on the organ updates and draws them
 * until CheckInActivate takes them out of play, so it has to stay active as long as a worm is out.
 * Release gives them back to the pool.
 */
#include "AI/Lab/CGreenOrganWorm.h"

#include "AI/Framework/AttachActorManager.h"
#include "AI/Framework/IActorLevel.h"
#include "AI/Framework/Kit/PooledPiece.h"
#include "AI/Framework/MaxHPFromLua.h"
#include "AI/Hero/CWorm.h"
#include "AI/Hero/WeaponInfo.h"
#include "AI/Lab/CGreenOrganWormStates.h"
#include "Common/ConfigValue.h"

CGreenOrganWorm::CGreenOrganWorm()
{
	m_Type = RQ_MESSAGE_TAG_GREEN_ORGAN_WORM;
	CGreenOrganWorm::Init();
}

CGreenOrganWorm::~CGreenOrganWorm()
{
	CGreenOrganWorm::Release();
}

bool CGreenOrganWorm::Init()
{
	m_V.set(0.f, 0.f);
	m_A.set(0.f, 0.f);
	m_bAnimating = true;
	RefreshLua();
	m_bKilledByBody = false;
	return true;
}

void CGreenOrganWorm::RefreshLua()
{
	m_Tuning.ReadFromScript();
	// It shares the raven's entry.
	m_nMaxHP = GetMaxHPFromLua<int>("CROW", Level());
	SetHP(m_nMaxHP);
	const int wormHP = L ? getConfigValue<int>("ATTACHWORM", "actor_maxhp") : 1;
	// At construction the worm slots are still null and this loop does nothing, which is why
	// LoadRes calls the method again once they are filled. A call in mid-fight also restores full
	// hit points.
	for (CAttachActor* worm : m_worms)
		if (worm)
		{
			worm->m_nMaxHP = wormHP;
			worm->SetHP(wormHP);
		}
}

bool CGreenOrganWorm::LoadRes()
{
	if (!CLevelActor::LoadRes())
		return false;
	const char* bank = m_loadedFiles.empty() ? nullptr : m_loadedFiles.front();
	if (!bank)
		return false;
	for (CAttachActor*& worm : m_worms)
	{
		// A failure partway leaves the worms already taken in their slots, where Release finds
		// them.
		if (!PooledPiece::Take(*this, worm) || !worm->Load(bank, true))
			return false;
		worm->SetHost(this);
		worm->SetCollisionType(WORM_KIND);
		worm->m_nClassID = CLASS_ID;
		worm->SetPosition(m_fPosX, m_fPosY, 0.f);
		worm->InitActorColBox();
	}
	RefreshLua();
	return true;
}

bool CGreenOrganWorm::Release()
{
	// The pool hands a worm out again as it gets it back: put away first.
	PutWormsAway();
	for (CAttachActor*& worm : m_worms)
		PooledPiece::Give(worm);
	return true;
}

void CGreenOrganWorm::PutWormsAway()
{
	CAttachActorManager* pool = CAttachActorManager::GetSingletonPtr();
	// Skipping worms that are already in makes a second call harmless, as when Reset is followed
	// by Release.
	for (CAttachActor* worm : m_worms)
		if (worm && worm->m_bActive)
		{
			worm->InActivate();
			if (pool)
				pool->RemoveFromPhysics(worm);
		}
}

void CGreenOrganWorm::Reset()
{
	CLevelActor::Reset();
	PutWormsAway();
	m_fTimer = 0.f;
	m_nAutoAimingMask = 0;
	m_bKilledByBody = false;
}

void CGreenOrganWorm::Activate()
{
	CLevelActor::Activate();
	// Zero is what makes CGreenOrganWormNormal blink the organ in and hold off aiming.
	m_nAutoAimingMask = 0;
	ChangeState(CGreenOrganWormInit::GetSingletonPtr());
}

bool CGreenOrganWorm::IsCollisionWithHero(int hero)
{
	const IActorLevel* level = Level();
	CActor* h = level ? level->GetMainPlayerActor(hero) : nullptr;
	return h && GetActorColBoxInWorld().isRectCollided(h->GetActorColBoxInWorld());
}

void CGreenOrganWorm::TryToAttack()
{
	for (int i = 0; i < HeroCount(); ++i)
	{
		CWorm* hero = Hero(i);
		if (hero && IsCollisionWithHero(i) && !hero->IsCanAttackByBody())
			hero->AddAttacker(this, CWeaponInfo::GetDamage(Level(), ATTACK_KIND, hero), ATTACK_KIND);
	}
}

CState* CGreenOrganWorm::CheckAttack()
{
	if (!HasAttacker())
		return nullptr;
	// The damage is not looked at, so the weakest hit kills. The cause is noted now because
	// CGreenOrganWormDead asks for it only when the dying animation has ended.
	m_bKilledByBody = GetAttackerInfo(0).nAttackType == BODY_ATTACK;
	return CGreenOrganWormDead::GetSingletonPtr();
}

void CGreenOrganWorm::ActiveWorms()
{
	CAttachActorManager* pool = CAttachActorManager::GetSingletonPtr();
	for (int i = 0; i < WORMS; ++i)
	{
		CAttachActor* worm = m_worms[static_cast<std::size_t>(i)];
		if (!worm)
			continue;
		worm->m_bCanActivate = true;
		// A worm killed in an earlier burst still carries this flag, and CheckInActivate would put
		// it away at once.
		worm->CleanFlag(kWormDone);
		worm->Activate();
		worm->InitActorColBox();
		worm->ChangeState(CAttachWormInit::GetSingletonPtr());
		// (-20, 0), (0, 10), (20, 0) from the organ.
		worm->SetPosition(m_fPosX - 20.f + 20.f * static_cast<float>(i),
		                  m_fPosY + 10.f * static_cast<float>(i % 2), 0.f);
		if (pool)
			pool->AddToPhysics(worm);
	}
}

int CGreenOrganWorm::ActiveWormCount() const
{
	int n = 0;
	for (const CAttachActor* worm : m_worms)
		if (worm && worm->m_bActive)
			++n;
	return n;
}

void CGreenOrganWorm::Update(float ms)
{
	for (CAttachActor* worm : m_worms)
		if (worm && worm->m_bActive)
			worm->Update(ms);
	CLevelActor::Update(ms);
}

void CGreenOrganWorm::Draw()
{
	for (CAttachActor* worm : m_worms)
		if (worm && worm->m_bActive)
			worm->Draw();
	CLevelActor::Draw();
}

bool CGreenOrganWorm::CheckInActivate(float cx, float cy)
{
	CAttachActorManager* pool = CAttachActorManager::GetSingletonPtr();
	for (CAttachActor* worm : m_worms)
		if (worm && worm->m_bActive && (worm->IsFlagSet(kWormDone) || worm->CheckInActivate(cx, cy)))
		{
			worm->InActivate();
			if (pool)
				pool->RemoveFromPhysics(worm);
		}
	// The organ has to stay active here, since its own Update and Draw are what keep the worms
	// moving and visible.
	if (ActiveWormCount() > 0)
		return false;
	// Burst and its worms gone: it is done until the level's reset.
	if (!m_bAnimating)
		Remove();
	return CLevelActor::CheckInActivate(cx, cy);
}
