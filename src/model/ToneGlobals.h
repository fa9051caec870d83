#pragma once

class ToneDecodes;
class ToneEncodes;
class ToneSystems;
class ToneFreqTables;
class ToneTiming;
class FormatTimings;

// The lists and tables of the open signalling screen; set and cleared by
// that screen, read by the models' cell operations.
extern ToneDecodes* ActiveToneDecodes;
extern ToneEncodes* ActiveToneEncodes;
extern ToneSystems* ActiveToneSystems;
extern ToneFreqTables* ActiveToneFreqTables;
extern ToneTiming* ActiveToneTiming;
extern FormatTimings* ActiveFormatTimings;

// Lists loaded from the image for the length of one operation, so that its
// checks see the image rather than the lists open in a screen.
extern ToneEncodes* ScratchToneEncodes;
extern ToneDecodes* ScratchToneDecodes;
extern ToneSystems* ScratchToneSystems;

// Makes a list loaded from img the scratch list named by slot until the
// end of the scope; with no image the slot stays empty.
template <class List>
class ScratchList {
 public:
  ScratchList(List*& slot, const unsigned char* img) : slot_(slot), saved_(slot) {
    if (img) {
      list_ = new List();
      list_->LoadFromImage(img);
    }
    slot_ = list_;
  }
  ~ScratchList() {
    slot_ = saved_;
    delete list_;
  }
  ScratchList(const ScratchList&) = delete;
  ScratchList& operator=(const ScratchList&) = delete;
  List* get() const { return list_; }

 private:
  List*& slot_;
  List* saved_;
  List* list_ = nullptr;
};

// The signalling family of the shared option state: 1 2-tone, 0 5-tone.
int SignallingFamilyOf();
void SetSignallingFamilyOf(int family);
inline bool IsTwoToneFamily() { return SignallingFamilyOf() != 0; }
// True when the current set-up has a display (lcdType not 0).
bool HasDisplay();
// Cycles 0-n: the next value, 0 after n.
inline int CycleValue(int value, int n) { return value < n ? value + 1 : 0; }
