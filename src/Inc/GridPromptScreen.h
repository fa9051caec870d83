#pragma once
// A screen whose grid is not on the signalling grid core but, like it,
// shows the prompt of its current cell with any key that reaches the grid.
class GridPromptScreen {
 public:
  virtual ~GridPromptScreen() = default;
  virtual int PromptGridId() const = 0;
  virtual unsigned CurrentPrompt() const = 0;
};
