#pragma once

#include <QApplication>
#include <QElapsedTimer>

#include "FakeServicePort.h"
#include "QtTestApp.h"
#include "TempDir.h"
#include "align/CAlignChFine.h"
#include "align/CAlignEngine.h"
#include "app/CKM31Doc.h"
#include "app/DocumentHost.h"
#include "model/DataFolders.h"
#include "model/RadioImage.h"
#include "model/SubBandUnit.h"
#include "qt/QtHost.h"

// The alignment screens under the Qt host: a default mobile with a sub-band
// unit, and an engine that talks to a scripted radio.
class AlignQtEnv {
 protected:
  AlignQtEnv() {
    DataFolders::SetProgramDirectory(dir.Path());
    doc.CreateDefaultModel(0, 0, 1);
    fsetSubBandUnit(RadioImage, 1);
    engine.SetServicePort(&port);
    engine.LoadFromImage(RadioImage);
    AlignEngine = &engine;
  }
  ~AlignQtEnv() {
    AlignEngine = nullptr;
    doc.FreeModel();
  }
  // CH Fine reads the radio as it opens: true once that read has ended.
  static bool Settled(Window* screen) {
    auto* fine = dynamic_cast<CAlignChFine*>(screen);
    QElapsedTimer t;
    t.start();
    while (fine && fine->Busy() && t.elapsed() < 20000)
      QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return !fine || !fine->Busy();
  }

  QApplication& app = TestApp();
  QtHost host;
  TempDir dir;
  DocumentHost frame;
  CKM31Doc doc{frame};
  FakeServicePort port;
  CAlignEngine engine;
};
