/*
 * Plays and draws the animations of one sprite bank obtained from CelbankManager. Load must
 * succeed before the other calls have an effect; SetAnimation picks an animation and a loop count,
 * Update advances it by milliseconds, and Draw paints the current frame. Frame lengths are stored
 * in ticks and turned into milliseconds by the rate set in SetFps. A loop count of zero means
 * finished, a negative one endless. In ghost mode each advance also saves a snapshot, from which
 * Draw paints a faded older frame.
 */
#include "Utility/AnimObject2D.h"

#include "3D/Graphics.h"
#include "Common/ResourceFailure.h"
#include "Game/Root.h"

#include <algorithm>
#include <cstdio>

AnimObject2D::AnimObject2D()
{
	m_renderFX.SetScale(1.f, 1.f);
}

AnimObject2D::~AnimObject2D()
{
	Unload();
}

bool AnimObject2D::Load(const char* fileName, bool loadTextures)
{
	CelbankManager* cache = CelbankManager::GetSingletonPtr();
	m_pCelbank = cache->GetCelbank(fileName);
	if (!m_pCelbank)
		m_pCelbank = cache->CreateCelbank(fileName, fileName, loadTextures);
	if (!m_pCelbank)
	{
		ResourceFailure::NoteUnlessSaid(fileName ? fileName : "(null)",
		                                "missing, or not a valid sprite bank");
		return false;
	}
	if (std::find(m_loadedFiles.begin(), m_loadedFiles.end(), fileName) == m_loadedFiles.end())
		m_loadedFiles.push_back(fileName);
	return true;
}

void AnimObject2D::Unload()
{
	if (m_pCelbank && CelbankManager::msSingleton)
		CelbankManager::msSingleton->RemoveCelbank(m_pCelbank);
	m_loadedFiles.clear();
}

bool AnimObject2D::SetImage(zov::video::ITexture* texture)
{
	return texture && m_pCelbank && m_pCelbank->SetCurTexForce(texture);
}

bool AnimObject2D::SetImage(int imageIndex)
{
	return m_pCelbank && m_pCelbank->SetCurTexIdById(imageIndex);
}

bool AnimObject2D::SetImage(const char* imageName)
{
	return m_pCelbank && m_pCelbank->SetCurTexIdByName(imageName);
}

zov::video::ITexture* AnimObject2D::GetTexture() const
{
	return m_pCelbank ? m_pCelbank->GetCurTexPrt() : nullptr;
}

void AnimObject2D::SetAnimation(int anim, int loops, bool force)
{
	if (!m_pCelbank || anim < 0 || anim >= m_pCelbank->GetNumberOfAnims())
		return;
	// Restarts when forced, when the animation differs or when the current one has finished.
	if (force || anim != m_nAnim || m_nLoops == 0)
	{
		m_fTimeInAFrame = 0.f;
		m_fAnimTime = 0.f;
		m_nLoops = loops;
		m_nAFrame = 0;
		m_nNextAFrame = 0;
		m_nAnimUserValue = 0;
		m_nAnim = anim;
		m_nFrameID = -1;
		return;
	}
	// The running animation keeps its frame, and its loops can only grow: 1 left and 3 asked gives
	// 3, 3 left and 1 asked stays 3, a negative request makes it endless, and endless stays
	// endless.
	if (m_nLoops >= 0 && (m_nLoops < loops || loops < 0))
		m_nLoops = loops;
}

void AnimObject2D::SetFps(float fps)
{
	// Written as a negation so that NaN falls back to the default as well as zero and negative
	// rates.
	if (!(fps > 0.f))
		fps = DEFAULT_FPS;
	m_fFps = fps;
	// At 25 fps a tick lasts 40 ms, so a frame of 3 ticks shows for 120 ms.
	m_fMsPerTick = 1000.f / fps;
}

void AnimObject2D::Update(float ms)
{
	if (m_bAnimating && m_nLoops != 0)
		AddTime(ms);
}

void AnimObject2D::TakeSnapshot()
{
	if (!m_bGhost)
		return;
	m_cache.push_back({m_fPosX, m_fPosY, m_fPosZ, m_renderFX, m_nAFrame, m_nAnim, m_nFlags});
	// Keeps the last three states; the front one is the oldest.
	if (m_cache.size() >= 4)
		m_cache.pop_front();
}

void AnimObject2D::AddTime(float ms)
{
	if (!m_pCelbank || m_nAnim < 0 || m_nLoops == 0)
		return;
	TakeSnapshot();
	if (ms < 0.f)
		ms = 0.f;
	const int n = m_pCelbank->GetNumberOfAFrames(m_nAnim);
	if (n <= 0)
		return;
	// The frame index may be out of range for this animation, and the bank is asked for its time
	// next.
	m_nAFrame = std::clamp(m_nAFrame, 0, n - 1);
	float d = m_pCelbank->GetAFrameTime(m_nAnim, m_nAFrame) * m_fMsPerTick;
	if (m_pCelbank->GetAFrameTime(m_nAnim, m_nAFrame) == 0)
		return;
	m_fTimeInAFrame += ms;
	m_fAnimTime += ms;
	bool ended = false;
	// One call may pass several frames. With two 40 ms frames and 100 ms from the start, two steps
	// leave 20 ms. An endless animation wraps to frame 0 with 20 ms spent; one on its last loop
	// stays on frame 1 with no time spent.
	while (d <= m_fTimeInAFrame)
	{
		m_fTimeInAFrame -= d;
		++m_nAFrame;
		if (m_nAFrame >= n)
		{
			if (m_nLoops > 0)
				--m_nLoops;
			if (m_nLoops == 0)
			{
				// While looping, m_fAnimTime runs on across loops; at the end it keeps only the
				// time left over.
				m_fAnimTime = m_fTimeInAFrame;
				m_nAFrame = n - 1;
				m_fTimeInAFrame = 0.f;
				ended = true;
				d = m_pCelbank->GetAFrameTime(m_nAnim, m_nAFrame) * m_fMsPerTick;
				break;
			}
			m_nAFrame = 0;
		}
		d = m_pCelbank->GetAFrameTime(m_nAnim, m_nAFrame) * m_fMsPerTick;
		// A zero-length frame holds the animation where it is.
		if (d <= 0.f)
			break;
	}
	m_fAFrameTime = d;
	// The frame after the last is the first again, unless the animation has ended and holds its
	// last frame.
	m_nNextAFrame = m_nAFrame + 1;
	if (m_nNextAFrame >= n)
		m_nNextAFrame = ended ? n - 1 : 0;
}

