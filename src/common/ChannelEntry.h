#pragma once
// A channel typed by its number over all groups (the home channel, the SQC
// LED channel): the number a text starts with, 1 for none or below 1; a
// negative number counts as too large.
#include <optional>
#include <string>

// The ordinal (from 1) of the typed channel when the shared channel table
// has it and it is in use; nullopt otherwise.
std::optional<int> UsedChannelOrdinal(const std::string& text);
