#pragma once
// The record a creature builds for each actor of its pools (swarms, blobs,
// discs): the class id at the owner's place, facing as the owner does; and
// how such a pooled creature starts from its record.
#include "AI/Framework/Actor.h"
#include "Game/LevelData/ActorRecord.h"

inline ActorRecord PoolRecord(const CActor& owner, int classId)
{
	ActorRecord r;
	r.words[ActorRecord::CLASS_ID] = short(classId);
	r.words[ActorRecord::ID] = 0;
	r.words[ActorRecord::POSX] = short(owner.m_vStartPos.X);
	r.words[ActorRecord::POSY] = short(owner.m_vStartPos.Y);
	r.words[ActorRecord::FLAGS] = owner.m_bStartFace2Right ? 1 : 0;
	r.words[ActorRecord::EX_FLAGS] = 0;
	r.words[ActorRecord::FRAME_ID] = 0;
	r.words[ActorRecord::HP_ID] = 10;
	r.words[ActorRecord::LEVEL] = 0;
	r.words[ActorRecord::LEFT_END] = 0;
	r.words[ActorRecord::POSZ] = short(owner.m_fDepth);
	return r;
}

// Facing right by the record's first flag, standing still, animating.
inline void StartStill(CActor& actor, const ActorRecord& record)
{
	actor.m_bStartFace2Right = (record.words[ActorRecord::FLAGS] & 1) != 0;
	actor.SetV(0.f, 0.f);
	actor.SetA(0.f, 0.f);
	actor.m_bAnimating = true;
}
