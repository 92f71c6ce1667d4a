// The field and parameter kinds of the dataset framework and the direction of
// a parameter. Only the ones the transfer and its size rule name are listed.
#pragma once

namespace data {

enum class TFieldType {
    ftUnknown,
    ftString,
    ftInteger,
    ftFloat,
    ftDate,
    ftTime,
    ftDateTime,
    ftBytes,
    ftVarBytes,
    ftBlob,
    ftMemo,
    ftFixedChar,
    ftWideString,
    ftFixedWideChar,
    ftWideMemo,
};

enum class TParameterDirection { pdUnknown, pdInput, pdOutput, pdInputOutput, pdReturnValue };

// The kinds whose Size follows the length of the value set on them.
constexpr bool sizeFollowsValue(TFieldType type) {
    switch (type) {
    case TFieldType::ftUnknown:
    case TFieldType::ftString:
    case TFieldType::ftBytes:
    case TFieldType::ftVarBytes:
    case TFieldType::ftBlob:
    case TFieldType::ftMemo:
    case TFieldType::ftFixedChar:
    case TFieldType::ftWideString:
    case TFieldType::ftFixedWideChar:
    case TFieldType::ftWideMemo:
        return true;
    default:
        return false;
    }
}

} // namespace data
