#include "qt/PromptPane.h"

#include <QEvent>
#include <QFontMetrics>

#include "qt/TextFit.h"

PromptPane::PromptPane(QWidget* parent) : QLabel(parent) {
  setTextFormat(Qt::PlainText);
  setWordWrap(true);
  setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  // Longer prompts wrap or are cut: the window never widens for them.
  setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
}

void PromptPane::SetPrompt(const QString& prompt) {
  prompt_ = prompt;
  Refit();
}

QFont PromptPane::BaseFont() const { return parentWidget() ? parentWidget()->font() : font(); }

int PromptPane::TwoLines() const {
  const QMargins m = contentsMargins();
  return 2 * QFontMetrics(BaseFont()).height() + m.top() + m.bottom() + 2 * frameWidth();
}

QSize PromptPane::sizeHint() const { return {QLabel::sizeHint().width(), TwoLines()}; }
QSize PromptPane::minimumSizeHint() const { return {0, TwoLines()}; }

void PromptPane::resizeEvent(QResizeEvent* event) {
  QLabel::resizeEvent(event);
  Refit();
}

void PromptPane::changeEvent(QEvent* event) {
  QLabel::changeEvent(event);
  if (event->type() == QEvent::FontChange && !refitting_) {
    updateGeometry();
    Refit();
  }
}

void PromptPane::Refit() {
  refitting_ = true;
  const QFont base = BaseFont();
  const TextFit fit =
      TextFit::Of(base, prompt_, contentsRect().size(), int(alignment()) | Qt::TextWordWrap);
  if (fit.Font() == base) {
    if (testAttribute(Qt::WA_SetFont)) setFont(QFont());
  } else if (font() != fit.Font()) {
    setFont(fit.Font());
  }
  setToolTip(fit.Elided() ? prompt_ : QString());
  setText(fit.Text());
  refitting_ = false;
}
