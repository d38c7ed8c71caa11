/*
 * Gathers output in a buffer and sends it to a descriptor with write(); drain() empties the buffer
 * for overflow, sync and flush, and large pieces bypass it. The first error stays set, so every
 * later drain fails too.
 */
#include "base/fd_output.h"

#include <unistd.h>

#include <cerrno>

namespace gelva {

FdOutput::FdOutput(int fd) : fd_(fd) { setp(buffer_, buffer_ + sizeof buffer_); }

bool FdOutput::writeAll(const char* p, std::size_t n) {
  while (n > 0 && error_ == 0) {
    const ssize_t k = ::write(fd_, p, n);
    if (k < 0) {
      // An interrupted call is simply tried again; any other error ends the loop through its
      // condition.
      if (errno != EINTR) error_ = errno;
      continue;
    }
    if (k == 0) {
      // Without this, a write that takes nothing would loop forever.
      error_ = EIO;
      break;
    }
    p += k;
    n -= static_cast<std::size_t>(k);
    written_ += static_cast<std::uintmax_t>(k);
  }
  return error_ == 0;
}

bool FdOutput::drain() {
  const bool ok = writeAll(pbase(), static_cast<std::size_t>(pptr() - pbase()));
  // The buffer restarts empty even after a failure, so unwritten bytes are dropped.
  setp(buffer_, buffer_ + sizeof buffer_);
  return ok;
}

FdOutput::int_type FdOutput::overflow(int_type c) {
  if (!drain()) return traits_type::eof();
  if (!traits_type::eq_int_type(c, traits_type::eof())) {
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
  }
  return traits_type::not_eof(c);
}

std::streamsize FdOutput::xsputn(const char* s, std::streamsize n) {
  if (n <= epptr() - pptr()) return std::streambuf::xsputn(s, n);
  // Large pieces go straight to the file.
  if (!drain() || !writeAll(s, static_cast<std::size_t>(n))) return 0;
  return n;
}

int FdOutput::sync() { return drain() ? 0 : -1; }

bool FdOutput::flush() { return drain(); }

}  // namespace gelva
