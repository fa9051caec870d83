#pragma once
// The choosers that the channel cell actions open. The channel view supplies
// them (the list and tone pickers); the model only asks for a value.
class ChannelPicker {
 public:
  virtual ~ChannelPicker() = default;
  // The list chooser of a grid column; value in: the current value, out: the
  // choice. signallingType qualifies the signalling-number list. True on OK.
  virtual bool PickList(int kind, int& value, int channelIndex, int signallingType) = 0;
  // The tone chooser: kind 1 CTCSS index, 2 DCS index, 3 CTCSS-to-NAC row
  // (value in: the NAC; out: the row, -1 for none). True on OK.
  virtual bool PickTone(int kind, int& value, int column) = 0;
};

// Rows of the CTCSS-to-NAC chooser: the NAC (the tone in Hz x 10) of each
// row, ended by 0.
extern const int CtcssNacTable[53];
