#pragma once

namespace engine {

// A key, named by where it lies on an American keyboard. Escape is also a phone's back key.
// clang-format off
enum class Key {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Left, Right, Up, Down,
    Space, Escape, Enter, Tab, Backspace, Delete, Home, End,
    Minus, Equals, KeypadMinus, KeypadPlus,
    Count
};
// clang-format on

enum class MouseButton { Left, Right, Middle, Count };

}  // namespace engine
