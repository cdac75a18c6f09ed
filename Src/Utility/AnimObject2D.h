#pragma once

// An object drawn from a sprite bank: plays one of the bank's animations (or
// shows one fixed frame) at its own position with its own draw flags and
// settings. Actors, effects, HUD pieces and menu sprites derive from it.
#include "3D/RenderFX.h"
#include "Utility/CelbankManager.h"

#include <deque>
#include <vector>

namespace zov::video
{
class ITexture;
}

class AnimObject2D
{
public:
	static constexpr float DEFAULT_FPS = 21.333334f;

	// What the ghost trail remembers of one earlier frame.
	struct _CACHE
	{
		float x = 0.f, y = 0.f, z = 0.f;
		RenderFX renderFX;
		int aframe = 0;
		int anim = -1;
		int flags = 0;
	};

	AnimObject2D();
	AnimObject2D(const AnimObject2D&) = default;
	AnimObject2D& operator=(const AnimObject2D&) = default;
	virtual ~AnimObject2D();

	// Takes the bank from the cache, creating it when missing. False when the
	// bank cannot be created (the object then keeps no bank and draws nothing).
	virtual bool Load(const char* fileName, bool loadTextures = true);
	virtual bool LoadSpr(const char* fileName) { return Load(fileName, false); }
	virtual bool SetImage(zov::video::ITexture* texture);
	virtual bool SetImage(int imageIndex);
	virtual bool SetImage(const char* imageName);
	virtual void Unload();
	virtual void Update(float ms);
	virtual void Draw();

	zov::video::ITexture* GetTexture() const;
	void SetAnimation(int anim, int loops, bool force);
	bool HasEnded() const { return m_nAnim != -1 && m_nLoops == 0; }
	void SetCurrentFrameID(int frame)
	{
		m_nFrameID = frame;
		m_nAnim = -1;
	}
	void SetFps(float fps);
	void AddTime(float ms);
	void SetAnimationTime(float ms);
	float GetCurrentAnimationTotalTime() const;
	int GetNumAnimations() const;
	int GetFrameWidth(int frame) const;
	int GetFrameHeight(int frame) const;
	int GetFrameOffsetX(int frame) const;
	int GetFrameOffsetY(int frame) const;
	void PaintFrame(int frame, float x, float y, int flags);
	RenderFX& GetRenderFX() { return m_renderFX; }
	CelbankPtr GetCelbankPtr() const { return m_pCelbank; }

	std::vector<const char*> m_loadedFiles;
	CelbankPtr m_pCelbank;
	int m_nAnim = -1;
	int m_nAFrame = 0;
	int m_nNextAFrame = 0;
	float m_fAFrameTime = 0.f;
	int m_nFrameID = 0;
	int m_nUserValue = 0; // free for the object's users
	float m_fTimeInAFrame = 0.f;
	float m_fAnimTime = 0.f;
	float m_fFps = DEFAULT_FPS;
	float m_fMsPerTick = 1000.f / DEFAULT_FPS;
	int m_nLoops = 1;
	float m_fPosX = 0.f, m_fPosY = 0.f, m_fPosZ = 0.f;
	RenderFX m_renderFX;
	bool m_bAnimating = false;
	bool m_bVisible = true;
	int m_nAnimUserValue = 0; // reset when an animation starts; free for users
	int m_nFlags = 0;
	bool m_bGhost = false;
	std::deque<_CACHE> m_cache;

private:
	void TakeSnapshot();
};
