/*
 * Helper of bench/startup.sh: starts a program and prints how long it took until the X server
 * saw its window painted: the first moment when the damage reported inside one top-level
 * window of at least MIN_WIDTH x MIN_HEIGHT pixels covers half of that window. Smaller windows
 * (a tips window, a splash) are ignored. The program is then ended.
 *
 *   first_paint MIN_WIDTH MIN_HEIGHT PROGRAM [ARGS...]
 *
 * Prints "first-paint MS START_EPOCH_MS" (to the microsecond) on its standard output; exits 1 when no such paint
 * came within 30 seconds or the program ended first.
 */
#define _POSIX_C_SOURCE 200809L
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

typedef struct {
    Window id;
    int x, y, width, height;
    unsigned char* painted; /* one byte a pixel */
    long count;
} Tracked;

enum { MAX_TRACKED = 64 };
static Tracked tracked[MAX_TRACKED];
static int trackedCount;

/* Milliseconds to the microsecond: whole ones would move a 25 ms start by up to 4 %. */
static double nowMs(clockid_t clock)
{
    struct timespec t;
    clock_gettime(clock, &t);
    return (double)t.tv_sec * 1000 + (double)(t.tv_nsec / 1000) / 1000;
}

static Tracked* find(Window id)
{
    for (int i = 0; i < trackedCount; ++i)
        if (tracked[i].id == id)
            return &tracked[i];
    return NULL;
}

static void track(Display* dpy, Window id, int minWidth, int minHeight)
{
    XWindowAttributes a;
    if (!XGetWindowAttributes(dpy, id, &a) || a.width < minWidth || a.height < minHeight)
        return;
    Tracked* t = find(id);
    if (!t) {
        if (trackedCount == MAX_TRACKED)
            return;
        t = &tracked[trackedCount++];
        memset(t, 0, sizeof *t);
        t->id = id;
    }
    free(t->painted);
    t->x = a.x;
    t->y = a.y;
    t->width = a.width;
    t->height = a.height;
    t->painted = calloc((size_t)a.width * (size_t)a.height, 1);
    t->count = 0;
}

/* Marks the part of a damaged root rectangle inside each tracked window; true once one of
 * them is half painted. */
static int mark(int x, int y, int w, int h)
{
    for (int i = 0; i < trackedCount; ++i) {
        Tracked* t = &tracked[i];
        int left = x > t->x ? x : t->x;
        int top = y > t->y ? y : t->y;
        int right = x + w < t->x + t->width ? x + w : t->x + t->width;
        int bottom = y + h < t->y + t->height ? y + h : t->y + t->height;
        for (int row = top; row < bottom; ++row) {
            unsigned char* line = t->painted + (size_t)(row - t->y) * (size_t)t->width;
            for (int col = left; col < right; ++col) {
                if (!line[col - t->x]) {
                    line[col - t->x] = 1;
                    ++t->count;
                }
            }
        }
        if (2 * t->count >= (long)t->width * t->height)
            return 1;
    }
    return 0;
}

int main(int argc, char** argv)
{
    if (argc < 4) {
        fprintf(stderr, "usage: %s MIN_WIDTH MIN_HEIGHT PROGRAM [ARGS...]\n", argv[0]);
        return 2;
    }
    int minWidth = atoi(argv[1]);
    int minHeight = atoi(argv[2]);
    Display* dpy = XOpenDisplay(NULL);
    if (!dpy) {
        fprintf(stderr, "first_paint: cannot open the display\n");
        return 2;
    }
    int damageEvent, damageError;
    if (!XDamageQueryExtension(dpy, &damageEvent, &damageError)) {
        fprintf(stderr, "first_paint: the X server has no DAMAGE extension\n");
        return 2;
    }
    Window root = DefaultRootWindow(dpy);
    XSelectInput(dpy, root, SubstructureNotifyMask);
    XDamageCreate(dpy, root, XDamageReportRawRectangles);
    XSync(dpy, False);

    double startEpoch = nowMs(CLOCK_REALTIME);
    double start = nowMs(CLOCK_MONOTONIC);
    pid_t child = fork();
    if (child == 0) {
        close(ConnectionNumber(dpy));
        execvp(argv[3], argv + 3);
        _exit(127);
    }
    int status = 1;
    struct pollfd pfd = {ConnectionNumber(dpy), POLLIN, 0};
    while (nowMs(CLOCK_MONOTONIC) - start < 30000) {
        if (waitpid(child, NULL, WNOHANG) == child) {
            fprintf(stderr, "first_paint: %s ended before its window was painted\n", argv[3]);
            return 1;
        }
        if (!XPending(dpy)) {
            poll(&pfd, 1, 50);
            continue;
        }
        XEvent event;
        XNextEvent(dpy, &event);
        if (event.type == MapNotify) {
            track(dpy, event.xmap.window, minWidth, minHeight);
        } else if (event.type == ConfigureNotify && find(event.xconfigure.window)) {
            track(dpy, event.xconfigure.window, minWidth, minHeight);
        } else if (event.type == damageEvent + XDamageNotify) {
            const XDamageNotifyEvent* d = (const XDamageNotifyEvent*)&event;
            if (mark(d->area.x, d->area.y, d->area.width, d->area.height)) {
                printf("first-paint %.3f %.3f\n", nowMs(CLOCK_MONOTONIC) - start, startEpoch);
                fflush(stdout);
                status = 0;
                break;
            }
        }
    }
    if (status)
        fprintf(stderr, "first_paint: no window of %dx%d or more was painted within 30 s\n", minWidth,
                minHeight);
    kill(child, SIGTERM);
    waitpid(child, NULL, 0);
    XCloseDisplay(dpy);
    return status;
}
