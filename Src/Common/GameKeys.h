#pragma once

// Game key bits, device key codes and the table that joins them: every
// keyboard builds its key map from KEY_LIST.
#include <cstdint>

enum GAME_KEY : std::uint32_t
{
	GAME_KEY_UP = 1,
	GAME_KEY_DOWN = 2,
	GAME_KEY_LEFT = 4,
	GAME_KEY_RIGHT = 8,
	GAME_KEY_JUMP = 16,
	GAME_KEY_WHIP = 32,
	GAME_KEY_SHOOT = 64,
	GAME_KEY_OK = 128,
	GAME_KEY_PAUSE = 256,
};

// Device key codes: what the on-screen pad and key events press.
enum PAD_KEY_CODE : std::uint8_t
{
	PAD_KEY_UP = 0,
	PAD_KEY_DOWN = 1,
	PAD_KEY_LEFT = 2,
	PAD_KEY_RIGHT = 3,
	PAD_KEY_UP_LEFT = 4,
	PAD_KEY_DOWN_LEFT = 5,
	PAD_KEY_UP_RIGHT = 6,
	PAD_KEY_DOWN_RIGHT = 7,
	PAD_KEY_OK = 8,
	PAD_KEY_SHOOT = 9,
	PAD_KEY_JUMP = 10,
	PAD_KEY_WHIP = 11,
	PAD_KEY_PAUSE = 12,
};

struct KeyListEntry
{
	std::uint32_t gameKeys;
	std::uint8_t code;
};

inline constexpr int KEY_LIST_SIZE = 13;
// Code 8 is Enter, the keyboard's tap on the "touch to continue" screens (no pad button presses it).
inline constexpr KeyListEntry KEY_LIST[KEY_LIST_SIZE] = {
    {GAME_KEY_UP, PAD_KEY_UP},
    {GAME_KEY_DOWN, PAD_KEY_DOWN},
    {GAME_KEY_LEFT, PAD_KEY_LEFT},
    {GAME_KEY_RIGHT, PAD_KEY_RIGHT},
    {GAME_KEY_UP | GAME_KEY_LEFT, PAD_KEY_UP_LEFT},
    {GAME_KEY_DOWN | GAME_KEY_LEFT, PAD_KEY_DOWN_LEFT},
    {GAME_KEY_UP | GAME_KEY_RIGHT, PAD_KEY_UP_RIGHT},
    {GAME_KEY_DOWN | GAME_KEY_RIGHT, PAD_KEY_DOWN_RIGHT},
    {GAME_KEY_JUMP, PAD_KEY_JUMP},
    {GAME_KEY_WHIP, PAD_KEY_WHIP},
    {GAME_KEY_SHOOT, PAD_KEY_SHOOT},
    {GAME_KEY_PAUSE, PAD_KEY_PAUSE},
    {GAME_KEY_OK, PAD_KEY_OK},
};

// The level editor's key bits, which no game key carries: its ground tools
// start and end a shape with one and delete with the other (so does its
// pickup editing). The editor maps their device codes on the first keyboard.
enum EDITOR_KEY : std::uint32_t
{
	EDITOR_KEY_DELETE = 2048,
	EDITOR_KEY_DRAW = 8192,
};
// Device codes past the pad's that press them (Delete, Insert).
inline constexpr std::uint8_t EDITOR_KEY_CODE_DELETE = 13;
inline constexpr std::uint8_t EDITOR_KEY_CODE_DRAW = 14;
inline constexpr KeyListEntry EDITOR_KEY_LIST[] = {
    {EDITOR_KEY_DELETE, EDITOR_KEY_CODE_DELETE},
    {EDITOR_KEY_DRAW, EDITOR_KEY_CODE_DRAW},
};

inline constexpr int KEYBOARD_COUNT = 4;
inline constexpr const char* KEYBOARD_NAMES[KEYBOARD_COUNT] = {"KEYBOARD_0", "KEYBOARD_1", "KEYBOARD_2",
                                                               "KEYBOARD_3"};
