#pragma once

// Key-frame meshes of the MD2 format: named animations from the file's frame
// names and the standard player animations by number.
#include "scene/IAnimatedMesh.h"

namespace zov::scene
{
// The standard animations of an MD2 player model.
enum EMD2_ANIMATION_TYPE : u32
{
	EMAT_STAND = 0,
	EMAT_RUN,
	EMAT_ATTACK,
	EMAT_PAIN_A,
	EMAT_PAIN_B,
	EMAT_PAIN_C,
	EMAT_JUMP,
	EMAT_FLIP,
	EMAT_SALUTE,
	EMAT_FALLBACK,
	EMAT_WAVE,
	EMAT_POINT,
	EMAT_CROUCH_STAND,
	EMAT_CROUCH_WALK,
	EMAT_CROUCH_ATTACK,
	EMAT_CROUCH_PAIN,
	EMAT_CROUCH_DEATH,
	EMAT_DEATH_FALLBACK,
	EMAT_DEATH_FALLFORWARD,
	EMAT_DEATH_FALLBACKSLOW,
	EMAT_BOOM,
	EMAT_COUNT
};

class IAnimatedMeshMD2 : public IAnimatedMesh
{
public:
	// Frame range and speed (in quarter key frames) of a standard animation;
	// nothing is written for a type past the table.
	virtual void getFrameLoop(EMD2_ANIMATION_TYPE type, s32& outBegin, s32& outEnd, s32& outFPS) const = 0;
	// The same for the first animation of that name; false when there is none.
	virtual bool getFrameLoop(const c8* name, s32& outBegin, s32& outEnd, s32& outFPS) const = 0;
	virtual s32 getAnimationCount() const = 0;
	// Null for an index past the count.
	virtual const c8* getAnimationName(s32 index) const = 0;
};
} // namespace zov::scene
