#pragma once
// The arithmetic of the hex calculator: 64-bit unsigned values, wrapping like the machine.

#include <cstdint>
#include <optional>
#include <string>

enum class AbacusOp {
    Add,
    Subtract,
    Multiply,
    Divide,
    Remainder,
    And,
    Or,
    Xor,
    ShiftLeft,
    ShiftRight,
    Not,
    Negate
};

/// True for the operations that take only the first value.
bool IsUnary(AbacusOp op);

/// The result of a op b (b is ignored by a unary op): sums, differences and products wrap
/// modulo 2^64; shifts by 64 or more give 0. Nothing for a division or remainder by zero.
std::optional<std::uint64_t> Calculate(AbacusOp op, std::uint64_t a, std::uint64_t b);

/// The symbol the calculator shows for op ("+", "AND", "<<", ...).
std::string OpSymbol(AbacusOp op);
