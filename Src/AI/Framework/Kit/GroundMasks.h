#pragma once
// The sets of ground kinds actors test a shape's category bits against,
// composed from the named kinds so no actor spells a bit of its own.
#include "Game/LevelData/GroundKind.h"

namespace GroundMask
{
// The physics world's default category: a shape of no ground kind (a
// seesaw's needle, a camera's beam, a lift's top strip).
inline constexpr unsigned short NotGround = 0x0001;
// Every kind that stops a body: all but cover ground.
inline constexpr unsigned short Stopping =
    GroundKind::Ground | GroundKind::Tyre | GroundKind::Slide | GroundKind::Solid | GroundKind::SlideDown |
    GroundKind::Hurt | GroundKind::Transfer | GroundKind::SlideDownFast | GroundKind::MovingActorGround |
    GroundKind::InvisibleWall | GroundKind::Roller;
// Ground the hero can stand on: stopping ground but slides and invisible walls.
inline constexpr unsigned short Standable = Stopping & ~(GroundKind::Slide | GroundKind::InvisibleWall);
// Ground under the hero's feet box: plain, solid, sliding-down and moving ground.
inline constexpr unsigned short Feet = GroundKind::Ground | GroundKind::Solid | GroundKind::SlideDown |
                                       GroundKind::SlideDownFast | GroundKind::MovingActorGround;
// Ground the hero rises through from below: the feet kinds but solid ground.
inline constexpr unsigned short RisingThrough = Feet & ~GroundKind::Solid;
} // namespace GroundMask
