#pragma once

#include <string>
#include <utility>
#include <variant>

namespace ys {

// What went wrong, worded for a person. Each library words its own: a file error names the path and
// the system's reason, a stream error the byte offset where it was found.
struct Error {
  std::string message;
  // Set by the file library when a file is there but the system would not hand over its bytes (an
  // I/O error, no descriptor or memory free, no permission): nothing is known about what it holds,
  // so it must not be taken for damage.
  bool unreadableNow = false;
};

// Either a value or the Error that prevented it, for the libraries that never throw past their API.
template <class T>
class [[nodiscard]] Result {
 public:
  Result(T value) : state_(std::in_place_index<0>, std::move(value)) {}
  Result(Error error) : state_(std::in_place_index<1>, std::move(error)) {}

  // True when a value is held.
  bool ok() const { return state_.index() == 0; }
  explicit operator bool() const { return ok(); }

  // The value; only valid when ok().
  const T& value() const& { return std::get<0>(state_); }
  T& value() & { return std::get<0>(state_); }
  T&& value() && { return std::get<0>(std::move(state_)); }

  // The error; only valid when !ok().
  const Error& error() const { return std::get<1>(state_); }

 private:
  std::variant<T, Error> state_;
};

// Success or an Error, for operations that hand back nothing else.
template <>
class [[nodiscard]] Result<void> {
 public:
  Result() = default;
  Result(Error error) : error_(std::move(error)), failed_(true) {}

  bool ok() const { return !failed_; }
  explicit operator bool() const { return ok(); }
  const Error& error() const { return error_; }

 private:
  Error error_;
  bool failed_ = false;
};

using Status = Result<void>;

}  // namespace ys
