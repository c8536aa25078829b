/* Asks a top-level window, found by its title, to close the way a window manager does: the
 * WM_DELETE_WINDOW message of the window-manager protocol. usage: close-window TITLE */
#include <stdio.h>
#include <string.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

static Window find(Display* display, Window window, const char* title) {
    char* name = NULL;
    XWindowAttributes attributes;
    /* Only a window on screen: GTK also keeps a hidden leader window named after the program. */
    const int shown = XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable;
    if (shown && XFetchName(display, window, &name) && name != NULL) {
        const int same = strcmp(name, title) == 0;
        XFree(name);
        if (same) return window;
    }
    Window root, parent, *children = NULL;
    unsigned int count = 0;
    Window found = 0;
    if (XQueryTree(display, window, &root, &parent, &children, &count)) {
        for (unsigned int i = 0; i < count && !found; ++i) found = find(display, children[i], title);
        if (children) XFree(children);
    }
    return found;
}

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    Display* display = XOpenDisplay(NULL);
    if (!display) return 3;
    Window window = find(display, DefaultRootWindow(display), argv[1]);
    if (!window) return 4;
    XEvent event;
    memset(&event, 0, sizeof event);
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = (long)XInternAtom(display, "WM_DELETE_WINDOW", False);
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XCloseDisplay(display);
    return 0;
}
