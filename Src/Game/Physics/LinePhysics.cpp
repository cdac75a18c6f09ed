/*
 * Keeps riders on polylines through one record per rider: its line, its current two-point segment
 * and a locked flag. Locking picks the segment vertically nearest to the rider among the lines in
 * view, and succeeds only if the rider's box touches it. Update then checks the key point against
 * that segment, moves to a neighbour when needed, and reports the height or the loss of the line.
 * GetPosition moves the same stored segment. Records hold plain pointers and iterators into the
 * lines, so a line must be forgotten before it is freed.
 */
#include "Game/Physics/LinePhysics.h"

#include <algorithm>
#include <cmath>

namespace
{
// Starting value of the nearest-line search: a segment this far away vertically, or farther, is
// not picked.
constexpr float kNoLine = 1000000.f;
constexpr float kVertexSnap = 0.01f;

using PointIt = Line2DInfo::Points::Iterator;

zov::core::vector2df At(PointIt it)
{
	return {(*it).x, (*it).y};
}

bool InXRange(float x, const Point2DInfo& a, const Point2DInfo& b)
{
	// Both ends count, so a point above a shared vertex belongs to both segments; min and max let
	// lines run in either direction.
	return x >= std::min(a.x, b.x) && x <= std::max(a.x, b.x);
}
} // namespace

CLinePhysics::CLinePhysics(View view) : m_view(std::move(view)) {}

CLinePhysics::~CLinePhysics()
{
	Release();
}

Line2DInfo* CLinePhysics::CreateLine(int type)
{
	auto* line = new Line2DInfo();
	line->type = type;
	return line;
}

bool CLinePhysics::AddPoint(float x, float y, int index, Line2DInfo* line)
{
	if (!line)
		return false;
	line->points.push_back({index, x, y});
	return true;
}

void CLinePhysics::AddLine(Line2DInfo* line)
{
	if (line)
		m_lines.emplace_back(line);
}

Line2DInfo* CLinePhysics::GetLine(int index)
{
	return index >= 0 && index < GetLineInfoPoolSize() ? m_lines[static_cast<std::size_t>(index)].get()
	                                                   : nullptr;
}

void CLinePhysics::ForgetLine(const Line2DInfo* line)
{
	for (const auto& info : m_actors)
	{
		// LockActorToLine can set the record's line while the segment still lies on another one,
		// so both are compared.
		const bool onIt = info->line == line || (info->segment && info->segment->line == line);
		if (!onIt)
			continue;
		info->line = nullptr;
		info->locked = false;
		if (info->segment)
			*info->segment = Point2DPairInfo();
	}
}

void CLinePhysics::DelLine(int index)
{
	if (index < 0 || index >= GetLineInfoPoolSize())
		return;
	// Must come before the erase, which frees the line and the nodes that the records' iterators
	// refer to.
	ForgetLine(m_lines[static_cast<std::size_t>(index)].get());
	m_lines.erase(m_lines.begin() + index);
}

void CLinePhysics::releaseLines()
{
	for (const auto& line : m_lines)
		ForgetLine(line.get());
	m_lines.clear();
}

void CLinePhysics::Release()
{
	releaseLines();
	if (m_walking)
	{
		// Update still uses these records during its walk, so they are only emptied here;
		// DropRemoved erases them afterwards.
		for (const auto& info : m_actors)
			info->actor = nullptr;
		return;
	}
	m_actors.clear();
}

CLinePhysics::ActorInfo* CLinePhysics::FindActorInfo(const ILineRider* actor) const
{
	if (!actor)
		return nullptr;
	for (const auto& info : m_actors)
		if (info->actor == actor)
			return info.get();
	return nullptr;
}

void CLinePhysics::AddActor(ILineRider* actor, bool lockNow, bool lineEnabled)
{
	if (!actor)
		return;
	// Adding a registered actor again keeps its one record and only repeats the enabling and
	// locking below.
	if (!FindActorInfo(actor))
	{
		auto info = std::make_unique<ActorInfo>();
		info->actor = actor;
		m_actors.push_back(std::move(info));
	}
	actor->SetLineEnabled(lineEnabled);
	// A failed lock is not an error: Update tries again each frame while the rider's line is
	// enabled.
	if (lockNow || lineEnabled)
		LockActorToLine(actor, nullptr);
}

