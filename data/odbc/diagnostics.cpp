// Reading the diagnostic records of a handle.
#include "data/odbc/diagnostics.h"

#include <sqlext.h>

#include <array>

namespace odbc {

std::vector<Diagnostic> readDiagnostics(SQLSMALLINT handleType, SQLHANDLE handle) {
    std::vector<Diagnostic> out;
    if (handle == SQL_NULL_HANDLE)
        return out;
    for (SQLSMALLINT record = 1;; ++record) {
        std::array<SQLWCHAR, 6> state{};
        SQLINTEGER native = 0;
        SQLSMALLINT length = 0;
        // First ask for the length so long server texts come back whole.
        SQLRETURN rc =
            SQLGetDiagRecW(handleType, handle, record, state.data(), &native, nullptr, 0, &length);
        if (!SQL_SUCCEEDED(rc))
            break;
        std::u16string text(static_cast<size_t>(length) + 1, u'\0');
        rc = SQLGetDiagRecW(handleType, handle, record, state.data(), &native,
                            reinterpret_cast<SQLWCHAR*>(text.data()),
                            static_cast<SQLSMALLINT>(text.size()), &length);
        if (!SQL_SUCCEEDED(rc))
            break;
        text.resize(std::min<size_t>(static_cast<size_t>(length), text.size() - 1));
        Diagnostic d;
        for (SQLWCHAR c : state) {
            if (c == 0)
                break;
            d.sqlState += static_cast<char>(c);
        }
        d.nativeError = native;
        d.text = std::move(text);
        out.push_back(std::move(d));
    }
    return out;
}

std::u16string serverText(std::u16string_view driverText) {
    for (std::u16string_view severity : {u"ERROR: ", u"FATAL: ", u"PANIC: "}) {
        if (!driverText.starts_with(severity))
            continue;
        const size_t summary = driverText.rfind(u";\n");
        if (summary == std::u16string_view::npos || summary < severity.size())
            break;
        return std::u16string(driverText.substr(severity.size(), summary - severity.size()));
    }
    return std::u16string(driverText);
}

} // namespace odbc
