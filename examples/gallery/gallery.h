// The date edit gallery: a window "Date edit gallery" with one labelled date
// edit per row (defaults, bounds, each DateOnError, saved time, read-only,
// week numbers, a clear key, one row per look, date and time through the
// regular-expression and the classic mask, standard input without a mask, and
// the themed look). Every editor event is
// printed on the given stream as LABEL<TAB>EVENT<TAB>VALUE, the value being
// "null" or the date as yyyy-MM-ddTHH:mm:ss.
// Covered by tests/app/gallery_test.cpp, tests/e2e/dateedit_e2e_test.cpp and
// tests/e2e/datetime_e2e_test.cpp.
#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>

class TcxDateEdit;

namespace gallery {

// The labels of the rows, in order.
QStringList rowLabels();

class GalleryWindow : public QWidget {
    Q_OBJECT
public:
    // `only` (empty: all) shows that row alone; `sink` takes each event line.
    GalleryWindow(const QString& only, std::function<void(const QString&)> sink,
                  QWidget* parent = nullptr);
    // The date edit of a row, none for an unknown label.
    TcxDateEdit* editor(const QString& label) const;
    // The editor that gets the focus first.
    TcxDateEdit* firstEditor() const { return m_first; }

private:
    void addRow(const QString& label);
    QList<QPair<QString, TcxDateEdit*>> m_rows;
    std::function<void(const QString&)> m_sink;
    TcxDateEdit* m_first = nullptr;
};

// "null" or yyyy-MM-ddTHH:mm:ss of the editor's value.
QString valueText(const TcxDateEdit& edit);

} // namespace gallery
