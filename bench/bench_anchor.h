// Timing an anchor inside a benchmark, so that a figure and what it is
// measured against come from the same run.
#pragma once

#include <QElapsedTimer>

namespace zenvok::bench {

// Milliseconds per call of `work`, over at least a quarter of a second.
template <class Work>
double msPerCall(Work work)
{
    QElapsedTimer timer;
    timer.start();
    int calls = 0;
    while (calls < 5 || timer.nsecsElapsed() < 250'000'000) {
        work();
        ++calls;
    }
    return double(timer.nsecsElapsed()) / 1e6 / calls;
}

} // namespace zenvok::bench
