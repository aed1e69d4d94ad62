// bench-wait-window TITLE LIMIT_S: waits, asleep, for a top-level window titled TITLE to be
// mapped, then prints the wall-clock time of that moment in microseconds since the epoch.
//
// It prints "ready" once it listens, so that a script starts the program under test only then.
// Unlike polling with xwininfo, it takes no processor time while it waits: on a machine of two
// cores a polling loop would take one of them from the program being measured.
// Exit status: 0 when the window was seen, 1 when LIMIT_S seconds passed, 2 on a bad start.
#include <unistd.h>
#include <xcb/xcb.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

std::string WindowTitle(xcb_connection_t* connection, xcb_window_t window) {
  const xcb_get_property_cookie_t cookie =
      xcb_get_property(connection, 0, window, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, 0, 256);
  xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr);
  if (!reply) return {};
  const std::string title(static_cast<const char*>(xcb_get_property_value(reply)),
                          static_cast<size_t>(xcb_get_property_value_length(reply)));
  std::free(reply);
  return title;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: bench-wait-window TITLE LIMIT_S\n");
    return 2;
  }
  const std::string title = argv[1];
  std::signal(SIGALRM, [](int) { _exit(1); });
  alarm(static_cast<unsigned>(std::atoi(argv[2])));

  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(connection)) {
    std::fprintf(stderr, "bench-wait-window: cannot connect to the X server\n");
    return 2;
  }
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
  const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
  xcb_flush(connection);
  std::printf("ready\n");
  std::fflush(stdout);

  while (xcb_generic_event_t* event = xcb_wait_for_event(connection)) {
    const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY;
    const xcb_window_t window =
        mapped ? reinterpret_cast<xcb_map_notify_event_t*>(event)->window : 0;
    std::free(event);
    if (!mapped) continue;
    // The moment of the map, before asking for the title (a round trip of its own).
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    if (WindowTitle(connection, window) != title) continue;
    std::printf("%lld\n", static_cast<long long>(
                              std::chrono::duration_cast<std::chrono::microseconds>(now).count()));
    return 0;
  }
  return 2;
}
