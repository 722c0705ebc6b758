#pragma once

#include <functional>

namespace ys::adnet {

/// Keeps a report handler subscribed for as long as it lives. A component keeps it as a field, so a
/// handler never outlives the object whose members it calls; moving it hands the handler on.
class [[nodiscard]] Subscription {
 public:
  Subscription() = default;
  explicit Subscription(std::function<void()> cancel) : cancel_(std::move(cancel)) {}
  ~Subscription() { cancel(); }
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  Subscription(Subscription&& other) noexcept : cancel_(std::move(other.cancel_)) { other.cancel_ = nullptr; }
  Subscription& operator=(Subscription&& other) noexcept {
    if (this != &other) {
      cancel();
      cancel_ = std::move(other.cancel_);
      other.cancel_ = nullptr;
    }
    return *this;
  }

  /// Unsubscribes now; later calls do nothing.
  void cancel() {
    if (auto fn = std::move(cancel_)) {
      cancel_ = nullptr;
      fn();
    }
  }
  bool active() const { return static_cast<bool>(cancel_); }

 private:
  std::function<void()> cancel_;
};

}  // namespace ys::adnet
