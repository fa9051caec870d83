#pragma once
#include <array>
#include <cstdint>

#include "menus/128_mainframe.h"

// Command-enable bits of the menu commands: seven words, word k standing for
// the commands from kCommandMaskFirstId[k] on (bit b = first id + b), in four
// variants by signalling family and radio kind. The frame copies one variant
// and adjusts it.
constexpr int kCommandMaskWords = 7;
using CommandMaskWords = std::array<std::uint32_t, kCommandMaskWords>;

constexpr std::array<int, kCommandMaskWords> kCommandMaskFirstId = {
    ID_CONFIGURE,     ID_HARDWARE, ID_SIGNALLING_TYPE, ID_UPLOAD,
    ID_CHANNEL_ALLOC, ID_ITEM_PRI, ID_GET_STARTED};

// Variants in the order 2-tone mobile, 2-tone handheld, 5-tone mobile,
// 5-tone handheld.
constexpr std::array<CommandMaskWords, 4> CommandMaskTable = {{
    {0xF, 0x5FFF, 0x20FFF, 0x3F, 5, 0x17FFFDF, 3},
    {0xF, 0x73FF, 0x20FFF, 0x3F, 5, 0x1EFFFFF, 3},
    {0xF, 0x5FFF, 0x3F87F, 0x3F, 5, 0x17FFFDF, 3},
    {0xF, 0x73FF, 0x3F87F, 0x3F, 5, 0x1EFFFFF, 3},
}};

// Variant of a signalling family (1 2-tone, else 5-tone) and radio kind.
constexpr int CommandMaskVariant(int signallingFamily, bool handheld) {
  return (signallingFamily == 1 ? 0 : 2) + (handheld ? 1 : 0);
}

// True when words enable the command id.
constexpr bool IsCommandEnabled(const CommandMaskWords& words, int id) {
  for (int w = 0; w < kCommandMaskWords; ++w) {
    const int bit = id - kCommandMaskFirstId[w];
    if (bit >= 0 && bit < 32 && (words[w] >> bit & 1)) return true;
  }
  return false;
}
