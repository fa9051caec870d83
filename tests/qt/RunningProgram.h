#pragma once
// The whole program on the offscreen platform: its own program folder and
// single-instance lock, the main window shown, every warning of the host
// kept for the test to read.
#include <QApplication>
#include <QWidget>
#include <cstdlib>
#include <functional>
#include <memory>

#include "QtTestApp.h"
#include "TempDir.h"
#include "model/DataFolders.h"
#include "qt/MainWindow.h"
#include "qt/QtProgram.h"

class RunningProgram {
 public:
  // prepare: files the program folder holds before the start.
  explicit RunningProgram(const std::function<void(const TempDir&)>& prepare = nullptr) {
    TestApp();
    if (prepare) prepare(dir_);
    DataFolders::SetProgramDirectory(dir_.Path());
    ::setenv("XDG_RUNTIME_DIR", dir_.Path().c_str(), 1);
    Warnings().clear();
    previous_ = qInstallMessageHandler(&RunningProgram::Keep);
    static char name[] = "KM31Win";
    static char* argv[] = {name, nullptr};
    program_ = std::make_unique<QtProgram>(1, argv);
    started_ = program_->Start();
    QApplication::setActiveWindow(Main());
    QApplication::processEvents();
  }
  ~RunningProgram() {
    program_.reset();
    QApplication::processEvents();
    qInstallMessageHandler(previous_);
  }
  // Ends the run (the frame writes its settings); the folder stays.
  void Stop() {
    program_.reset();
    QApplication::processEvents();
  }
  bool Started() const { return started_; }
  QtProgram& Program() { return *program_; }
  MainWindow* Main() const { return program_->TheMainWindow(); }
  const TempDir& Dir() const { return dir_; }
  // What the host and Qt warned about while the program ran.
  static QStringList& Warnings() {
    static QStringList warnings;
    return warnings;
  }

 private:
  static void Keep(QtMsgType type, const QMessageLogContext&, const QString& text) {
    // What the offscreen platform cannot do is no fault of the program.
    if (text.startsWith(QStringLiteral("This plugin does not support"))) return;
    if (type != QtDebugMsg && type != QtInfoMsg) Warnings() << text;
  }
  TempDir dir_;
  QtMessageHandler previous_ = nullptr;
  std::unique_ptr<QtProgram> program_;
  bool started_ = false;
};
