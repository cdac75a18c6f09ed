#pragma once
// A fighting bot's play of one level kept as the level's committed input
// script: the test replays the script, as CI plays it; with the record
// variable set to a folder the bot plays the level instead, and what it
// presses is written there as the new script.
#include <SDL2/SDL_keycode.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

class CWorm;
class GSLevel;

namespace route
{
class RouteGame;

class BotScript
{
public:
	// The keys the bot holds through a frame; asked only while the level is
	// loaded and shows no help picture or hint.
	using Bot = std::function<std::set<SDL_Keycode>(GSLevel& level, const CWorm& hero, int frame)>;
	// Looks at the game after each frame; true once the play is over.
	using Watch = std::function<bool(int frame)>;

	// `notes` head a recorded script; the bot plays at most `maxFrames`, a
	// replay goes on `afterScript` frames past the script's last.
	BotScript(std::filesystem::path script, std::string recordVariable, std::vector<std::string> notes,
	          int maxFrames, int afterScript);

	// Records when the variable is set, else replays; why the game stopped
	// (or the script could not be read) goes in `failure`.
	void Run(RouteGame& game, const Bot& bot, const Watch& watch, std::string& failure) const;

	// One frame of the bot's play: a help picture or hint is tapped away on
	// every other frame it shows.
	static void Frame(RouteGame& game, const Bot& bot, int frame);

private:
	void Record(RouteGame& game, const Bot& bot, const Watch& watch, const std::filesystem::path& folder,
	            std::string& failure) const;

	std::filesystem::path m_script;
	std::string m_recordVariable;
	std::vector<std::string> m_notes;
	int m_maxFrames;
	int m_afterScript;
};
} // namespace route
