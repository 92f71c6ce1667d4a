// Reading the diagnostic records of a handle.
#include "data/odbc/diagnostics.h"

#include "data/odbc/driverapi.h"

#include <sqlext.h>

#include <algorithm>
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
        SQLRETURN rc = api().SQLGetDiagRecW(handleType, handle, record, state.data(), &native,
                                            nullptr, 0, &length);
        if (!SQL_SUCCEEDED(rc))
            break;
        std::u16string text(static_cast<size_t>(length) + 1, u'\0');
        rc = api().SQLGetDiagRecW(handleType, handle, record, state.data(), &native,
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

namespace {

bool isIndentation(char16_t c) {
    return c == u' ' || c == u'\t';
}

// Each line without the blanks and tabs in front of it and without a CR
// before its line feed; lines left empty are dropped.
std::u16string withoutIndentation(std::u16string_view text) {
    std::u16string out;
    while (!text.empty()) {
        const size_t end = std::min(text.find(u'\n'), text.size());
        std::u16string_view line = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
        while (!line.empty() && isIndentation(line.front()))
            line.remove_prefix(1);
        if (!line.empty() && line.back() == u'\r')
            line.remove_suffix(1);
        if (line.empty())
            continue;
        if (!out.empty())
            out += u'\n';
        out += line;
    }
    return out;
}

// libpq lays out a server failure as "SEVERITY:  message", then one line per
// further field, each starting with its label and two blanks ("DETAIL:  ",
// "CONTEXT:  "), then, when the connection went with it, libpq's own note. The
// message, its detail and its hint are for the person; the fields from the first
// other one on (where in a function it happened, the internal query) and what
// follows them are not.
std::u16string_view withoutInternalFields(std::u16string_view text) {
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = std::min(text.find(u'\n', start), text.size());
        const std::u16string_view line = text.substr(start, end - start);
        const size_t label = line.find(u":  ");
        const bool isField =
            start > 0 && label != std::u16string_view::npos && label > 0 &&
            std::all_of(line.begin(), line.begin() + static_cast<std::ptrdiff_t>(label),
                        [](char16_t c) { return (c >= u'A' && c <= u'Z') || c == u' '; });
        if (isField && !line.starts_with(u"DETAIL:  ") && !line.starts_with(u"HINT:  "))
            return text.substr(0, start);
        start = end + 1;
    }
    return text;
}

} // namespace

std::u16string serverText(std::u16string_view driverText) {
    std::u16string_view text = driverText;
    for (std::u16string_view severity : {u"ERROR: ", u"FATAL: ", u"PANIC: "}) {
        if (!driverText.starts_with(severity))
            continue;
        const size_t summary = driverText.rfind(u";\n");
        if (summary != std::u16string_view::npos && summary >= severity.size())
            text = withoutInternalFields(
                driverText.substr(severity.size(), summary - severity.size()));
        break;
    }
    return withoutIndentation(text);
}

} // namespace odbc
