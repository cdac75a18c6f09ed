#pragma once
// Hands a state machine back as the actor it runs: the states receive the
// machine and need the actor kind itself.
#include "AI/Framework/Actor.h"
#include "AI/Framework/RQMessage.h"
#include "core/zovAssert.h"

// What ActorCast checks before it hands a machine back as an actor kind. An
// actor kind declares one as its static kActorCast.
struct ActorCastRule
{
	// The tag its actors carry; none: any tag.
	RQ_MESSAGE_TAG tag = RQ_MESSAGE_TAG_NONE;
	// Checked by dynamic type: for a kind whose tag stand-ins also carry, or
	// a base of several kinds.
	bool byDynamicType = false;
};

// The machine's actor as a T; a null machine, another tag or (checked by
// dynamic type) another class stops the program.
template <class T>
T* ActorCast(CStateMachine* machine)
{
	constexpr ActorCastRule rule = T::kActorCast;
	if constexpr (rule.byDynamicType)
	{
		T* actor = dynamic_cast<T*>(machine);
		if (!actor || (rule.tag != RQ_MESSAGE_TAG_NONE && actor->GetType() != rule.tag))
			ZOV_ASSERT(false);
		return actor;
	}
	else
	{
		CActor* actor = CActor::CastPointer(machine);
		if (actor->GetType() != rule.tag)
			ZOV_ASSERT(false);
		return static_cast<T*>(actor);
	}
}