void CLinePhysics::RemoveActor(ILineRider* actor)
{
	ActorInfo* info = FindActorInfo(actor);
	if (!info)
		return;
	if (m_walking)
	{
		// The walk drops the record when it is done.
		info->actor = nullptr;
		return;
	}
	m_actors.erase(std::find_if(m_actors.begin(), m_actors.end(),
	                            [info](const std::unique_ptr<ActorInfo>& p) { return p.get() == info; }));
}

void CLinePhysics::DropRemoved()
{
	m_actors.erase(std::remove_if(m_actors.begin(), m_actors.end(),
	                              [](const std::unique_ptr<ActorInfo>& p) { return p->actor == nullptr; }),
	               m_actors.end());
}

bool CLinePhysics::IsActorLocked(const ILineRider* actor) const
{
	const ActorInfo* info = FindActorInfo(actor);
	return info && info->locked;
}

Line2DInfo* CLinePhysics::GetActorLine(const ILineRider* actor) const
{
	const ActorInfo* info = FindActorInfo(actor);
	return info ? info->line : nullptr;
}

// Interpolates the segment's height at p.X. For a (0, 0), b (10, 20) and p (5, 4) the height is 10
// and d is 6; y grows downwards, so a positive d means the line lies below the point. A vertical
// segment has no single height and fails. A level one answers for any x, so callers that care
// about the range check it themselves.
bool CLinePhysics::GetPoint2LineDisInY(const zov::core::vector2df& p, const Point2DInfo& a,
                                       const Point2DInfo& b, float& d)
{
	if (a.x == b.x)
		return false;
	float height;
	if (a.y == b.y)
		height = a.y;
	else if (std::fabs(p.X - a.x) < kVertexSnap)
		height = a.y;
	else if (std::fabs(p.X - b.x) < kVertexSnap)
		height = b.y;
	else
	{
		height = a.y + (p.X - a.x) * (b.y - a.y) / (b.x - a.x);
		// A height outside the two ends means that p.X lies beyond the segment.
		if (height < std::min(a.y, b.y) || height > std::max(a.y, b.y))
			return false;
	}
	d = height - p.Y;
	return true;
}

// True if an end lies in the rectangle or the segment crosses it. For the second case, the sign of
// v tells on which side of the line each corner lies. With corners (0, 0) and (10, 10), the
// segment (-6, 4) to (4, -6) gives -20, -120, -120 and -220: all on one side, so no hit, although
// the bounding boxes overlap. A corner exactly on the line counts for neither side, which makes a
// touch a hit.
bool CLinePhysics::IsRectColWithLine(const zov::core::rect<int>& rect, const Point2DInfo& a,
                                     const Point2DInfo& b)
{
	const float l = static_cast<float>(rect.UpperLeftCorner.X),
	            t = static_cast<float>(rect.UpperLeftCorner.Y);
	const float r = static_cast<float>(rect.LowerRightCorner.X),
	            bt = static_cast<float>(rect.LowerRightCorner.Y);
	auto inside = [&](const Point2DInfo& p) { return p.x >= l && p.x <= r && p.y >= t && p.y <= bt; };
	if (inside(a) || inside(b))
		return true;
	if (std::max(a.x, b.x) < l || std::min(a.x, b.x) > r || std::max(a.y, b.y) < t || std::min(a.y, b.y) > bt)
		return false;
	const float e = b.y - a.y;
	const float g = b.x - a.x;
	int above = 0, below = 0;
	for (const auto& [cx, cy] : {std::pair{l, t}, std::pair{r, t}, std::pair{l, bt}, std::pair{r, bt}})
	{
		const float v = e * (cx - a.x) - g * (cy - a.y);
		if (v > 0.f)
			++above;
		else if (v < 0.f)
			++below;
	}
	return above != 4 && below != 4;
}

bool CLinePhysics::IsLineInView(const Line2DInfo& line) const
{
	if (!m_view)
		return true;
	const zov::core::rect<float> v = m_view();
	// Rounded outwards, so a line in a partly covered unit at the view's edge still counts as in
	// view.
	const zov::core::rect<int> view(
	    static_cast<int>(std::floor(v.UpperLeftCorner.X)), static_cast<int>(std::floor(v.UpperLeftCorner.Y)),
	    static_cast<int>(std::ceil(v.LowerRightCorner.X)), static_cast<int>(std::ceil(v.LowerRightCorner.Y)));
	auto it = line.points.begin();
	if (it == line.points.end())
		return false;
	for (auto next = it + 1; next != line.points.end(); ++it, ++next)
		if (IsRectColWithLine(view, *it, *next))
			return true;
	return false;
}

