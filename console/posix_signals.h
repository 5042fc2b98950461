#pragma once

#include <signal.h>
#include <termios.h>

#include <string_view>

namespace console {

// The signal path of the POSIX console. What a handler needs to put the terminal back is kept
// here, outside the console object, and every handler does only what is safe in a handler.
//
// SIGINT, SIGTERM, SIGHUP and SIGQUIT, wherever the program is (waiting for a key, reading an
// input that never runs dry, writing, blocked on a full pipe), put the terminal back and end the
// program at once: the first three as the signal itself does (status 130, 143, 129), SIGQUIT
// with status 131 and no core dump. A signal that was ignored when the program started stays
// ignored.
void TakeEndingSignals(int out_fd);

// On a screen: SIGTSTP puts the terminal back and stops the program, when a job-control shell is
// there to resume it (and is ignored otherwise, as the system ignores it for such a process);
// once resumed, Resumed() is true and WakeFd() has a byte to read, so that a wait that began just
// before ends at once. SIGWINCH only comes in during a wait with WaitMask, and makes Resized()
// true.
void TakeJobControl();

// What putting the terminal back writes: `farewell` (at most 32 bytes), then a line end unless
// the screen stands at the start of a line. It is written only when it can be without waiting.
void KeepFarewell(std::string_view farewell);
void SetOnLineStart(bool on_line_start);
// The modes to put back while the terminal is in raw modes; MarkRaw(true) comes before the raw
// modes are set, MarkRaw(false) after they are put back.
void KeepModes(int in_fd, const termios& modes);
void MarkRaw(bool raw);

// Each true once for every resume or resize since it was last asked.
bool Resumed();
bool Resized();
// Whether a resume is waiting to be taken, without taking it.
bool ResumePending();
// The signal mask for waits: the present one with SIGWINCH let in.
const sigset_t& WaitMask();
// What a wait watches besides its input, and empties when it is readable; -1 without a screen.
int WakeFd();
void EmptyWakeFd();

// Puts the terminal back and ends the program as `signal_number` does (SIGQUIT: status 131).
[[noreturn]] void EndBySignal(int signal_number);

// Ends the program as `signal_number`'s own default action does, so that a calling shell sees the
// signal, but SIGQUIT with status 131 and no core dump; safe in a handler, and puts nothing back.
[[noreturn]] void EndAsSignalDoes(int signal_number);

}  // namespace console
