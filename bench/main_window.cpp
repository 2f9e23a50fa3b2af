/*
 * Starts the toolkit by hand with wxEntryStart, so the caller's main keeps the event loop and
 * later ends it with wxEntryCleanup; PressReturn sends a synthetic wxEVT_CHAR_HOOK Return through
 * the frame's handler.
 */
#include "bench/main_window.h"

#include <wx/wx.h>

#include <cstdio>

#include "app/Ruvalis.h"

RuvalisFrame* ShowMainWindow(int& argc, char** argv, const char* benchmark) {
    wxApp::SetInstance(new wxApp());
    if (!wxEntryStart(argc, argv)) {
        std::fprintf(stderr, "%s: the toolkit did not start (no display?)\n", benchmark);
        return nullptr;
    }
    RuvalisFrame* frame = CreateMainWindow();
    frame->Show(true);
    return frame;
}

void PressReturn(RuvalisFrame* frame) {
    wxKeyEvent key(wxEVT_CHAR_HOOK);
    key.m_keyCode = WXK_RETURN;
    key.SetEventObject(frame);
    frame->GetEventHandler()->ProcessEvent(key);
}
