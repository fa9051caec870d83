#include "qt/PromptPane.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <QTextLayout>

#include "qt/PhraseWrap.h"
#include "qt/TextFit.h"

namespace {
// The sizes a prompt is tried at, at each kind of break: smaller than the
// last it reads poorly.
constexpr qreal kPhraseSizes[] = {1.0, 0.95, 0.9, 0.85};

// The lines of text wrapped wherever a word ends, as a label wraps it.
QStringList WordWrapped(const QString& text, const QFont& font, int width) {
  QTextLayout layout(text, font);
  QTextOption option;
  option.setWrapMode(QTextOption::WordWrap);
  layout.setTextOption(option);
  QStringList lines;
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(width);
    lines << text.mid(line.textStart(), line.textLength()).trimmed();
  }
  layout.endLayout();
  return lines;
}
}  // namespace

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

// Inside the frame, the text kept off its left side by half an x as a
// label keeps it.
QRect PromptPane::TextRoom() const {
  const int indent =
      frameWidth() > 0 ? QFontMetrics(BaseFont()).horizontalAdvance(QLatin1Char('x')) / 2 : 0;
  return contentsRect().adjusted(indent, 0, 0, 0);
}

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

void PromptPane::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  drawFrame(&painter);
  style()->drawItemText(&painter, TextRoom(), int(alignment()), palette(), isEnabled(),
                        lines_.join(QLatin1Char('\n')), foregroundRole());
}

// The prompt broken between phrases where it can be, at the largest size
// that then holds it; false when no size does.
bool PromptPane::FitPhrases(const QFont& base, const QSize& room, QFont& font) {
  const PhraseWrap phrases(prompt_);
  using Breaks = PhraseWrap::Breaks;
  for (const Breaks breaks :
       {Breaks::BetweenPhrases, Breaks::BeforeBrackets, Breaks::InsidePhrases}) {
    for (const qreal factor : kPhraseSizes) {
      font = TextFit::Scaled(base, factor);
      lines_ = phrases.Lines(QFontMetrics(font), room.width(), breaks);
      if (!lines_.isEmpty() && TextFit::Fits(font, lines_.join(QLatin1Char('\n')), room, 0))
        return true;
    }
  }
  lines_.clear();
  return false;
}

void PromptPane::Refit() {
  refitting_ = true;
  const QFont base = BaseFont();
  const QRect room = TextRoom();
  QFont font = base;
  QString text = prompt_;
  bool elided = false;
  if (room.isEmpty() || prompt_.isEmpty() || !FitPhrases(base, room.size(), font)) {
    const TextFit fit =
        TextFit::Of(base, prompt_, room.size(), int(alignment()) | Qt::TextWordWrap);
    font = fit.Font();
    text = fit.Text();
    elided = fit.Elided();
    lines_ = WordWrapped(text, font, room.width());
  }
  if (font == base) {
    if (testAttribute(Qt::WA_SetFont)) setFont(QFont());
  } else if (this->font() != font) {
    setFont(font);
  }
  setToolTip(elided ? prompt_ : QString());
  setText(text);
  update();
  refitting_ = false;
}
