/*
 * Turns trigger contacts and spring messages into upward launches by writing the hero's position,
 * speed and animation directly. Update tries them in a fixed order, the roll-up, the super jump,
 * then the spring, and the first that acts shuts out the rest for that frame. The one thing
 * remembered between frames is the hero's m_bTubeSound.
 */
#include "AI/Hero/CWormSpringJump.h"

#include "AI/Framework/MessagePool.h"
#include "AI/Hero/CWorm.h"
#include "AI/Hero/CWormRollUp.h"
#include "AI/Hero/CWormStaticFunc.h"
#include "AI/Hero/WormAir.h"
#include "AI/Trigger/CTriggerSuperJump.h"
#include "Common/GameKeys.h"
#include "Common/Input/Keyboard.h"
#include "generated/BaxAllAnim.h"
#include "generated/SoundIds.h"

bool CWormSpringJump::IsThrown(CWorm* hero)
{
	return hero->GetMessages().GetMsg(0, RQ_MESSAGE_TAG_CHUNK, RQ_MESSAGE_KIND_SPRING) != nullptr;
}

bool CWormSpringJump::Launch(CWorm* hero)
{
	const RQ_MESSAGE_PACK* msg = hero->GetMessages().GetMsg(0, RQ_MESSAGE_TAG_CHUNK, RQ_MESSAGE_KIND_SPRING);
	if (!msg)
		return false;
	const CWormTuning& cfg = hero->Tuning();
	const KeySnapshot* keys = hero->Keys();
	const bool held = keys && keys->IsKeyDown(GAME_KEY_JUMP);
	// The message gives the new height alone; his X and sideways speed carry on through the throw.
	hero->SetPosition(hero->GetX(), static_cast<float>(msg->nParam1));
	hero->m_bHighJump = false;
	hero->SetAnimation(BaxAllAnim::fall, -1, true);
	hero->SetA(0.f, cfg.g);
	hero->SetV(hero->GetV().X,
	           cfg.Value(held ? "WORM_SUPER_JUMP_SPEED_Y_FAST" : "WORM_SUPER_JUMP_SPEED_Y_NORMAL"));
	return true;
}

bool CWormSpringJump::IsOnSuperJump(CWorm* hero)
{
	return hero->GetTrigger(0, RQ_MESSAGE_TAG_TRIGGER_SUPER_JUMP) != nullptr;
}

bool CWormSpringJump::SuperJump(CWorm* hero)
{
	const auto* pad =
	    dynamic_cast<const CTriggerSuperJump*>(hero->GetTrigger(0, RQ_MESSAGE_TAG_TRIGGER_SUPER_JUMP));
	if (!pad)
		return false;
	// Upward is negative: a pad speed of -800 is used, 0 or 800 falls back to the tuning.
	const float speed =
	    pad->GetSpeed() < 0 ? static_cast<float>(pad->GetSpeed()) : hero->Tuning().superJumpSpeedY;
	CWormAir::EndJumpSpeedLinearAdjust(hero);
	hero->m_bHighJump = false;
	if (hero->m_nAnim == BaxAllAnim::a67)
		hero->SetAnimation(BaxAllAnim::fall, -1, true);
	else if (hero->m_nAnim == BaxAllAnim::a92)
		hero->SetAnimation(BaxAllAnim::a91, -1, true);
	hero->SetV(0.f, speed);
	return true;
}

CWormSpringJump::Push CWormSpringJump::Update(CWorm* hero)
{
	// A spring's throw also reports None, since Launch's result is not used below.
	Push push = Push::None;
	if (CWormRollUp::Update(hero))
		push = Push::Hold;
	else if (SuperJump(hero))
	{
		push = Push::Super;
		int direction = 0;
		if (CWormStaticFunc::IsOneSideKeyDown(hero, direction))
			hero->SetFace2(direction > 0);
	}
	else
		Launch(hero);
	// The rise through the trigger's tube sounds once its push is over.
	if (hero->m_bTubeSound && push != Push::Super)
		hero->playSound(SoundId::TUBE, false, false, false, 0);
	// Remembers this frame for the next: with Super, Super, None, the sound plays once, in the
	// third frame.
	hero->m_bTubeSound = push == Push::Super;
	return push;
}
