/*
 * Chooses the font and wording for a text that has to fit a given rectangle. Of measures the text
 * with Fits at the full size and then at shrinking sizes from Scaled, and cuts the text only after
 * the last one fails. RoomOf gives the rectangle, asking the widget's style where the style
 * decides it.
 */
#include "qt/TextFit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>

namespace {
constexpr qreal kSmallest = 0.75;  // of the control's own size
constexpr qreal kStep = 0.05;
}  // namespace

TextFit TextFit::Of(const QFont& font, const QString& text, const QSize& room, int flags) {
  TextFit fit(font, text);
  // An empty room, as RoomOf returns for other widgets, gives nothing to fit to, so the text stays
  // whole at its own font.
  if (text.isEmpty() || room.isEmpty() || Fits(font, text, room, flags)) return fit;
  // The factors run 0.95, 0.90, 0.85, 0.80, 0.75; the half step of slack keeps rounding errors
  // from dropping the last.
  for (qreal factor = 1 - kStep; factor >= kSmallest - kStep / 2; factor -= kStep) {
    fit.font_ = Scaled(font, factor);
    if (Fits(fit.font_, text, room, flags)) return fit;
  }
  // Too long even at the smallest size: one line, cut at a whole letter
  // with an ellipsis.
  QString line = text;
  line.replace(QLatin1Char('\n'), QLatin1Char(' '));
  fit.text_ = QFontMetrics(fit.font_).elidedText(line, Qt::ElideRight, room.width(),
                                                 flags & Qt::TextShowMnemonic);
  fit.elided_ = true;
  return fit;
}

QRect TextFit::RoomOf(const QWidget* w) {
  QStyle* style = w->style();
  if (auto* label = qobject_cast<const QLabel*>(w)) return label->contentsRect();
  if (auto* box = qobject_cast<const QGroupBox*>(w)) {
    QStyleOptionGroupBox opt;
    opt.initFrom(box);
    opt.text = box->title();
    opt.lineWidth = 1;
    opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    opt.textAlignment = box->alignment();
    const QRect label =
        style->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, box);
    // The title sits in the top edge, between the frame's left and right lines.
    return QRect(label.left(), 0, box->width() - 2 * label.left(), box->height());
  }
  // Check boxes and radio buttons are abstract buttons too, so the push button's element is just
  // the starting choice.
  if (auto* button = qobject_cast<const QAbstractButton*>(w)) {
    QStyleOptionButton opt;
    opt.initFrom(button);
    opt.text = button->text();
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QCheckBox*>(w)) contents = QStyle::SE_CheckBoxContents;
    if (qobject_cast<const QRadioButton*>(w)) contents = QStyle::SE_RadioButtonContents;
    return style->subElementRect(contents, &opt, button);
  }
  if (auto* combo = qobject_cast<const QComboBox*>(w)) {
    QStyleOptionComboBox opt;
    opt.initFrom(combo);
    opt.editable = combo->isEditable();
    return style->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, combo);
  }
  return {};
}

bool TextFit::Fits(const QFont& font, const QString& text, const QSize& room, int flags) {
  const QFontMetrics fm(font);
  // The result may be larger than the rectangle passed in, and that excess shows the text does not
  // fit.
  const QRect need = fm.boundingRect(QRect(QPoint(0, 0), room), flags, text);
  return need.width() <= room.width() && need.height() <= room.height();
}

QFont TextFit::Scaled(const QFont& font, qreal factor) {
  QFont f = font;
  // A font set in pixels reports a point size of -1. Then 13 pixels at 0.75 become 10, and never
  // less than 1.
  if (font.pointSizeF() > 0)
    f.setPointSizeF(font.pointSizeF() * factor);
  else
    f.setPixelSize(std::max(1, qRound(font.pixelSize() * factor)));
  return f;
}
