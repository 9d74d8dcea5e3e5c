/* A Wayland window with a chosen app id, for tests under a compositor.
 * Usage: waylandwindow APP_ID [TITLE]
 * Opens one xdg-shell toplevel with that app id (none when APP_ID is
 * empty) and title (default: the app id), shows a grey picture in it,
 * prints "shown APP_ID" once the picture is committed, and runs until the
 * compositor closes the window or the connection ends. */
#define _GNU_SOURCE
#include "xdg-shell-client-protocol.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>

enum
{
    PictureSide = 64,          /* pixels, square */
    BytesPerPixel = 4,         /* WL_SHM_FORMAT_XRGB8888 */
    PictureGrey = 0x80,        /* every colour byte of the picture */
    NewestXdgWmBaseVersion = 1 /* all the window needs */
};

struct window
{
    struct wl_compositor* compositor;
    struct wl_shm* shm;
    struct xdg_wm_base* wm_base;
    struct wl_surface* surface;
    struct xdg_surface* xdg_surface;
    struct xdg_toplevel* toplevel;
    struct wl_buffer* picture; /* shown once the first configure came */
    int configured;
    int closed;
};

static void on_global(void* data, struct wl_registry* registry, uint32_t name,
                      const char* interface, uint32_t version)
{
    struct window* window = data;
    (void)version;
    if (strcmp(interface, wl_compositor_interface.name) == 0)
        window->compositor = wl_registry_bind(registry, name, &wl_compositor_interface, 1);
    else if (strcmp(interface, wl_shm_interface.name) == 0)
        window->shm = wl_registry_bind(registry, name, &wl_shm_interface, 1);
    else if (strcmp(interface, xdg_wm_base_interface.name) == 0)
        window->wm_base =
            wl_registry_bind(registry, name, &xdg_wm_base_interface, NewestXdgWmBaseVersion);
}

static void on_global_remove(void* data, struct wl_registry* registry, uint32_t name)
{
    (void)data, (void)registry, (void)name;
}

static const struct wl_registry_listener registry_listener = {on_global, on_global_remove};

static void on_ping(void* data, struct xdg_wm_base* wm_base, uint32_t serial)
{
    (void)data;
    xdg_wm_base_pong(wm_base, serial);
}

static const struct xdg_wm_base_listener wm_base_listener = {on_ping};

static void show_picture(struct window* window)
{
    wl_surface_attach(window->surface, window->picture, 0, 0);
    wl_surface_damage(window->surface, 0, 0, PictureSide, PictureSide);
    wl_surface_commit(window->surface);
}

static void on_surface_configure(void* data, struct xdg_surface* xdg_surface, uint32_t serial)
{
    struct window* window = data;
    xdg_surface_ack_configure(xdg_surface, serial);
    window->configured = 1;
    /* The compositor applies a change (such as the focus) once the window
     * has committed after acknowledging it. */
    if (window->picture)
        show_picture(window);
}

static const struct xdg_surface_listener xdg_surface_listener = {on_surface_configure};

static void on_toplevel_configure(void* data, struct xdg_toplevel* toplevel, int32_t width,
                                  int32_t height, struct wl_array* states)
{
    (void)data, (void)toplevel, (void)width, (void)height, (void)states;
}

static void on_toplevel_close(void* data, struct xdg_toplevel* toplevel)
{
    struct window* window = data;
    (void)toplevel;
    window->closed = 1;
}

static void on_toplevel_bounds(void* data, struct xdg_toplevel* toplevel, int32_t width,
                               int32_t height)
{
    (void)data, (void)toplevel, (void)width, (void)height;
}

static void on_toplevel_capabilities(void* data, struct xdg_toplevel* toplevel,
                                     struct wl_array* capabilities)
{
    (void)data, (void)toplevel, (void)capabilities;
}

static const struct xdg_toplevel_listener toplevel_listener = {
    on_toplevel_configure, on_toplevel_close, on_toplevel_bounds, on_toplevel_capabilities};

/* A grey picture in shared memory; the buffer owns it from here on. */
static struct wl_buffer* grey_picture(struct wl_shm* shm)
{
    const int stride = PictureSide * BytesPerPixel;
    const int size = stride * PictureSide;
    int fd = memfd_create("waylandwindow", MFD_CLOEXEC);
    if (fd < 0 || ftruncate(fd, size) != 0) {
        perror("waylandwindow: shared memory");
        return NULL;
    }
    void* pixels = mmap(NULL, size, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    if (pixels == MAP_FAILED) {
        perror("waylandwindow: mmap");
        close(fd);
        return NULL;
    }
    memset(pixels, PictureGrey, size);
    munmap(pixels, size);
    struct wl_shm_pool* pool = wl_shm_create_pool(shm, fd, size);
    struct wl_buffer* buffer = wl_shm_pool_create_buffer(pool, 0, PictureSide, PictureSide, stride,
                                                         WL_SHM_FORMAT_XRGB8888);
    wl_shm_pool_destroy(pool);
    close(fd);
    return buffer;
}

int main(int argc, char** argv)
{
    if (argc != 2 && argc != 3) {
        fprintf(stderr, "usage: waylandwindow APP_ID [TITLE]\n");
        return 2;
    }
    struct wl_display* display = wl_display_connect(NULL);
    if (!display) {
        perror("waylandwindow: cannot connect to the Wayland compositor");
        return 1;
    }
    struct window window = {0};
    struct wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &registry_listener, &window);
    if (wl_display_roundtrip(display) < 0 || !window.compositor || !window.shm || !window.wm_base) {
        fprintf(stderr,
                "waylandwindow: the compositor lacks wl_compositor, wl_shm or xdg_wm_base\n");
        return 1;
    }
    xdg_wm_base_add_listener(window.wm_base, &wm_base_listener, &window);
    window.surface = wl_compositor_create_surface(window.compositor);
    window.xdg_surface = xdg_wm_base_get_xdg_surface(window.wm_base, window.surface);
    xdg_surface_add_listener(window.xdg_surface, &xdg_surface_listener, &window);
    window.toplevel = xdg_surface_get_toplevel(window.xdg_surface);
    xdg_toplevel_add_listener(window.toplevel, &toplevel_listener, &window);
    if (argv[1][0] != '\0') /* an empty APP_ID: a window without one */
        xdg_toplevel_set_app_id(window.toplevel, argv[1]);
    xdg_toplevel_set_title(window.toplevel, argc == 3 ? argv[2] : argv[1]);
    wl_surface_commit(window.surface); /* asks for the first configure */

    while (!window.configured) {
        if (wl_display_dispatch(display) < 0)
            return 1;
    }
    window.picture = grey_picture(window.shm);
    if (!window.picture)
        return 1;
    show_picture(&window);
    if (wl_display_roundtrip(display) < 0)
        return 1;
    printf("shown %s\n", argv[1]);
    fflush(stdout);

    while (!window.closed) {
        if (wl_display_dispatch(display) < 0)
            break;
    }
    wl_display_disconnect(display);
    return 0;
}
