#pragma once
// The eight squelch items of the "VCO/Tune/SQL" page.
constexpr int kSquelchItems = 8;

struct SquelchItem {
  const char* title;
  int testChannel;
  bool readsRssi;  // else the noise level
  const char* deviation;
  const char* modulation;
};

// Item k, clamped to 0-7.
const SquelchItem& SquelchItemOf(int k);
