#pragma once
// The rows of the catalog tab's table: every game of the catalog list (the
// paid side of its switch) or only the games whose demo files are present
// (the free side), numbered from 1 in row order.
#include <string>
#include <vector>

class QPMGame;

class QPMCatalogRows
{
public:
	void SetGameList(const std::vector<QPMGame*>& list) { m_list = list; }
	void SetPaid(bool paid) { m_paid = paid; }
	bool Paid() const { return m_paid; }

	int Count() const;
	// The list position row r shows; 0 when the free side has no such row.
	int PositionOf(int row) const;
	QPMGame* GameAt(int row) const;
	// "r. name" with the row's own number.
	std::wstring Label(int row) const;

private:
	std::vector<QPMGame*> m_list;
	bool m_paid = true;
};
