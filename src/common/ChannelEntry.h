#pragma once
// A channel typed by its number over all groups (the home channel, the SQC
// LED channel, the emergency and direct channels): the number a text starts
// with, 1 for none or below 1; a negative number counts as too large.
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "Inc/FieldBinding.h"

// The ordinal (from 1) of the typed channel when the shared channel table
// has it and it is in use; nullopt otherwise.
std::optional<int> UsedChannelOrdinal(const std::string& text);

// "NNN (Group GG)", as a channel entry shows its channel.
std::string ChannelWithGroup(int channel, int group);

// The entry of such a channel: shown gives its text, take stores a channel
// in use by its ordinal. Another number leaves the stored channel; either
// way the entry counts as a change.
template <class Model>
FieldBinding<Model> ChannelEntryRow(int ctrlId, std::function<std::string(const Model&)> shown,
                                    std::function<void(Model&, int)> take) {
  return bind::Entry<Model>(ctrlId, CharClass::SignedInt, 3, std::move(shown),
                            [take = std::move(take)](Model& m, const std::string& text) {
                              if (const std::optional<int> n = UsedChannelOrdinal(text))
                                take(m, *n);
                              return ParseResult::Accepted;
                            });
}
