#pragma once
#include <QFont>
#include <QRect>
#include <QString>

class QWidget;

// A control's text shown whole in the room its control draws it in: at the
// control's font when it fits, else at a smaller size down to three
// quarters of it, else elided at that size with the whole text as the tool
// tip. Never clipped in the middle of a letter or a line.
class TextFit {
 public:
  // flags: Qt::TextShowMnemonic where "&x" marks a mnemonic;
  // Qt::TextWordWrap where the room may hold several lines.
  static TextFit Of(const QFont& font, const QString& text, const QSize& room, int flags);
  // The rectangle a label, button, check box, radio button, group box
  // title or drop list draws its text in; empty for other widgets.
  static QRect RoomOf(const QWidget* w);
  // Whether the text, laid out by flags, fits room at font.
  static bool Fits(const QFont& font, const QString& text, const QSize& room, int flags);
  // The font at factor times its size.
  static QFont Scaled(const QFont& font, qreal factor);

  const QFont& Font() const { return font_; }
  const QString& Text() const { return text_; }
  bool Elided() const { return elided_; }

 private:
  TextFit(const QFont& font, const QString& text) : font_(font), text_(text) {}
  QFont font_;
  QString text_;
  bool elided_ = false;
};
