#pragma once
// One level object as the actor files store it: 128 signed 16-bit words, of
// which 0..67 have names; -1 marks a word that is not given. Bound trigger
// ids follow word 67 (their count); word 126 and 127 describe where the
// record came from.
#include <array>
#include <cstdint>

struct ActorRecord
{
	static constexpr int WordCount = 128;
	static constexpr int NamedWords = 68;
	// Words 0..66 have their own element in the XML file; 67 starts the trigger list.
	static constexpr int PlainNamedWords = 67;
	static constexpr int BandedTriggers = 67;
	// The last word a bound trigger id may occupy.
	static constexpr int LastTriggerWord = 125;
	static constexpr int BandedPosition = 126;
	static constexpr int SourceCount = 127;

	enum Word
	{
		CLASS_ID = 0,
		ID = 1,
		POSX = 2,
		POSY = 3,
		FLAGS = 4,
		EX_FLAGS = 5,
		FRAME_ID = 6,
		HP_ID = 7,
		LEVEL = 9,
		LEFT_END = 10,
		RIGHT_END = 11,
		POSZ = 15,
		KILLSCORE = 16,
	};

	ActorRecord() { words.fill(-1); }

	// Number of bound trigger ids (word 67; -1 or less counts as none).
	int TriggerCount() const { return words[BandedTriggers] > 0 ? words[BandedTriggers] : 0; }
	// True when the trigger ids word 67 announces fit before word 126.
	bool TriggersFit() const { return BandedTriggers + TriggerCount() <= LastTriggerWord; }

	std::array<int16_t, WordCount> words;
};

// The wide names of words 0..67, index = word.
extern const wchar_t* const ActorParamName[ActorRecord::NamedWords];
