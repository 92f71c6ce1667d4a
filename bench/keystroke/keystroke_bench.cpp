// One keystroke through the date field (key event in, mask, text updated,
// editor painted) against a plain QLineEdit with a QRegularExpressionValidator
// on the same date pattern, typing and erasing the same date in the ro_RO
// locale. Goal (scripts/perf-report): the field no slower than the validator
// line edit.
// Run: QT_QPA_PLATFORM=offscreen build/bench/keystroke/tt_bench_keystroke
#include "dates/formatcontroller.h"
#include "dates/formatsettings.h"
#include "editors/date/dateedit.h"
#include "platform/locale.h"

#include <QApplication>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QTest>
#include <benchmark/benchmark.h>

namespace {

void useRomanian() {
    platform::setCurrentLocale(platform::LocaleSettings::fromIcu("ro_RO"));
    readFormatSettings();
    GlobalFormatController()->refresh();
}

// Types `typed` and erases it with `erase` Backspaces, painting after each key.
void runCycle(benchmark::State& state, QWidget& painted, QWidget& target, const QString& typed,
              int erase) {
    std::int64_t keys = 0;
    for (auto _ : state) {
        for (QChar c : typed) {
            QTest::keyClick(&target, c.toLatin1());
            painted.repaint();
        }
        for (int i = 0; i < erase; ++i) {
            QTest::keyClick(&target, Qt::Key_Backspace);
            painted.repaint();
        }
        keys += typed.size() + erase;
    }
    state.counters["keystroke_us"] =
        benchmark::Counter(double(keys), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.SetItemsProcessed(keys);
}

void BM_DateField(benchmark::State& state) {
    useRomanian();
    TcxDateEdit edit;
    edit.setGeometry(10, 10, 121, 21);
    edit.show();
    edit.innerEdit()->setFocus();
    edit.innerEdit()->clear();
    // Eight digits: the mask completes the separators; eight Backspaces
    // take the date (and its completed separators) away again.
    runCycle(state, edit, *edit.innerEdit(), QStringLiteral("15032008"), 8);
    if (!edit.text().isEmpty())
        state.SkipWithError("the field did not end empty");
}

void BM_ValidatorLineEdit(benchmark::State& state) {
    useRomanian();
    QLineEdit line;
    line.setGeometry(10, 10, 121, 21);
    QRegularExpressionValidator validator(QRegularExpression(
        GlobalFormatController()->RegExprDateMask(), QRegularExpression::CaseInsensitiveOption));
    line.setValidator(&validator);
    line.show();
    line.setFocus();
    runCycle(state, line, line, QStringLiteral("15.03.2008"), 10);
    if (!line.text().isEmpty())
        state.SkipWithError("the line edit did not end empty");
}

BENCHMARK(BM_DateField)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ValidatorLineEdit)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
