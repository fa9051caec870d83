#pragma once
// Fixture of the signalling screens: a document on a built-in data set with
// the signalling screens registered, scripted pickers in place of the list
// selection and the tone picker, and a populated signalling area.
#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "ScreenTest.h"
#include "Signal/SignalScreens.h"
#include "model/SignalPickers.h"
#include "model/ToneDecodes.h"
#include "model/ToneEncodes.h"
#include "model/ToneGlobals.h"
#include "model/ToneSystems.h"

class SignalScreenTest : public ScreenTest {
 protected:
  SignalScreenTest() {
    RegisterSignalScreens(mainFrame);
    SetListSelectHandler([this](ListSelectRequest& r) {
      listRequests.push_back(r);
      if (listAnswers.empty()) return false;
      const int answer = listAnswers.front();
      listAnswers.pop_front();
      if (answer < 0) return false;
      r.selection = answer;
      return true;
    });
    SetTonePickHandler([this](TonePickRequest& r) {
      toneRequests.push_back(r);
      if (toneAnswers.empty()) return false;
      r.value = toneAnswers.front();
      toneAnswers.pop_front();
      return r.value >= 0;
    });
  }
  ~SignalScreenTest() override {
    SetListSelectHandler(nullptr);
    SetTonePickHandler(nullptr);
  }

  // Encode entries 0-4 and decode entries 0-7 with tones; the rest unused.
  static void PopulateCodes() {
    ToneEncodes encodes;
    encodes.LoadFromImage(RadioImage);
    for (int i = 0; i < ToneEncodes::kCount; ++i)
      std::memcpy(encodes.entries[i].code, i < 5 ? "12      " : "        ", 8);
    encodes.entries[0].selected = 1;
    encodes.StoreToImage(RadioImage);
    ToneDecodes decodes;
    decodes.LoadFromImage(RadioImage);
    for (int i = 0; i < 16; ++i)
      std::memcpy(decodes.entries[i].code, i < 8 ? "34      " : "        ", 8);
    decodes.format(RadioImage);
  }

  std::vector<ListSelectRequest> listRequests;
  std::deque<int> listAnswers;  // -1: cancelled
  std::vector<TonePickRequest> toneRequests;
  std::deque<int> toneAnswers;
};
