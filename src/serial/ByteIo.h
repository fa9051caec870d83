#pragma once
// Byte I/O on SerialDriver. Every written byte comes back as the lead's
// echo, which is read (and not compared) before a write counts as done.
#include <cstdint>
#include <string>

#include "platform/Messages.h"

// Sets the next-open line settings from ComPort and the line-speed index,
// then opens SerialDriver.
bool OpenPort(int baudIndex);
int SendByte(std::uint8_t byte);
int SendBytes(const std::uint8_t* bytes, unsigned count);
int ReadByte(std::uint8_t* byte);
// received (when given): how many came, also when too few did.
int ReceiveBytes(std::uint8_t* buffer, unsigned count, unsigned* received = nullptr);
// Sends count bytes (at most 132) in 16-byte chunks, adding them to sum.
int SendPayload(const std::uint8_t* bytes, unsigned count, unsigned* sent, std::uint8_t* sum);
// Receives count bytes (at most 132) in 16-byte chunks, adding them to sum;
// after a failed chunk the complete chunks before it are in destination.
int ReceivePayload(std::uint8_t* destination, unsigned count, unsigned* received,
                   std::uint8_t* sum);
bool SetPortBaud(int baudIndex);

// The port and the cause of its last failed open, for messages.
std::string PortErrorDetail(const std::string& port);
// IDS_CHECK_LEAD for port, through the progress window when one is given.
void ReportPortError(const std::string& port, WindowHandle window);
// OpenPort(BaudIndex), or IDS_PORT_PROBLEM with the port's detail through the
// progress window.
bool OpenPortOrReport(WindowHandle window);
