// Runs for a minute without writing anything: a solver that has to be stopped.
#include <chrono>
#include <thread>

int main() {
  std::this_thread::sleep_for(std::chrono::seconds(60));
  return 0;
}
