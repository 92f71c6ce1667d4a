// Time from starting the program to the end of the first paint of the main
// window, and the resident memory at that moment, against a minimal Qt
// program with the same plain widgets. Each iteration starts both programs in
// turn, reads each one's first-paint report and ends it; the medians and the
// means of both are reported as counters. The goal is on the medians: a start
// that the machine delays now and then (seen here: one start in three or four
// taking 10 to 20 ms longer, for either program) moves a mean of 15 runs by
// several per cent, the median hardly.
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
#include <vector>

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
    std::vector<double> each; // seconds of every run
};

double median(std::vector<double> values) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}
std::map<std::string, Totals> g_totals; // by program

// Each iteration starts both programs, in an order that alternates, so that
// whatever else the machine does falls on both alike. The iteration time is
// ours; the counters hold both.
void pair(benchmark::State& state) {
    Totals& ours = g_totals[TT_BINARY];
    Totals& peer = g_totals[TT_MINIMAL];
    bool oursFirst = true;
    for (auto _ : state) {
        double oursSeconds = 0;
        for (const bool isOurs : {oursFirst, !oursFirst}) {
            const FirstPaint paint = timeToFirstPaint(isOurs ? TT_BINARY : TT_MINIMAL);
            if (paint.seconds < 0) {
                state.SkipWithError("no first-paint report");
                return;
            }
            Totals& total = isOurs ? ours : peer;
            total.seconds += paint.seconds;
            total.rssKiB += double(paint.rssKiB);
            ++total.runs;
            total.each.push_back(paint.seconds);
            if (isOurs)
                oursSeconds = paint.seconds;
        }
        state.SetIterationTime(oursSeconds);
        oursFirst = !oursFirst;
    }
    const auto mean = [](double sum, const Totals& t) { return sum / std::max(1, t.runs); };
    state.counters["ours_median_ms"] = median(ours.each) * 1000.0;
    state.counters["peer_median_ms"] = median(peer.each) * 1000.0;
    state.counters["ours_mean_ms"] = mean(ours.seconds, ours) * 1000.0;
    state.counters["peer_mean_ms"] = mean(peer.seconds, peer) * 1000.0;
    state.counters["ours_rss_kib"] = mean(ours.rssKiB, ours);
    state.counters["peer_rss_kib"] = mean(peer.rssKiB, peer);
}
} // namespace

BENCHMARK(pair)->Name("run/pair")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(25);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    if (g_totals.count(TT_BINARY) && g_totals.count(TT_MINIMAL)) {
        const Totals& ours = g_totals[TT_BINARY];
        const Totals& peer = g_totals[TT_MINIMAL];
        const auto per = [](double sum, const Totals& t) { return sum / std::max(1, t.runs); };
        std::printf("first paint, transTalvon / minimal Qt window: median %.2fx, mean %.2fx "
                    "(goal: median at most 1.10x)\n",
                    median(ours.each) / median(peer.each),
                    per(ours.seconds, ours) / per(peer.seconds, peer));
        std::printf(
            "resident memory, transTalvon / minimal Qt window: %.2fx (goal: at most 1.10x)\n",
            per(ours.rssKiB, ours) / per(peer.rssKiB, peer));
    }
    benchmark::Shutdown();
    return 0;
}
