/*
 * Answers queries by walking the list from its oldest message on, so index 0 is the earliest
 * match.
 */
#include "AI/Framework/MessagePool.h"

RQ_MESSAGE_PACK* CMessagePool::GetMsg(int n, RQ_MESSAGE_TAG tag, int kindMask)
{
	int seen = 0;
	for (RQ_MESSAGE_PACK& msg : m_msgs)
	{
		if (!RQTagMatches(msg.nTag, tag) || (msg.nKind & kindMask) == 0)
			continue;
		// Only matches advance the count; skipped packs use up no index.
		if (seen++ == n)
			return &msg;
	}
	return nullptr;
}

int CMessagePool::GetMsgCount(RQ_MESSAGE_TAG tag) const
{
	int count = 0;
	for (const RQ_MESSAGE_PACK& msg : m_msgs)
		if (RQTagMatches(msg.nTag, tag))
			++count;
	return count;
}
