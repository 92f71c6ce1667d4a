// Title rule, the "." rule, wrapped errors, the silent kind and the start-up
// failure text.
#include "app/errortext.h"
#include "platform/abort.h"

#include <QRegularExpression>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace app;

TEST(ApplicationTitle, FromProgramFileName) {
    const std::pair<const char*, const char*> cases[] = {
        {"/usr/bin/transTalvon", "transtalvon"},
        {"transTalvon.exe", "transtalvon"},
        {"/opt/x/a.b.c", "a"},
        {"XYZ.exe", "Xyz"},
        {"XYZ", "Xyz"},
        {"Q", "Q"},
        {"./Über.Prog", "Über"},
    };
    for (auto [path, title] : cases)
        EXPECT_EQ(applicationTitleFromPath(path), title) << path;
}

TEST(ErrorText, FinalDotRule) {
    const std::pair<const char*, const char*> cases[] = {
        {"x", "x."},  {"x)", "x)"},   {"x.", "x."}, {"x ", "x "},  {"", ""},      {"x,", "x,"},
        {"x-", "x-"}, {"x\"", "x\""}, {"x'", "x'"}, {"x/", "x/."}, {"x0", "x0."}, {"x\n", "x\n"},
    };
    for (auto [in, out] : cases)
        EXPECT_EQ(withFinalDot(QString::fromUtf8(in)), QString::fromUtf8(out)) << in;
}

TEST(ErrorText, InnermostMessageOfAWrappedError) {
    std::exception_ptr wrapped;
    try {
        try {
            throw std::runtime_error("inner cause");
        } catch (...) {
            std::throw_with_nested(std::runtime_error("outer"));
        }
    } catch (...) {
        wrapped = std::current_exception();
    }
    EXPECT_EQ(exceptionMessage(wrapped), "inner cause");

    // An empty inner message leaves the outer one.
    try {
        try {
            throw std::runtime_error("");
        } catch (...) {
            std::throw_with_nested(std::runtime_error("outer"));
        }
    } catch (...) {
        wrapped = std::current_exception();
    }
    EXPECT_EQ(exceptionMessage(wrapped), "outer");
}

TEST(ErrorText, AbortIsSilent) {
    bool silent = false;
    exceptionMessage(std::make_exception_ptr(platform::EAbort()), &silent);
    EXPECT_TRUE(silent);
    exceptionMessage(std::make_exception_ptr(std::runtime_error("x")), &silent);
    EXPECT_FALSE(silent);
}

namespace {
class EOutOfResources : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
[[gnu::noinline]] void failToCreate() {
    throw EOutOfResources("Cannot create the window");
}
} // namespace

TEST(ErrorText, StartupFailureNamesClassModuleOffsetAndMessage) {
    std::exception_ptr error;
    try {
        failToCreate();
    } catch (...) {
        error = std::current_exception();
    }
    const QString text = startupFailureText(error);
    const QRegularExpression pattern(
        "^Exception EOutOfResources in module tt_app_tests at 0x([0-9a-f]+)\\.\\r\\n"
        "Cannot create the window\\.\\r\\n$");
    const auto match = pattern.match(text);
    ASSERT_TRUE(match.hasMatch()) << text.toStdString();
    // The offset lies inside the test binary, not at an absolute address.
    const auto offset = match.captured(1).toULongLong(nullptr, 16);
    EXPECT_GT(offset, 0u);
    EXPECT_LT(offset, 0x10000000u);

    // A message that already ends in "." gets no second one.
    const QString dotted =
        startupFailureText(std::make_exception_ptr(std::runtime_error("Stopped.")));
    EXPECT_TRUE(dotted.endsWith("Stopped.\r\n")) << dotted.toStdString();
}
