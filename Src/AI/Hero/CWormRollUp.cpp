/*
 * Catches the rising hero at a trigger's centre, holds him there and then shoots him upward. The
 * phase is read from his current animation, so Update must run each frame until the launch pose
 * has ended.
 */
#include "AI/Hero/CWormRollUp.h"

#include "AI/Hero/CWorm.h"
#include "AI/Trigger/CTriggerRollUp.h"
#include "Game/LevelData/TriggerRecord.h"
#include "generated/BaxAllAnim.h"
#include "generated/SoundIds.h"

namespace
{
// The launch pose, then the rise after it.
constexpr int kLaunch = BaxAllAnim::a89;
constexpr int kRise = BaxAllAnim::a91;

CTriggerRollUp* Mouth(CWorm* hero)
{
	return dynamic_cast<CTriggerRollUp*>(hero->GetTrigger(0, TriggerRecord::RollUp));
}
} // namespace

bool CWormRollUp::IsOnRollUp(CWorm* hero)
{
	const CTriggerRollUp* mouth = Mouth(hero);
	// Y grows downward, so a negative speed is a rise. With the centre at 450 he is caught at 500
	// but not at 450, where the launch itself starts.
	return mouth && hero->GetV().Y < 0.f && float(mouth->GetBox().getCenter().Y) < hero->GetY();
}

bool CWormRollUp::Update(CWorm* hero)
{
	const CWormTuning& cfg = hero->Tuning();
	if (hero->m_nAnim == kLaunch)
	{
		if (!hero->HasEnded())
		{
			hero->SetA(0.f, 0.f);
			hero->SetV(0.f, 0.f);
			return true;
		}
		const CTriggerRollUp* mouth = Mouth(hero);
		// A speed of -900 is used as it is; zero, a positive speed or a trigger no longer touched
		// gives the tuned super-jump speed.
		const float speed = mouth && mouth->GetSpeed() < 0 ? float(mouth->GetSpeed()) : cfg.superJumpSpeedY;
		hero->SetAnimation(kRise, -1, true);
		hero->SetA(0.f, cfg.g);
		hero->SetV(0.f, speed);
		hero->playSound(SoundId::TUBE, false, false, false, 0);
		return false;
	}
	if (!IsOnRollUp(hero))
		return false;
	const zov::core::vector2d<int> centre = Mouth(hero)->GetBox().getCenter();
	hero->SetPosition(float(centre.X), float(centre.Y));
	hero->SetAnimation(kLaunch, 1, true);
	hero->playSound(SoundId::FAN, true, false, false, 0);
	hero->m_bHighJump = false;
	hero->SetA(0.f, 0.f);
	hero->SetV(0.f, 0.f);
	return true;
}
