#pragma once
// The levels the game's course itself names, by their names in the level
// table: where a new game starts, where a lost race sends the hero, the last
// level the summary counts, and the closing level. Every other level's
// particulars are its rules in the table (LevelRules).
namespace story_level
{
// A new game starts here.
inline constexpr const wchar_t* kFirst = L"newScrapton";
// A lost space race goes on to the crow's level (level 0 of the table).
inline constexpr const wchar_t* kCrow = L"gorvane";
// The summary after this level is the game's end.
inline constexpr const wchar_t* kLast = L"thorn_02";
// The closing level: no music player button and no pad.
inline constexpr const wchar_t* kFinale = L"end";
} // namespace story_level
