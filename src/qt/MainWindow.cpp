#include "qt/MainWindow.h"

#include "qt/GridWidget.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QStatusBar>
#include <QTime>
#include <QTimer>
#include <QToolBar>

#ifdef KM_HAVE_X11
#include <X11/XKBlib.h>
#endif

namespace {
struct LockState {
  bool caps = false, num = false, scroll = false;
};

LockState ReadLockState() {
  LockState s;
#ifdef KM_HAVE_X11
  if (auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()) {
    unsigned state = 0;
    if (XkbGetIndicatorState(x11->display(), XkbUseCoreKbd, &state) == 0) {
      s.caps = state & 1;
      s.num = state & 2;
      s.scroll = state & 4;
    }
  }
#endif
  return s;
}

QLabel* AddPane(QStatusBar* bar, const QString& sizing) {
  auto* label = new QLabel(bar);
  label->setAlignment(Qt::AlignCenter);
  label->setMinimumWidth(label->fontMetrics().horizontalAdvance(sizing) + 8);
  bar->addPermanentWidget(label);
  return label;
}
}  // namespace

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
  setMinimumSize(kMinWidth, kMinHeight);
  toolBar_ = addToolBar(QStringLiteral("Toolbar"));
  toolBar_->setObjectName(QStringLiteral("toolbar"));
  toolBar_->setMovable(true);
  toolBar_->setFloatable(true);
  toolBar_->setIconSize(QSize(16, 15));

  QStatusBar* bar = statusBar();
  message_ = new QLabel(bar);
  bar->addWidget(message_, 1);
  caps_ = AddPane(bar, QStringLiteral("CAP"));
  num_ = AddPane(bar, QStringLiteral("NUM"));
  scroll_ = AddPane(bar, QStringLiteral("SCRL"));
  clock_ = AddPane(bar, QStringLiteral(" 00:00"));
  clock_->setText(QStringLiteral("00:00"));

  auto* timer = new QTimer(this);
  connect(timer, &QTimer::timeout, this, &MainWindow::Tick);
  timer->start(1000);
  Tick();
}

QString MainWindow::ClockText(int hour, int minute) {
  return QStringLiteral(" %1:%2").arg(hour).arg(minute, 2, 10, QLatin1Char('0'));
}

void MainWindow::Tick() {
  QTime now = QTime::currentTime();
  clock_->setText(ClockText(now.hour(), now.minute()));
  LockState s = ReadLockState();
  caps_->setText(s.caps ? QStringLiteral("CAP") : QString());
  num_->setText(s.num ? QStringLiteral("NUM") : QString());
  scroll_->setText(s.scroll ? QStringLiteral("SCRL") : QString());
}

void MainWindow::SetMessage(const QString& text) { message_->setText(text); }
QString MainWindow::Message() const { return message_->text(); }

void MainWindow::SetGrid(GridWidget* grid) {
  grid_ = grid;
  setCentralWidget(grid);
}

void MainWindow::PlaceOnScreen(int outerWidth, int outerHeight) {
  QSize outer(std::max(outerWidth, kMinWidth), std::max(outerHeight, kMinHeight));
  // Before the window is mapped the frame is unknown; the client size is
  // what Qt resizes, so the frame margins are taken off when known.
  QSize frameExtra = frameGeometry().size() - geometry().size();
  resize(outer - frameExtra);
  if (QScreen* screen = this->screen()) {
    QRect avail = screen->availableGeometry();
    move(avail.center() - QPoint(outer.width() / 2, outer.height() / 2));
  }
}

void MainWindow::closeEvent(QCloseEvent* event) {
  bool accept = true;
  emit closeRequested(&accept);
  if (accept)
    event->accept();
  else
    event->ignore();
}
