// Leaks on purpose: the leak_canary test passes only when LeakSanitizer,
// with the options every sanitized program of ours runs with, reports it.
#include <cstdio>

int* volatile leaked = nullptr;

int main()
{
    leaked = new int[64];
    leaked = nullptr;  // the last pointer to the block is gone
    std::puts("leaked 256 bytes");
    return 0;
}
