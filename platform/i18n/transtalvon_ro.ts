<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO">
<context>
    <name>TcxCalendar</name>
    <message>
        <source>Today</source>
        <translation>Azi</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Acum</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Șterge</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Luna precedentă</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Luna următoare</translation>
    </message>
    <message>
        <source>Previous year</source>
        <translation>Anul precedent</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>Anul următor</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Ceas</translation>
    </message>
</context>
<context>
    <name>TcxEdit</name>
    <message>
        <source>Invalid Date</source>
        <translation>Dată nevalidă</translation>
    </message>
    <message>
        <source>Value out of bounds</source>
        <translation>Valoare în afara limitelor</translation>
    </message>
    <message>
        <source>Invalid input value. Use escape key to abandon changes</source>
        <translation>Valoare introdusă nevalidă. Apăsați Escape pentru a renunța la modificări</translation>
    </message>
    <message>
        <source>The edit value is invalid</source>
        <translation>Valoarea editată nu este validă</translation>
    </message>
    <message>
        <source>Could not convert to date</source>
        <translation>Nu se poate converti în dată</translation>
    </message>
    <message>
        <source>Could not convert to time</source>
        <translation>Nu se poate converti în oră</translation>
    </message>
</context>
<context>
    <name>TcxMaskEdit</name>
    <message>
        <source>Regular expression errors:</source>
        <translation>Erori în expresia regulată:</translation>
    </message>
</context>
<context>
    <name>TcxRegExpr</name>
    <message>
        <source>The source stream is not assigned</source>
        <translation>Sursa nu este atribuită</translation>
    </message>
    <message>
        <source>The source stream is empty</source>
        <translation>Sursa este goală</translation>
    </message>
    <message>
        <source>Missing '%s'</source>
        <translation>Lipsește „%s”</translation>
    </message>
    <message>
        <source>Unnecessary '%s'</source>
        <translation>„%s” în plus</translation>
    </message>
    <message>
        <source>The space character is not allowed after '\'</source>
        <translation>Spațiul nu este permis după „\”</translation>
    </message>
    <message>
        <source>Hexadecimal number expected</source>
        <translation>Se aștepta un număr hexazecimal</translation>
    </message>
    <message>
        <source>Hexadecimal number expected but '%s' found</source>
        <translation>Se aștepta un număr hexazecimal, dar s-a găsit „%s”</translation>
    </message>
    <message>
        <source>Illegal '%s'</source>
        <translation>„%s” nepermis</translation>
    </message>
    <message>
        <source>Illegal quantifier '%s'</source>
        <translation>Cuantificator nepermis „%s”</translation>
    </message>
    <message>
        <source>The parameter quantifiers are not supported</source>
        <translation>Cuantificatorii cu parametri nu sunt acceptați</translation>
    </message>
    <message>
        <source>The '+' quantifier cannot be applied here</source>
        <translation>Cuantificatorul „+” nu se poate aplica aici</translation>
    </message>
    <message>
        <source>The '*' quantifier cannot be applied here</source>
        <translation>Cuantificatorul „*” nu se poate aplica aici</translation>
    </message>
    <message>
        <source>The alternative should not be empty</source>
        <translation>Alternativa nu trebuie să fie goală</translation>
    </message>
    <message>
        <source>The block should not be empty</source>
        <translation>Blocul nu trebuie să fie gol</translation>
    </message>
    <message>
        <source>Illegal integer value</source>
        <translation>Valoare întreagă nepermisă</translation>
    </message>
    <message>
        <source>Too big reference number</source>
        <translation>Număr de referință prea mare</translation>
    </message>
    <message>
        <source>Can't create empty enumeration</source>
        <translation>Nu se poate crea o enumerare goală</translation>
    </message>
    <message>
        <source>The starting character of the subrange must be less than the finishing one</source>
        <translation>Caracterul de început al subintervalului trebuie să fie mai mic decât cel de sfârșit</translation>
    </message>
    <message>
        <source>Incorrect parameter quantifier</source>
        <translation>Cuantificator cu parametru incorect</translation>
    </message>
    <message>
        <source>The parameter quantifier cannot be applied here</source>
        <translation>Cuantificatorul cu parametru nu se poate aplica aici</translation>
    </message>
    <message>
        <source>Regular expression is not compiled</source>
        <translation>Expresia regulată nu este compilată</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linia</translation>
    </message>
    <message>
        <source>Char</source>
        <translation>Caracterul</translation>
    </message>
    <message>
        <source>The count of a parameter quantifier must not exceed %s</source>
        <translation>Numărul unui cuantificator cu parametru nu poate depăși %s</translation>
    </message>
    <message>
        <source>The regular expression is too complex</source>
        <translation>Expresia regulată este prea complexă</translation>
    </message>
    <message>
        <source>The blocks are nested too deeply</source>
        <translation>Blocurile sunt imbricate prea adânc</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Anulează</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Refă</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Decupează</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiază</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Lipește</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Șterge</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selectează tot</translation>
    </message>
</context>
</TS>
