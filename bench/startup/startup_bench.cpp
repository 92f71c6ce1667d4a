// Time from exec to the end of the first paint of the main window, and the
// resident memory at that moment (counter rss_kib), against a minimal Qt
// program with the same plain widgets, in the same run. Each iteration starts
// the program, reads its first-paint report and ends it.
// Runs on the platform in QT_QPA_PLATFORM (offscreen by default) or on the X
// display in DISPLAY when BENCH_PLATFORM=xcb.
#include <QCoreApplication>
#include <QFile>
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

// Resident set size of a running process in KiB, from /proc; 0 when unknown.
long long residentKiB(qint64 pid) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    return 0;
}

struct FirstPaint {
    double seconds = -1.0; // from exec to the report; negative on failure
    long long rssKiB = 0;  // resident memory right after the report
};

FirstPaint timeToFirstPaint(const char* program) {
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
    FirstPaint result;
    if (painted >= 0) {
        result.rssKiB = residentKiB(p.processId());
        result.seconds = double(painted - start) / 1e9;
    }
    p.kill();
    p.waitForFinished(5000);
    return result;
}

struct Totals {
    double seconds = 0;
    double rssKiB = 0;
    int runs = 0;
};
std::map<std::string, Totals> g_totals; // by program

void run(benchmark::State& state, const char* program) {
    auto& total = g_totals[program];
    for (auto _ : state) {
        const FirstPaint paint = timeToFirstPaint(program);
        if (paint.seconds < 0) {
            state.SkipWithError("no first-paint report");
            return;
        }
        state.SetIterationTime(paint.seconds);
        total.seconds += paint.seconds;
        total.rssKiB += double(paint.rssKiB);
        ++total.runs;
    }
    state.counters["rss_kib"] = total.rssKiB / std::max(1, total.runs);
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
    if (g_totals.count(TT_BINARY) && g_totals.count(TT_MINIMAL)) {
        const Totals& ours = g_totals[TT_BINARY];
        const Totals& peer = g_totals[TT_MINIMAL];
        const auto per = [](double sum, const Totals& t) { return sum / std::max(1, t.runs); };
        std::printf("first paint, transTalvon / minimal Qt window: %.2fx (goal: at most 1.15x)\n",
                    per(ours.seconds, ours) / per(peer.seconds, peer));
        std::printf(
            "resident memory, transTalvon / minimal Qt window: %.2fx (goal: at most 1.2x)\n",
            per(ours.rssKiB, ours) / per(peer.rssKiB, peer));
    }
    benchmark::Shutdown();
    return 0;
}
