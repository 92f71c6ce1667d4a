// Runs a function when the scope ends, however it ends: a test that points a
// process-wide hook into its own frame takes it back even when an assertion
// leaves the test early.
#pragma once

#include <utility>

namespace testsupport {

template <class F> class OnExit {
public:
    explicit OnExit(F f) : m_f(std::move(f)) {}
    ~OnExit() { m_f(); }
    OnExit(const OnExit&) = delete;
    OnExit& operator=(const OnExit&) = delete;

private:
    F m_f;
};

} // namespace testsupport
