#pragma once
// The process-wide signals that would end the program in the middle of a write.

#include <signal.h>

/// Ignores the signals a write past the file-size limit (SIGXFSZ) or into a closed pipe
/// (SIGPIPE) raises, so such a write fails with EFBIG or EPIPE and is reported like any other
/// failed write instead of ending the program with changes unsaved.
void IgnoreWriteSignals();

/// The signals IgnoreWriteSignals() ignores, for a program started from this one to get back
/// at their defaults.
sigset_t WriteSignals();
