#include "qt/PaneBar.h"

#include <QLabel>

PaneBar::PaneBar(const std::vector<std::string>& indicators, QWidget* parent) : QStatusBar(parent) {
  setSizeGripEnabled(false);
  for (std::size_t i = 0; i < indicators.size(); ++i) {
    auto* label = new QLabel(this);
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    label->setTextFormat(Qt::PlainText);
    const QString sizing = QString::fromLatin1(indicators[i].c_str());
    if (i == 0) {
      label->setMinimumWidth(0);
      addWidget(label, 1);
    } else {
      label->setMinimumWidth(label->fontMetrics().horizontalAdvance(sizing) + 8);
      addPermanentWidget(label);
    }
    panes_.push_back(label);
  }
}

void PaneBar::SetPaneText(int pane, const std::string& text) {
  if (pane < 0 || pane >= PaneCount()) return;
  panes_[pane]->setText(QString::fromLatin1(text.data(), qsizetype(text.size())));
}

QString PaneBar::PaneText(int pane) const {
  return pane >= 0 && pane < PaneCount() ? panes_[pane]->text() : QString();
}
