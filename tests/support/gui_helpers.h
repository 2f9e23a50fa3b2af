// Helpers for the in-process window tests.
#pragma once

#include <wx/grid.h>
#include <wx/wx.h>

#include <string>
#include <vector>

#include "Ruvalis.h"

// Lets the toolkit handle pending events for about the given time.
void PumpEvents(int milliseconds = 50);

// The main window as the application opens it, shown and idle.
RuvalisFrame* OpenMainWindow();

// Destroys a window and lets the toolkit finish with it.
void CloseWindow(wxWindow* window);

// Clicks the banner, so that the window is active and takes the keyboard.
void ActivateWindow(RuvalisFrame* frame);

// Presses and releases a key through the X server, so that it takes the
// toolkit's own path, and lets the toolkit handle it.
void PressKey(int key, int modifiers = wxMOD_NONE);

// The pixels of a bitmap, for comparing pictures.
std::string PixelsOf(const wxBitmap& bitmap);

// The four cells of a grid row, as text.
std::vector<std::string> GridRow(wxGrid* grid, int row);