// Going forward adds just the difference. Going back replays from the start: at 100 ms, a request
// for 40 resets the frame and adds 40. Loops already used up are not given back.
void AnimObject2D::SetAnimationTime(float ms)
{
	if (ms > m_fAnimTime)
		AddTime(ms - m_fAnimTime);
	else if (ms < m_fAnimTime)
	{
		m_nAFrame = 0;
		m_fTimeInAFrame = 0.f;
		m_fAnimTime = 0.f;
		if (ms > 0.f)
			AddTime(ms);
	}
}

float AnimObject2D::GetCurrentAnimationTotalTime() const
{
	if (!m_pCelbank || m_nAnim < 0)
		return 0.f;
	return m_pCelbank->GetAnimDuration(m_nAnim) * m_fMsPerTick;
}

int AnimObject2D::GetNumAnimations() const
{
	return m_pCelbank ? m_pCelbank->GetNumberOfAnims() : 0;
}

int AnimObject2D::GetFrameWidth(int frame) const
{
	if (!m_pCelbank)
		return 0;
	const CelRect r = m_pCelbank->GetFrameBoundingRect(frame, 0);
	return static_cast<int>((r.right - r.left) * m_renderFX.GetScaleX());
}

int AnimObject2D::GetFrameHeight(int frame) const
{
	if (!m_pCelbank)
		return 0;
	// Size is taken with flags 0 while the offsets pass m_nFlags, so only the offsets depend on
	// the object's flags. The scaled result is cut toward zero.
	const CelRect r = m_pCelbank->GetFrameBoundingRect(frame, 0);
	return static_cast<int>((r.bottom - r.top) * m_renderFX.GetScaleY());
}

int AnimObject2D::GetFrameOffsetX(int frame) const
{
	if (!m_pCelbank)
		return 0;
	return static_cast<int>(m_pCelbank->GetFrameBoundingRect(frame, m_nFlags).left * m_renderFX.GetScaleX());
}

int AnimObject2D::GetFrameOffsetY(int frame) const
{
	if (!m_pCelbank)
		return 0;
	return static_cast<int>(m_pCelbank->GetFrameBoundingRect(frame, m_nFlags).top * m_renderFX.GetScaleY());
}

void AnimObject2D::PaintFrame(int frame, float x, float y, int flags)
{
	if (m_pCelbank)
		m_pCelbank->PaintFrame(frame, x, y, flags, &m_renderFX);
}

void AnimObject2D::Draw()
{
	if (!m_bVisible || !m_pCelbank)
		return;
	if (m_nAnim < 0)
	{
		if (m_nFrameID >= 0 && m_nFrameID < m_pCelbank->GetNumberOfFrames())
			PaintFrame(m_nFrameID, m_fPosX, m_fPosY, m_nFlags);
	}
	else
	{
		const int n = m_pCelbank->GetNumberOfAFrames(m_nAnim);
		// A snapshot can stem from an earlier, longer animation, so its frame index may exceed
		// this one's last frame.
		auto clamp = [n](int i) { return std::min(i, n - 1); };
		if (n > 0)
		{
			if (m_bGhost)
			{
				RenderFX ghost(m_renderFX);
				const float t = m_fAnimTime;
				// Ghost opacity grows through the frame in 16 ms steps. At 50 ms, 10 ms into a 40
				// ms frame, k is 48 and the frame began at 40, so f is 0.2 and alpha 255 becomes
				// 51. Just after a frame change k can lie before its start; the negative result
				// then gives alpha 0.
				const float k = static_cast<float>(static_cast<int>(t) / 16 * 16);
				const float f = m_fAFrameTime != 0.f ? (k - (t - m_fTimeInAFrame)) / m_fAFrameTime : 0.f;
				for (zov::u32& c : ghost.m_colors)
				{
					const float a = static_cast<float>(c >> 24) * f;
					const zov::u32 alpha = a > 0.f ? static_cast<zov::u32>(a) & 0xFF : 0;
					c = (c & 0x00FFFFFF) | (alpha << 24);
				}
				const int oldest = m_cache.empty() ? m_nAFrame : m_cache.front().aframe;
				// Painted before the real frame, so the ghost lies beneath it.
				m_pCelbank->PaintAFrame(m_nAnim, clamp(oldest), m_fPosX, m_fPosY, m_nFlags, &ghost);
			}
			m_pCelbank->PaintAFrame(m_nAnim, clamp(m_nAFrame), m_fPosX, m_fPosY, m_nFlags, &m_renderFX);
		}
	}
	if (Root::msSingleton && Root::msSingleton->GetGraphics())
		Root::msSingleton->GetGraphics()->m_materialMode = Graphics::MATERIAL_MODE_FRESH;
}
