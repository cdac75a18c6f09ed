// Feeds arbitrary bytes to the "game.sav" reader for a few level tables; what
// it accepts must encode and read back to the same record.
#include "Game/Save/SaveGameCodec.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace
{
// Sizes the vectors before a decode: for {3, 5} the three per-main vectors get 3 zeros and the two
// time vectors 5. Decode is passed only the first number, so the level count travels in the time
// vectors' sizes.
SAVEDATA Prepared(int mains, int levels)
{
	SAVEDATA r;
	r.bestScores.assign(mains, 0);
	r.oneUpsCollected.assign(mains, 0);
	r.oneUpsAvailable.assign(mains, 0);
	r.bestTimes.assign(levels, 0);
	r.lastTimes.assign(levels, 0);
	r.hasSaveData = true;
	return r;
}

// Vectors must match in length and content. The reserved fields count too, so Encode has to carry
// them through; hasSaveData is not compared.
bool Same(const SAVEDATA& a, const SAVEDATA& b)
{
	return a.highestMainLevel == b.highestMainLevel && a.curMainLevel == b.curMainLevel &&
	       a.difficulty == b.difficulty && a.wormCansCollect == b.wormCansCollect &&
	       a.achievement.counters[0] == b.achievement.counters[0] && a.reservedInt == b.reservedInt &&
	       a.reservedFloat == b.reservedFloat && a.bestScores == b.bestScores && a.bestTimes == b.bestTimes &&
	       a.lastTimes == b.lastTimes && a.oneUpsCollected == b.oneUpsCollected &&
	       a.oneUpsAvailable == b.oneUpsAvailable && a.reserved16[0] == b.reserved16[0] &&
	       a.reserved16[1] == b.reserved16[1] && a.reserved16[2] == b.reserved16[2];
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
	static const int kTables[][2] = {{0, 0}, {1, 1}, {3, 5}, {12, 40}};
	for (const auto& table : kTables)
	{
		SAVEDATA record = Prepared(table[0], table[1]);
		// A refusal under one table is no failure: the same bytes go on to the next.
		if (!SaveGameCodec::Decode(data, size, table[0], record))
			continue;
		if (record.highestMainLevel < 0 || record.difficulty < 0 || record.difficulty > 3)
			std::abort();
		std::vector<unsigned char> bytes;
		if (!SaveGameCodec::Encode(record, bytes))
			std::abort();
		// Starts from fresh zeros, not from a copy of the record, so a value that Encode loses
		// shows up as a difference.
		SAVEDATA again = Prepared(table[0], table[1]);
		if (!SaveGameCodec::Decode(bytes.data(), bytes.size(), table[0], again) || !Same(record, again))
			std::abort();
	}
	return 0;
}
