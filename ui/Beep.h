#pragma once

#include <functional>

// The default beep; tests replace it to count beeps.
void Beep();
void SetBeepHandler(std::function<void()> handler);
