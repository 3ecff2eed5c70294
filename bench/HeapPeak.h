#pragma once

#include <cstddef>

// The heap of the process as the program's own malloc sees it: every block
// allocated and not yet freed, with its usable size.
namespace HeapPeak {

// Starts counting from the bytes in use now; the peak restarts there.
void Start();
// The most bytes in use since Start, over those in use at Start.
std::size_t GrowthSinceStart();

} // namespace HeapPeak