bool CLinePhysics::IsActorInPointPair(const zov::core::vector2df& p, Point2DPairInfo pair) const
{
	return !pair.IsEmpty() && InXRange(p.X, *pair.first, *pair.second);
}

// Searches with the actor's world position, because a key point depends on the type of a line not
// yet chosen. Distance is vertical only, and on a tie the earlier segment stays. The result
// replaces the old segment even when nothing was found, leaving it empty.
bool CLinePhysics::FindNearestLine(ActorInfo& info)
{
	const zov::core::vector2df p = info.actor->GetWorldPos();
	float best = kNoLine;
	Point2DPairInfo found;
	for (const auto& line : m_lines)
	{
		if (!IsLineInView(*line))
			continue;
		auto it = line->points.begin();
		// Without a view, an empty line also passes IsLineInView, and begin + 1 needs at least one
		// point.
		if (it == line->points.end())
			continue;
		for (auto next = it + 1; next != line->points.end(); ++it, ++next)
		{
			float d;
			if (InXRange(p.X, *it, *next) && GetPoint2LineDisInY(p, *it, *next, d) &&
			    std::fabs(d) < std::fabs(best))
			{
				best = d;
				found.line = line.get();
				found.first = it;
				found.second = next;
			}
		}
	}
	if (!info.segment)
		info.segment = std::make_unique<Point2DPairInfo>();
	*info.segment = found;
	info.line = found.line;
	return found.line != nullptr;
}

bool CLinePhysics::IsActorColWithLine(ActorInfo& info) const
{
	if (!info.segment || info.segment->IsEmpty())
		return false;
	return IsRectColWithLine(info.actor->GetActorColBoxInWorld(), *info.segment->first,
	                         *info.segment->second);
}

// With a null line it searches for the nearest segment; with a given line it keeps the present
// segment, which must already belong to that line. A rider whose box does not touch the segment
// stays unlocked, but its record keeps the line, which GetActorLine then returns.
bool CLinePhysics::LockActorToLine(ILineRider* actor, Line2DInfo* line)
{
	ActorInfo* info = FindActorInfo(actor);
	if (!info)
		return false;
	info->locked = false;
	if (line)
	{
		info->line = line;
		// Only a segment of that line can carry the actor.
		if (!info->segment || info->segment->line != line)
			return false;
	}
	else if (!FindNearestLine(*info))
		return false;
	info->locked = IsActorColWithLine(*info);
	return info->locked;
}

bool CLinePhysics::UnlockActorToLine(ILineRider* actor)
{
	ActorInfo* info = FindActorInfo(actor);
	if (!info)
		return false;
	info->locked = false;
	return true;
}

// Unit vector from the segment's first point to its second, whichever way the actor moves: (0, 0)
// to (3, 4) gives (0.6, 0.8). Zero when the actor is not locked or the segment is vertical.
zov::core::vector2df CLinePhysics::GetCurLineDirection(ILineRider* actor)
{
	const ActorInfo* info = FindActorInfo(actor);
	if (!info || !info->locked || !info->segment || info->segment->IsEmpty())
		return {0.f, 0.f};
	const Point2DInfo& a = *info->segment->first;
	const Point2DInfo& b = *info->segment->second;
	if (a.x == b.x)
		return {0.f, 0.f};
	const zov::core::vector2df d(b.x - a.x, b.y - a.y);
	return d / d.getLength();
}

// On false the pair is left as it was, so it still names the last segment reached.
bool CLinePhysics::StepSegment(Point2DPairInfo& pair, bool forward)
{
	if (forward)
	{
		PointIt next = pair.second + 1;
		if (next == pair.line->points.end())
			return false;
		pair.first = pair.second;
		pair.second = next;
	}
	else
	{
		PointIt prev = pair.first - 1;
		if (prev == pair.line->points.end())
			return false;
		pair.second = pair.first;
		pair.first = prev;
	}
	return true;
}

