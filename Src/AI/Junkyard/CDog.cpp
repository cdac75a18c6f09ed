/*
 * Holds what the dog knows and can do, while its states decide when. Activation fixes the home
 * point and a first target; the states then use the distance and touch tests here, choose targets
 * through the Find methods, and call for contact damage, bonuses and the final burst. The tests
 * put up with a missing hero: his distance comes back as 1e9 and his touch as false.
 */
#include "AI/Junkyard/CDog.h"

#include "AI/Effects/CDogHPBonusEffect.h"
#include "AI/Effects/CEffectManager.h"
#include "AI/Framework/IActorLevel.h"
#include "AI/Framework/Kit/GroundPush.h"
#include "AI/Framework/MaxHPFromLua.h"
#include "AI/Hero/CWorm.h"
#include "AI/Hero/WeaponInfo.h"
#include "AI/Junkyard/CDogStates.h"
#include "Game/Physics/Box2DAdapter.h"
#include "core/zovAssert.h"
#include "generated/BaxAllAnim.h"
#include "generated/LvScraptonDogAnim.h"

#include <cmath>

namespace
{
constexpr const char* kDogBank = "data/2d/lv_scrapton/dog.celpack";

int PieceAnim(int i)
{
	return i < CDog::BIG_PIECES ? LvScraptonDogAnim::big_piece : LvScraptonDogAnim::small_piece;
}

// Can be null, for one when there is no level or no effect manager, so callers have to test it.
CDogHPBonusEffect* BonusEffect(IActorLevel* level)
{
	CEffectManager* effects = level ? level->GetEffectManager() : nullptr;
	return effects ? static_cast<CDogHPBonusEffect*>(effects->GetEffect(CEffect::EFFECT_DOG_HP_BONUS))
	               : nullptr;
}
} // namespace

CDog::CDog() : m_pieces(PIECES, PIECE_END_Y, PieceAnim)
{
	m_Type = RQ_MESSAGE_TAG_DOG;
	m_bAnimating = true;
	m_nHPBonusLeft = HP_BONUSES;
	RefreshLua();
}

CDog::~CDog()
{
	CDog::Release();
}

bool CDog::InitFromRecord(const ActorRecord& record)
{
	CLevelActor::InitFromRecord(record);
	m_nLeftEnd = m_Params[ActorRecord::LEFT_END];
	m_nRightEnd = m_Params[ActorRecord::RIGHT_END];
	return true;
}

void CDog::RefreshLua()
{
	// Reading the script again also refills the dog's health.
	m_nMaxHP = GetMaxHPFromLua<int>("DOG", Level());
	SetHP(m_nMaxHP);
	m_Tuning.ReadFromScript();
}

bool CDog::LoadRes()
{
	if (!CLevelActor::LoadRes())
		return false;
	// Levels other than the first junkyard one do not bring the dog's bonus.
	if (IActorLevel* level = Level(); level && level->GetEffectManager())
		level->GetEffectManager()->Push(CEffect::EFFECT_DOG_HP_BONUS);
	return m_pieces.Load(kDogBank);
}

bool CDog::Release()
{
	m_pieces.Release();
	return true;
}

void CDog::Reset()
{
	CLevelActor::Reset();
	m_pieces.Hide();
	if (CDogHPBonusEffect* bonus = BonusEffect(Level()))
		bonus->ClearAll();
}

void CDog::Activate()
{
	CLevelActor::Activate();
	m_fHomeX = m_fPosX;
	m_fHomeY = m_fPosY;
	m_nLeftEnd = m_Params[ActorRecord::LEFT_END];
	m_nRightEnd = m_Params[ActorRecord::RIGHT_END];
	// The first target is the hero furthest to the right; on a tie the lower index stays.
	m_nTargetHero = 0;
	for (int i = 1; i < HeroCount(); ++i)
		if (Hero(i)->GetX() > Hero(m_nTargetHero)->GetX())
			m_nTargetHero = i;
	ChangeState(CDogInit::GetSingletonPtr());
}

void CDog::Update(float ms)
{
	CLevelActor::Update(ms);
	m_pieces.Update(FrameMs());
}

void CDog::Draw()
{
	CLevelActor::Draw();
	m_pieces.Draw();
}

bool CDog::CheckInActivate(float cx, float cy)
{
	// Visible pieces keep the dog active even out of range, so that its burst can finish.
	return !IsAnyPieceVisible() && CLevelActor::CheckInActivate(cx, cy);
}

bool CDog::IsAnyPieceVisible() const
{
	return m_pieces.AnyVisible();
}

float CDog::CalcDisWithHeroX(int hero)
{
	CWorm* h = Hero(hero);
	return h ? std::fabs(m_fPosX - h->GetX()) : 1e9f;
}

float CDog::CalcDisWithHeroY(int hero)
{
	CWorm* h = Hero(hero);
	return h ? std::fabs(m_fPosY - h->GetY()) : 1e9f;
}

