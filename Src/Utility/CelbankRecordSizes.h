#pragma once
// Byte sizes of a .celpack file's header and records, shared by the game's
// reader and the celpack tool's writer so the two cannot drift apart. Plain
// constants with no includes: the tool builds without the engine.
namespace celbank
{
constexpr int kHeaderSize = 64;
constexpr int kModuleSize = 32;
constexpr int kRectSize = 16;
constexpr int kFrameSize = 28;
constexpr int kFModuleSize = 8;
constexpr int kAnimSize = 12;
constexpr int kAFrameSize = 12;
} // namespace celbank
