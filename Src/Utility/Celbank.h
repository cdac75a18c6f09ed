#pragma once

// A sprite bank: the images, modules, frames and animations of one .celpack
// file, read once and painted by module, frame or animation frame through the
// Graphics service. Banks are shared through the CelbankManager cache.
#include "Utility/CelRect.h"
#include "Utility/CelbankRecordSizes.h"
#include "Utility/CelbankRecords.h"
#include "core/zovTypes.h"

#include <cstddef>
#include <string>
#include <vector>

namespace zov::video
{
class ITexture;
struct S3DVertex;
} // namespace zov::video
class RenderFX;

class Celbank
{
public:
	static constexpr int BUFFER_SIZE = 256;
	static constexpr int HEADER_SIZE = celbank::kHeaderSize;

	Celbank();
	~Celbank();
	Celbank(const Celbank&) = delete;
	Celbank& operator=(const Celbank&) = delete;

	// Reads the file through the game's file stream. False (and the bank stays
	// empty) when it cannot be read or is malformed.
	bool Load(const char* fileName);
	// The same over bytes already in memory; fileName gives the images' folder.
	bool LoadFromMemory(const char* fileName, const zov::u8* data, size_t size);
	bool IsLoaded() const { return !m_data.empty(); }

	const char* GetSpriteName() const { return m_fileName.c_str(); }
	int GetNumberOfModules() const { return m_moduleCount; }
	int GetNumberOfFrames() const { return m_frameCount; }
	int GetNumberOfAnims() const { return m_animCount; }
	int GetNumberOfImages() const { return m_imageCount; }

	// Image names and textures. The textures belong to the texture cache.
	const char* GetTexNameById(int id) const;
	bool MapTex(int id, const char* name);
	zov::video::ITexture* GetTex(int id) const;
	int GetTexIdByName(const char* name) const;

	// Image selection, shared by every user of the bank.
	bool SetCurTexIdById(int id);
	bool SetCurTexIdByName(const char* name);
	bool SetCurTexForce(zov::video::ITexture* texture);
	zov::video::ITexture* GetCurTexPrt() const { return m_curTexture; }
	int GetCurTexId() const { return m_curImage; }

	CelbankModule GetModule(int module) const;
	const wchar_t* GetModuleDesc(int moduleIdx) const;
	CelbankFrame GetFrame(int frame) const;
	const wchar_t* GetFrameDesc(int frameIdx) const;
	CelbankFModule GetFModule(int frame, int n) const;
	CelbankAnim GetAnim(int anim) const;
	const wchar_t* GetAnimDesc(int anim) const;
	CelbankAFrame GetAFrame(int anim, int aframe) const;
	int GetModuleHeight(int module) const { return GetModule(module).sizeY; }

	int GetNumberOfAFrames(int anim) const;
	int GetFrameFromAFrame(int anim, int aframe) const;
	int GetAFrameTime(int anim, int aframe) const;
	int GetAnimDuration(int anim) const;

	int GetFrameRectCount(int frame) const;
	int GetAnimFrameRectCount(int anim, int aframe) const;
	bool GetFrameRect(CelRect& rect, int frame, int n, int flags) const;
	void GetFrameBoundingRect(CelRect& rect, int frame, int flags) const;
	CelRect GetFrameBoundingRect(int frame, int flags) const;
	bool GetAnimFrameRect(CelRect& rect, int anim, int aframe, int n, int flags) const;
	void GetAnimFrameBoundingRect(CelRect& rect, int anim, int aframe, int flags) const;
	CelRect GetAnimFrameBoundingRect(int anim, int aframe, int flags) const;
	static void TransformRectByFlags(CelRect& rect, int flags);

