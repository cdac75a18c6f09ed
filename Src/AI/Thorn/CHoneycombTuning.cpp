/*
 * Ties the script's comb keys to float fields, the swarm count included, which CHoneycomb::LoadRes
 * cuts to a whole number when it builds the pool.
 */
#include "AI/Thorn/CHoneycombTuning.h"

#include "AI/Framework/TuningTable.h"

namespace
{
constexpr char kHoneycombTuningTable[] = "honeycomb_params";
constexpr TuningRow<CHoneycombTuning> kHoneycombTuningRows[] = {
    {"HONEYCOMB_INTERVAL", &CHoneycombTuning::interval},
    {"HONEYCOMB_ATTACK_RANGE", &CHoneycombTuning::attackRange},
    {"HONEYCOMB_MAX_SWARM", &CHoneycombTuning::maxSwarm},
    {"HONEYCOMB_HURT_TIME", &CHoneycombTuning::hurtTime},
    {"HONEYCOMB_DROP_SPEED", &CHoneycombTuning::dropSpeed},
};
} // namespace

void CHoneycombTuning::ReadFromScript()
{
	ReadTuning<CHoneycombTuning>(*this, kHoneycombTuningTable, kHoneycombTuningRows);
}
