/*
 * Plays a level from its script, or lets the bot play it and saves the keys as a new script. Run
 * picks the path by the record variable; Frame turns the game's state into one frame's input, and
 * Record repeats it until the watch, the game or the frame limit stops it.
 */
#include "BotScript.h"

#include "AI/Hero/CWorm.h"
#include "GameState/GSLevel.h"
#include "RouteGame.h"
#include "ScriptPlay.h"
#include "ScriptRecorder.h"

#include <cstdlib>
#include <fstream>
#include <utility>

namespace route
{
BotScript::BotScript(std::filesystem::path script, std::string recordVariable, std::vector<std::string> notes,
                     int maxFrames, int afterScript)
    : m_script(std::move(script)), m_recordVariable(std::move(recordVariable)), m_notes(std::move(notes)),
      m_maxFrames(maxFrames), m_afterScript(afterScript)
{
}

void BotScript::Run(RouteGame& game, const Bot& bot, const Watch& watch, std::string& failure) const
{
	if (const char* folder = std::getenv(m_recordVariable.c_str()))
		Record(game, bot, watch, folder, failure);
	else
		PlayScript(game, m_script.string(), m_afterScript, watch, failure);
}

void BotScript::Frame(RouteGame& game, const Bot& bot, int frame)
{
	GSLevel* level = game.Level();
	const CWorm* hero = game.Hero();
	const bool help = level && (level->IsTutorialPictureShown() || level->IsHintDialogOpen());
	std::set<SDL_Keycode> keys;
	if (level && hero && level->IsLoadingEnded() && !help)
		keys = bot(*level, *hero, frame);
	// The tap lands on even frames only, so it is let go between two tries; the bot's keys are
	// empty while help shows.
	game.Frame(keys, help && frame % 2 == 0);
}

void BotScript::Record(RouteGame& game, const Bot& bot, const Watch& watch,
                       const std::filesystem::path& folder, std::string& failure) const
{
	ScriptRecorder recorder;
	for (const std::string& note : m_notes)
		recorder.Note(note);
	game.Record(&recorder);
	for (int frame = 0; frame < m_maxFrames && game.Running(failure); ++frame)
	{
		Frame(game, bot, frame);
		if (watch(frame))
			break;
	}
	// The recorder is a local of this method, so the game must let go of it before returning.
	game.Record(nullptr);
	std::filesystem::create_directories(folder);
	// Written however the loop ended, under the script's own file name.
	std::ofstream(folder / m_script.filename()) << recorder.Text();
}
} // namespace route
