#pragma once
// One point of the RX sensitivity tuning: the signal generator's setting,
// then OK searches the RX tune peak (off the user-interface thread).
#include <string>

#include "align/AlignStepWorker.h"
#include "platform/Window.h"

class CAlignRxSens1 : public Window {
 public:
  explicit CAlignRxSens1(int point, Window* parent = nullptr);

  bool OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  bool OnMessage(unsigned msg, WPARAM w, LPARAM l, LRESULT& result) override;

 protected:
  CAlignRxSens1(int templateId, int point, Window* parent);
  virtual int TestChannel() const { return point_; }
  virtual int FreqId() const;
  virtual int LevelId() const;
  // Off the user-interface thread: 0 success, 1 a command failed.
  virtual int Measure();

  int point_;

 private:
  AlignStepWorker worker_;
  bool closing_ = false;
};
