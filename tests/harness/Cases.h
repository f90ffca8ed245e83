#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>

/// A text and what a minifier makes of it.
struct TCase {
    std::string Input;
    std::optional<std::string> Output = {}; ///< nothing: the input stays as it is
};

template <class TMinify>
void ExpectCases(const TMinify& Minify, std::initializer_list<TCase> Cases)
{
    for (const auto& [Input, Output] : Cases)
        EXPECT_EQ(Minify(Input), Output.value_or(Input)) << "from " << testing::PrintToString(Input);
}

inline std::string Repeat(std::string_view Piece, size_t Count)
{
    std::string Text;
    while (Count-- > 0)
        Text += Piece;
    return Text;
}
