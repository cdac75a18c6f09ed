#pragma once
// A looping music track read from a note file (".song"): instruments (voices
// without a pitch of their own), patterns of note steps per instrument, and
// the order in which the patterns play.
#include "SourceLines.h"
#include "Voice.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace sfxsynth
{

struct SongNote
{
	int step = 0;      // first step within the pattern
	int steps = 1;     // held steps
	double freq = 0.0; // Hz; 0 for a hit at the instrument's own frequency
};

struct SongTrack
{
	std::string instrument;
	std::vector<SongNote> notes;
};

struct SongPattern
{
	int steps = 0;
	std::vector<SongTrack> tracks;
};

struct Song
{
	int rate = 32000;
	double volume = 1.0;
	double tempo = 120.0; // beats per minute
	int stepsPerBeat = 4;
	std::map<std::string, Voice> instruments;
	std::map<std::string, SongPattern> patterns;
	std::vector<std::string> order;

	double stepSeconds() const { return 60.0 / tempo / stepsPerBeat; }
	// Total steps of the patterns in play order.
	int totalSteps() const;
};

struct SongParse
{
	bool ok = false;
	Song song;
	SourceError error;
};

// File format: global keys "rate", "volume", "tempo", "steps"; blocks
// "instrument NAME" (voice keys, indented) and "pattern NAME" (indented lines
// "INSTRUMENT step step ..."; a later line of the same instrument continues
// its track, and all tracks of a pattern end equally long); one line
// "song PATTERN PATTERN ...". In a song an instrument's "length" is unused:
// each note lasts its steps plus the instrument's release.
// A step is a note ("c4", "f#3", "eb5"), "x" (a hit at the instrument's own
// frequency), "-" (the previous note goes on) or "." (silence); "|" is only
// a bar line for the reader.
SongParse parseSong(const std::string& text);

// Frequency of a note name such as "a4" (440 Hz); 0 when it is not one.
double noteFrequency(const std::string& name);

// 16-bit mono samples of exactly one pass through the song; notes that ring
// past the end are added to the start, so the track loops without a seam.
std::vector<int16_t> renderSong(const Song& song);

} // namespace sfxsynth
