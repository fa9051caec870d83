#pragma once
// The three RX tune results; OK asks before the line is saved into the radio.
#include <string>

#include "platform/Window.h"

class CAlignRxSens2 : public Window {
 public:
  explicit CAlignRxSens2(int item = 0, Window* parent = nullptr);
  bool OnInitDialog() override;
  void OnOK() override;

 protected:
  CAlignRxSens2(int templateId, int item, Window* parent);
  virtual int PointId() const;
  virtual std::string PointText(int point) const;
  virtual void Save();

  int item_;
};
