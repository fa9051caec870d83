#pragma once
// "CH Fine Alignment": the alignment values of one programmed channel at a
// time, each adjusted with the fine-alignment slider while the radio
// transmits or receives on the channel. A stored value changes the
// channel's record in the image only; the menu command writes the radio
// after OK, and Cancel restarts the radio.
//
// The radio commands of a channel change and of entering and leaving a
// row's test state run off the user-interface thread, one after another;
// the screen's controls stay disabled meanwhile.
#include <functional>

#include "Inc/CEnterCombo.h"
#include "Inc/HStatusDialog.h"
#include "align/AlignStepWorker.h"

class CAlignChFine : public HStatusDialog {
 public:
  explicit CAlignChFine(Window* parent = nullptr);

  bool OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  bool OnCommand(int id, unsigned code) override;
  bool OnMessage(unsigned msg, WPARAM w, LPARAM l, LRESULT& result) override;
  bool PreTranslateMessage(Msg& msg) override;
  bool OnHelpInfo(const HelpInfo& info) override;

  // True while radio commands run for the screen.
  bool Busy() const { return step_ != Step::None; }

 private:
  enum class Step { None, Channel, Prepare, End };
  void FillCombos(int groupSelection);
  void ChangeChannel(int n);
  void ShowChannel();
  bool RowUsable(int row) const;
  void Adjust(int row);
  void RunSlider();
  void StepDone(Step step, int result);
  void RunStep(Step step, std::function<int()> commands);
  void SetBusy(bool busy);

  CEnterCombo channel_, group_, testTone_;
  int groupSelection_ = 0;
  int channelChanged_ = 0;
  AlignStepWorker worker_;
  Step step_ = Step::None;
  int row_ = 0;
  int sliderResult_ = 0;
  int sliderValue_ = 0;
  bool closing_ = false;
};
