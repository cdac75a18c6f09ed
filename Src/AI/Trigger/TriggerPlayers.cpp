/*
 * Stateless helpers that read a hero's box or position, or the application's timer, at the moment
 * of the call.
 */
#include "AI/Trigger/TriggerPlayers.h"

#include "AI/Hero/CWorm.h"
#include "AI/Trigger/Trigger.h"
#include "Common/UniqueTimer.h"
#include "Game/Application.h"
#include "Game/Game.h"
#include "Game/Root.h"

bool TriggerPlayers::BoxOverlaps(const CTrigger& trigger, CWorm* hero)
{
	return hero && trigger.IsColWithTrigger(hero->GetActorColBoxInWorld());
}

float TriggerPlayers::Side(const CTrigger& trigger, const CWorm* hero)
{
	// The cast drops the fraction first, so x 100.9 against a centre at 100 gives 0, not 1.
	const int d = static_cast<int>(hero->GetX()) - trigger.GetBox().getCenter().X;
	return d > 0 ? 1.f : (d < 0 ? -1.f : 0.f);
}

int TriggerPlayers::FrameMs()
{
	CApplication* app = Root::msSingleton ? Root::msSingleton->GetApplication() : nullptr;
	return app && app->GetTimer() ? static_cast<int>(app->GetTimer()->GetIntervalTime()) : 0;
}
