#pragma once
// The sprite bank files by row, "data/2d/<path>.celpack"; an actor class
// reaches its row through the bank its class table row names.
class SpriteBankTable
{
public:
	static constexpr int BankCount = 238;

	// The bank row of the class, or -1 for an id whose row names no bank or
	// that has no row.
	static int GetSpriteID(int classId);
	// The row of the file, or -1.
	static int FindRow(const char* file);
	// The bank's file name, or null outside 0..237.
	static const char* GetFileName(int row);
};
