#pragma once
// Streams music files through one OpenAL source on an output device of its
// own: three buffers of about half a second refilled from the main thread
// (Update), or one buffer holding a short file whole. Plays a list of files
// in turn, looping back to the first when asked to.
#include "Sound/AudioFile.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

struct BG_FileInfo
{
	std::string mFilePath;
	AudioFile mFile;
	AudioStreamDescription mFileFormat; // as it is streamed: 16-bit frames
	uint64_t mFileDataSize = 0;
	bool mLoadAtOnce = false;
	bool mFileDataInQueue = false;
};

class BackgroundTrackMgr
{
public:
	BackgroundTrackMgr();
	~BackgroundTrackMgr();
	BackgroundTrackMgr(const BackgroundTrackMgr&) = delete;
	BackgroundTrackMgr& operator=(const BackgroundTrackMgr&) = delete;

	int32_t LoadTrack(const char* path, bool addToList, bool loadAtOnce);
	int32_t Start(bool loop);
	int32_t Stop(bool stopAtEnd);
	int32_t Pause();
	int32_t Resume();
	bool IsPlaying() const;
	bool HasQueue() const { return m_source != 0; }
	int32_t SetVolume(float volume);
	float GetVolume() const { return m_volume; }
	// Hands played buffers back for refilling and notices the end of playback.
	void Update();
	// Seconds into the file now heard; 0 when nothing is queued.
	double PlaybackTime() const;
	size_t FileCount() const { return m_files.size(); }
	bool CurrentFileLoadsAtOnce() const;

private:
	int32_t SetupQueue();
	int32_t SetupBuffers(BG_FileInfo& file);
	void DisposeQueue();
	// Fills one free buffer and queues it; false when nothing was queued.
	bool FillBuffer(ALuint buffer);
	void Restart();
	void Destroy();

	ALCdevice* m_device = nullptr;
	ALCcontext* m_context = nullptr;
	ALuint m_source = 0;
	std::vector<ALuint> m_buffers;
	uint32_t m_bufferByteSize = 0;
	int64_t m_currentPacket = 0;
	uint32_t m_numPacketsToRead = 0;
	float m_volume = 1.0f;
	std::vector<std::unique_ptr<BG_FileInfo>> m_files;
	uint32_t m_currentFileIndex = 0;
	bool m_makeNewQueueWhenStopped = false;
	bool m_stopAtEnd = false;
	bool m_loop = false;

	bool m_running = false;
	bool m_paused = false;
	bool m_draining = false; // the end was reached: nothing more is queued
	struct Queued
	{
		ALuint buffer;
		int64_t firstFrame;
		double rate;
	};
	std::deque<Queued> m_queued;
	std::vector<int16_t> m_scratch;
};
