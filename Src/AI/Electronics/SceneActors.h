#pragma once
// How the closing scene's actors find one another: the first actor of the
// level with the tag, in the level's list order; null without one.
#include "AI/Framework/Actor.h"
#include "AI/Framework/IActorLevel.h"

inline CActor* FirstSceneActor(IActorLevel* level, RQ_MESSAGE_TAG tag)
{
	if (!level)
		return nullptr;
	for (CActor* a : level->GetAllActors())
		if (a && a->GetType() == tag)
			return a;
	return nullptr;
}
