// Starts a program on the X display and reports how long it took from the exec to the first
// frame of its first shown window, and the program's peak resident set at that moment.
//
//   tald_first_frame PROGRAM [ARGUMENTS...]
//
// prints "<milliseconds> <peak RSS in KiB> <CPU milliseconds>", the last the program's user and
// system time by then, which a busy machine disturbs less than the first.
//
// The first frame is the first drawing into a top-level window after it was mapped, as the
// X server's Damage extension reports it: the moment the user could first see the window's
// content. The program is then killed, so its peak RSS covers exactly its start-up.
// With FIRST_FRAME_TRACE set, every event seen goes to standard error.
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>

extern char** environ;

namespace {

double NowMs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "tald_first_frame: %s\n", what);
  std::exit(1);
}

struct Window {
  bool mapped = false;
};

}  // namespace

int main(int argc, char* argv[]) {
  if (argc < 2) {
    Fail("usage: tald_first_frame PROGRAM [ARGUMENTS...]");
  }
  const bool trace = std::getenv("FIRST_FRAME_TRACE") != nullptr;

  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(connection)) {
    Fail("cannot open the display");
  }
  const xcb_query_extension_reply_t* damage = xcb_get_extension_data(connection, &xcb_damage_id);
  if (damage == nullptr || !damage->present) {
    Fail("the X server lacks the Damage extension");
  }
  free(xcb_damage_query_version_reply(
      connection,
      xcb_damage_query_version(connection, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION),
      nullptr));
  xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
  const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_request_check(
      connection, xcb_change_window_attributes_checked(connection, root, XCB_CW_EVENT_MASK, &mask));

  const double start = NowMs();
  pid_t child = 0;
  if (posix_spawnp(&child, argv[1], nullptr, nullptr, argv + 1, environ) != 0) {
    Fail("cannot start the program");
  }

  std::map<xcb_window_t, Window> windows;
  double frame = -1;
  const int fd = xcb_get_file_descriptor(connection);
  while (frame < 0) {
    xcb_generic_event_t* event = xcb_poll_for_event(connection);
    if (event == nullptr) {
      if (xcb_connection_has_error(connection)) {
        Fail("lost the display");
      }
      pollfd wait{fd, POLLIN, 0};
      if (poll(&wait, 1, 20000) == 0) {
        kill(child, SIGKILL);
        Fail("no window was drawn within 20 s");
      }
      continue;
    }
    const double at = NowMs() - start;
    const int type = event->response_type & 0x7f;
    if (type == XCB_CREATE_NOTIFY) {
      const auto* created = reinterpret_cast<xcb_create_notify_event_t*>(event);
      if (created->parent == root) {
        windows[created->window] = {};
        xcb_damage_create(connection, xcb_generate_id(connection), created->window,
                          XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
        xcb_flush(connection);
        if (trace) std::fprintf(stderr, "%8.2f create %x\n", at, created->window);
      }
    } else if (type == XCB_MAP_NOTIFY) {
      const auto* mapped = reinterpret_cast<xcb_map_notify_event_t*>(event);
      if (auto found = windows.find(mapped->window); found != windows.end()) {
        found->second.mapped = true;
        if (trace) std::fprintf(stderr, "%8.2f map %x\n", at, mapped->window);
      }
    } else if (type == damage->first_event + XCB_DAMAGE_NOTIFY) {
      const auto* damaged = reinterpret_cast<xcb_damage_notify_event_t*>(event);
      if (trace) {
        std::fprintf(stderr, "%8.2f damage %x %dx%d\n", at, damaged->drawable, damaged->area.width,
                     damaged->area.height);
      }
      if (auto found = windows.find(damaged->drawable);
          found != windows.end() && found->second.mapped) {
        frame = at;
      }
    }
    free(event);
  }

  kill(child, SIGKILL);
  int status = 0;
  rusage usage{};
  wait4(child, &status, 0, &usage);
  const auto ms = [](const timeval& t) {
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3;
  };
  std::printf("%.3f %ld %.1f\n", frame, usage.ru_maxrss, ms(usage.ru_utime) + ms(usage.ru_stime));
  xcb_disconnect(connection);
  return 0;
}
