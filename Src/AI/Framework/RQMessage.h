#pragma once
// A message between actors (and from the level's services to actors):
// delivered at once through CActor::ReceiveMsg. Tags name the sender's kind;
// their top two bits say how a query matches them (RQTagMatches).
#include <cstdint>

enum RQ_MESSAGE_TAG : std::uint32_t
{
	RQ_MESSAGE_TAG_NONE = 0,

	// Single kinds (class 01): matched by equality.
	RQ_MESSAGE_TAG_RAVEN = 0x40000000,
	RQ_MESSAGE_TAG_DOG = 0x40000001,
	RQ_MESSAGE_TAG_SPACE_ROCK = 0x40000002,
	RQ_MESSAGE_TAG_SPACE_BALL = 0x40000003,
	RQ_MESSAGE_TAG_SPACE_GORVANE = 0x40000004,
	RQ_MESSAGE_TAG_GORVANE = 0x40000005,
	RQ_MESSAGE_TAG_BALLOON = 0x40000006,
	RQ_MESSAGE_TAG_BITER = 0x40000007,
	RQ_MESSAGE_TAG_OFFICEWORK = 0x40000008,
	RQ_MESSAGE_TAG_GARBAGE_TRUCK = 0x40000009,
	RQ_MESSAGE_TAG_GATE = 0x4000000A,
	RQ_MESSAGE_TAG_CHUNK = 0x4000000B,
	RQ_MESSAGE_TAG_ATTACH_ACTOR = 0x4000000C,
	RQ_MESSAGE_TAG_NO_ATTACKER = 0x4000000D,
	RQ_MESSAGE_TAG_RED_MONSTER = 0x4000000F,
	RQ_MESSAGE_TAG_UFO = 0x4000001C,
	RQ_MESSAGE_TAG_SNOWMAN = 0x4000001F,
	RQ_MESSAGE_TAG_GREEN_ORGAN_WORM = 0x40000024,
	RQ_MESSAGE_TAG_DISK_PLATFORM = 0x40000026,
	RQ_MESSAGE_TAG_VULNUS = 0x40000029,
	RQ_MESSAGE_TAG_USB_SNAKE = 0x4000002C,
	RQ_MESSAGE_TAG_GRANNY_BUNDLE = 0x40000030,
	RQ_MESSAGE_TAG_FLOX = 0x40000034,
	RQ_MESSAGE_TAG_ROLLER = 0x40000036,

	// Triggers (class 00): one bit per kind.
	RQ_MESSAGE_TAG_TRIGGER_CLIMB_UP = 0x100,
	RQ_MESSAGE_TAG_TRIGGER_CAMERA_LOCK = 0x200,
	RQ_MESSAGE_TAG_TRIGGER_ROLL_UP = 0x400,
	RQ_MESSAGE_TAG_TRIGGER_SWING = 0x2000,
	RQ_MESSAGE_TAG_TRIGGER_LEVEL_END = 0x10000,
	RQ_MESSAGE_TAG_TRIGGER_TRANSFER = 0x20000,
	RQ_MESSAGE_TAG_TRIGGER_BOSS = 0x40000,
	RQ_MESSAGE_TAG_TRIGGER_CHECK_POINT = 0x80000,
	RQ_MESSAGE_TAG_TRIGGER_SUPER_JUMP = 0x100000,
	RQ_MESSAGE_TAG_TRIGGER_POSITION = 0x400000,
	RQ_MESSAGE_TAG_TRIGGER_TREASURE_BOX = 0x800000,

	// Heroes and friendly or usable objects (class 10): one bit each.
	RQ_MESSAGE_TAG_LINE = 0x80000001,
	RQ_MESSAGE_TAG_WORM = 0x80000008,
	RQ_MESSAGE_TAG_WHEEL = 0x80000010,
	RQ_MESSAGE_TAG_REFRIGERATOR = 0x80000040,
	RQ_MESSAGE_TAG_SUPERCOW = 0x80000080,
	RQ_MESSAGE_TAG_SUBMARINE = 0x80000100,
	RQ_MESSAGE_TAG_BIG_MOUSE = 0x80000200,
	RQ_MESSAGE_TAG_ARMOR = 0x80000800,
	RQ_MESSAGE_TAG_IRON_CAGE = 0x80001000,
	RQ_MESSAGE_TAG_VALVE = 0x80002000,
	RQ_MESSAGE_TAG_BUNGEE_WORM = 0x80004000,
	RQ_MESSAGE_TAG_FLY_WORM = 0x80008000,
	RQ_MESSAGE_TAG_DOVO = 0x80010000,
	RQ_MESSAGE_TAG_CHECK_POINT = 0x80080000,
	RQ_MESSAGE_TAG_FAN = 0x80100000,
	RQ_MESSAGE_TAG_ROLL_UP_FAN = 0x80400000,
	RQ_MESSAGE_TAG_ELECT_FAN = 0x82000000,

	// Queries only.
	RQ_MESSAGE_TAG_VEHICLES = 0x80011300,
	RQ_MESSAGE_TAG_ANY_ENEMY = 0x7FFFFFFF,
};

// An attack reported to a hero: nParam1 the attack type, nParam2 the damage.
constexpr int RQ_MESSAGE_KIND_ATTACK = 0x1;
// The level's exit notice to a hero (tag 1): nParam1 the end mode.
constexpr int RQ_MESSAGE_KIND_EXIT_LEVEL = 0x400;
// The heap's spring under a hero (tag chunk): nParam1 the spring's top edge.
constexpr int RQ_MESSAGE_KIND_SPRING = 1024;

struct RQ_MESSAGE_PACK
{
	RQ_MESSAGE_TAG nTag = RQ_MESSAGE_TAG_NONE;
	// Kind bits; -1 means every kind.
	int nKind = -1;
	int nParam1 = 0;
	int nParam2 = 0;
	void* pSender = nullptr;
};

// Whether a message tagged `tag` answers the query `query`: single kinds by
// equality (0x7FFFFFFF takes every single kind), the other classes by class
// and a common bit among the low 30.
constexpr bool RQTagMatches(std::uint32_t tag, std::uint32_t query)
{
	constexpr std::uint32_t classBits = 0xC0000000u;
	if ((query & classBits) == 0x40000000u)
	{
		if (query == RQ_MESSAGE_TAG_ANY_ENEMY)
			return (tag & classBits) == 0x40000000u;
		return tag == query;
	}
	return (tag & classBits) == (query & classBits) && (tag & query & ~classBits) != 0;
}
