// Starts a child that writes the results three seconds later, writes the child's process id into
// "<input>.pid", then runs for a minute: a solver whose work goes on in another process, which
// a stop has to end too.
#include <sys/types.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

#include "base/file_io.h"
#include "standin_frame.h"

int main(int argc, char** argv) {
  auto input = gelva::standin::readInput(argc, argv);
  if (!input) return 2;
  const pid_t child = ::fork();
  if (child < 0) return 1;
  if (child == 0) {
    std::this_thread::sleep_for(std::chrono::seconds(3));
    return gelva::standin::writeEchoResults(*input) ? 0 : 1;
  }
  std::filesystem::path pidFile = input->path;
  pidFile += ".pid";
  if (gelva::writeFileBytes(pidFile, std::to_string(child))) return 1;
  std::this_thread::sleep_for(std::chrono::seconds(60));
  return 0;
}
