/*
 * Answers questions about windows on the X display through xcb, opening a fresh connection for
 * each query except in holdDisplay, which keeps one static connection for the rest of the process.
 * topLevels lists the root's children in the server's stacking order. windowsOf keeps those whose
 * _NET_WM_PID matches the process, and describe reads each one's map state, root-relative
 * geometry, title and Motif decoration hints. grab and isTopmostViewable take a window id and read
 * its pixels or its place in that same order. Every xcb reply is freed through Reply.
 */
#include "x11windows.h"

#include <QByteArray>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace x11 {
namespace {
// Owns one display connection. c is null when connecting failed, and screen then stays null too,
// so callers test c before they touch screen.
struct Connection
{
    xcb_connection_t *c = nullptr;
    xcb_screen_t *screen = nullptr;
    Connection()
    {
        int preferred = 0;
        c = xcb_connect(nullptr, &preferred);
        // xcb_connect returns a connection object even when it fails, and that object must still
        // be disconnected. c is cleared afterwards so that the destructor does not disconnect it a
        // second time.
        if (xcb_connection_has_error(c)) {
            xcb_disconnect(c);
            c = nullptr;
            return;
        }
        // preferred holds the screen number taken from DISPLAY, and the roots iterator is stepped
        // that many times to reach it. For example, ":0.1" steps once.
        xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
        for (int i = 0; i < preferred; ++i)
            xcb_screen_next(&it);
        screen = it.data;
    }
    ~Connection()
    {
        if (c)
            xcb_disconnect(c);
    }
};

// xcb replies are malloc'ed blocks that the caller must free, so they are held with std::free as
// the deleter.
template<typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

// only_if_exists is 1, so a name the server has never interned yields XCB_ATOM_NONE rather than a
// new atom. A failed request also yields NONE.
xcb_atom_t atom(xcb_connection_t *c, const char *name)
{
    Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, uint16_t(strlen(name)), name), nullptr),
                                         &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// The length argument counts 4-byte units, so at most 1024 units are read and longer values are
// cut. A missing property has reply type NONE and gives an empty array. The byte size is the item
// count times format/8, so three items of format 32 give 12 bytes.
QByteArray property(xcb_connection_t *c, xcb_window_t window, xcb_atom_t name, xcb_atom_t type)
{
    Reply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, name, type, 0, 1024), nullptr), &std::free);
    if (!reply || reply->type == XCB_ATOM_NONE)
        return QByteArray();
    return QByteArray(static_cast<const char *>(xcb_get_property_value(reply.get())),
                      xcb_get_property_value_length(reply.get()) * (reply->format / 8));
}

// Any field whose request fails keeps its default: viewable false, geometry null, title empty and
// frameless false.
Window describe(Connection &conn, xcb_window_t id)
{
    Window w;
    w.id = id;
    xcb_connection_t *c = conn.c;
    Reply<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, id), nullptr), &std::free);
    w.viewable = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
    Reply<xcb_get_geometry_reply_t> geometry(xcb_get_geometry_reply(c, xcb_get_geometry(c, id), nullptr), &std::free);
    // The x and y from get_geometry are relative to the parent, so the window's own (0,0) is
    // translated into root coordinates instead.
    Reply<xcb_translate_coordinates_reply_t> origin(
        xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, id, conn.screen->root, 0, 0), nullptr),
        &std::free);
    if (geometry && origin)
        w.geometry = QRect(origin->dst_x, origin->dst_y, geometry->width, geometry->height);
    // The EWMH UTF-8 title is preferred. The legacy WM_NAME string is read only when that title is
    // empty, and both are decoded as UTF-8.
    QByteArray title = property(c, id, atom(c, "_NET_WM_NAME"), atom(c, "UTF8_STRING"));
    if (title.isEmpty())
        title = property(c, id, XCB_ATOM_WM_NAME, XCB_ATOM_STRING);
    w.title = QString::fromUtf8(title);
    const QByteArray hints = property(c, id, atom(c, "_MOTIF_WM_HINTS"), XCB_ATOM_ANY);
    // The hints are read as native 32-bit words: word 0 holds flags and word 2 holds decorations.
    // Frameless needs flag bit 2 set and decorations equal to 0. With fewer than 12 bytes,
    // frameless stays false.
    if (hints.size() >= 12) {
        const auto *fields = reinterpret_cast<const quint32 *>(hints.constData());
        w.frameless = (fields[0] & 2) && fields[2] == 0;
    }
    return w;
}

