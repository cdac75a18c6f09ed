#include "AI/Hero/CWormStaticFunc.h"

#include "AI/Hero/CWorm.h"
#include "AI/Hero/CWormStateJump.h"
#include "AI/Hero/CWormStateRun.h"
#include "AI/Hero/CWormStateWait.h"
#include "AI/Hero/WormConfig.h"
#include "Common/GameKeys.h"
#include "Common/Input/Keyboard.h"

namespace
{
CWorm* Hero(CStateMachine* machine)
{
	return static_cast<CWorm*>(CActor::CastPointer(machine));
}
} // namespace

bool CWormStaticFunc::IsOneSideKeyDown(int& direction)
{
	Keyboard* keys = CWorm::GetKeyboard();
	if (!keys)
		return false;
	const bool left = keys->IsKeyDown(GAME_KEY_LEFT);
	const bool right = keys->IsKeyDown(GAME_KEY_RIGHT);
	if (left == right)
		return false;
	direction = right ? 1 : -1;
	return true;
}

CState* CWormStaticFunc::IsRun(CStateMachine*)
{
	int direction = 0;
	return IsOneSideKeyDown(direction) ? CWormStateRun::GetSingletonPtr() : nullptr;
}

CState* CWormStaticFunc::IsStop(CStateMachine*)
{
	int direction = 0;
	return IsOneSideKeyDown(direction) ? nullptr : CWormStateWait::GetSingletonPtr();
}

CState* CWormStaticFunc::IsJump(CStateMachine* machine)
{
	Keyboard* keys = CWorm::GetKeyboard();
	CWorm* hero = Hero(machine);
	if (!keys || !keys->WasKeyPressed(GAME_KEY_JUMP) || !hero->IsOnGround())
		return nullptr;
	hero->GetV().Y = CWormConfig::Get().JumpSpeedY;
	hero->m_bHighJump = true;
	return CWormStateJump::GetSingletonPtr();
}

CState* CWormStaticFunc::IsFall(CStateMachine* machine)
{
	CWorm* hero = Hero(machine);
	if (hero->IsOnGround())
		return nullptr;
	hero->m_bHighJump = false;
	return CWormStateJump::GetSingletonPtr();
}

CState* CWormStaticFunc::IsLand(CStateMachine* machine)
{
	CWorm* hero = Hero(machine);
	if (!hero->IsOnGround() || hero->GetV().Y < 0.f)
		return nullptr;
	int direction = 0;
	if (IsOneSideKeyDown(direction))
		return CWormStateRun::GetSingletonPtr();
	return CWormStateWait::GetSingletonPtr();
}
