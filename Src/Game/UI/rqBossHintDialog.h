#pragma once
// The hint box of a boss fight: title and short hint, or with auto-show the
// long hint, chosen by the boss's actor class id; the level opens and closes it.
#include "Game/UI/rqDialogBox.h"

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
