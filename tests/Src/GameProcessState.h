#pragma once
// What a game leaves in the process beyond its objects, put back as a new
// process has it, so that the cases of one test program can share a process.
#include "Common/Accelerometer.h"
#include "Common/Input/TouchPad.h"
#include "Common/LangMgr.h"
#include "Common/ShellGlobals.h"
#include "Game/Achievements/CAchievements.h"
#include "Game/Application.h"
#include "Game/Save/CSaveState.h"
#include "Game/Save/SaveFile.h"
#include "Sound/SoundEngine.h"

namespace qm_test
{
// The records and the achievements counted into them, the file calls, the
// language and the options applied.
inline void ResetSaveRecords()
{
	CSaveState::m_saveData[0] = SAVEDATA{};
	CSaveState::m_saveData[1] = SAVEDATA{};
	CAchievements::playersAchievement[0] = Achievement{};
	CAchievements::playersAchievement[1] = Achievement{};
	SaveFile::SystemCalls() = SaveFile::Calls();
	LangMgr::SetLangId(LangMgr::LANG_EN);
	g_saveOptWhenQuit = false;
	touchpad_mode = 0;
	SetMotionSensor(0.f);
	SetReorientationEnabled(true);
}

// The save records, every language's string tables, the device language's
// support, the sound volumes the options applied and the resource error.
inline void ResetGameProcessState()
{
	// Each change of language unloads the tables of the one before.
	for (int lang = 0; lang < LangMgr::LANG_COUNT; ++lang)
		LangMgr::SetLangId(static_cast<LangMgr::MULTILANG>(lang));
	ResetSaveRecords();
	gSysLangNotSupport = false;
	BGMVolume = 1.0f;
	SFXVolume = 1.0f;
	ClearResourceError();
}
} // namespace qm_test
