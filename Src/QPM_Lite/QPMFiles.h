#pragma once
// Where the catalog's files live and how they are read and written: the
// bundle's read-only files in data/catalog, everything downloaded or
// written in the cache folder, packs in its packs/ folder. Writes go to a
// temporary file that is flushed to disk and renamed over the old one.
#include <cstdint>
#include <span>
#include <string>
#include <system_error>
#include <vector>

class QPMFiles
{
public:
	static constexpr size_t kScratchBytes = 524288;

	// $QUILLMOTH_CACHE_DIR/catalog, else $XDG_CACHE_HOME/quillmoth/catalog,
	// else ~/.cache/quillmoth/catalog; empty when no home is known.
	static std::string CacheFolder();
	static std::string PackFolder();
	// The bundle's catalog folder: data/catalog in the application folder
	// (relative to the working folder before that is known), unless a test moved it.
	static std::string BundleFolder();
	static void SetBundleFolder(const std::string& folder);

	// A name in the cache folder (documents) or the bundle; an absolute
	// name is kept as it is.
	static std::string GetFileName(const std::string& name, bool documents);
	// The bundle's file of that name, else the cache folder's; empty when neither exists.
	static std::string Find(const std::string& name);
	static bool fileExists(const std::string& name) { return !Find(name).empty(); }
	// A regular file is there; false, not a throw, for a name the system
	// refuses (too long, a folder in its path missing): catalog answers name them.
	static bool IsFile(const std::string& path, std::error_code& error);
	static bool IsFile(const std::string& path);

	// Reads a whole file of at most maxBytes; false when it cannot be read or is larger.
	static bool ReadWhole(const std::string& path, std::vector<uint8_t>& out,
	                      size_t maxBytes = kScratchBytes);
	// Replaces the file with the bytes through a flushed temporary file;
	// the folder is made when missing. False leaves the old file as it was.
	static bool WriteAtomic(const std::string& path, std::span<const uint8_t> bytes);
	static bool WriteAtomic(const std::string& path, const std::string& text);
};
