#pragma once
// The levels the game's course itself names, by their names in the level
// table: where a new game starts, where a lost race sends the hero, and the
// closing level, after which the game is complete. Every other level's
// particulars are its rules in the table (LevelRules).
namespace story_level
{
// A new game starts here.
inline constexpr const wchar_t* kFirst = L"newScrapton";
// A lost space race goes on to the crow's level (level 0 of the table).
inline constexpr const wchar_t* kCrow = L"gorvane";
// The closing level: no music player button and no pad; its closing scene
// completes the game.
inline constexpr const wchar_t* kFinale = L"end";
} // namespace story_level
