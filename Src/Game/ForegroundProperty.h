#pragma once
// One foreground animation layer of a level, as the level table gives it.
#include <string>

struct FOREGROUND_PROPERTY
{
	int groundType = 0;
	std::string animFile;
	int animID = 0;
	int initAnimNum = 0;
	int layer = 0;
	float vxNear = 0.f;
	float vy = 0.f;
	float posMin = 0.f;
	float posMax = 0.f;
	float posV0 = 0.f;
	float intervalTimeMin = 0.f;
	float intervalTimeMax = 0.f;
};
