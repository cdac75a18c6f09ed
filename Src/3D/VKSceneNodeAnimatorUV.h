#pragma once

// Node animator that scrolls, turns and scales the textures of a node's
// materials at constant speeds, through the first layer's texture matrix.
#include "core/vector2d.h"
#include "scene/ISceneNodeAnimator.h"

class VKSceneNodeAnimatorUV : public zov::scene::ISceneNodeAnimator
{
public:
	explicit VKSceneNodeAnimatorUV(zov::u32 startTime) : m_LastTime(startTime) {}

	void animateNode(zov::scene::ISceneNode* node, zov::u32 timeMs) override;
	// Cannot be cloned.
	zov::scene::ISceneNodeAnimator* createClone() override { return nullptr; }
	void serializeAttributes(zov::io::IAttributes*,
	                         zov::io::SAttributeReadWriteOptions* = nullptr) const override
	{
	}
	void deserializeAttributes(zov::io::IAttributes*, zov::io::SAttributeReadWriteOptions* = nullptr) override
	{
	}

	// Speeds per step of 10 ms.
	void SetRotationSpeed(float radians) { m_RotationSpeed = radians; }
	void SetRotationCenter(const zov::core::vector2df& center) { m_RotationCenter = center; }
	void SetTranslationSpeed(const zov::core::vector2df& speed) { m_TranslationSpeed = speed; }
	void SetScaleSpeed(const zov::core::vector2df& speed) { m_ScaleSpeed = speed; }
	const zov::core::vector2df& GetTranslation() const { return m_Translation; }

private:
	float m_RotationSpeed = 0.f;
	zov::core::vector2df m_RotationCenter{0.f, 0.f};
	zov::core::vector2df m_TranslationSpeed{0.f, 0.f};
	zov::core::vector2df m_ScaleSpeed{0.f, 0.f};
	float m_Rotation = 0.f;
	// Kept within (-1, 1).
	zov::core::vector2df m_Translation{0.f, 0.f};
	zov::core::vector2df m_Scale{1.f, 1.f};
	zov::u32 m_LastTime;
};
