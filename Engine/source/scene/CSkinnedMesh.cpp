/*
 * Holds a mesh whose vertices follow a tree of joints, and moves those vertices for a given
 * animation frame. Buffers, joints, weights and keys are filled in first; finalize then cleans the
 * keys, sets the length, saves the rest pose and derives the bind matrices. After that animateMesh
 * samples the keys into each joint's current values and local matrix, and skinMesh turns these
 * into global matrices and writes the vertices in place. Bone scene nodes can read or replace the
 * local matrices in between through the recover and transfer methods.
 */
#include "scene/CSkinnedMesh.h"

#include "ReplaceHeld.h"
#include "os/Printer.h"
#include "scene/CBoneSceneNode.h"
#include "scene/CMeshManipulator.h"
#include "scene/IAnimatedMeshSceneNode.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>
#include <utility>
#include <vector>

namespace zov::scene
{
namespace
{
bool nearlyEqual(const core::vector3df& a, const core::vector3df& b)
{
	const f32 e = 0.000001f;
	return a.X + e >= b.X && a.X - e <= b.X && a.Y + e >= b.Y && a.Y - e <= b.Y && a.Z + e >= b.Z &&
	       a.Z - e <= b.Z;
}

bool sameValue(const ISkinnedMesh::SPositionKeyframe& a, const ISkinnedMesh::SPositionKeyframe& b)
{
	return nearlyEqual(a.Position, b.Position);
}
bool sameValue(const ISkinnedMesh::SScaleKeyframe& a, const ISkinnedMesh::SScaleKeyframe& b)
{
	return nearlyEqual(a.Scale, b.Scale);
}
bool sameValue(const ISkinnedMesh::SRotationKeyframe& a, const ISkinnedMesh::SRotationKeyframe& b)
{
	return a.Rotation == b.Rotation;
}

// Repeated values and keys out of order go.
template <class K>
void dropKeysWithoutFrame(core::array<K>& keys)
{
	for (u32 j = 0; j < keys.size();)
		if (std::isnan(keys[j].Frame))
			keys.erase(j);
		else
			++j;
}

template <class K>
void cleanKeys(core::array<K>& keys)
{
	// Drops the middle of three equal values, so a run A A A A shrinks to its two ends and still
	// holds the value over the same frames. Testing j + 2 against the size, not j against size -
	// 2, keeps the unsigned arithmetic from wrapping on short lists.
	for (u32 j = 0; j + 2 < keys.size();)
		if (sameValue(keys[j], keys[j + 1]) && sameValue(keys[j + 1], keys[j + 2]))
			keys.erase(j + 1);
		else
			++j;
	// Leaves the frames strictly rising, which findKey and keyBlend depend on: 0, 5, 3, 8 becomes
	// 0, 5, 8.
	for (u32 j = 0; j + 1 < keys.size();)
		if (keys[j].Frame >= keys[j + 1].Frame)
			keys.erase(j + 1);
		else
			++j;
}

// Gives a track a key at frame 0 and at the end by copying its outer keys. With a last key at 30
// and a length of 50, the copy at 50 holds the value; without it findKey would return -1 for
// frames past 30. An empty track stays empty.
template <class K>
void pinKeys(core::array<K>& keys, f32 length)
{
	if (keys.empty())
		return;
	if (keys[0].Frame != 0.f)
	{
		K first = keys[0];
		first.Frame = 0.f;
		keys.insert(first, 0);
	}
	if (keys[keys.size() - 1].Frame != length)
	{
		K last = keys[keys.size() - 1];
		last.Frame = length;
		keys.push_back(last);
	}
}

// The found key for a frame, updating the hint; −1 past the last key.
template <class K>
s32 findKey(const core::array<K>& keys, f32 frame, s32& hint)
{
	const s32 n = static_cast<s32>(keys.size());
	if (n == 0)
		return -1;
	// Forward playback in small steps stays in the same interval or enters the next, so these two
	// are tried before the search from the start. With keys at 0, 10 and 20 and hint 1, frame 12
	// moves the hint to 2 without a search.
	if (hint >= 0 && hint < n)
	{
		if (hint > 0 && keys[hint - 1].Frame < frame && frame <= keys[hint].Frame)
			return hint;
		if (hint + 1 < n && keys[hint].Frame < frame && frame <= keys[hint + 1].Frame)
			return ++hint;
	}
	s32 found = -1;
	if (frame <= keys[0].Frame)
		found = 0;
	else
		for (s32 i = 1; i < n; ++i)
			if (frame <= keys[i].Frame)
			{
				found = i;
				break;
			}
	if (found >= 0)
		hint = found;
	return found;
}

template <class K>
f32 keyBlend(const core::array<K>& keys, s32 i, f32 frame)
{
	// d is the earlier frame minus the later one, so the result is the share of the earlier key:
	// between keys at 10 and 20, frame 12 gives -8 / -10 = 0.8. i must be at least 1.
	const f32 a = frame - keys[i].Frame;
	const f32 d = a + (keys[i - 1].Frame - frame);
	return d != 0.f ? a / d : 0.f;
}

bool nearIdentity(const core::matrix4& m)
{
	if (m.getDefinitelyIdentityMatrix())
		return true;
	for (u32 i = 0; i < 16; ++i)
	{
		const f32 expected = (i % 5 == 0) ? 1.f : 0.f;
		if (std::fabs(m[i] - expected) > 0.000001f)
			return false;
	}
	return true;
}

// Leaves out the translation in m[12] to m[14], because a normal is a direction and must not move
// with the joint.
core::vector3df rotateOnly(const core::matrix4& m, const core::vector3df& v)
{
	return core::vector3df(m[0] * v.X + m[4] * v.Y + m[8] * v.Z, m[1] * v.X + m[5] * v.Y + m[9] * v.Z,
	                       m[2] * v.X + m[6] * v.Y + m[10] * v.Z);
}

core::vector3df transformPoint(const core::matrix4& m, const core::vector3df& v)
{
	return rotateOnly(m, v) + core::vector3df(m[12], m[13], m[14]);
}
} // namespace

CSkinnedMesh::CSkinnedMesh() = default;

CSkinnedMesh::~CSkinnedMesh()
{
	if (AnimationSourceMesh)
		AnimationSourceMesh->drop();
	for (u32 i = 0; i < Joints.size(); ++i)
		delete Joints[i];
	for (u32 i = 0; i < MeshBuffers.size(); ++i)
		MeshBuffers[i]->drop();
}

// Visits each joint reachable from TopJoints once, parent before child, which the matrix methods
// need because they read the parent's finished result. An explicit stack replaces recursion, so a
// deep tree cannot exhaust the call stack.
template <class F>
void CSkinnedMesh::walkTree(F visit)
{
	std::unordered_set<const SJoint*> seen;
	std::vector<std::pair<SJoint*, SJoint*>> stack;
	for (u32 t = 0; t < TopJoints.size(); ++t)
	{
		stack.push_back({TopJoints[t], nullptr});
		while (!stack.empty())
		{
			auto [joint, parent] = stack.back();
			stack.pop_back();
			// A joint met again (a loop or a second parent) is not walked twice.
			if (!joint || !seen.insert(joint).second)
				continue;
			visit(joint, parent);
			for (u32 c = joint->ChildJoints.size(); c-- > 0;)
				stack.push_back({joint->ChildJoints[c], joint});
		}
	}
}

IMeshBuffer* CSkinnedMesh::getMeshBuffer(u32 nr) const
{
	return nr < MeshBuffers.size() ? MeshBuffers[nr] : nullptr;
}

IMeshBuffer* CSkinnedMesh::getMeshBuffer(const video::SMaterial& material) const
{
	for (u32 i = 0; i < MeshBuffers.size(); ++i)
		if (MeshBuffers[i]->getMaterial() == material)
			return MeshBuffers[i];
	return nullptr;
}

void CSkinnedMesh::setMaterialFlag(video::E_MATERIAL_FLAG flag, bool newvalue)
{
	for (u32 i = 0; i < MeshBuffers.size(); ++i)
		MeshBuffers[i]->getMaterial().setFlag(flag, newvalue);
}

u32 CSkinnedMesh::getFrameCount() const
{
	if (!(AnimationLength >= 0.f) || AnimationLength > 2147483647.f)
		return 0;
	return static_cast<u32>(static_cast<s32>(AnimationLength));
}

const c8* CSkinnedMesh::getJointName(u32 number) const
{
	return number < Joints.size() ? Joints[number]->JointName.c_str() : nullptr;
}

s32 CSkinnedMesh::getJointNumber(const c8* name) const
{
	if (!name)
		return -1;
	for (u32 i = 0; i < Joints.size(); ++i)
		if (Joints[i]->JointName == name)
			return static_cast<s32>(i);
	return -1;
}

SSkinMeshBuffer* CSkinnedMesh::createBuffer()
{
	SSkinMeshBuffer* buffer = new (EMH_DEFAULT) SSkinMeshBuffer();
	MeshBuffers.push_back(buffer);
	return buffer;
}

ISkinnedMesh::SJoint* CSkinnedMesh::createJoint(SJoint* parent)
{
	SJoint* joint = new SJoint();
	Joints.push_back(joint);
	if (parent)
		parent->ChildJoints.push_back(joint);
	return joint;
}

// The returned pointer, like those of the key creators below, points into an array and should be
// used only until the next element is added to it.
ISkinnedMesh::SVertexWeight* CSkinnedMesh::createWeight(SJoint* joint)
{
	if (!joint)
		return nullptr;
	joint->VertexWeights.push_back(SVertexWeight());
	return &joint->VertexWeights[joint->VertexWeights.size() - 1];
}

ISkinnedMesh::SPositionKeyframe* CSkinnedMesh::createPositionKey(SJoint* joint)
{
	if (!joint)
		return nullptr;
	joint->PositionFrames.push_back(SPositionKeyframe());
	return &joint->PositionFrames[joint->PositionFrames.size() - 1];
}

ISkinnedMesh::SScaleKeyframe* CSkinnedMesh::createScaleKey(SJoint* joint)
{
	if (!joint)
		return nullptr;
	joint->ScaleFrames.push_back(SScaleKeyframe());
	return &joint->ScaleFrames[joint->ScaleFrames.size() - 1];
}

ISkinnedMesh::SRotationKeyframe* CSkinnedMesh::createRotationKey(SJoint* joint)
{
	if (!joint)
		return nullptr;
	joint->RotationFrames.push_back(SRotationKeyframe());
	return &joint->RotationFrames[joint->RotationFrames.size() - 1];
}

// The order matters. Joints need their AnimationSource and VertexTouched needs its sizes before
// checkForAnimation, which reads the first and stores pointers into the second; keys can be pinned
// only once that call has set AnimationLength.
void CSkinnedMesh::finalize()
{
	AnimatedFrame = -1.f;
	for (u32 i = 0; i < MeshBuffers.size(); ++i)
		MeshBuffers[i]->recalculateBoundingBox();

	if (!Joints.empty() && TopJoints.empty())
	{
		std::unordered_set<const SJoint*> children;
		for (u32 i = 0; i < Joints.size(); ++i)
			for (u32 c = 0; c < Joints[i]->ChildJoints.size(); ++c)
				children.insert(Joints[i]->ChildJoints[c]);
		for (u32 i = 0; i < Joints.size(); ++i)
			if (!children.count(Joints[i]))
				TopJoints.push_back(Joints[i]);
	}
	for (u32 i = 0; i < Joints.size(); ++i)
		Joints[i]->AnimationSource = Joints[i];

	VertexTouched.clear();
	for (u32 i = 0; i < MeshBuffers.size(); ++i)
	{
		core::array<u8> flags;
		flags.set_used(MeshBuffers[i]->getVertexCount());
		for (u32 v = 0; v < flags.size(); ++v)
			flags[v] = 0;
		VertexTouched.push_back(flags);
	}

	// Keys without a frame number would make the animation's length undefined.
	for (u32 i = 0; i < Joints.size(); ++i)
	{
		SJoint* j = Joints[i];
		dropKeysWithoutFrame(j->PositionFrames);
		dropKeysWithoutFrame(j->ScaleFrames);
		dropKeysWithoutFrame(j->RotationFrames);
	}
	checkForAnimation();
	if (IsAnimated)
		for (u32 i = 0; i < Joints.size(); ++i)
		{
			SJoint* j = Joints[i];
			cleanKeys(j->PositionFrames);
			cleanKeys(j->ScaleFrames);
			cleanKeys(j->RotationFrames);
			pinKeys(j->PositionFrames, AnimationLength);
			pinKeys(j->ScaleFrames, AnimationLength);
			pinKeys(j->RotationFrames, AnimationLength);
		}

	calculateGlobalMatrices();

	for (u32 i = 0; i < Joints.size(); ++i)
		for (u32 a = 0; a < Joints[i]->AttachedBuffers.size(); ++a)
		{
			const u32 b = Joints[i]->AttachedBuffers[a];
			if (b < MeshBuffers.size())
				MeshBuffers[b]->BufferTransform = Joints[i]->GlobalAnimatedTransform;
		}

	if (MeshBuffers.empty())
		MeshBox.reset(0, 0, 0);
	for (u32 i = 0; i < MeshBuffers.size(); ++i)
	{
		const core::matrix4& m = MeshBuffers[i]->BufferTransform;
		const core::aabbox3df& box = MeshBuffers[i]->getBoundingBox();
		const f32 min[3] = {box.MinEdge.X, box.MinEdge.Y, box.MinEdge.Z};
		const f32 max[3] = {box.MaxEdge.X, box.MaxEdge.Y, box.MaxEdge.Z};
		f32 outMin[3], outMax[3];
		// Moves the box without transforming its eight corners: per output axis, the smaller and
		// the larger product of each input axis are added to the translation. A factor of -2 on a
		// side from 1 to 3 gives -2 and -6, so the side becomes -6 to -2.
		for (u32 a = 0; a < 3; ++a)
		{
			outMin[a] = outMax[a] = m[12 + a];
			for (u32 s = 0; s < 3; ++s)
			{
				const f32 lo = m[s * 4 + a] * min[s];
				const f32 hi = m[s * 4 + a] * max[s];
				outMin[a] += std::min(lo, hi);
				outMax[a] += std::max(lo, hi);
			}
		}
		const core::aabbox3df placed(outMin[0], outMin[1], outMin[2], outMax[0], outMax[1], outMax[2]);
		if (i == 0)
			MeshBox = placed;
		else
			MeshBox.addInternalBox(placed);
	}
	const core::vector3df grow = (MeshBox.MaxEdge - MeshBox.MinEdge) * 0.05f;
	MeshBox.MinEdge -= grow;
	MeshBox.MaxEdge += grow;
}

void CSkinnedMesh::calculateGlobalMatrices()
{
	walkTree(
	    [](SJoint* joint, SJoint* parent)
	    {
		    joint->GlobalTransform =
		        parent ? parent->GlobalTransform * joint->LocalTransform : joint->LocalTransform;
		    joint->LocalAnimatedTransform = joint->LocalTransform;
		    joint->GlobalAnimatedTransform = joint->GlobalTransform;
		    // An inverse bind matrix that is still identity is taken as not supplied and is
		    // derived from the rest pose; a supplied one is kept. With the derived matrix,
		    // skinJoint leaves a vertex in place while its joint is at rest.
		    if (nearIdentity(joint->InverseBindTransform))
		    {
			    joint->InverseBindTransform = joint->GlobalTransform;
			    if (!joint->InverseBindTransform.getDefinitelyIdentityMatrix())
				    joint->InverseBindTransform.makeInverse();
		    }
	    });
}

void CSkinnedMesh::checkForAnimation()
{
	IsAnimated = false;
	for (u32 i = 0; i < Joints.size() && !IsAnimated; ++i)
	{
		const SJoint* src = Joints[i]->AnimationSource;
		IsAnimated = src && (!src->PositionFrames.empty() || !src->ScaleFrames.empty() ||
		                     !src->RotationFrames.empty());
	}
	// A mesh with weights but no keys also counts as animated, so that its joints can be driven
	// from bone nodes.
	for (u32 i = 0; i < Joints.size() && !IsAnimated; ++i)
		IsAnimated = !Joints[i]->VertexWeights.empty();
	if (!IsAnimated)
		return;

	AnimationLength = 0.f;
	for (u32 i = 0; i < Joints.size(); ++i)
		if (const SJoint* src = Joints[i]->AnimationSource)
		{
			if (!src->PositionFrames.empty())
				AnimationLength =
				    std::max(AnimationLength, src->PositionFrames[src->PositionFrames.size() - 1].Frame);
			if (!src->ScaleFrames.empty())
				AnimationLength =
				    std::max(AnimationLength, src->ScaleFrames[src->ScaleFrames.size() - 1].Frame);
			if (!src->RotationFrames.empty())
				AnimationLength =
				    std::max(AnimationLength, src->RotationFrames[src->RotationFrames.size() - 1].Frame);
		}

	// The rest pose may be saved only once. useAnimationFrom calls this method again, when
	// skinMesh may already have overwritten the vertices, and a second run would save the posed
	// ones as static.
	if (WeightsPrepared)
		return;
	WeightsPrepared = true;
	for (u32 i = 0; i < Joints.size(); ++i)
		for (u32 w = 0; w < Joints[i]->VertexWeights.size(); ++w)
		{
			SVertexWeight& weight = Joints[i]->VertexWeights[w];
			const c8* problem = nullptr;
			if (weight.BufferIndex >= MeshBuffers.size())
				problem = "Skinned Mesh: Weight buffer id too large";
			else if (weight.VertexIndex >= MeshBuffers[weight.BufferIndex]->getVertexCount())
				problem = "Skinned Mesh: Weight vertex id too large";
			if (problem)
			{
				os::Printer::log(problem, ELL_WARNING);
				// Vertex 0 of buffer 0 may not exist either: the weight goes.
				weight.BufferIndex = 0;
				weight.VertexIndex = 0;
				// At zero strength the loop below passes the weight over and normalizeWeights
				// erases it, so the totals there are indexed only with checked numbers.
				weight.Strength = 0.f;
			}
		}
	for (u32 b = 0; b < VertexTouched.size(); ++b)
		for (u32 v = 0; v < VertexTouched[b].size(); ++v)
			VertexTouched[b][v] = 0;
	for (u32 i = 0; i < Joints.size(); ++i)
		for (u32 w = 0; w < Joints[i]->VertexWeights.size(); ++w)
		{
			SVertexWeight& weight = Joints[i]->VertexWeights[w];
			if (weight.Strength <= 0.f || weight.BufferIndex >= VertexTouched.size() ||
			    weight.VertexIndex >= VertexTouched[weight.BufferIndex].size())
				continue;
			weight.MovedFlag = &VertexTouched[weight.BufferIndex][weight.VertexIndex];
			const video::S3DVertex* v = MeshBuffers[weight.BufferIndex]->getVertex(weight.VertexIndex);
			weight.StaticPosition = v->Pos;
			weight.StaticNormal = v->Normal;
		}
	normalizeWeights();
}

void CSkinnedMesh::normalizeWeights()
{
	std::vector<std::vector<f32>> totals(MeshBuffers.size());
	for (u32 b = 0; b < MeshBuffers.size(); ++b)
		totals[b].assign(MeshBuffers[b]->getVertexCount(), 0.f);
	for (u32 i = 0; i < Joints.size(); ++i)
	{
		core::array<SVertexWeight>& weights = Joints[i]->VertexWeights;
		for (u32 w = 0; w < weights.size();)
		{
			// Not above zero (or not a number): the weight goes.
			if (!(weights[w].Strength > 0.f))
				weights.erase(w);
			else
			{
				totals[weights[w].BufferIndex][weights[w].VertexIndex] += weights[w].Strength;
				++w;
			}
		}
	}
	for (u32 i = 0; i < Joints.size(); ++i)
		for (u32 w = 0; w < Joints[i]->VertexWeights.size(); ++w)
		{
			SVertexWeight& weight = Joints[i]->VertexWeights[w];
			const f32 total = totals[weight.BufferIndex][weight.VertexIndex];
			if (total != 0.f && total != 1.f)
				weight.Strength /= total;
		}
}

core::quaternion CSkinnedMesh::slerp(core::quaternion q1, const core::quaternion& q2, f32 t)
{
	f32 d = q1.dotProduct(q2);
	// q and -q are the same rotation; flipping one when the dot product is negative takes the
	// shorter way round. q1 is a copy, so the caller's key is untouched.
	if (d < 0.f)
	{
		q1 = q1 * -1.f;
		d = -d;
	}
	// For smaller angles, dividing by the sine would lose precision, so the values are mixed
	// linearly and brought back to unit length. At d = 0.5 the angle is 60 degrees, and t = 0.5
	// gives both sides sin 30 / sin 60, about 0.577.
	if (1.f - d >= 0.05f)
	{
		const f32 theta = std::acos(std::min(d, 1.f));
		const f32 s = 1.f / std::sin(theta);
		return q1 * (std::sin((1.f - t) * theta) * s) + q2 * (std::sin(t * theta) * s);
	}
	core::quaternion r = q1 * (1.f - t) + q2 * t;
	const f32 l = r.dotProduct(r);
	if (l != 1.f && l != 0.f)
		r = r * (1.f / std::sqrt(l));
	return r;
}

// Samples the three tracks of the joint's source. An output is written only when a key is found,
// so the caller fills them with the current values first; an empty track then changes nothing.
void CSkinnedMesh::getFrameData(f32 frame, SJoint* joint, core::vector3df& position, s32& positionHint,
                                core::vector3df& scale, s32& scaleHint, core::quaternion& rotation,
                                s32& rotationHint)
{
	const SJoint* src = joint->AnimationSource;
	if (!src)
		return;
	const bool linear = KeyInterpolation == EIM_LINEAR;
	const bool constant = KeyInterpolation == EIM_CONSTANT;

	const s32 p = findKey(src->PositionFrames, frame, positionHint);
	// Key 0 has no earlier neighbour to blend with, so it is used as it is. In constant mode the
	// key at or after the frame counts: with keys at 10 and 20, frame 12 takes the one at 20.
	if (p == 0 || (p > 0 && constant))
		position = src->PositionFrames[p].Position;
	else if (p > 0 && linear)
	{
		const auto& a = src->PositionFrames[p];
		const auto& b = src->PositionFrames[p - 1];
		position = a.Position + (b.Position - a.Position) * keyBlend(src->PositionFrames, p, frame);
	}

	const s32 s = findKey(src->ScaleFrames, frame, scaleHint);
	if (s == 0 || (s > 0 && constant))
		scale = src->ScaleFrames[s].Scale;
	else if (s > 0 && linear)
	{
		const auto& a = src->ScaleFrames[s];
		const auto& b = src->ScaleFrames[s - 1];
		scale = a.Scale + (b.Scale - a.Scale) * keyBlend(src->ScaleFrames, s, frame);
	}

	const s32 r = findKey(src->RotationFrames, frame, rotationHint);
	if (r == 0 || (r > 0 && constant))
		rotation = src->RotationFrames[r].Rotation;
	else if (r > 0 && linear)
		rotation = slerp(src->RotationFrames[r].Rotation, src->RotationFrames[r - 1].Rotation,
		                 keyBlend(src->RotationFrames, r, frame));
}

void CSkinnedMesh::animateMesh(f32 frame, f32 blend)
{
	if (std::isnan(frame) || std::isnan(blend))
		return;
	if (!IsAnimated || AnimatedFrame == frame)
		return;
	AnimatedFrame = frame;
	if (blend <= 0.f)
		return;
	for (u32 i = 0; i < Joints.size(); ++i)
	{
		SJoint* joint = Joints[i];
		core::vector3df position = joint->CurrentPosition;
		core::vector3df scale = joint->CurrentScale;
		core::quaternion rotation = joint->CurrentRotation;
		getFrameData(frame, joint, position, joint->PositionKeyHint, scale, joint->ScaleKeyHint, rotation,
		             joint->RotationKeyHint);
		// A full blend copies, which avoids rounding; a smaller one moves on from the last pose,
		// so 0.25 takes 10 towards 20 as far as 12.5.
		if (blend == 1.f)
		{
			joint->CurrentPosition = position;
			joint->CurrentScale = scale;
			joint->CurrentRotation = rotation;
		}
		else
		{
			joint->CurrentPosition += (position - joint->CurrentPosition) * blend;
			joint->CurrentScale += (scale - joint->CurrentScale) * blend;
			joint->CurrentRotation = slerp(joint->CurrentRotation, rotation, blend);
		}
	}
	buildAllLocalAnimatedMatrices();
}

void CSkinnedMesh::buildAllLocalAnimatedMatrices()
{
	for (u32 i = 0; i < Joints.size(); ++i)
	{
		SJoint* joint = Joints[i];
		const SJoint* src = joint->AnimationSource;
		if (src &&
		    (!src->PositionFrames.empty() || !src->ScaleFrames.empty() || !src->RotationFrames.empty()))
		{
			core::matrix4 m;
			joint->CurrentRotation.getMatrix(m);
			m[12] = joint->CurrentPosition.X;
			m[13] = joint->CurrentPosition.Y;
			m[14] = joint->CurrentPosition.Z;
			// The cells were written directly, so the identity mark must be cleared or later
			// products could skip this matrix.
			m.setDefinitelyIdentityMatrix(false);
			joint->UsesGlobalSkinningSpace = false;
			if (!joint->ScaleFrames.empty())
			{
				const f32 s[3] = {joint->CurrentScale.X, joint->CurrentScale.Y, joint->CurrentScale.Z};
				// Scales the columns that rotateOnly multiplies by X, Y and Z, so a point is
				// scaled along the joint's own axes before it is turned.
				for (u32 axis = 0; axis < 3; ++axis)
					for (u32 k = 0; k < 3; ++k)
						m[axis * 4 + k] *= s[axis];
			}
			joint->LocalAnimatedTransform = m;
		}
		else
			joint->LocalAnimatedTransform = joint->LocalTransform;
	}
}

void CSkinnedMesh::buildAllGlobalAnimatedMatrices()
{
	walkTree(
	    [](SJoint* joint, SJoint* parent)
	    {
		    // A joint in global skinning space already holds its matrix in mesh space, so applying
		    // the parent would move it twice; a root has no parent to apply.
		    if (!parent || joint->UsesGlobalSkinningSpace)
			    joint->GlobalAnimatedTransform = joint->LocalAnimatedTransform;
		    else
			    joint->GlobalAnimatedTransform =
			        parent->GlobalAnimatedTransform * joint->LocalAnimatedTransform;
	    });
}

void CSkinnedMesh::skinMesh()
{
	if (!IsAnimated)
		return;
	buildAllGlobalAnimatedMatrices();
	if (SkinOnHardware)
		return;
	for (u32 i = 0; i < Joints.size(); ++i)
		for (u32 a = 0; a < Joints[i]->AttachedBuffers.size(); ++a)
		{
			const u32 b = Joints[i]->AttachedBuffers[a];
			if (b < MeshBuffers.size())
				MeshBuffers[b]->BufferTransform = Joints[i]->GlobalAnimatedTransform;
		}
	// skinJoint overwrites a vertex on the first touch and adds after that; without this reset,
	// the new pose would be added to the old one.
	for (u32 b = 0; b < VertexTouched.size(); ++b)
		for (u32 v = 0; v < VertexTouched[b].size(); ++v)
			VertexTouched[b][v] = 0;
	walkTree([this](SJoint* joint, SJoint*) { skinJoint(joint); });
	for (u32 b = 0; b < MeshBuffers.size(); ++b)
		MeshBuffers[b]->setDirty(EBT_VERTEX);
}

void CSkinnedMesh::skinJoint(SJoint* joint)
{
	if (joint->VertexWeights.empty())
		return;
	// Applied right to left: the inverse bind matrix takes a rest position into the joint's space,
	// and the animated matrix puts it where the joint is now.
	const core::matrix4 pull = joint->GlobalAnimatedTransform * joint->InverseBindTransform;
	for (u32 w = 0; w < joint->VertexWeights.size(); ++w)
	{
		const SVertexWeight& weight = joint->VertexWeights[w];
		if (weight.Strength < 0.01f)
			continue;
		// Buffers may have changed since finalize: stay inside them.
		if (weight.BufferIndex >= MeshBuffers.size() || weight.BufferIndex >= VertexTouched.size() ||
		    weight.VertexIndex >= MeshBuffers[weight.BufferIndex]->getVertexCount() ||
		    weight.VertexIndex >= VertexTouched[weight.BufferIndex].size())
			continue;
		// Starts from the saved rest position, not the current vertex, so errors do not build up
		// from frame to frame. Shares of 0.25 and 0.75 with results of 4 and 8 add up to 1 + 6 =
		// 7.
		const core::vector3df p = transformPoint(pull, weight.StaticPosition) * weight.Strength;
		video::S3DVertex* v = MeshBuffers[weight.BufferIndex]->getVertex(weight.VertexIndex);
		u8& touched = VertexTouched[weight.BufferIndex][weight.VertexIndex];
		if (!touched)
		{
			touched = 1;
			v->Pos = p;
			if (SkinNormals)
				v->Normal = rotateOnly(pull, weight.StaticNormal) * weight.Strength;
		}
		else
		{
			v->Pos += p;
			if (SkinNormals)
				v->Normal += rotateOnly(pull, weight.StaticNormal) * weight.Strength;
		}
	}
}

// Returns this same mesh, changed in place, so a caller must finish with one frame before asking
// for another. A frame of -1 leaves the present pose as it is.
IMesh* CSkinnedMesh::getMesh(s32 frame, s32, s32, s32)
{
	if (frame == -1)
		return this;
	animateMesh(static_cast<f32>(frame), 1.f);
	buildAllLocalAnimatedMatrices();
	buildAllGlobalAnimatedMatrices();
	skinMesh();
	return this;
}

bool CSkinnedMesh::setHardwareSkinning(bool on)
{
	if (on == SkinOnHardware)
		return on;
	// Puts the vertices back into the rest pose, since skinMesh will no longer write them and the
	// joint matrices apply to rest positions.
	if (on)
		for (u32 i = 0; i < Joints.size(); ++i)
			for (u32 w = 0; w < Joints[i]->VertexWeights.size(); ++w)
			{
				const SVertexWeight& weight = Joints[i]->VertexWeights[w];
				if (weight.BufferIndex >= MeshBuffers.size() ||
				    weight.VertexIndex >= MeshBuffers[weight.BufferIndex]->getVertexCount())
					continue;
				video::S3DVertex* v = MeshBuffers[weight.BufferIndex]->getVertex(weight.VertexIndex);
				v->Pos = weight.StaticPosition;
				v->Normal = weight.StaticNormal;
			}
	SkinOnHardware = on;
	return on;
}

bool CSkinnedMesh::useAnimationFrom(const ISkinnedMesh* mesh)
{
	// The other mesh's joints drive ours: keep it alive while they do.
	if (mesh != this)
	{
		replaceHeld(AnimationSourceMesh, mesh);
	}
	bool all = true;
	for (u32 i = 0; i < Joints.size(); ++i)
	{
		SJoint* joint = Joints[i];
		// Joints are matched by name. Unnamed joints and those without a partner get no source,
		// fall back to their rest matrix and make the result false; with duplicate names the last
		// match wins.
		joint->AnimationSource = nullptr;
		if (mesh && joint->JointName.size())
		{
			const core::array<SJoint*>& others = mesh->getAllJoints();
			for (u32 j = 0; j < others.size(); ++j)
				if (others[j]->JointName == joint->JointName)
					joint->AnimationSource = others[j];
		}
		if (!joint->AnimationSource)
			all = false;
	}
	checkForAnimation();
	return all;
}

void CSkinnedMesh::convertMeshToTangents()
{
	for (u32 b = 0; b < MeshBuffers.size(); ++b)
	{
		SSkinMeshBuffer* buffer = MeshBuffers[b];
		buffer->MoveTo_Tangents();
		const u32 n = buffer->IndexList.size() - buffer->IndexList.size() % 3;
		const u32 count = buffer->TangentVertices.size();
		for (u32 i = 0; i < n; i += 3)
		{
			const u16* idx = &buffer->IndexList[i];
			if (idx[0] >= count || idx[1] >= count || idx[2] >= count)
				continue;
			// Works out each corner with itself first and the other two in winding order. Results
			// are assigned, not summed, so a shared vertex keeps those of the last triangle that
			// uses it.
			for (u32 k = 0; k < 3; ++k)
			{
				video::S3DVertexTangents& a = buffer->TangentVertices[idx[k]];
				const video::S3DVertexTangents& bv = buffer->TangentVertices[idx[(k + 1) % 3]];
				const video::S3DVertexTangents& c = buffer->TangentVertices[idx[(k + 2) % 3]];
				core::vector3df normal, tangent, binormal;
				CMeshManipulator::calculateTangents(normal, tangent, binormal, a.Pos, bv.Pos, c.Pos,
				                                    a.TCoords, bv.TCoords, c.TCoords);
				a.Normal = normal;
				a.Tangent = tangent;
				a.Binormal = binormal;
			}
		}
	}
}

void CSkinnedMesh::createJoints(core::array<IBoneSceneNode*>& nodes, IAnimatedMeshSceneNode* meshNode,
                                ISceneManager* sceneManager)
{
	nodes.clear();
	if (!meshNode)
		return;
	const u32 n = Joints.size();
	// nodes[i] belongs to joint i; the transfer and recover methods pair them by that index alone.
	for (u32 i = 0; i < n; ++i)
		nodes.push_back(new CBoneSceneNode(nullptr, sceneManager, 0, i, Joints[i]->JointName.c_str()));
	std::vector<s32> parentOf(n, -1);
	for (u32 i = 0; i < n; ++i)
		for (u32 j = 0; j < n && parentOf[i] < 0; ++j)
			if (j != i && Joints[j]->ChildJoints.linear_search(Joints[i]) >= 0)
				parentOf[i] = static_cast<s32>(j);
	// A joint whose parents lead back to itself hangs under the mesh node:
	// nodes must form a tree.
	for (u32 i = 0; i < n; ++i)
	{
		s32 p = parentOf[i];
		// The step limit ends walks that enter a loop not containing i. In a ring of joints 0, 1
		// and 2 only joint 0 is cut loose; the walks from 1 and 2 then end there.
		for (u32 steps = 0; p >= 0 && steps <= n; ++steps)
		{
			if (p == static_cast<s32>(i))
			{
				parentOf[i] = -1;
				break;
			}
			p = parentOf[p];
		}
	}
	for (u32 i = 0; i < n; ++i)
	{
		if (parentOf[i] >= 0)
			nodes[parentOf[i]]->addChild(nodes[i]);
		else
			meshNode->addChild(nodes[i]);
		// Gives up the reference from new; from here the scene tree keeps the node alive, and the
		// array does not.
		nodes[i]->drop();
	}
}

// Call skinMesh directly after this to show the nodes' pose. getMesh rebuilds the local matrices,
// as does animateMesh when it processes a frame, and either would replace what is set here.
void CSkinnedMesh::transferJointsToMesh(const core::array<IBoneSceneNode*>& nodes)
{
	for (u32 i = 0; i < Joints.size() && i < nodes.size(); ++i)
	{
		const IBoneSceneNode* node = nodes[i];
		if (!node)
			continue;
		SJoint* joint = Joints[i];
		core::matrix4 m;
		node->getRotation().getMatrix(m);
		const core::vector3df& p = node->getPosition();
		m[12] = p.X;
		m[13] = p.Y;
		m[14] = p.Z;
		m.setDefinitelyIdentityMatrix(false);
		joint->LocalAnimatedTransform = m;
		joint->PositionKeyHint = node->positionHint;
		joint->ScaleKeyHint = node->scaleHint;
		joint->RotationKeyHint = node->rotationHint;
		joint->UsesGlobalSkinningSpace = node->getSkinningSpace() == EBSS_GLOBAL;
	}
	// Matches no frame from 0 up, so the next animateMesh call does its work even for the frame it
	// did last.
	AnimatedFrame = -1.f;
}

void CSkinnedMesh::transferOnlyJointsHintsToMesh(const core::array<IBoneSceneNode*>& nodes)
{
	for (u32 i = 0; i < Joints.size() && i < nodes.size(); ++i)
	{
		if (!nodes[i])
			continue;
		Joints[i]->PositionKeyHint = nodes[i]->positionHint;
		Joints[i]->ScaleKeyHint = nodes[i]->scaleHint;
		Joints[i]->RotationKeyHint = nodes[i]->rotationHint;
	}
}

void CSkinnedMesh::recoverJointsFromMesh(core::array<IBoneSceneNode*>& nodes)
{
	for (u32 i = 0; i < Joints.size() && i < nodes.size(); ++i)
	{
		IBoneSceneNode* node = nodes[i];
		if (!node)
			continue;
		const SJoint* joint = Joints[i];
		const core::matrix4& m = joint->LocalAnimatedTransform;
		node->setPosition(core::vector3df(m[12], m[13], m[14]));
		// Rounding can put m[2] just outside [−1, 1], where asin has no value.
		const f32 y = -std::asin(std::clamp(m[2], -1.f, 1.f));
		// m[0], m[1], m[6] and m[10] carry the factor c, which the divisions below remove. Near
		// zero it cannot be divided out, and x and z turn about the same axis, so x is set to 0
		// and z takes the whole turn.
		const f32 c = std::cos(y);
		f32 x, z;
		if (std::fabs(c) > 0.00000001f)
		{
			x = std::atan2(m[6] / c, m[10] / c);
			z = std::atan2(m[1] / c, m[0] / c);
		}
		else
		{
			x = 0.f;
			z = std::atan2(-m[4], m[5]);
		}
		core::quaternion q;
		q.set(x, y, z);
		q.normalize();
		node->setRotation(q);
		node->positionHint = joint->PositionKeyHint;
		node->scaleHint = joint->ScaleKeyHint;
		node->rotationHint = joint->RotationKeyHint;
	}
}
} // namespace zov::scene
