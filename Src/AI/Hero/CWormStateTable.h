#pragma once
// The ordered transition checks of every hero state, in one table: a state's
// Init takes its row, so a new check or state is added here alone.
#include "AI/Framework/ActorState.h"

#include <vector>

class CWormStateTable
{
public:
	enum Row
	{
		Init,
		Wait,
		Run,
		Jump,
		Squat,
		Whip,
		JumpAttack,
		Shoot,
		Hurt,
		BindHurt,
		Dead,
		Exit,
		Hang,
		Climb,
		Swing,
		Spin,
		Transfer,
		Blown,
		BlownShoot,
		BlownWhip,
		FallFly,
		FallShoot,
		FallWhip,
		Slide,
		Vehicle,
	};
	static std::vector<TransitionCheck> Checks(Row row);
};
