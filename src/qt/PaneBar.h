#pragma once
#include <QStatusBar>
#include <string>
#include <vector>

class PromptPane;
class QLabel;

// The status bar of a dialog or sheet: the first pane stretches and shows
// the prompt on up to two lines (PromptPane), the others keep the width of
// the indicator text they were made with; longer texts are cut.
class PaneBar : public QStatusBar {
  Q_OBJECT
 public:
  PaneBar(const std::vector<std::string>& indicators, QWidget* parent);
  int PaneCount() const { return int(panes_.size()); }
  void SetPaneText(int pane, const std::string& text);
  QString PaneText(int pane) const;

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void SizePanes();  // the indicator panes fit their sizing texts
  std::vector<QLabel*> panes_;
  PromptPane* prompt_ = nullptr;  // panes_[0]
  std::vector<QString> sizing_;
};
