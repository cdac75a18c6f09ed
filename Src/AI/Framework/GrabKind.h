#pragma once
// The message kinds the grabbers and the big rat share with their
// receivers, beside the general kinds of RQMessage.h.

// The kinds of the messages between a grabber (biter, UFO, red monster,
// granny's bundle, USB snake: the sender's tag says which) and the hero it
// holds. Kinds of different grabbers may share a value.
namespace GrabKind
{
enum : int
{
	// The grab offer; the hero answers a biter's with the same kind.
	Grab = 0x400,
	// Thrown off: the red monster's throw, the UFO's release (nParam1 the
	// damage); the hero's answer to a second UFO.
	Throw = 0x800,
	// The biter's punch while it holds him.
	Punch = 0x800,
	// The red monster's slam (nParam2 the pose).
	Squeeze = 0x1000,
	// The biter lets go unhurt.
	LetGo = 0x1000,
	// Granny's bundle: its grab, a hurt while held, its let-go.
	BundleGrab = 0x1000,
	BundleHurt = 0x2000,
	BundleRelease = 0x4000,
	// The USB snake's grab and let-go (nParam1 the damage).
	SnakeGrab = 0x8000,
	SnakeRelease = 0x10000,
};
} // namespace GrabKind

// The kinds of the big rat's messages (tag big mouse) to the red monster and
// a balloon: its bite, and its bump (its rider meets the balloon).
namespace BigMouseKind
{
enum : int
{
	Bite = 0x2000,
	Bump = 0x4000,
};
} // namespace BigMouseKind
