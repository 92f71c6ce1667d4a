<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>TcxCalendar</name>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Jetzt</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Vorheriger Monat</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Nächster Monat</translation>
    </message>
    <message>
        <source>Previous year</source>
        <translation>Vorheriges Jahr</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>Nächstes Jahr</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Uhr</translation>
    </message>
</context>
<context>
    <name>TcxEdit</name>
    <message>
        <source>Invalid Date</source>
        <translation>Ungültiges Datum</translation>
    </message>
    <message>
        <source>Value out of bounds</source>
        <translation>Wert außerhalb des zulässigen Bereichs</translation>
    </message>
    <message>
        <source>Invalid input value. Use escape key to abandon changes</source>
        <translation>Ungültige Eingabe. Mit der Escape-Taste verwerfen Sie die Änderungen</translation>
    </message>
    <message>
        <source>The edit value is invalid</source>
        <translation>Der bearbeitete Wert ist ungültig</translation>
    </message>
    <message>
        <source>Could not convert to date</source>
        <translation>Umwandlung in ein Datum nicht möglich</translation>
    </message>
    <message>
        <source>Could not convert to time</source>
        <translation>Umwandlung in eine Uhrzeit nicht möglich</translation>
    </message>
</context>
<context>
    <name>TcxMaskEdit</name>
    <message>
        <source>Regular expression errors:</source>
        <translation>Fehler im regulären Ausdruck:</translation>
    </message>
</context>
<context>
    <name>TcxRegExpr</name>
    <message>
        <source>The source stream is not assigned</source>
        <translation>Die Quelle ist nicht zugewiesen</translation>
    </message>
    <message>
        <source>The source stream is empty</source>
        <translation>Die Quelle ist leer</translation>
    </message>
    <message>
        <source>Missing '%s'</source>
        <translation>'%s' fehlt</translation>
    </message>
    <message>
        <source>Unnecessary '%s'</source>
        <translation>Überflüssiges '%s'</translation>
    </message>
    <message>
        <source>The space character is not allowed after '\'</source>
        <translation>Nach '\' ist kein Leerzeichen erlaubt</translation>
    </message>
    <message>
        <source>Hexadecimal number expected</source>
        <translation>Hexadezimalzahl erwartet</translation>
    </message>
    <message>
        <source>Hexadecimal number expected but '%s' found</source>
        <translation>Hexadezimalzahl erwartet, aber '%s' gefunden</translation>
    </message>
    <message>
        <source>Illegal '%s'</source>
        <translation>Unzulässiges '%s'</translation>
    </message>
    <message>
        <source>Illegal quantifier '%s'</source>
        <translation>Unzulässiger Quantor '%s'</translation>
    </message>
    <message>
        <source>The parameter quantifiers are not supported</source>
        <translation>Parameterquantoren werden nicht unterstützt</translation>
    </message>
    <message>
        <source>The '+' quantifier cannot be applied here</source>
        <translation>Der Quantor '+' ist hier nicht anwendbar</translation>
    </message>
    <message>
        <source>The '*' quantifier cannot be applied here</source>
        <translation>Der Quantor '*' ist hier nicht anwendbar</translation>
    </message>
    <message>
        <source>The alternative should not be empty</source>
        <translation>Die Alternative darf nicht leer sein</translation>
    </message>
    <message>
        <source>The block should not be empty</source>
        <translation>Der Block darf nicht leer sein</translation>
    </message>
    <message>
        <source>Illegal integer value</source>
        <translation>Unzulässiger ganzzahliger Wert</translation>
    </message>
    <message>
        <source>Too big reference number</source>
        <translation>Zu große Referenznummer</translation>
    </message>
    <message>
        <source>Can't create empty enumeration</source>
        <translation>Eine leere Aufzählung ist nicht möglich</translation>
    </message>
    <message>
        <source>The starting character of the subrange must be less than the finishing one</source>
        <translation>Das Anfangszeichen des Teilbereichs muss kleiner als das Endzeichen sein</translation>
    </message>
    <message>
        <source>Incorrect parameter quantifier</source>
        <translation>Fehlerhafter Parameterquantor</translation>
    </message>
    <message>
        <source>The parameter quantifier cannot be applied here</source>
        <translation>Der Parameterquantor ist hier nicht anwendbar</translation>
    </message>
    <message>
        <source>Regular expression is not compiled</source>
        <translation>Der reguläre Ausdruck ist nicht kompiliert</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Zeile</translation>
    </message>
    <message>
        <source>Char</source>
        <translation>Zeichen</translation>
    </message>
    <message>
        <source>The count of a parameter quantifier must not exceed %s</source>
        <translation>Die Anzahl eines Parameterquantors darf %s nicht überschreiten</translation>
    </message>
    <message>
        <source>The regular expression is too complex</source>
        <translation>Der reguläre Ausdruck ist zu komplex</translation>
    </message>
    <message>
        <source>The blocks are nested too deeply</source>
        <translation>Die Blöcke sind zu tief verschachtelt</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Wieder&amp;herstellen</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Einf&amp;ügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
</context>
</TS>
