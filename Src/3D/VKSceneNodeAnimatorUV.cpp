/*
 * Advances the rotation, offset and scale by the time since the last call and writes one texture
 * matrix to the node's textured materials.
 */
#include "3D/VKSceneNodeAnimatorUV.h"

#include "scene/ISceneNode.h"

#include <cmath>

using namespace zov;

void VKSceneNodeAnimatorUV::animateNode(scene::ISceneNode* node, u32 timeMs)
{
	if (!node)
		return;
	// 25 ms gives 2.5 steps; the unsigned difference stays right when the timer wraps.
	const f32 step = static_cast<f32>(timeMs - m_LastTime) / 10.f;
	if (step == 0.f)
		return;
	m_Rotation += step * m_RotationSpeed;
	// fmod keeps the sign: -0.9 moved by -0.3 becomes -0.2.
	m_Translation.X = std::fmod(m_Translation.X + step * m_TranslationSpeed.X, 1.f);
	m_Translation.Y = std::fmod(m_Translation.Y + step * m_TranslationSpeed.Y, 1.f);
	m_Scale.X += step * m_ScaleSpeed.X;
	m_Scale.Y += step * m_ScaleSpeed.Y;

	core::matrix4 matrix;
	matrix.buildTextureTransform(m_Rotation, m_RotationCenter, m_Translation, m_Scale);
	for (u32 i = 0; i < node->getMaterialCount(); ++i)
	{
		video::SMaterial* material = node->getMaterial(i);
		if (material && material->getTexture(0))
			material->setTextureMatrix(0, matrix);
	}
	m_LastTime = timeMs;
}
