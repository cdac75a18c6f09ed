/*
 * Moves a node in a straight line from Start to End within TimeForWay milliseconds, then holds it
 * at End or starts over when looping. The direction and the distance per millisecond are computed
 * in advance, and animateNode only scales them by the elapsed time.
 */
#include "scene/CSceneNodeAnimatorFlyStraight.h"

#include "io/IAttributes.h"
#include "scene/ISceneNode.h"

#include <cmath>

namespace zov::scene
{
CSceneNodeAnimatorFlyStraight::CSceneNodeAnimatorFlyStraight(const core::vector3df& startPoint,
                                                             const core::vector3df& endPoint, u32 timeForWay,
                                                             bool loop, u32 startTime)
    : Start(startPoint), End(endPoint), StartTime(startTime), TimeForWay(timeForWay), Loop(loop)
{
	recalculateIntermediateValues();
}

// Must run after a change of Start, End or TimeForWay. The length has to be read before the vector
// is normalized. A zero TimeForWay gives no usable TimeFactor, but animateNode returns before
// using it.
void CSceneNodeAnimatorFlyStraight::recalculateIntermediateValues()
{
	Vector = End - Start;
	WayLength = Vector.getLength();
	Vector.normalize();
	TimeFactor = WayLength / static_cast<f32>(TimeForWay);
}

void CSceneNodeAnimatorFlyStraight::animateNode(ISceneNode* node, u32 timeMs)
{
	if (!node)
		return;
	const u32 t = timeMs - StartTime;
	// A way of no time is over at once; the remainder below would be undefined.
	if (TimeForWay == 0 || (!Loop && t >= TimeForWay))
	{
		node->setPosition(End);
		return;
	}
	// For 100 units in 2000 ms TimeFactor is 0.05, so a looping node at 2500 ms has 500 ms left
	// over and stands 25 units from Start.
	const f32 along = std::fmod(static_cast<f32>(t), static_cast<f32>(TimeForWay)) * TimeFactor;
	node->setPosition(Start + Vector * along);
}

void CSceneNodeAnimatorFlyStraight::serializeAttributes(io::IAttributes* out,
                                                        io::SAttributeReadWriteOptions*) const
{
	out->addVector3d("Start", Start);
	out->addVector3d("End", End);
	out->addInt("TimeForWay", static_cast<s32>(TimeForWay));
	out->addBool("Loop", Loop);
}

void CSceneNodeAnimatorFlyStraight::deserializeAttributes(io::IAttributes* in,
                                                          io::SAttributeReadWriteOptions*)
{
	Start = in->getAttributeAsVector3d("Start");
	End = in->getAttributeAsVector3d("End");
	// Undoes the cast to signed made when writing.
	TimeForWay = static_cast<u32>(in->getAttributeAsInt("TimeForWay"));
	Loop = in->getAttributeAsBool("Loop");
	recalculateIntermediateValues();
}

ISceneNodeAnimator* CSceneNodeAnimatorFlyStraight::createClone()
{
	return new (EMH_DEFAULT) CSceneNodeAnimatorFlyStraight(Start, End, TimeForWay, Loop, StartTime);
}
} // namespace zov::scene
