#pragma once

#include <cstdint>

struct xcb_connection_t;

// A system tray for the test's own X display, which has none: it owns the
// tray selection of the default screen and announces itself on the root
// window as a desktop's tray does, so the program sees a tray and may hide
// to it. Icons that ask to dock are left alone. The selection goes with the
// object.
class DesktopTray
{
public:
    DesktopTray() = default;
    ~DesktopTray();
    DesktopTray(const DesktopTray &) = delete;
    DesktopTray &operator=(const DesktopTray &) = delete;

    // False without an X display, or when another client holds the tray.
    bool start();

private:
    xcb_connection_t *m_connection = nullptr;
    std::uint32_t m_window = 0;
};
