// The benchmarks that measure the window drive it as a user's keyboard does,
// in a process of their own with no application but the toolkit's.
#pragma once

class RuvalisFrame;

// Starts the toolkit and shows the main window as the application opens it;
// null, with a message naming `benchmark`, when the toolkit cannot start
// (no display).
RuvalisFrame* ShowMainWindow(int& argc, char** argv, const char* benchmark);

// Return, as it reaches the window from the keyboard: one search.
void PressReturn(RuvalisFrame* frame);
