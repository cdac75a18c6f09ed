#pragma once
// Which sprite bank file each actor class draws from: class id -> bank row ->
// "data/2d/<path>.celpack".
class SpriteBankTable
{
public:
	static constexpr int ClassCount = 148;
	static constexpr int BankCount = 238;

	// The bank row of the class, or -1 for an id that builds no actor or lies
	// outside 0..147.
	static int GetSpriteID(int classId);
	// The bank's file name, or null outside 0..237.
	static const char* GetFileName(int row);
};
