/* Asks the window manager, or a window, what a user's clicks on the title
 * bar would ask:
 *   wm-ask close WINDOW      the close box: WM_DELETE_WINDOW to the window
 *   wm-ask maximize WINDOW   the maximise box: _NET_WM_STATE to the manager
 *   wm-ask extents WINDOW    prints the frame's borders: LEFT RIGHT TOP BOTTOM
 * WINDOW is a window id as xdotool prints it. */
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* A client message of the given type about the window, its data zeroed. */
static XEvent client_message(Display* display, Window window, const char* type) {
    XEvent event;
    memset(&event, 0, sizeof event);
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, type, False);
    event.xclient.format = 32;
    return event;
}

static int close_window(Display* display, Window window) {
    XEvent event = client_message(display, window, "WM_PROTOCOLS");
    event.xclient.data.l[0] = (long)XInternAtom(display, "WM_DELETE_WINDOW", False);
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    return 0;
}

static int maximize_window(Display* display, Window window) {
    XEvent event = client_message(display, window, "_NET_WM_STATE");
    event.xclient.data.l[0] = 1; /* add */
    event.xclient.data.l[1] = (long)XInternAtom(display, "_NET_WM_STATE_MAXIMIZED_VERT", False);
    event.xclient.data.l[2] = (long)XInternAtom(display, "_NET_WM_STATE_MAXIMIZED_HORZ", False);
    event.xclient.data.l[3] = 1; /* asked by an application on the user's behalf */
    XSendEvent(display, DefaultRootWindow(display), False,
               SubstructureRedirectMask | SubstructureNotifyMask, &event);
    return 0;
}

static int print_extents(Display* display, Window window) {
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = NULL;
    if (XGetWindowProperty(display, window, XInternAtom(display, "_NET_FRAME_EXTENTS", False), 0, 4,
                           False, XA_CARDINAL, &type, &format, &count, &after, &data) != Success ||
        count != 4) {
        fprintf(stderr, "wm-ask: the window has no _NET_FRAME_EXTENTS\n");
        if (data)
            XFree(data);
        return 1;
    }
    const long* extents = (const long*)data;
    printf("%ld %ld %ld %ld\n", extents[0], extents[1], extents[2], extents[3]);
    XFree(data);
    return 0;
}

int main(int argc, char** argv) {
    if (argc != 3) {
        fprintf(stderr, "usage: wm-ask close|maximize|extents WINDOW\n");
        return 2;
    }
    Display* display = XOpenDisplay(NULL);
    if (display == NULL) {
        fprintf(stderr, "wm-ask: cannot open the display\n");
        return 1;
    }
    const Window window = (Window)strtoul(argv[2], NULL, 0);
    int status = 2;
    if (strcmp(argv[1], "close") == 0) {
        status = close_window(display, window);
    } else if (strcmp(argv[1], "maximize") == 0) {
        status = maximize_window(display, window);
    } else if (strcmp(argv[1], "extents") == 0) {
        status = print_extents(display, window);
    } else {
        fprintf(stderr, "wm-ask: no such request '%s'\n", argv[1]);
    }
    XFlush(display);
    XCloseDisplay(display);
    return status;
}
