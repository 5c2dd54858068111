// The main() of a benchmark that needs a Qt application object: offscreen,
// so that it runs without a display.
#pragma once

#include <QByteArray>
#include <benchmark/benchmark.h>

namespace zenvok::bench {

template <class Application>
int runWithQt(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    Application app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace zenvok::bench