	// Where entry n of a frame (or of the frame an animation frame shows) lands
	// when the frame is painted at (x, y): weapon and hand points.
	void GetModulePosInFrame(int& outX, int& outY, int frame, int n, int x, int y, int flags,
	                         const RenderFX* renderFX) const;
	void GetModulePosInAFrame(int& outX, int& outY, int anim, int aframe, int n, int x, int y, int flags,
	                          const RenderFX* renderFX) const;

	// Painting; renderFX null means the defaults (g_rfx).
	void PaintModule(int module, float x, float y, int flags, const RenderFX* renderFX);
	void PaintFModule(int frame, int n, float x, float y, int flags, const RenderFX* renderFX);
	void PaintFrame(int frame, float x, float y, int flags, const RenderFX* renderFX);
	void PaintAFrame(int anim, int aframe, float x, float y, int flags, const RenderFX* renderFX);

	// The four corners (top-left, top-right, bottom-right, bottom-left) of a
	// module quad as PaintModule hands them over, before rotation; false for a
	// module without size. texture gives the texel size of the level-end inset.
	bool BuildModuleQuad(int module, float x, float y, int flags, const RenderFX& renderFX,
	                     zov::video::ITexture* texture, zov::video::S3DVertex* vertices) const;

	// Design size and scales (design pixels to drawing coordinates).
	int GetDesignWidth() const { return m_designWidth; }
	int GetDesignHeight() const { return m_designHeight; }
	float GetDesignScaleX() const { return m_designScaleX; }
	float GetDesignScaleY() const { return m_designScaleY; }
	void SetScale(float x, float y)
	{
		m_scaleX = x;
		m_scaleY = y;
	}
	float GetScaleX() const { return m_scaleX; }
	float GetScaleY() const { return m_scaleY; }

	// The texture of an image file, loaded by the video driver on first use;
	// null when it cannot be loaded or no driver is running.
	static zov::video::ITexture* FetchTexture(const char* name);

	// Path helpers over narrow text.
	static int GetPathLength(const char* path);
	static void SeperateFileName(const char* path, std::string* dir, std::string* name);
	static void MergeFileName(const char* dir, const char* name, std::string& out);

private:
	struct Placement
	{
		float x, y;
		int flags;
	};
	// Where an entry with offset (ox, oy), own flags e and size correction
	// (cw, ch) lands under the outer flags at (x, y).
	zov::video::ITexture* ChooseTexture(int image);
	Placement Place(float x, float y, int ox, int oy, int e, int cw, int ch, int outerFlags,
	                const RenderFX& renderFX) const;
	bool Parse(const char* fileName);
	bool ReadImageNames(const char* fileName);
	void ReadDesignSize();
	const wchar_t* TextAt(zov::s32 offset) const;
	zov::s32 Word(size_t offset) const;
	zov::s16 Short(size_t offset) const;
	float Float(size_t offset) const;
	void Clear();

	std::vector<zov::u8> m_data;
	std::vector<wchar_t> m_text; // the text section widened to 32-bit characters, 0-terminated
	zov::s32 m_descOffset = 0;
	zov::s32 m_descLen = 0;
	int m_imageCount = 0, m_moduleCount = 0, m_frameCount = 0, m_animCount = 0;
	zov::s32 m_moduleOffset = 0, m_rectOffset = 0, m_frameOffset = 0, m_fmoduleOffset = 0, m_animOffset = 0,
	         m_aframeOffset = 0;
	int m_rectTotal = 0, m_fmoduleTotal = 0, m_aframeTotal = 0;

	int m_designWidth = 0, m_designHeight = 0;
	float m_designScaleX = 1.f, m_designScaleY = 1.f;
	float m_scaleX = 1.f, m_scaleY = 1.f;

	std::vector<std::string> m_imageNames;
	std::vector<zov::video::ITexture*> m_texPtrBuffer;
	int m_curImage = -1;
	zov::video::ITexture* m_curTexture = nullptr;
	bool m_followModuleImage = true;
	zov::video::ITexture* m_forcedTexture = nullptr;
	std::string m_fileName;
};
