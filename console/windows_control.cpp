#include "console/windows_control.h"

#include <atomic>
#include <csignal>

#include "console/console.h"

namespace console {

namespace {

constexpr int kHangUp = 1;
constexpr DWORD kGraceMs = 2000, kSliceMs = 50;

// Kept here rather than in the console object: the control handler runs on a thread of its own
// and may have to put the console back.
SavedConsole g_saved;
std::atomic<bool> g_put_back{false};

std::atomic<int> g_signal{0};
std::atomic<bool> g_blocked{false};  // the main thread is in a call that may block
HANDLE g_interrupt = nullptr;        // set by the handler; waits watch it
HANDLE g_put_back_event = nullptr;   // set once the console is put back
HANDLE g_main_thread = nullptr;

BOOL WINAPI TakeControlEvent(DWORD event) {
  const bool keys = event == CTRL_C_EVENT || event == CTRL_BREAK_EVENT;
  int none = 0;
  g_signal.compare_exchange_strong(none, keys ? SIGINT : kHangUp);
  SetEvent(g_interrupt);
  // The main thread sees the event at its next wait, leaves and puts the console back. A read of
  // a pipe cannot wait for the event, so it is cancelled.
  for (DWORD waited = 0; waited < kGraceMs; waited += kSliceMs) {
    if (g_blocked) CancelSynchronousIo(g_main_thread);
    if (WaitForSingleObject(g_put_back_event, kSliceMs) == WAIT_OBJECT_0) {
      // After a close the system ends the process as soon as the handler returns: the main
      // thread is given the time to end it first, with its own status.
      if (!keys) Sleep(kGraceMs);
      return TRUE;
    }
  }
  PutConsoleBack();
  ExitProcess(static_cast<UINT>(128 + g_signal));
}

}  // namespace

void TakeControlEvents(const SavedConsole& saved) {
  g_saved = saved;
  g_interrupt = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  g_put_back_event = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  DuplicateHandle(GetCurrentProcess(), GetCurrentThread(), GetCurrentProcess(), &g_main_thread, 0,
                  FALSE, DUPLICATE_SAME_ACCESS);
  SetConsoleCtrlHandler(TakeControlEvent, TRUE);
}

void ThrowIfInterrupted() {
  if (g_signal != 0) throw Interrupted(g_signal);
}

HANDLE InterruptEvent() { return g_interrupt; }

BlockingCall::BlockingCall() { g_blocked = true; }
BlockingCall::~BlockingCall() { g_blocked = false; }

void PutConsoleBack() {
  if (g_put_back.exchange(true)) return;
  if (g_saved.attributes_set) SetConsoleTextAttribute(g_saved.out, g_saved.attributes);
  if (g_saved.code_page_set) SetConsoleOutputCP(g_saved.code_page);
  if (g_saved.out_mode_set) SetConsoleMode(g_saved.out, g_saved.out_mode);
  if (g_saved.in_mode_set) SetConsoleMode(g_saved.in, g_saved.in_mode);
  if (g_put_back_event != nullptr) SetEvent(g_put_back_event);
}

}  // namespace console
