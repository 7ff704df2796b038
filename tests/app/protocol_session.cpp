/*
 * Forks the game with its stdin and stdout on two pipes and exchanges newline-ended JSON over
 * them. Each command blocks until one whole answer line is in buffer_. finish closes the input and
 * waits for the exit; the destructor kills a child not yet reaped.
 */
#include "tests/app/protocol_session.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

ProtocolSession::ProtocolSession(const std::vector<std::string>& args) {
  int in[2], out[2];
  if (pipe(in) != 0 || pipe(out) != 0) throw std::runtime_error("pipe failed");
  pid_ = fork();
  if (pid_ == 0) {
    dup2(in[0], 0);
    dup2(out[1], 1);
    int devnull = open("/dev/null", O_WRONLY);
    dup2(devnull, 2);
    // Holding its own write end of stdin, the child would never see end of input.
    close(in[1]);
    close(out[0]);
    std::vector<char*> argv;
    std::string exe = SQUADGUN_EXE;
    argv.push_back(exe.data());
    std::vector<std::string> copy = args;
    for (auto& a : copy) argv.push_back(a.data());
    argv.push_back(nullptr);
    execv(exe.c_str(), argv.data());
    // Reached only when execv fails; finish then returns 127.
    _exit(127);
  }
  close(in[0]);
  close(out[1]);
  toChild_ = in[1];
  fromChild_ = out[0];
  // Writing to an exited child now fails and throws instead of killing the test process.
  signal(SIGPIPE, SIG_IGN);
}

ProtocolSession::~ProtocolSession() {
  if (pid_ > 0) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  if (toChild_ >= 0) close(toChild_);
  if (fromChild_ >= 0) close(fromChild_);
}

nlohmann::json ProtocolSession::send(const nlohmann::json& command) { return sendLine(command.dump()); }

nlohmann::json ProtocolSession::sendLine(const std::string& text) {
  const std::string line = text + "\n";
  if (write(toChild_, line.data(), line.size()) != ssize_t(line.size())) throw std::runtime_error("write failed");
  for (;;) {
    // A read may bring half a line or several; bytes past the newline wait for the next call.
    auto nl = buffer_.find('\n');
    if (nl != std::string::npos) {
      std::string answer = buffer_.substr(0, nl);
      buffer_.erase(0, nl + 1);
      return nlohmann::json::parse(answer);
    }
    char chunk[4096];
    ssize_t n = read(fromChild_, chunk, sizeof chunk);
    if (n <= 0) throw std::runtime_error("the process closed its output");
    buffer_.append(chunk, std::size_t(n));
  }
}

int ProtocolSession::finish() {
  close(toChild_);
  toChild_ = -1;
  int status = 0;
  waitpid(pid_, &status, 0);
  // Keeps the destructor from signalling a reaped id, which the system may reuse.
  pid_ = -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