bool CDog::IfTouchHero(int hero)
{
	CWorm* h = Hero(hero);
	return h && h->IsActive() && Overlap(GetActorColBoxInWorld(), h->GetActorColBoxInWorld());
}

bool CDog::IfOutOfRegion()
{
	// The ends are distances from home, 0 meaning no limit, and IsFace2Right is false for a dog
	// heading right. With home at 1000 and a right end of 300 it is out of its range past 1300,
	// but once turned left it is no longer held to that end and can run back.
	if (!IsFace2Right() && m_nRightEnd != 0)
		return m_fPosX > m_fHomeX + m_nRightEnd;
	if (m_nLeftEnd != 0)
		return m_fPosX < m_fHomeX - m_nLeftEnd;
	return false;
}

bool CDog::IfChangeToHop()
{
	// Works on a copy, so asking leaves the dog's target alone.
	int target = m_nTargetHero;
	return FindHopTarget(target);
}

bool CDog::FindHopTarget(int& target)
{
	bool result = false;
	// Any hero in reach makes the result true, but only one nearer than 500 becomes the target.
	// The best distance is cut to a whole number: after 120.7 it is 120, so a later hero at 120.5
	// does not replace the first.
	int best = 500;
	for (int i = 0; i < HeroCount(); ++i)
	{
		const float dx = CalcDisWithHeroX(i);
		const float dy = CalcDisWithHeroY(i);
		if (dx <= m_Tuning.distanceStartToHop && dy <= m_Tuning.distanceStartToRunY)
		{
			result = true;
			if (dx < best)
			{
				target = i;
				best = static_cast<int>(dx);
			}
		}
	}
	return result;
}

bool CDog::IfHopHurtHero(int hero)
{
	CWorm* h = Hero(hero);
	// A hero playing out a hurt, or hanging, is left alone; damage he has yet
	// to take counts for nothing once he stands again.
	if (!h || h->GetInvincibleTime() > 0.f || h->IsHanging() || h->IsInHurtState())
		return false;
	return IfTouchHero(hero);
}

bool CDog::CanBiteHero()
{
	int target = m_nTargetHero;
	return FindBiteTarget(target);
}

bool CDog::FindBiteTarget(int& target)
{
	bool result = false;
	int best = 500;
	for (int i = 0; i < HeroCount(); ++i)
	{
		CWorm* h = Hero(i);
		// Pulling himself up he is out of reach.
		if (!h || !h->IsHanging() || h->GetInvincibleTime() > 0.f || h->m_nAnim == BaxAllAnim::hang_pull_up ||
		    !IfTouchHero(i))
			continue;
		result = true;
		const int dx = static_cast<int>(CalcDisWithHeroX(i));
		if (dx < best)
		{
			target = i;
			best = dx;
		}
	}
	return result;
}

bool CDog::IfChangeToBite()
{
	return Now() - m_nLastBiteTime >= BITE_REST_MS && CanBiteHero();
}

void CDog::HurtTouchedHeroes()
{
	for (int i = 0; i < HeroCount(); ++i)
		if (IfHopHurtHero(i))
		{
			CWorm* h = Hero(i);
			h->AddAttacker(this, CWeaponInfo::GetDamage(Level(), DOG_ATTACK_HOP, h), DOG_ATTACK_HOP);
		}
}

void CDog::GiveHPBonuses(CActor* attacker)
{
	// Only a hero earns bonuses, and only a level with the effect shows them.
	auto* hero = dynamic_cast<CWorm*>(attacker);
	CDogHPBonusEffect* effect = BonusEffect(Level());
	if (!hero || !effect || m_nHPBonusLeft <= 0)
		return;
	const int hp = GetHP();
	const int max = GetMaxHP();
	int n = 0;
	// At half health or more a hit earns one bonus, and from a quarter up to half it earns one
	// unless only the last is left. Below that the hero gets one for every four points he lacks,
	// rounded up and capped by what is left: 5 missing gives (5 + 3) / 4 = 2.
	if (hp >= (max + max) * 0.25)
		n = 1;
	else if (hp >= max * 0.25)
		n = m_nHPBonusLeft >= 2 ? 1 : 0;
	else
		n = std::min((hero->GetMaxHP() - hero->GetHP() + 3) / 4, m_nHPBonusLeft);
	if (n == 1 && hero->GetHP() >= hero->GetMaxHP())
		n = 0;
	for (int k = 0; k < n; ++k)
	{
		effect->Play(m_fPosX, m_fPosY, 0.f, hero);
		--m_nHPBonusLeft;
	}
}

void CDog::StartBurst()
{
	m_pieces.Burst(m_fPosX, m_fPosY);
}

bool CDog::MovePieces(float ms)
{
	return m_pieces.Move(ms);
}

void CDog::CheckCollision(b2Fixture* other, const b2ContactPoint* point)
{
	auto* state = dynamic_cast<CActorState*>(m_pCurrentState);
	// A state that handles the contact itself keeps the ground push from running.
	if (state && state->CheckCollision(this, other, point))
		return;
	GroundPush::OutOfLevelGround(*this, other, point);
}
