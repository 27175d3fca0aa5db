/*
 * Evaluates the hex calculator's operations on unsigned 64-bit values and gives each one its
 * display symbol. Calculate relies on C++ unsigned wraparound, so only a division or remainder by
 * zero yields no result. OpSymbol supplies the text of the operation list.
 */
#include "abacus_math.h"

bool IsUnary(AbacusOp op) {
    return op == AbacusOp::Not || op == AbacusOp::Negate;
}

std::optional<std::uint64_t> Calculate(AbacusOp op, std::uint64_t a, std::uint64_t b) {
    switch (op) {
        case AbacusOp::Add:
            return a + b;
        case AbacusOp::Subtract:
            return a - b;
        case AbacusOp::Multiply:
            return a * b;
        case AbacusOp::Divide:
            return b != 0 ? std::optional<std::uint64_t>(a / b) : std::nullopt;
        case AbacusOp::Remainder:
            return b != 0 ? std::optional<std::uint64_t>(a % b) : std::nullopt;
        case AbacusOp::And:
            return a & b;
        case AbacusOp::Or:
            return a | b;
        case AbacusOp::Xor:
            return a ^ b;
        case AbacusOp::ShiftLeft:
            // Shifting a 64-bit value by 64 or more is undefined in C++, so those counts give 0
            // instead.
            return b < 64 ? a << b : 0;
        case AbacusOp::ShiftRight:
            return b < 64 ? a >> b : 0;
        case AbacusOp::Not:
            return ~a;
        case AbacusOp::Negate:
            // Two's complement negation: 1 gives 0xFFFFFFFFFFFFFFFF, and 0 gives 0 because ~0 + 1
            // wraps.
            return ~a + 1;
    }
    // Every enumerator returns inside the switch, so only a value outside the enumeration gets
    // here.
    return std::nullopt;
}

std::string OpSymbol(AbacusOp op) {
    switch (op) {
        case AbacusOp::Add:
            return "+";
        case AbacusOp::Subtract:
            return "-";
        case AbacusOp::Multiply:
            return "*";
        case AbacusOp::Divide:
            return "/";
        case AbacusOp::Remainder:
            return "MOD";
        case AbacusOp::And:
            return "AND";
        case AbacusOp::Or:
            return "OR";
        case AbacusOp::Xor:
            return "XOR";
        case AbacusOp::ShiftLeft:
            return "<<";
        case AbacusOp::ShiftRight:
            return ">>";
        case AbacusOp::Not:
            return "NOT";
        case AbacusOp::Negate:
            return "NEG";
    }
    return "?";
}
