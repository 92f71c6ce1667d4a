// Time from exec to the end of the first paint of the main window, against a
// minimal Qt program with the same plain widgets, in the same run. Each
// iteration starts the program, reads its first-paint report and ends it.
// Runs on the platform in QT_QPA_PLATFORM (offscreen by default) or on the X
// display in DISPLAY when BENCH_PLATFORM=xcb.
#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <ctime>
#include <map>
#include <string>

namespace {
long long monotonicNs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1000000000LL + ts.tv_nsec;
}

// Seconds from exec to the first-paint report; negative on failure.
double timeToFirstPaint(const char* program) {
    QProcess p;
    auto env = QProcessEnvironment::systemEnvironment();
    env.insert("TRANSTALVON_REPORT_FIRST_PAINT", "1");
    const QByteArray platformName = qgetenv("BENCH_PLATFORM");
    env.insert("QT_QPA_PLATFORM", platformName.isEmpty() ? "offscreen" : QString(platformName));
    p.setProcessEnvironment(env);
    const long long start = monotonicNs();
    p.setReadChannel(QProcess::StandardError);
    p.start(program, {});
    QByteArray err;
    long long painted = -1;
    while (painted < 0 && p.waitForReadyRead(10000)) {
        err += p.readAllStandardError();
        const qsizetype at = err.indexOf("first-paint ");
        const qsizetype end = at < 0 ? -1 : err.indexOf('\n', at);
        if (end > 0)
            painted = err.mid(at + 12, end - at - 12).toLongLong();
    }
    p.kill();
    p.waitForFinished(5000);
    return painted < 0 ? -1.0 : double(painted - start) / 1e9;
}

std::map<std::string, std::pair<double, int>> g_totals; // program -> (seconds, runs)

void run(benchmark::State& state, const char* program) {
    auto& total = g_totals[program];
    for (auto _ : state) {
        const double seconds = timeToFirstPaint(program);
        if (seconds < 0) {
            state.SkipWithError("no first-paint report");
            return;
        }
        state.SetIterationTime(seconds);
        total.first += seconds;
        ++total.second;
    }
}
} // namespace

BENCHMARK_CAPTURE(run, transTalvon, TT_BINARY)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(15);
BENCHMARK_CAPTURE(run, minimal_qt_window, TT_MINIMAL)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(15);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    const auto mean = [](const std::pair<double, int>& t) {
        return t.first / std::max(1, t.second);
    };
    if (g_totals.count(TT_BINARY) && g_totals.count(TT_MINIMAL))
        std::printf("first paint, transTalvon / minimal Qt window: %.2fx (goal: at most 1.3x)\n",
                    mean(g_totals[TT_BINARY]) / mean(g_totals[TT_MINIMAL]));
    benchmark::Shutdown();
    return 0;
}
