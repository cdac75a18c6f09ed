#pragma once
// What the catalog's pages show of one game, from its own data (the paid
// list) or its demo's (the free list): name, icon, price text, the five
// rating stars and the review count line. Ratings and counts from outside
// are clamped to what can be shown.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

class QPMGame;

class QPMGameFace
{
public:
	enum Star
	{
		Full = 0,
		Half = 1,
		Empty = 2
	};

	QPMGameFace(const QPMGame& game, bool paid);

	const std::wstring& Name() const;
	const std::vector<uint8_t>& Icon() const;
	// The price, or text 14 when there is none.
	std::wstring Price() const;
	// Half-star units 0 to 10.
	int Rating() const;
	int ReviewCount() const;
	std::array<Star, 5> Stars() const;
	// "N reviews" with text 48 for one, text 47 otherwise.
	std::wstring ReviewLine() const;
	// Stars and review line hide for a game without ratings.
	bool ShowsRating() const;

	// The star images of a rating in half-star units.
	static std::array<Star, 5> StarsOf(int rating);
	// The top of the information page's name label: one line sits lower.
	static int NameTop(bool fitsOneLine) { return fitsOneLine ? 55 : 46; }

private:
	const QPMGame& m_game;
	bool m_paid;
};
