#pragma once
#include <cstdint>

#include "serial/TransferOperations.h"

// The driver's read time-out while aligning.
constexpr unsigned kAlignReadTimeoutMs = 50;

// What the Radio menu's sequences (CMainFrame::OnRadioCommand) need of the
// serial link and the alignment engine: the objects each command creates
// and deletes, the transfers run through the progress dialog, and the
// engine's preparation, restore and recovery steps. The program gives the
// frame one implementation over the real driver; a command the
// implementation does not support stays disabled.
class RadioLink {
 public:
  virtual ~RadioLink() = default;
  virtual bool Supports(int commandId) const = 0;

  // SerialDriver, for the length of one command (read time-out 0: the
  // driver's own).
  virtual void CreateDriver(unsigned readTimeoutMs) = 0;
  virtual void DeleteDriver() = 0;
  // Runs AccessGauge with TransferOperation := operation; the modal result
  // (1 done, 1179 failed, 2 cancelled).
  virtual int RunTransfer(int operation) = 0;
  // BackupImage and SecondImage, for the length of one command.
  virtual std::uint8_t* AllocateBackupImage() = 0;
  virtual void FreeBackupImage() = 0;
  virtual std::uint8_t* AllocateSecondImage() = 0;
  virtual void FreeSecondImage() = 0;
  virtual void SetAlignmentActive(int active) = 0;
  virtual void SetChainedTransfer(int chained) = 0;
  virtual bool EnterAlignment() = 0;
  virtual void LeaveAlignment() = 0;
  virtual void RestartRadio() = 0;
  // The waits between radio steps.
  virtual void Sleep(unsigned ms) = 0;

  // AlignEngine, for the length of one command.
  virtual void CreateAlignEngine() = 0;
  virtual void DeleteAlignEngine() = 0;
  virtual void ChangeMode(int mode) = 0;
  virtual void EngineLoadFromImage(const std::uint8_t* image) = 0;
  virtual void RestoreImage() = 0;
  virtual int ClassifyAdjustData(const std::uint8_t* image) = 0;
  virtual bool RecoverAdjustData(std::uint8_t* image, int code) = 0;
  virtual bool RecoverFromDataFile(std::uint8_t* image) = 0;
  // The "Alignment" sheet (with the sub-band page when the image has the
  // unit) and the "CH Fine Alignment" dialog; their modal results.
  virtual int RunAlignmentSheet() = 0;
  virtual int RunFineAlignment() = 0;
};
