#pragma once

#include "platform/translator.h"

#include <cstddef>

namespace settings {

/// Whether the table has that row. Stored and signalled values may be anything, so ask first.
template <typename Row, std::size_t Size>
constexpr bool hasRow(const Row (&)[Size], int index)
{
    return index >= 0 && std::size_t(index) < Size;
}

/// The name of a value, from one of the host's tables of text ids. Empty outside the table.
template <std::size_t Size>
QString nameOf(const int (&textIds)[Size], int value)
{
    return hasRow(textIds, value) ? Translator::translate(textIds[value]) : QString();
}

} // namespace settings
