#pragma once
// The automatic VCO adjustment of one side: Start measures the three test
// points one after another (each sweep off the user-interface thread, the
// next point posted when one ends), then OK asks before the lines are saved
// into the radio. A close while a point runs ends the dialog when that
// point returns; a point still posted then runs no more.
#include <string>

#include "align/AlignStepWorker.h"
#include "platform/Window.h"

class CAlignVco : public Window {
 public:
  // side: 0 RX, 1 TX.
  explicit CAlignVco(int side, Window* parent = nullptr);

  bool OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  bool OnMessage(unsigned msg, WPARAM w, LPARAM l, LRESULT& result) override;

 protected:
  CAlignVco(int templateId, int item, Window* parent);
  virtual unsigned FirstStep() const;
  virtual int PointId() const;
  virtual int SaveId() const;
  // Runs off the user-interface thread: 0 success, 1 a command failed.
  virtual int Measure(int point);
  virtual std::string PointText(int point) const;
  virtual void Save();

  int item_;

 private:
  void Step(int point);
  void PointDone(int point, int failed);

  AlignStepWorker worker_;
  bool closing_ = false;
};
