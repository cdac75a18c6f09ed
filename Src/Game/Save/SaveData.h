#pragma once
// The player's progress record and options as the game keeps them in memory;
// "game.sav" and "option.sav" carry parts of it (SaveGameCodec, OptionFileCodec).
#include <cstdint>
#include <vector>

// A checkpoint a hero reached; id -1 marks a slot with none.
struct MAINPLAYER_CHECK_POINT
{
	int checkPointID = -1;
	float x = 0.f;
	float y = 0.f;
	int extra = 0;
};

// Where and when a hero is reborn after losing a life.
struct MAINPLAYER_REBIRTH_POINT
{
	int time = 0; // game time in ms
	float x = 0.f;
	float y = 0.f;
};

// A hero's status carried from one level to the next.
struct MAINPLAYER_STATUE
{
	int playerIndex = 0;
	int hp = 0;
	int lives = 0;
	int counter = 0;
	std::vector<int> ammo = std::vector<int>(4, 0);
};

// The seven stored options, in file order.
struct OPTION_DATA
{
	enum Index
	{
		SFX_VOLUME = 0,
		BGM_VOLUME = 1,
		CONTROL_MODE = 2,
		LANGUAGE = 3,
		MOTION_SENSOR = 4,
		REORIENTATION = 5,
		PLAYED_TIMES = 6,
		COUNT = 7,
	};
	std::int16_t values[COUNT] = {};
};

struct ACHIEVEMENT
{
	int counters[2] = {};
};

struct SAVEDATA
{
	bool hasCheckPoint = false;
	bool hasRebirthPoint = false;
	bool hasLevelData = false;
	bool hasSaveData = false;
	bool hasOptions = false;
	std::vector<MAINPLAYER_CHECK_POINT> checkPoints;
	std::vector<MAINPLAYER_REBIRTH_POINT> rebirthPoints;
	std::vector<MAINPLAYER_STATUE> statues;
	int highestMainLevel = 0;
	int curMainLevel = 0;
	int difficulty = 1;
	ACHIEVEMENT achievement;
	int reservedInt = 0;
	float reservedFloat = 0.f;
	std::vector<int> bestScores;      // per main level
	std::vector<int> oneUpsCollected; // per main level
	std::vector<int> oneUpsAvailable; // per main level
	std::vector<int> bestTimes;       // one entry per level, indexed by main level
	std::uint16_t reserved16[3] = {};
	std::vector<int> lastTimes; // as bestTimes; only the main level finished last holds a value
	std::uint8_t wormCansCollect = 0;
	OPTION_DATA options;
};
