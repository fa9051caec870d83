#pragma once

// A screen whose help topic depends on where it stands (the grid screens:
// the current column or page). The main frame's help routing asks it.
class HelpContextSource {
 public:
  virtual ~HelpContextSource() = default;
  // 0: no help here.
  virtual unsigned GetHelpContext() = 0;
};
