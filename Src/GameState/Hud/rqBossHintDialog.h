#pragma once
// The hint box of a boss fight: title and short hint, or with auto-show the
// long hint, chosen by the boss's actor class id; the level opens and closes it.
#include "Game/rqDialogBox.h"

class CActor;

class rqBossHintDialog : public rqDialogBox
{
public:
	struct HintStrings
	{
		int classId;
		int title;
		int shortText;
		int longText1;
		int longText2;
	};

	rqBossHintDialog() = default;
	~rqBossHintDialog() override = default;

	// False for a negative id or one without hint strings; the same id again does nothing.
	bool SetBossID(int classId);
	// Sets the stored id up again (long or short hint by the auto-show flag).
	void Refresh();
	void Draw();

	// Where Draw puts the board and its texts (design space): the texts at
	// their top left (the title at its top centre), the second text under the
	// first by the height the font draws it, and the bottom of the last one.
	struct Layout
	{
		zov::core::rect<int> board;
		int titleX = 0, titleY = 0;
		int textX = 0, textY = 0, text2Y = 0, textBottom = 0;
		int wrapWidth = 0;
	};
	// The layout of the next Draw; after a refresh the board has grown for the title.
	Layout GetLayout() const;

	// Null for a class id without hint strings.
	static const HintStrings* FindHint(int classId);

	int m_nDelay = 1000;
	CActor* m_pBoss = nullptr;
	int m_nBossClassId = -1;
	bool m_bRefreshed = false;
	bool m_bAutoShow = false;
	// How many times the box was set up (for the level and tests).
	int m_nInitCount = 0;
};
