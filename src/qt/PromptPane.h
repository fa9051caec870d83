#pragma once
#include <QLabel>
#include <QStringList>

// The prompt pane of a status bar: two lines high, so that a prompt longer
// than the pane is wrapped rather than cut. The lines break between
// phrases (PhraseWrap), a key with its action, a range, a limit and a
// bracketed group each whole on one line, at the bar's size or a little
// smaller; a prompt that two such lines cannot hold breaks wherever a word
// ends, smaller, or is elided with the whole prompt as its tool tip.
class PromptPane : public QLabel {
  Q_OBJECT
 public:
  explicit PromptPane(QWidget* parent);
  void SetPrompt(const QString& prompt);
  const QString& Prompt() const { return prompt_; }
  // The lines the pane paints, top to bottom.
  const QStringList& Lines() const { return lines_; }
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;
  // Two lines whatever the width: the bar keeps its height.
  bool hasHeightForWidth() const override { return false; }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void Refit();
  bool FitPhrases(const QFont& base, const QSize& room, QFont& font);
  QFont BaseFont() const;
  int TwoLines() const;
  QRect TextRoom() const;
  QString prompt_;
  QStringList lines_;
  bool refitting_ = false;
};
