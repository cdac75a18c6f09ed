/*
 * Turns the actor list and the current pick into coloured lines and quads, then draws them with
 * alpha blending and no depth test. Gather rebuilds the batch from nothing, and Draw submits
 * whatever the last Gather left, so marks follow a moved actor only after another Gather. Draw
 * needs neither the actors nor the pick.
 */
#include "GameState/Editor/LevelEditorMarks.h"

#include "AI/Framework/Actor.h"
#include "GameState/Editor/LevelEditorPick.h"
#include "video/IVideoDriver.h"
#include "video/SMaterial.h"

#include <cmath>

namespace
{
const zov::video::SColor kHomeFill(0x6E0000FF), kLitFill(0x6E00FF00), kTriangle(0xFF00FF00),
    kLitTriangle(0xFF0000FF), kTie(0xFFFFFFFF);

zov::core::rect<float> Square(float x, float y)
{
	return {x - LevelEditorMarks::kHalf, y - LevelEditorMarks::kHalf, x + LevelEditorMarks::kHalf,
	        y + LevelEditorMarks::kHalf};
}
} // namespace

void LevelEditorMarks::Triangle(float x, float y, zov::video::SColor colour)
{
	m_batch.Line(x, y - kHalf, x - kHalf, y + kHalf, colour);
	m_batch.Line(x - kHalf, y + kHalf, x + kHalf, y + kHalf, colour);
	m_batch.Line(x + kHalf, y + kHalf, x, y - kHalf, colour);
}

void LevelEditorMarks::Gather(const std::vector<CActor*>& actors, const LevelEditorPick& pick)
{
	m_batch.Clear();
	for (const CActor* a : actors)
	{
		if (!a)
			continue;
		const float x = std::trunc(a->m_vStartPos.X), y = std::trunc(a->m_vStartPos.Y);
		m_batch.Quad(Square(x, y), kHomeFill);
		Triangle(x, y, kTriangle);
		m_batch.Line(a->GetX(), a->GetY(), x, y, kTie);
	}
	// The pick holds indices, so one of -1 or past the end of a shortened list gives null and no
	// highlight.
	const auto at = [&actors](int i)
	{ return i >= 0 && std::size_t(i) < actors.size() ? actors[std::size_t(i)] : nullptr; };
	if (const CActor* hovered = at(pick.GetHovered()))
	{
		// Same box as the hover test: a frame of 40 by 60 at (100, 200) covers x 80 to 120 and y
		// 140 to 200.
		const float w = float(hovered->GetFrameWidth(0)), h = float(hovered->GetFrameHeight(0));
		m_batch.Quad(
		    {hovered->GetX() - w / 2.f, hovered->GetY() - h, hovered->GetX() + w / 2.f, hovered->GetY()},
		    kLitFill);
	}
	else if (const CActor* selected = at(pick.GetSelected()))
	{
		const float x = std::trunc(selected->m_vStartPos.X), y = std::trunc(selected->m_vStartPos.Y);
		m_batch.Quad(Square(x, y), kLitFill);
		Triangle(x, y, kLitTriangle);
	}
}

void LevelEditorMarks::Draw(zov::video::IVideoDriver& driver)
{
	zov::video::SMaterial material;
	material.setMaterialType(zov::video::EMT_TRANSPARENT_VERTEX_ALPHA);
	material.setFlag(zov::video::EMF_LIGHTING, false);
	// Without depth testing, depth already written by the world cannot hide the marks.
	material.setFlag(zov::video::EMF_ZBUFFER, false);
	material.setFlag(zov::video::EMF_ZWRITE_ENABLE, false);
	material.setFlag(zov::video::EMF_BACK_FACE_CULLING, false);
	driver.setMaterial(material);
	m_batch.Draw(driver);
}