QList<xcb_window_t> topLevels(Connection &conn)
{
    QList<xcb_window_t> out;
    // The children come bottom to top, which windowsOf's order and isTopmostViewable's downward
    // walk rely on. When the query fails, the list is empty.
    Reply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(conn.c, xcb_query_tree(conn.c, conn.screen->root), nullptr),
                                       &std::free);
    if (!tree)
        return out;
    const xcb_window_t *children = xcb_query_tree_children(tree.get());
    for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i)
        out << children[i];
    return out;
}
} // namespace

bool available()
{
    // Connects and disconnects at once, only to learn whether a display can be reached.
    Connection conn;
    return conn.c != nullptr;
}

bool holdDisplay()
{
    // This local static connects on the first call and stays open until the process exits. Later
    // calls only report whether that first connect succeeded.
    static Connection held;
    return held.c != nullptr;
}

QList<Window> windowsOf(qint64 pid, bool *ok)
{
    Connection conn;
    QList<Window> out;
    if (ok)
        *ok = conn.c != nullptr;
    if (!conn.c)
        return out;
    const xcb_atom_t pidAtom = atom(conn.c, "_NET_WM_PID");
    for (xcb_window_t id : topLevels(conn)) {
        const QByteArray value = property(conn.c, id, pidAtom, XCB_ATOM_CARDINAL);
        // The first 32-bit word of the CARDINAL value, in native byte order, is compared with pid
        // cut to 32 bits.
        if (value.size() >= 4 && *reinterpret_cast<const quint32 *>(value.constData()) == quint32(pid))
            out << describe(conn, id);
    }
    return out;
}

Window findViewable(qint64 pid, const QString &title)
{
    // windowsOf lists windows bottom to top, so the lowest viewable window that matches is the one
    // returned.
    for (const Window &w : windowsOf(pid)) {
        if (w.viewable && (title.isEmpty() || w.title == title))
            return w;
    }
    return Window();
}

QImage grab(quint32 window)
{
    Connection conn;
    if (!conn.c)
        return QImage();
    Reply<xcb_get_geometry_reply_t> geometry(xcb_get_geometry_reply(conn.c, xcb_get_geometry(conn.c, window), nullptr),
                                             &std::free);
    if (!geometry)
        return QImage();
    // Reads the whole window in Z-pixmap format with every plane, using the ~0u plane mask.
    Reply<xcb_get_image_reply_t> image(
        xcb_get_image_reply(conn.c,
                            xcb_get_image(conn.c, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0, geometry->width,
                                          geometry->height, ~0u),
                            nullptr),
        &std::free);
    // Below depth 24 nothing is returned. The data is otherwise read as 4 bytes per pixel with no
    // row padding.
    if (!image || image->depth < 24)
        return QImage();
    const int width = geometry->width;
    const int height = geometry->height;
    const uint8_t *data = xcb_get_image_data(image.get());
    // A 100x50 window, for example, needs at least 20000 bytes, and shorter data gives a null
    // image.
    if (xcb_get_image_data_length(image.get()) < width * height * 4)
        return QImage();
    // The QImage only wraps the reply buffer, which is freed when image leaves scope, so copy()
    // makes an owned image before returning.
    return QImage(data, width, height, width * 4, QImage::Format_RGB32).copy();
}

bool isTopmostViewable(quint32 window)
{
    Connection conn;
    if (!conn.c)
        return false;
    const QList<xcb_window_t> order = topLevels(conn);
    // Walks down from the top of the stack. The first viewable window found decides the answer,
    // and when none is viewable the result is false.
    for (int i = order.size() - 1; i >= 0; --i) {
        if (describe(conn, order.at(i)).viewable)
            return order.at(i) == window;
    }
    return false;
}
} // namespace x11
