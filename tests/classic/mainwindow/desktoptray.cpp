/*
 * Acts as a minimal X system tray so the program under test sees one. start opens its own xcb
 * connection, finds the default screen, interns that screen's tray selection and the MANAGER atom,
 * and creates a 1x1 input-only window. It takes the selection with that window, reads the owner
 * back to confirm it, then broadcasts the MANAGER client message on the root window. The
 * destructor destroys the window and drops the connection, which gives the selection up, so the
 * tray lasts exactly as long as the object.
 */
#include "desktoptray.h"

#include <QByteArray>

#include <xcb/xcb.h>

#include <cstdlib>

namespace {
// Interns the atom with only_if_exists set to 0, so the server creates the name if it is new; a
// failed request leaves reply null and yields XCB_ATOM_NONE.
xcb_atom_t atom(xcb_connection_t *connection, const QByteArray &name)
{
    xcb_intern_atom_reply_t *reply =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, name.size(), name.constData()), nullptr);
    const xcb_atom_t result = reply ? reply->atom : XCB_ATOM_NONE;
    // xcb replies are malloc'd and belong to the caller; free(nullptr) does nothing.
    free(reply);
    return result;
}
} // namespace

DesktopTray::~DesktopTray()
{
    // start never ran, so there is nothing to release.
    if (!m_connection)
        return;
    if (m_window)
        xcb_destroy_window(m_connection, m_window);
    xcb_disconnect(m_connection);
}

bool DesktopTray::start()
{
    int screenNumber = 0;
    // A null display name means the DISPLAY environment variable; screenNumber receives the
    // default screen.
    m_connection = xcb_connect(nullptr, &screenNumber);
    // xcb_connect returns a connection object even on failure, and the destructor still
    // disconnects it.
    if (xcb_connection_has_error(m_connection))
        return false;
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(m_connection));
    // Walks to the default screen, e.g. screen 1 of two advances once and leaves rem at 1.
    for (int i = 0; i < screenNumber && screens.rem; ++i)
        xcb_screen_next(&screens);
    if (!screens.rem)
        return false;
    const xcb_window_t root = screens.data->root;
    // For screen 0 the name is _NET_SYSTEM_TRAY_S0.
    const xcb_atom_t selection = atom(m_connection, "_NET_SYSTEM_TRAY_S" + QByteArray::number(screenNumber));
    const xcb_atom_t manager = atom(m_connection, "MANAGER");
    if (selection == XCB_ATOM_NONE || manager == XCB_ATOM_NONE)
        return false;

    m_window = xcb_generate_id(m_connection);
    // Not mapped here: it exists only to own the selection.
    xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, m_window, root, -1, -1, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    // Setting the owner has no reply, so the owner is read back to see whether this window got it.
    xcb_set_selection_owner(m_connection, m_window, selection, XCB_CURRENT_TIME);
    xcb_get_selection_owner_reply_t *owner =
        xcb_get_selection_owner_reply(m_connection, xcb_get_selection_owner(m_connection, selection), nullptr);
    const bool owned = owner && owner->owner == m_window;
    free(owner);
    if (!owned)
        return false;

    // What a tray sends when it starts, so clients already looking find it.
    xcb_client_message_event_t event = {};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = root;
    event.type = manager;
    // MANAGER data layout: timestamp, selection atom, owner window.
    event.data.data32[0] = XCB_CURRENT_TIME;
    event.data.data32[1] = selection;
    event.data.data32[2] = m_window;
    xcb_send_event(m_connection, 0, root, XCB_EVENT_MASK_STRUCTURE_NOTIFY, reinterpret_cast<const char *>(&event));
    // Nothing else sends requests on this connection, so they must be flushed before start
    // returns.
    xcb_flush(m_connection);
    return true;
}
