#pragma once
// The base of the timed measuring dialogs (squelch and battery): the
// buttons stay disabled while 20 samples are taken one per period, then the
// average is shown and OK stores it. Closing by the close box stops the
// measurement at once; a tick posted before then takes no sample.
#include <string>

#include "align/MeasureState.h"
#include "platform/Window.h"

class CAlignTimedMeasure : public Window {
 public:
  bool OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  bool OnMessage(unsigned msg, WPARAM w, LPARAM l, LRESULT& result) override;
  void OnDestroy() override;

  const MeasureState& Measurement() const { return measure_; }

 protected:
  CAlignTimedMeasure(int templateId, int item, Window* parent);
  virtual std::string Caption() const = 0;
  virtual unsigned Period() const = 0;
  virtual unsigned DoneMessage() const = 0;
  virtual int ReadingId() const = 0;
  virtual int SaveId() const = 0;
  // Before the first sample (battery: the radio's test state).
  virtual void Prepare() {}
  virtual int ReadSample() = 0;
  // Stores the average; false when the radio refused it.
  virtual bool Store(int average) = 0;

  int item_;

 private:
  MeasureState measure_;
};
