#pragma once
#include <QLabel>

// The prompt pane of a status bar: two lines high, so that a prompt longer
// than the pane is wrapped rather than cut; only a prompt too long for two
// lines shows smaller, or elided with the whole prompt as its tool tip.
class PromptPane : public QLabel {
  Q_OBJECT
 public:
  explicit PromptPane(QWidget* parent);
  void SetPrompt(const QString& prompt);
  const QString& Prompt() const { return prompt_; }
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;
  // Two lines whatever the width: the bar keeps its height.
  bool hasHeightForWidth() const override { return false; }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void Refit();
  QFont BaseFont() const;
  int TwoLines() const;
  QString prompt_;
  bool refitting_ = false;
};
