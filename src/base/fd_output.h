#pragma once
// An output stream buffer over an open file descriptor. Keeps the first error the system
// reported (its errno), so that a full disk is told from a refused access.
#include <cstdint>
#include <streambuf>

namespace gelva {

class FdOutput : public std::streambuf {
 public:
  explicit FdOutput(int fd);
  // Writes what is buffered; false once any write failed.
  bool flush();
  int error() const { return error_; }
  std::uintmax_t written() const { return written_; }
  // Whether anything was put in, written or still buffered.
  bool touched() const { return written_ > 0 || pptr() > pbase(); }

 protected:
  int_type overflow(int_type c) override;
  std::streamsize xsputn(const char* s, std::streamsize n) override;
  int sync() override;

 private:
  bool writeAll(const char* p, std::size_t n);
  bool drain();

  int fd_;
  int error_ = 0;
  std::uintmax_t written_ = 0;
  char buffer_[1 << 16];
};

}  // namespace gelva
