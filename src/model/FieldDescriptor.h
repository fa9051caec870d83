#pragma once
#include <cstdint>

// One field of a byte buffer as a table describes it for FieldCodec.
struct FieldDescriptor {
  int kind = 0;        // 0 binary, 1 packed decimal
  int byteOffset = 0;  // first byte of the field
  int bitOffset = 0;   // lowest bit, from bit 0 of the first byte; 8 and more move whole bytes
  int width = 1;       // bits; characters for a text
  int defaultValue = 0;
  char defaultText[13] = {};
  int invert = 0;                 // 1: the stored value is the logical inverse
  std::uint8_t keepPosition = 0;  // non-zero: the value is used unshifted
  int byteOrder = 0;              // 0 least significant byte first, 1 big-endian
  int readOnly = 0;
  int scaleKind = 0;  // 2 shifted up by scaleAmount, 3 x amount on reading, 4 / amount; texts: pad
  int scaleAmount = 0;
};
