#pragma once

#include <windows.h>

namespace console {

// What the console was like before the program changed it, for the one place that puts it back.
struct SavedConsole {
  HANDLE in = INVALID_HANDLE_VALUE, out = INVALID_HANDLE_VALUE;
  DWORD in_mode = 0, out_mode = 0;
  UINT code_page = 0;
  WORD attributes = 0;
  bool in_mode_set = false, out_mode_set = false, code_page_set = false, attributes_set = false;
};

// Keeps `saved` to put back, and from now on takes the console's control events: Ctrl-C and
// Ctrl-Break as SIGINT, closing the window, logging off and shutting down as 1 (the hang-up of
// other systems). The program sees an event at its next wait (ThrowIfInterrupted, or
// InterruptEvent among the handles it waits for); a read or write that would block stands in a
// BlockingCall, which the event cancels. Should the program not leave within two seconds, the
// handler puts the console back itself and ends the process with status 128 + the number.
void TakeControlEvents(const SavedConsole& saved);

// Throws Interrupted once a control event has come.
void ThrowIfInterrupted();
HANDLE InterruptEvent();

// Marks the call made meanwhile as one the control handler may cancel.
class BlockingCall {
 public:
  BlockingCall();
  ~BlockingCall();
  BlockingCall(const BlockingCall&) = delete;
  BlockingCall& operator=(const BlockingCall&) = delete;
};

// Puts back the modes, the output code page and the text attributes kept by TakeControlEvents;
// only the first call, from whichever thread, does anything.
void PutConsoleBack();

}  // namespace console
