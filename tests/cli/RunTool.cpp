/*
 * Starts the tool as a child process with its output on pipes, or on named files, and gathers what
 * it wrote and how it ended. The other ways of running it come down to the RunTool that takes
 * RunOptions, which calls Spawn and then Collect. Spawn passes on only the read ends, in a Child;
 * Collect closes each as its stream ends and then waits for the process. A descriptor of -1 stands
 * for a closed one throughout.
 */
#include "RunTool.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <sstream>
#include <stdexcept>
#include <string>

extern char** environ;

namespace tald::testing {

namespace {

struct Pipe {
  int read = -1;
  int write = -1;
  Pipe() {
    std::array<int, 2> ends{};
    if (::pipe(ends.data()) != 0) {
      throw std::runtime_error("pipe failed");
    }
    read = ends[0];
    write = ends[1];
  }
};

void CloseFd(int& fd) {
  if (fd >= 0) {
    ::close(fd);
    fd = -1;
  }
}

struct Child {
  pid_t pid = -1;
  int out = -1;
  int err = -1;
};

Child Spawn(const std::vector<std::string>& arguments, const RunOptions& options) {
  const ToolStreams& streams = options.streams;
  Pipe out;
  Pipe err;
  // The flag belongs to the open pipe and not to the descriptor number, so it is still in force
  // after dup2 makes this end the child's descriptor 1.
  if (options.nonBlockingOut) {
    ::fcntl(out.write, F_SETFL, ::fcntl(out.write, F_GETFL) | O_NONBLOCK);
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, out.write, 1);
  posix_spawn_file_actions_adddup2(&actions, err.write, 2);
  // Were the child to keep the read ends, its writes would not fail after the parent closes its
  // own, and a reader that stops early could not be tested.
  posix_spawn_file_actions_addclose(&actions, out.read);
  posix_spawn_file_actions_addclose(&actions, err.read);
  if (!streams.out.empty()) {
    // File actions run in the order added, so this open replaces the pipe already placed on
    // descriptor 1.
    posix_spawn_file_actions_addopen(&actions, 1, streams.out.c_str(), O_WRONLY, 0);
  }
  if (!streams.err.empty()) {
    posix_spawn_file_actions_addopen(&actions, 2, streams.err.c_str(), O_WRONLY, 0);
  }
  std::vector<std::string> words;
  if (options.addressSpaceKiB > 0) {
    // The shell takes the binary as $0 and the rest as "$@". exec keeps the process id, so waitpid
    // gets the tool's own status.
    words = {"/bin/sh", "-c",
             "ulimit -v " + std::to_string(options.addressSpaceKiB) + " && exec \"$0\" \"$@\""};
  }
  words.emplace_back(TALD_NAMES_BINARY);
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& word : words) {
    // argv points into `words`, which must not change from here on.
    argv.push_back(word.data());
  }
  argv.push_back(nullptr);
  Child child;
  const int failed =
      posix_spawn(&child.pid, words.front().c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // With a write end still open here, the pipes would never report their end and Collect would not
  // return.
  CloseFd(out.write);
  CloseFd(err.write);
  if (failed != 0) {
    CloseFd(out.read);
    CloseFd(err.read);
    throw std::runtime_error("cannot start " TALD_NAMES_BINARY);
  }
  child.out = out.read;
  child.err = err.read;
  return child;
}

// Reads both pipes until both are closed. A pipe that is to stop after its first line is closed
// once a line break has come on it, and the other is drained on.
void Collect(Child& child, ToolRun& run, const RunOptions& options) {
  if (options.readDelayMs > 0) {
    ::usleep(static_cast<useconds_t>(options.readDelayMs) * 1000);
  }
  std::array<char, 1 << 16> buffer{};
  while (child.out >= 0 || child.err >= 0) {
    // poll skips entries whose descriptor is -1, so a closed stream can stay in the array.
    std::array<pollfd, 2> fds{{{child.out, POLLIN, 0}, {child.err, POLLIN, 0}}};
    if (::poll(fds.data(), fds.size(), -1) < 0) {
      throw std::runtime_error("poll failed");
    }
    for (std::size_t i = 0; i < fds.size(); ++i) {
      if (fds[i].fd < 0 || (fds[i].revents & (POLLIN | POLLHUP | POLLERR)) == 0) {
        continue;
      }
      int& fd = i == 0 ? child.out : child.err;
      std::string& text = i == 0 ? run.out : run.err;
      const ssize_t got = ::read(fd, buffer.data(), buffer.size());
      if (got <= 0) {
        CloseFd(fd);
        continue;
      }
      text.append(buffer.data(), static_cast<std::size_t>(got));
      const auto stopHere =
          i == 0 ? RunOptions::Stop::AfterFirstOutLine : RunOptions::Stop::AfterFirstErrLine;
      if (options.stop == stopHere) {
        const auto end = text.find('\n');
        if (end != std::string::npos) {
          text.resize(end + 1);
          CloseFd(fd);
        }
      }
    }
  }
  // Waits only after reading: a child blocked on a full pipe would never exit.
  int status = 0;
  ::waitpid(child.pid, &status, 0);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

ToolRun RunTool(const std::vector<std::string>& arguments, const ToolStreams& streams) {
  RunOptions options;
  options.streams = streams;
  return RunTool(arguments, options);
}

ToolRun RunTool(const std::vector<std::string>& arguments, const RunOptions& options) {
  Child child = Spawn(arguments, options);
  ToolRun run;
  Collect(child, run, options);
  return run;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  // getline gives no extra line for a final line break, but keeps empty lines between: "a\n\nb\n"
  // gives three.
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) {
    lines.push_back(line);
  }
  return lines;
}

std::string Joined(const std::vector<std::string>& arguments) {
  std::string text;
  for (const std::string& argument : arguments) {
    text += argument + ' ';
  }
  return text;
}

ToolRun RunToolUntilFirstLine(const std::vector<std::string>& arguments) {
  return RunTool(arguments, {.stop = RunOptions::Stop::AfterFirstOutLine});
}

}  // namespace tald::testing
