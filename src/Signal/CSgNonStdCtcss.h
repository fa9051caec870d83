#pragma once
// The "Non Standard CTCSS" screen: the four user-defined CTCSS tones of a
// handheld. OK with a tone emptied turns that tone off in every channel
// that uses it.
#include "Inc/BindingTable.h"
#include "Inc/CCmScreen.h"
#include "dialogs/610_signal_codes.h"
#include "model/NonStdCtcss.h"
#include "model/RadioImage.h"

class CSgNonStdCtcss : public CCmScreen {
 public:
  static constexpr int kTemplateId = IDD_NONSTD_CTCSS;
  static constexpr int kFirstNonStdIndex = 50;  // channel CTCSS index of tone 1

  explicit CSgNonStdCtcss(Window* parent = nullptr);

  const NonStdCtcss& Data() const { return tones_; }

 protected:
  void LoadModels() override { tones_.LoadFromImage(RadioImage); }
  void InitControls() override;
  void StoreModels() override;

 private:
  NonStdCtcss tones_;
  BindingTable<NonStdCtcss> fields_;
};