// Walks the distance from the key point, segment by segment; a negative distance walks towards the
// first point. From (0, 0) on a line through (10, 0) and (20, 0), a distance of 15 uses up 10 at
// the vertex and ends 5 further on, at (15, 0). The actor itself is not moved, but its stored
// segment advances with the walk.
bool CLinePhysics::GetPosition(zov::core::vector2df& outPos, zov::core::vector2df& outDir, ILineRider* actor,
                               float distance, bool continueOverVertices, bool* reachedVertex)
{
	ActorInfo* info = FindActorInfo(actor);
	if (!info || !info->locked || !info->line || !info->segment || info->segment->IsEmpty())
		return false;
	Point2DPairInfo& seg = *info->segment;
	const int type = info->line->type;
	const bool forward = distance >= 0.f;
	float remaining = std::fabs(distance);
	zov::core::vector2df from = actor->GetKeyPoint(type);
	zov::core::vector2df result;

	for (;;)
	{
		const zov::core::vector2df vertex = At(forward ? seg.second : seg.first);
		const zov::core::vector2df delta = vertex - from;
		const float length = delta.getLength();
		if (remaining <= length)
		{
			// Length is 0 when the key point sits on the vertex; with nothing left to walk, the
			// division must be avoided.
			result = length > 0.f ? from + delta * (remaining / length) : from;
			outDir = GetCurLineDirection(actor);
			break;
		}
		// Stops at the vertex and drops the rest of the distance; the stored segment is already
		// the next one.
		if (!continueOverVertices)
		{
			if (!StepSegment(seg, forward))
				return false;
			result = vertex;
			if (reachedVertex)
				*reachedVertex = true;
			break;
		}
		if (!StepSegment(seg, forward))
		{
			outPos = vertex;
			return false;
		}
		remaining -= length;
		from = vertex;
	}
	outPos = actor->ConvertKeyPoint2ActorPoint(type, result);
	return true;
}

void CLinePhysics::ReportOnLine(ILineRider* actor, int type, float d)
{
	const bool slope = type == LineType::Slope || type == LineType::SelfRunningSlope ||
	                   type == LineType::HandDrivenSlope || type == LineType::UnlistedSlope ||
	                   type == LineType::Pure;
	// The cast cuts towards zero, so 2.9 is reported as 2 and -0.5 as 0. A rider at d 0 with no
	// vertical speed rests (1); one rising at -2, or still 3 above the line, does not (2).
	actor->OnLine(slope ? type : 0, static_cast<int>(d),
	              (actor->GetVelocityY() > -0.01f && d < 0.01f) ? 1 : 2);
}

void CLinePhysics::Update()
{
	m_walking = true;
	// Records added by a message handler are walked too; removed ones are skipped.
	for (std::size_t i = 0; i < m_actors.size(); ++i)
	{
		ActorInfo* info = m_actors[i].get();
		ILineRider* actor = info->actor;
		if (!actor)
			continue;
		if (!actor->IsLineEnabled())
		{
			info->line = nullptr;
			info->locked = false;
			continue;
		}
		if (!info->locked && !LockActorToLine(actor, nullptr))
			continue;
		if (!info->line || !info->segment || info->segment->IsEmpty())
		{
			info->locked = false;
			continue;
		}
		Point2DPairInfo& seg = *info->segment;
		const int type = info->line->type;
		const zov::core::vector2df key = actor->GetKeyPoint(type);
		if (!IsActorInPointPair(key, seg))
		{
			// Steps towards the end nearer to the key point. On a segment from x 0 to 10, a key at
			// 12 is 12 from the first point and 2 from the second, so it steps forward. At most
			// one step is made per frame.
			const bool backwards = std::fabs(key.X - (*seg.first).x) < std::fabs(key.X - (*seg.second).x);
			if (!StepSegment(seg, !backwards))
			{
				// Unlocked before the call, so a handler that locks the actor again is not
				// overruled.
				info->locked = false;
				actor->OnLeftLine();
				continue;
			}
		}
		float d;
		if (!GetPoint2LineDisInY(key, *seg.first, *seg.second, d))
		{
			info->locked = false;
			actor->OnLeftLine();
			continue;
		}
		ReportOnLine(actor, type, d);
	}
	m_walking = false;
	DropRemoved();
}
