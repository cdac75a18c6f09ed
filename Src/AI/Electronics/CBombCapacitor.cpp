/*
 * Waits idle until a hit is recorded, plays a blast animation, and deals its damage when that
 * animation ends. The current animation tells idle from blasting, and m_bFinished marks the damage
 * as done. The blast reaches others through the same attacker record that sets this actor off,
 * which is how one capacitor ignites another. Reset restores what a blast changed.
 */
#include "AI/Electronics/CBombCapacitor.h"

#include "AI/Effects/CDogHPBonusEffect.h"
#include "AI/Effects/CEffectManager.h"
#include "AI/Framework/ActorInitState.h"
#include "AI/Framework/IActorLevel.h"
#include "AI/Framework/TurnSprite.h"
#include "AI/Hero/CWorm.h"
#include "core/quaternion.h"
#include "generated/LvElectElectCapacitanceAnim.h"
#include "generated/SoundIds.h"

#include <cmath>

CBombCapacitor::CBombCapacitor()
{
	m_Type = RQ_MESSAGE_TAG_BOMB_CAPACITOR;
	m_bAnimating = true;
	m_nAutoAimingMask = 0xFFFFFFFFu;
}

bool CBombCapacitor::InitFromRecord(const ActorRecord& record)
{
	CLevelActor::InitFromRecord(record);
	const int range = record.words[WORD_DAMAGE_RANGE];
	// A word of -1 gives 400, while 0 is kept as a radius and reaches nothing, because the
	// distance test is strict.
	m_radius = range < 0 ? kDefaultRadius : float(range);
	const float angle = float(record.words[WORD_ANGLE]);
	// The word is radians as it stands; -1 marks "upright".
	m_angle = std::fabs(angle + 1.f) < 0.001f ? 0.f : angle;
	return true;
}

void CBombCapacitor::Reset()
{
	CLevelActor::Reset();
	m_bFinished = false;
	// The blast cleared this mask; left at zero, the capacitor would no longer be a candidate for
	// another's blast.
	m_nAutoAimingMask = 0xFFFFFFFFu;
	m_igniter = nullptr;
}

void CBombCapacitor::Activate()
{
	CLevelActor::Activate();
	SetAnimation(LvElectElectCapacitanceAnim::idle, -1, true);
	ChangeState(CActorInitState::GetSingletonPtr());
	zov::core::quaternion q;
	q.fromAngleAxis(m_angle, {0.f, 0.f, 1.f});
	// It never moves: turned about where it stands.
	TurnAboutItsPlace(*this, q);
}

bool CBombCapacitor::IsBlasting() const
{
	return m_nAnim == LvElectElectCapacitanceAnim::blast;
}

void CBombCapacitor::Update(float ms)
{
	// Requiring idle makes the first hit the one that counts; later hits cannot restart the blast
	// or replace the igniter.
	if (m_AttackerInfo.pAttacker && m_nAnim == LvElectElectCapacitanceAnim::idle)
	{
		SetAnimation(LvElectElectCapacitanceAnim::blast, 1, true);
		// In a chain the igniter is the other capacitor, so the cast to CWorm below yields null
		// and the bonus is played without a hero.
		m_igniter = m_AttackerInfo.pAttacker;
		m_nAutoAimingMask = 0;
		playSound(SoundId::EXPLOSION, true, false, false, 0);
	}
	// The blast animation stays ended on later frames, so m_bFinished keeps damage, effect and
	// bonus to one time.
	if (IsBlasting() && HasEnded() && !m_bFinished)
	{
		TryToAttack();
		IActorLevel* level = Level();
		CEffectManager* effects = level ? level->GetEffectManager() : nullptr;
		if (level)
			level->PlayEffect(CEffect::EFFECT_DIE, m_fPosX, m_fPosY);
		m_bFinished = true;
		if (effects)
			if (auto* bonus =
			        static_cast<CDogHPBonusEffect*>(effects->GetEffect(CEffect::EFFECT_DOG_HP_BONUS)))
				bonus->Play(m_fPosX, m_fPosY, m_fPosZ, dynamic_cast<CWorm*>(m_igniter));
	}
	CLevelActor::Update(ms);
}

void CBombCapacitor::TryToAttack()
{
	IActorLevel* level = Level();
	if (!level)
		return;
	const float r2 = m_radius * m_radius;
	// A copy: the attacks change nothing in the list, but its owner may.
	const std::vector<CActor*> actors = level->GetActiveActorList();
	for (CActor* a : actors)
	{
		if (!a || a == this)
			continue;
		// Fans count whatever their mask. A capacitor already blasting has a zero mask and is
		// passed over.
		const bool candidate = (a->GetType() != RQ_MESSAGE_TAG_WORM && a->m_nAutoAimingMask != 0) ||
		                       a->GetType() == RQ_MESSAGE_TAG_ELECT_FAN;
		if (!candidate)
			continue;
		const float dx = a->GetX() - m_fPosX, dy = a->GetY() - m_fPosY;
		// Squares are compared, which spares a root. With radius 400, an actor 240 across and 320
		// down gives 160000, equal to the limit, and is spared.
		if (dx * dx + dy * dy < r2)
			a->AddAttacker(this, a->GetMaxHP(), kBlastAttack);
	}
}
