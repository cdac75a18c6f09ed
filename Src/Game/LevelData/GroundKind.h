#pragma once
// The kinds of the level's ground by name: the type of a line of the line
// ground, the category bits a ground shape carries in the physics world, and
// the push directions a ground polygon allows.

// A line's type (Line2DInfo::type); the slope kinds carry the hero at the
// slope's key point height.
namespace LineType
{
enum : int
{
	Wall = 1,
	Path = 2,
	Slope = 4,
	SelfRunningSlope = 8,
	HandDrivenSlope = 16,
	// A slope kind the level editor does not offer; the line ground still treats it as one.
	UnlistedSlope = 32,
	Pure = 64,
};
} // namespace LineType

// A ground shape's category bits: each kind one bit, tested with masks.
namespace GroundKind
{
enum : unsigned short
{
	Ground = 0x2,
	Tyre = 0x4,
	Slide = 0x8,
	Solid = 0x10,
	SlideDown = 0x20,
	Hurt = 0x40,
	Cover = 0x80,
	Transfer = 0x100,
	SlideDownFast = 0x200,
	MovingActorGround = 0x400,
	InvisibleWall = 0x800,
	Roller = 0x1000,
};
} // namespace GroundKind

// ShapeProperties::dirMask bits: bit k allows a push along direction k, k * 45
// degrees from +x towards +y with y pointing down.
namespace PushDir
{
enum : unsigned short
{
	Right = 1 << 0,
	DownRight = 1 << 1,
	Down = 1 << 2,
	DownLeft = 1 << 3,
	Left = 1 << 4,
	UpLeft = 1 << 5,
	Up = 1 << 6,
	UpRight = 1 << 7,
};
} // namespace PushDir
