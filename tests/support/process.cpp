/*
 * Runs a program through `env` in a temporary home, with its output and errors going to files
 * there. `IsRunning` is where a normal end is noticed and its status kept; `Signal`, `Wait` and
 * the destructor all build on it.
 */
#include "support/process.h"

#include <csignal>
#include <ctime>
#include <stdexcept>
#include <thread>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/assets/assets.h"

namespace test {
namespace {

using namespace std::chrono_literals;

constexpr const char* kOutputFile = "stdout";
constexpr const char* kErrorFile = "stderr";
constexpr int kNotStarted = 127;

// `env` replaces itself with the command, so the process id stays that of the program under test.
std::vector<std::string> CleanCommand(const std::filesystem::path& home) {
  std::vector<std::string> words{"/usr/bin/env", "--chdir=" + home.string()};
  for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "XDG_DATA_HOME", "LANGUAGE", "LC_ALL",
                               "LC_MESSAGES", "LANG"}) {
    words.push_back(std::string("--unset=") + variable);
  }
  words.insert(words.end(), {"HOME=" + home.string(), "SDL_AUDIODRIVER=dummy"});
  // SDL unloads its drivers before the exit, after which their leaks cannot be told from ours.
  words.emplace_back("ASAN_OPTIONS=detect_leaks=0");
  return words;
}

// The descriptor closes itself on exec; the copies that `dup2` makes do not, and so reach the
// program.
int CreateFile(const std::filesystem::path& path) {
  return open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
}

}  // namespace

// Checks before it first sleeps, so a condition that already holds costs no time.
bool Eventually(const std::function<bool()>& done, std::chrono::seconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(10ms);
  }
  return true;
}

Process::Process(const std::vector<std::string>& command, const std::vector<std::string>& environment) {
  std::vector<std::string> words = CleanCommand(Home());
  // Later settings win in `env`, so the caller's can replace the defaults.
  words.insert(words.end(), environment.begin(), environment.end());
  words.insert(words.end(), command.begin(), command.end());
  std::vector<char*> arguments;
  // These point into `words`, which must not change from here on.
  for (std::string& word : words) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  const int output = CreateFile(Home() / kOutputFile);
  const int errors = CreateFile(Home() / kErrorFile);
  id_ = fork();
  if (id_ == 0) {
    // The kernel kills the child when the thread that started it ends; this setting outlasts the
    // exec.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    dup2(output, STDOUT_FILENO);
    dup2(errors, STDERR_FILENO);
    execv(arguments.front(), arguments.data());
    // Reached only if exec fails. `_exit` keeps the child from running the test's exit handlers or
    // flushing its buffers.
    _exit(kNotStarted);
  }
  close(output);
  close(errors);
  if (id_ < 0) throw std::runtime_error(command.front() + " could not be started.");
}

// Allows five seconds for an orderly end before killing. The folder goes after this body, when the
// program has been reaped.
Process::~Process() {
  Signal(SIGTERM);
  if (Eventually([this] { return !IsRunning(); }, 5s)) return;
  Signal(SIGKILL);
  waitpid(id_, nullptr, 0);
}

void Process::Signal(int signal) {
  // An ended child is reaped in `IsRunning` and then gets no signal, since its id may by now
  // belong to another process.
  if (IsRunning()) kill(id_, signal);
}

bool Process::IsRunning() {
  int status = 0;
  // A child can be reaped only once, so the status is kept: 3 for an exit with 3, -9 for a death
  // by SIGKILL.
  if (!status_ && waitpid(id_, &status, WNOHANG) == id_) {
    status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
  }
  return !status_;
}

int Process::Wait() {
  if (!Eventually([this] { return !IsRunning(); })) throw std::runtime_error("A program did not end. " + Errors());
  return *status_;
}

std::string Process::Output() const { return engine::AssetFile{.path = Home() / kOutputFile}.Bytes(); }

std::string Process::Errors() const { return engine::AssetFile{.path = Home() / kErrorFile}.Bytes(); }

std::chrono::nanoseconds Process::CpuTime() const {
  clockid_t clock{};
  timespec time{};
  if (clock_getcpuclockid(id_, &clock) != 0 || clock_gettime(clock, &time) != 0) {
    throw std::runtime_error("The program has ended. " + Errors());
  }
  return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

}  // namespace test
