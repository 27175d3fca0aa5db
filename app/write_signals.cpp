/*
 * Both functions read one table, so the signals ignored here and the ones reset for started
 * programs always match.
 */
#include "app/write_signals.h"

#include <csignal>

namespace {

constexpr int WRITE_SIGNALS[] = {SIGXFSZ, SIGPIPE};

}  // namespace

void IgnoreWriteSignals() {
    for (const int nSignal : WRITE_SIGNALS)
        std::signal(nSignal, SIG_IGN);
}

sigset_t WriteSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    for (const int nSignal : WRITE_SIGNALS)
        sigaddset(&signals, nSignal);
    return signals;
}
